#include "rooms/Room.h"

using namespace vcl::scene;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image ("Image1",  -88, -120, 248, 215, "P35", Stretch),
    Image ("Image6",  608,   88, 137, 215, "P23", Stretch),
    Image ("Image7",  607,  -10, 137, 215, "P23", Stretch),
    Image ("Image8",  -72,  328, 248, 215, "P35", Stretch),
    Image ("Image2",  607,  192, 137, 215, "P23", Stretch),
    Image ("Image3",  615,  312, 137, 215, "P23", Stretch),
    Image ("Image4",  256,  184, 246, 187, "P36", AutoSize),
    Image ("Image5",  223,  264, 189, 120, "P04", Stretch),
    Image ("Image9",  335,  272, 189, 120, "P04", Stretch),
    Image ("Image10", 247,  272, 189, 120, "P04", Stretch),
    Button("ToDown",  304,  408,  75,  25, "DOWN"),
};
// clang-format on

} // namespace

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom10(game::Game& game) {
    // The first 10 selects the map's rows, the second names the window; they must agree.
    return std::make_unique<TRoom>(game, 10, RoomWindow(10, vcl::clGray), kScene);
}

} // namespace rooms
