#include "rooms/Sector1_3.h"

#include "game/Inv.h"
#include "game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::To;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image("Image3", 176,  64,  89, 201, "P08", Natural),
    Image("Image1",   0,  56, 201, 361, "P09", Stretch),
    Image("Image2", 488, 312, 114, 121, "P10", Stretch).Hand().Click("Image2Click"),
    Image("Image4", 256, 234, 190,  45, "P05", Stretch),
    Image("Image5", 446, 231, 190,  45, "P05", Stretch),
    Image("Image6", 622, 231, 190,  45, "P05", Stretch),
};
// clang-format on

} // namespace

TRoom3::TRoom3(game::Game& game) : TGameForm(game, game::RoomWindow(3, game::kStreetGreen)) {
    Handler("FormShow", &TRoom3::FormShow);
    Handler("Image2Click", &TRoom3::Image2Click);
    Build(kScene);
}

void TRoom3::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 3, To(1), Off, To(7));
}

void TRoom3::Image2Click(vcl::TComponent&) {
    game::Pass(*this, *game().Room(4));
}
