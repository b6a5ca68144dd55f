#include "rooms/Sector1_21.h"

#include "game/Inv.h"
#include "game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::To;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image ("Image1",   0,   0, 166, 162, "P73", AutoSize),
    Image ("Image2", 160,   0, 166, 162, "P73", AutoSize),
    Image ("Image4", 480,   0, 166, 162, "P73", AutoSize),
    Image ("Image5", 640,   0, 166, 162, "P73", AutoSize),
    Image ("Image6", 240, -16, 348, 310, "P74", AutoSize),
    Image ("Image3",  32, 344, 326, 187, "P75", AutoSize),
    Image ("Image7", 368, 282, 326, 187, "P76", AutoSize),
    Button("DOWN",   304, 416,  75,  25, "DOWN")          .Click("DOWNClick"),
};
// clang-format on

} // namespace

TRoom21::TRoom21(game::Game& game) : TGameForm(game, game::RoomWindow(21, game::kStreetGreen)) {
    Handler("FormShow", &TRoom21::FormShow);
    Handler("DOWNClick", &TRoom21::DOWNClick);
    Build(kScene);
}

void TRoom21::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 21, Off, Off, To(5));
}

void TRoom21::DOWNClick(vcl::TComponent&) {
    game::Pass(*this, *game().Room(22));
}
