#include "rooms/Sector1_5.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(5, game::kStreetGreen);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom5::TRoom5(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom5::FormShow);
    Build(kScene);
}

void TRoom5::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 5, Off, To(1), Off);
}
