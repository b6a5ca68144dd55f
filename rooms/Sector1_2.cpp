#include "rooms/Sector1_2.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(2, game::kStreetGreen);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom2::TRoom2(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom2::FormShow);
    Build(kScene);
}

void TRoom2::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 2, Off, To(1), To(6));
}
