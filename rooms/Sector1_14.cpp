/*
 * Describes room 14 as a gray window with eleven pictures and one button. ToUp is bound by the map
 * to room 15, and of the HUD buttons only >> is enabled, set to room 13.
 */
#include "rooms/Room.h"

using namespace vcl::scene;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image ("Image5",   -5,  405, 199,  48, "P40", Stretch),
    Image ("Image1",  179,  405, 199,  48, "P40", Stretch),
    Image ("Image2",  347,  405, 199,  48, "P40", Stretch),
    Image ("Image3",  515,  405, 199,  48, "P40", Stretch),
    Image ("Image4",  -56,  304, 192, 169, "P35", Stretch),
    Image ("Image6",  -80,  168, 192, 169, "P35", Stretch),
    Image ("Image7", -128,   48, 192, 169, "P35", Stretch),
    Image ("Image8",  -96,  -40, 192, 169, "P35", Stretch),
    Image ("Image9",  568,  -72, 192, 169, "P35", Stretch),
    Image ("Image10", 520, -104, 192, 169, "P35", Stretch),
    Image ("Image14", 240,  112, 187, 175, "P38", AutoSize),
    Button("ToUp",    248,   32,  75,  25, "UP"),
};
// clang-format on

} // namespace

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom14(game::Game& game) {
    // The scene needs no click handler for ToUp, because TRoom::Build attaches it from the map.
    return std::make_unique<TRoom>(game, 14, RoomWindow(14, vcl::clGray), kScene);
}

} // namespace rooms
