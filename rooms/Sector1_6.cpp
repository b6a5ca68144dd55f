#include "rooms/Sector1_6.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(6, game::kStreetGreen);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom6::TRoom6(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom6::FormShow);
    Build(kScene);
}

void TRoom6::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 6, To(5), Off, To(2));
}
