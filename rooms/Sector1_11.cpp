#include "rooms/Sector1_11.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(11, vcl::clGray);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom11::TRoom11(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom11::FormShow);
    Build(kScene);
}

void TRoom11::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 11, Off, To(10), Off);
}
