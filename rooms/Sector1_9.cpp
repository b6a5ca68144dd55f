#include "rooms/Sector1_9.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(9, game::kStreetGreen);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom9::TRoom9(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom9::FormShow);
    Build(kScene);
}

void TRoom9::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 9, To(2), Off, Off);
}
