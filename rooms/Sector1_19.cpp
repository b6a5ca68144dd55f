#include "rooms/Sector1_19.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(19, 13236425);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom19::TRoom19(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom19::FormShow);
    Build(kScene);
}

void TRoom19::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 19, Off, Off, To(5));
}
