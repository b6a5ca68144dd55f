/*
 * Lays out room 3 from six pictures and no buttons, and builds it as a plain TRoom. Image2 is the
 * only picture marked with Hand(), which sets it apart from the scenery.
 */
#include "rooms/Room.h"

using namespace vcl::scene;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image("Image3", 176,  64,  89, 201, "P08", Natural),
    Image("Image1",   0,  56, 201, 361, "P09", Stretch),
    Image("Image2", 488, 312, 114, 121, "P10", Stretch).Hand(),
    Image("Image4", 256, 234, 190,  45, "P05", Stretch),
    Image("Image5", 446, 231, 190,  45, "P05", Stretch),
    Image("Image6", 622, 231, 190,  45, "P05", Stretch),
};
// clang-format on

} // namespace

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom3(game::Game& game) {
    return std::make_unique<TRoom>(game, 3, RoomWindow(3, kStreetGreen), kScene);
}

} // namespace rooms
