#include "rooms/Sector1_14.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(14, vcl::clGray);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom14::TRoom14(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom14::FormShow);
    Build(kScene);
}

void TRoom14::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 14, Off, To(13), Off);
}
