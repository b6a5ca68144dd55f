/*
 * Describes room 13 as a gray window of thirteen pictures, a link between rooms 12 and 14. With no
 * passages of its own, it relies on the HUD: the map sets << to 14 and >> to 12, and disables
 * BACK.
 */
#include "rooms/Room.h"

using namespace vcl::scene;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image("Image5",   -5, 405, 199,  48, "P40", Stretch),
    Image("Image1",  179, 405, 199,  48, "P40", Stretch),
    Image("Image2",  339, 405, 199,  48, "P40", Stretch),
    Image("Image3",  515, 405, 199,  48, "P40", Stretch),
    Image("Image11", 275, 317, 190, 152, "P04", Stretch),
    Image("Image4",  411, 309, 190, 152, "P04", Stretch),
    Image("Image6",  539, -67, 190, 152, "P04", Stretch),
    Image("Image14", 368, -66, 201, 167, "P35", Stretch),
    Image("Image7",  280, -90, 201, 167, "P35", Stretch),
    Image("Image8",  144, -82, 201, 167, "P35", Stretch),
    Image("Image9",   32, -98, 201, 167, "P35", Stretch),
    Image("Image10", 184, 104, 246, 187, "P37", Natural),
    Image("Image12", 251, 149, 190, 152, "P04", Stretch),
};
// clang-format on

} // namespace

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom13(game::Game& game) {
    // Both numbers must be 13, or the window's name and its exits would disagree.
    return std::make_unique<TRoom>(game, 13, RoomWindow(13, vcl::clGray), kScene);
}

} // namespace rooms
