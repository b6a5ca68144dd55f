#include "rooms/Sector1_16.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(16, 14633024);
    w.BorderIcons = {.SystemMenu = true, .Minimize = false, .Maximize = false};
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom16::TRoom16(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom16::FormShow);
    Build(kScene);
}

void TRoom16::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 16, Off, Off, To(1));
}
