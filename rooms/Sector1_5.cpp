#include "rooms/Sector1_5.h"

#include "game/Inv.h"
#include "game/Rooms.h"
#include "inventory/ThingBox.h"

using namespace vcl::scene;
using game::Off;
using game::To;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image ("Image3",  344,  24, 173, 287, "P16", Stretch),
    Image ("Image2",  102,  92, 173, 287, "P16", Stretch),
    Image ("Image1",  120,  72, 337, 337, "P17", Stretch),
    Image ("Image4",  501, -28, 173, 287, "P16", Stretch),
    Image ("Image5",  661, -81, 173, 287, "P16", Stretch),
    Image ("Image6", -103, 161, 176, 287, "P18", Natural),
    Image ("Image7",   54, 143,  64, 245, "P19", Natural).Hand().Click("Image7Click"),
    Button("ToUp",    608, 248,  75,  25, "UP")  .Click("ToUpClick"),
    Button("INTO",    312, 320,  75,  25, "INTO").Click("INTOClick"),
};
// clang-format on

} // namespace

TRoom5::TRoom5(game::Game& game) : TGameForm(game, game::RoomWindow(5, game::kStreetGreen)) {
    Handler("FormShow", &TRoom5::FormShow);
    Handler("Image7Click", &TRoom5::Image7Click);
    Handler("ToUpClick", &TRoom5::ToUpClick);
    Handler("INTOClick", &TRoom5::INTOClick);
    Build(kScene);
}

void TRoom5::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 5, Off, To(1), Off);
}

void TRoom5::Image7Click(vcl::TComponent&) {
    // The door opens only to the key card itself; the re-coded one is "cardne".
    if (!game().THINGS().Selected(items::KeyCard)) return;
    Application().Beep();
    game::Pass(*this, *game().Room(21));
}

void TRoom5::ToUpClick(vcl::TComponent&) {
    game::Pass(*this, *game().Room(6));
}

void TRoom5::INTOClick(vcl::TComponent&) {
    game::Pass(*this, *game().Room(19));
}
