#include "rooms/Sector1_10.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(10, vcl::clGray);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom10::TRoom10(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom10::FormShow);
    Build(kScene);
}

void TRoom10::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 10, To(11), Off, To(1));
}
