#include "rooms/Sector1_4.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(4, vcl::clGray);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom4::TRoom4(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom4::FormShow);
    Build(kScene);
}

void TRoom4::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 4, Off, Off, Off);
}
