#include "rooms/Sector1_10.h"

#include "game/Inv.h"
#include "game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::To;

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
    Button("ToDown",  304,  408,  75,  25, "DOWN")        .Click("ToDownClick"),
};
// clang-format on

} // namespace

TRoom10::TRoom10(game::Game& game) : TGameForm(game, game::RoomWindow(10, vcl::clGray)) {
    Handler("FormShow", &TRoom10::FormShow);
    Handler("ToDownClick", &TRoom10::ToDownClick);
    Build(kScene);
}

void TRoom10::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 10, To(11), Off, To(1));
}

void TRoom10::ToDownClick(vcl::TComponent&) {
    game::Pass(*this, *game().Room(12));
}
