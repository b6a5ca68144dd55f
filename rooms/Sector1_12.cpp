#include "rooms/Sector1_12.h"

#include "game/Inv.h"
#include "game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::To;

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

TRoom12::TRoom12(game::Game& game) : TGameForm(game, game::RoomWindow(12, vcl::clGray)) {
    Handler("FormShow", &TRoom12::FormShow);
    Build(kScene);
}

void TRoom12::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 12, To(13), Off, To(10));
}
