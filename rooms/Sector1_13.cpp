#include "rooms/Sector1_13.h"

#include "shell/Inv.h"
#include "shell/game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(13, vcl::clGray);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
};
// clang-format on

} // namespace

TRoom13::TRoom13(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom13::FormShow);
    Build(kScene);
}

void TRoom13::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 13, To(14), To(12), Off);
}
