#include "rooms/Sector1_8.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(8, game::kStreetGreen);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom8::TRoom8(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom8::FormShow);
    Build(kScene);
}

void TRoom8::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 8, Off, Off, To(7));
}
