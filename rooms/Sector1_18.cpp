#include "rooms/Sector1_18.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(18, 16512);
    w.BorderStyle = vcl::TBorderStyle::bsSizeable;
    w.OuterSize = vcl::TSize{696, 480};
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom18::TRoom18(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom18::FormShow);
    Build(kScene);
}

void TRoom18::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 18, Off, Off, To(2));
}
