#include "rooms/Sector1_7.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(7, game::kStreetGreen);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom7::TRoom7(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom7::FormShow);
    Build(kScene);
}

void TRoom7::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 7, Off, Off, To(3));
}
