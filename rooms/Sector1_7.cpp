#include "rooms/Sector1_7.h"

#include "game/Inv.h"
#include "game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::To;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image ("Image1", 318, 229, 372, 226, "P22", Natural),
    Image ("Image2", -20, 283,  87, 195, "P23", Natural),
    Image ("Image3", -52, 202,  87, 195, "P23", Natural),
    Image ("Image4",  32,  42, 105, 127, "P03", Stretch),
    Image ("Image5", 140,  26,  93, 143, "P02", Stretch),
    Image ("Image6", 233,  26,  72, 143, "P09", Stretch),
    Image ("Image7", 344, 152,  73,  49, "P10", Stretch),
    Button("Into",   144, 408,  75,  25, "INTO").Click("IntoClick"),
};
// clang-format on

} // namespace

TRoom7::TRoom7(game::Game& game) : TGameForm(game, game::RoomWindow(7, game::kStreetGreen)) {
    Handler("FormShow", &TRoom7::FormShow);
    Handler("IntoClick", &TRoom7::IntoClick);
    Build(kScene);
}

void TRoom7::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 7, Off, Off, To(3));
}

void TRoom7::IntoClick(vcl::TComponent&) {
    game::Pass(*this, *game().Room(8));
}
