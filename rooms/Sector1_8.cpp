/*
 * Lays out a scene in which a pair of binoculars can be picked up once. Image12 is the only
 * picture wired to a handler, and its visibility is the record of whether the binoculars are still
 * there: the handler hides it and gives the item to the inventory.
 */
#include "rooms/Sector1_8.h"

#include "inventory/ThingBox.h"

using namespace vcl::scene;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image("Image1",  376,  -3, 315, 459, "P24", Stretch),
    Image("Image2",  -16, -32,  87, 195, "P23", Stretch),
    Image("Image3",    0,  48,  87, 195, "P23", Stretch),
    Image("Image4",   -8, 168,  87, 195, "P23", Stretch),
    Image("Image5",   24, 264,  87, 195, "P23", Stretch),
    Image("Image6",  -56, 152,  87, 195, "P23", Stretch),
    Image("Image7",  -16, 296,  87, 195, "P23", Stretch),
    Image("Image8",   56, 280,  87, 195, "P23", Stretch),
    Image("Image9",  104, 328,  87, 195, "P23", Stretch),
    Image("Image10", 160, 400,  87, 195, "P23", Stretch),
    Image("Image11",   8, -24,  87, 195, "P23", Stretch),
    // Stretched too, which changes nothing at the picture's own size.
    Image("Image12", 296, 392,  53,  54, "P25", StretchAutoSize).Hand().Click(&TRoom8::Image12Click),
};
// clang-format on

} // namespace

TRoom8::TRoom8(game::Game& game) : TRoom(game, 8, rooms::RoomWindow(8, rooms::kStreetGreen)) {
    Build(kScene);
}

void TRoom8::Image12Click(vcl::TComponent& Sender) {
    // A full inventory leaves the binoculars in view for a later try; hiding them first would lose
    // them.
    if (!game().THINGS().HasFreeSlot()) return;
    // The cast relies on the table attaching this handler to an Image row.
    auto& binoculars = vcl::As<vcl::TImage>(Sender);
    Application().Beep();
    binoculars.Hide(); // taken once
    game().THINGS().Give(items::Binoculars);
}

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom8(game::Game& game) {
    return std::make_unique<TRoom8>(game);
}

} // namespace rooms
