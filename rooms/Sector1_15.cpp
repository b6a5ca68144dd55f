/*
 * Builds room 15, a gray window of pictures in which one, Thing, can be picked up. Clicking it
 * moves the key card into the inventory if a slot is free. The map enables only BACK here and
 * keeps the target it already had.
 */
#include "rooms/Sector1_15.h"

#include "inventory/ThingBox.h"

using namespace vcl::scene;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image("Image4",  -72, 292, 192, 169, "P35", Stretch),
    Image("Image1",  -72, 180, 192, 169, "P35", Stretch),
    Image("Image2",  -32,  76, 192, 169, "P35", Stretch),
    Image("Image3",   16,  -4, 192, 169, "P35", Stretch),
    Image("Image5",  264, -60, 192, 169, "P35", Stretch),
    Image("Image6",  408, -28, 192, 169, "P35", Stretch),
    Image("Image7",  136, -24, 192, 169, "P35", Stretch),
    Image("Image11", 536, -11, 189, 120, "P04", Stretch),
    Image("Image10", 296,  29, 189, 120, "P04", Stretch),
    Image("Image8",  352, 120, 251, 141, "P42", AutoSize),
    Image("Image9",  584,  37, 189, 120, "P04", Stretch),
    Image("Image12", 568, 292, 192, 169, "P35", Stretch),
    Image("Image13", 560, 172, 192, 169, "P35", Stretch),
    Image("Image15", 552,  68, 192, 169, "P35", Stretch),
    Image("Image14", 168, 144, 246, 187, "P37", AutoSize),
    Image("Thing",   440, 160,  37,  34, "P43", AutoSize).Hand().Click(&TRoom15::ThingClick),
};
// clang-format on

} // namespace

// Uses the base constructor that leaves the scene unbuilt, since this room has a handler of its
// own, and then builds it in the body.
TRoom15::TRoom15(game::Game& game) : TRoom(game, 15, rooms::RoomWindow(15, vcl::clGray)) {
    Build(kScene);
}

// The key card, taken once.
void TRoom15::ThingClick(vcl::TComponent&) {
    // With a full inventory the click has no effect: no beep, and the card stays to be taken
    // later.
    if (!game().THINGS().HasFreeSlot()) return;
    Application().Beep();
    auto& card = Get<vcl::TImage>("Thing");
    // Hiding the picture is what makes the pickup happen once; no separate flag is kept.
    card.Hide();
    game().THINGS().Give(items::KeyCard);
}

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom15(game::Game& game) {
    return std::make_unique<TRoom15>(game);
}

} // namespace rooms
