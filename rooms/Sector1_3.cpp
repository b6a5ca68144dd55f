#include "rooms/Sector1_3.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(3, game::kStreetGreen);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom3::TRoom3(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom3::FormShow);
    Build(kScene);
}

void TRoom3::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 3, To(1), Off, To(7));
}
