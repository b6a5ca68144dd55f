/*
 * Describes room 11 as a gray window with fourteen pictures and no handlers. The map has no
 * passage from here, so Build binds nothing and the player leaves through the HUD, where >> is set
 * to room 10.
 */
#include "rooms/Room.h"

using namespace vcl::scene;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image("Image1",   -72, -32, 233, 201, "P35", Stretch),
    Image("Image2",   112, -32, 192, 169, "P35", Stretch),
    Image("Image3",  -184, 136, 248, 215, "P35", Stretch),
    Image("Image4",   -16, 312, 201, 167, "P35", Stretch),
    Image("Image5",   120, 368, 193, 145, "P04", Stretch),
    Image("Image6",   272, 381, 189, 120, "P04", Stretch),
    Image("Image7",   432, 389, 144, 145, "P06", Stretch),
    Image("Image8",   512, 404, 144, 145, "P06", Stretch),
    Image("Image9",   592, 336, 169, 169, "P35", Stretch),
    Image("Image10",  272, -43, 189, 120, "P04", Stretch),
    Image("Image11",  424, -27, 189, 120, "P04", Stretch),
    Image("Image12",  552, -35, 189, 120, "P04", Stretch),
    Image("Image14",   32,  88, 246, 187, "P37", AutoSize),
    Image("Image13",  328, 208, 187, 175, "P38", Natural),
};
// clang-format on

} // namespace

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom11(game::Game& game) {
    // TRoom's public constructor builds the scene itself, so no derived class is needed.
    return std::make_unique<TRoom>(game, 11, RoomWindow(11, vcl::clGray), kScene);
}

} // namespace rooms
