#include "rooms/Sector1_6.h"

#include "game/Inv.h"
#include "game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::To;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image ("Image1",  -2,  -2, 474, 525, "P20", Natural),
    Image ("Image2", 504, 344, 149,  48, "P21", Natural),
    Button("INTO",   192, 304,  75,  25, "INTO").Click("INTOClick"),
};
// clang-format on

} // namespace

TRoom6::TRoom6(game::Game& game) : TGameForm(game, game::RoomWindow(6, game::kStreetGreen)) {
    Handler("FormShow", &TRoom6::FormShow);
    Handler("INTOClick", &TRoom6::INTOClick);
    Build(kScene);
}

void TRoom6::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 6, To(5), Off, To(2));
}

void TRoom6::INTOClick(vcl::TComponent&) {
    game::Pass(*this, *game().Room(20));
}
