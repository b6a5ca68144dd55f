#include "rooms/Sector1_12.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(12, vcl::clGray);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom12::TRoom12(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom12::FormShow);
    Build(kScene);
}

void TRoom12::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 12, To(13), Off, To(10));
}
