#include "rooms/Sector1_14.h"

#include "game/Inv.h"
#include "game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::To;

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
    Button("ToUp",    248,   32,  75,  25, "UP")          .Click("ToUpClick"),
};
// clang-format on

} // namespace

TRoom14::TRoom14(game::Game& game) : TGameForm(game, game::RoomWindow(14, vcl::clGray)) {
    Handler("FormShow", &TRoom14::FormShow);
    Handler("ToUpClick", &TRoom14::ToUpClick);
    Build(kScene);
}

void TRoom14::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 14, Off, To(13), Off);
}

void TRoom14::ToUpClick(vcl::TComponent&) {
    game::Pass(*this, *game().Room(15));
}
