#include "rooms/Sector1_21.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(21, game::kStreetGreen);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom21::TRoom21(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom21::FormShow);
    Build(kScene);
}

void TRoom21::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 21, Off, Off, To(5));
}
