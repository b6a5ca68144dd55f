#include "rooms/Sector1_5.h"

#include "inventory/ThingBox.h"

using namespace vcl::scene;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image ("Image3",  344,  24, 173, 287, "P16", Stretch),
    Image ("Image2",  102,  92, 173, 287, "P16", Stretch),
    Image ("Image1",  120,  72, 337, 337, "P17", Stretch),
    Image ("Image4",  501, -28, 173, 287, "P16", Stretch),
    Image ("Image5",  661, -81, 173, 287, "P16", Stretch),
    Image ("Image6", -103, 161, 176, 287, "P18", Natural),
    Image ("Image7",   54, 143,  64, 245, "P19", Natural).Hand().Click(&TRoom5::Image7Click),
    Button("ToUp",    608, 248,  75,  25, "UP"),
    Button("INTO",    312, 320,  75,  25, "INTO"),
};
// clang-format on

} // namespace

TRoom5::TRoom5(game::Game& game) : TRoom(game, 5, rooms::RoomWindow(5, rooms::kStreetGreen)) {
    Build(kScene);
}

void TRoom5::Image7Click(vcl::TComponent&) {
    // The key card opens it, re-coded or not: re-coding it early must not
    // shut the player out of the dock.
    const TTHINGS& things = game().THINGS();
    if (!things.Selected(items::KeyCard) && !things.Selected(items::RecodedCard)) return;
    Application().Beep();
    PassTo(21);
}

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom5(game::Game& game) {
    return std::make_unique<TRoom5>(game);
}

} // namespace rooms
