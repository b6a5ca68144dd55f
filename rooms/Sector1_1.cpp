/*
 * Describes room 1 as data: a green window, three pictures and three buttons. The map leads Front,
 * INTO and INTO2 to rooms 2, 16 and 17, so plain TRoom suffices.
 */
#include "rooms/Room.h"

using namespace vcl::scene;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = rooms::RoomWindow(1, rooms::kStreetGreen);
    // Room 1 is set visible by its description instead of waiting for a passage.
    w.Visible = true;
    return w;
}

// clang-format off
const vcl::TScene kScene = {
    Image ("Image3",  48,  48, 177, 209, "P01", Stretch),
    Image ("Image2", 416,  80, 289, 329, "P02", Stretch),
    Image ("Image1", 144, 136, 297, 273, "P03", Stretch),
    Button("Front",   72, 200,  75,  25, "FRONT"),
    Button("INTO",   280, 344,  75,  25, "INTO"),
    Button("INTO2",  600, 344,  75,  25, "INTO"),
};
// clang-format on

} // namespace

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom1(game::Game& game) {
    return std::make_unique<TRoom>(game, 1, Window(), kScene);
}

} // namespace rooms
