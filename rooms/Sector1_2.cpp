/*
 * Describes room 2 as a table of pictures and two buttons, and builds it as a plain TRoom with no
 * class of its own. Both buttons read INTO, so only their names, INTO and INTO2, tell them apart.
 */
#include "rooms/Room.h"

using namespace vcl::scene;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image ("Image5", 503, 112, 130, 113, "P04", Stretch),
    Image ("Image4", 536,  56, 190,  45, "P05", AutoSize),
    Image ("Image3", 656,  88,  97,  89, "P06", Stretch),
    Image ("Image2", -24,  96, 190,  45, "P05", AutoSize),
    Image ("Image1",  88,  56, 525, 349, "P07", Natural),
    Button("INTO",   608, 192,  75,  25, "INTO"),
    Button("INTO2",  304, 344,  75,  25, "INTO"),
};
// clang-format on

} // namespace

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom2(game::Game& game) {
    return std::make_unique<TRoom>(game, 2, RoomWindow(2, kStreetGreen), kScene);
}

} // namespace rooms
