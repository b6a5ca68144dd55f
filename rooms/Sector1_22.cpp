#include "rooms/Sector1_22.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(22, game::kStreetGreen);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom22::TRoom22(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom22::FormShow);
    Build(kScene);
}

void TRoom22::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 22, Off, Off, To(21));
}
