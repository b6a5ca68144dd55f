#include "rooms/Sector1_2.h"

#include "game/Inv.h"
#include "game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::To;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image ("Image5", 503, 112, 130, 113, "P04", Stretch),
    Image ("Image4", 536,  56, 190,  45, "P05", AutoSize),
    Image ("Image3", 656,  88,  97,  89, "P06", Stretch),
    Image ("Image2", -24,  96, 190,  45, "P05", AutoSize),
    Image ("Image1",  88,  56, 525, 349, "P07", Natural),
    Button("INTO",   608, 192,  75,  25, "INTO").Click("INTOClick"),
    Button("INTO2",  304, 344,  75,  25, "INTO").Click("INTO2Click"),
};
// clang-format on

} // namespace

TRoom2::TRoom2(game::Game& game) : TGameForm(game, game::RoomWindow(2, game::kStreetGreen)) {
    Handler("FormShow", &TRoom2::FormShow);
    Handler("INTOClick", &TRoom2::INTOClick);
    Handler("INTO2Click", &TRoom2::INTO2Click);
    Build(kScene);
}

void TRoom2::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 2, Off, To(1), To(6));
}

void TRoom2::INTOClick(vcl::TComponent&) {
    game::Pass(*this, *game().Room(9));
}

void TRoom2::INTO2Click(vcl::TComponent&) {
    game::Pass(*this, *game().Room(18));
}
