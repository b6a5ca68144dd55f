#include "rooms/Sector1_1.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(1, game::kStreetGreen);
    w.Visible = true;
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom1::TRoom1(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom1::FormShow);
    Build(kScene);
}

void TRoom1::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 1, To(5), To(3), To(10));
}
