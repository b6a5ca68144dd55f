/*
 * Lays out room 7 from seven pictures and one button, and builds it as a plain TRoom. The button
 * is named Into while its caption reads INTO, so code that looks it up needs the name as the table
 * spells it.
 */
#include "rooms/Room.h"

using namespace vcl::scene;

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
    Button("Into",   144, 408,  75,  25, "INTO"),
};
// clang-format on

} // namespace

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom7(game::Game& game) {
    return std::make_unique<TRoom>(game, 7, RoomWindow(7, kStreetGreen), kScene);
}

} // namespace rooms
