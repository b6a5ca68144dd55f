/*
 * Lays out room 21 from pictures and one DOWN button, and builds it as a plain TRoom by passing
 * the table straight to the constructor. The room has no handlers of its own, so its look is
 * changed in the table alone.
 */
#include "rooms/Room.h"

using namespace vcl::scene;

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
    Button("DOWN",   304, 416,  75,  25, "DOWN"),
};
// clang-format on

} // namespace

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom21(game::Game& game) {
    return std::make_unique<TRoom>(game, 21, RoomWindow(21, kStreetGreen), kScene);
}

} // namespace rooms
