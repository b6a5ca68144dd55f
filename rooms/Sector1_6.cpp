/*
 * Lays out room 6 from two pictures at natural size and an INTO button, and builds it as a plain
 * TRoom.
 */
#include "rooms/Room.h"

using namespace vcl::scene;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image ("Image1",  -2,  -2, 474, 525, "P20", Natural),
    Image ("Image2", 504, 344, 149,  48, "P21", Natural),
    Button("INTO",   192, 304,  75,  25, "INTO"),
};
// clang-format on

} // namespace

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom6(game::Game& game) {
    return std::make_unique<TRoom>(game, 6, RoomWindow(6, kStreetGreen), kScene);
}

} // namespace rooms
