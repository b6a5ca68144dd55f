#include "rooms/Sector1_20.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(20, vcl::clBlue);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom20::TRoom20(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom20::FormShow);
    Build(kScene);
}

void TRoom20::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 20, Off, Off, To(6));
}
