#include "rooms/Sector1_17.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(17, 8421440);
    w.OnHide = "FormHide";
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom17::TRoom17(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom17::FormShow);
    Handler("FormHide", &TRoom17::FormHide);
    Build(kScene);
}

void TRoom17::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 17, Off, Off, To(1));
}

void TRoom17::FormHide(vcl::TComponent&) {}
