#include "rooms/Sector1_15.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(15, vcl::clGray);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom15::TRoom15(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom15::FormShow);
    Build(kScene);
}

void TRoom15::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 15, Off, Off, OnKeepTarget);
}
