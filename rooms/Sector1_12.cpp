#include "rooms/Room.h"

using namespace vcl::scene;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image("Image4",  577,  18,  87, 195, "P23", Stretch),
    Image("Image10", 568, 173, 189, 120, "P04", Stretch),
    Image("Image2",  611, 277,  91, 199, "P39", Stretch),
    Image("Image3",  577, 214,  87, 195, "P23", Stretch),
    Image("Image1",  605,  -2,  91, 199, "P39", Stretch),
    Image("Image5",   -5, 407, 199,  48, "P40", Stretch),
    Image("Image6",  183, 411, 199,  48, "P40", Stretch),
    Image("Image7",  371, 408, 199,  48, "P40", Stretch),
    Image("Image8",  515, 373, 142, 100, "P04", Stretch),
    Image("Image9",  451, 305, 190, 152, "P04", Stretch),
    Image("Image11", 307, 349, 190, 152, "P04", Stretch),
    Image("Image12", 107, 101, 211, 182, "P41", StretchAutoSize),
    Image("Image13",  91, -43, 190, 152, "P04", Stretch),
    Image("Image14", -40, -74, 201, 167, "P35", Stretch),
    Image("Image15", 155, -99, 190, 152, "P04", Stretch),
};
// clang-format on

} // namespace

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom12(game::Game& game) {
    // The scene is passed by reference and built before this returns, so the window comes back
    // complete.
    return std::make_unique<TRoom>(game, 12, RoomWindow(12, vcl::clGray), kScene);
}

} // namespace rooms
