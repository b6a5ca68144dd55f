#include "rooms/Sector1_13.h"

#include "game/Inv.h"
#include "game/Rooms.h"

using namespace vcl::scene;
using game::Off;
using game::To;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image("Image5",   -5, 405, 199,  48, "P40", Stretch),
    Image("Image1",  179, 405, 199,  48, "P40", Stretch),
    Image("Image2",  339, 405, 199,  48, "P40", Stretch),
    Image("Image3",  515, 405, 199,  48, "P40", Stretch),
    Image("Image11", 275, 317, 190, 152, "P04", Stretch),
    Image("Image4",  411, 309, 190, 152, "P04", Stretch),
    Image("Image6",  539, -67, 190, 152, "P04", Stretch),
    Image("Image14", 368, -66, 201, 167, "P35", Stretch),
    Image("Image7",  280, -90, 201, 167, "P35", Stretch),
    Image("Image8",  144, -82, 201, 167, "P35", Stretch),
    Image("Image9",   32, -98, 201, 167, "P35", Stretch),
    Image("Image10", 184, 104, 246, 187, "P37", Natural),
    Image("Image12", 251, 149, 190, 152, "P04", Stretch),
};
// clang-format on

} // namespace

TRoom13::TRoom13(game::Game& game) : TGameForm(game, game::RoomWindow(13, vcl::clGray)) {
    Handler("FormShow", &TRoom13::FormShow);
    Build(kScene);
}

void TRoom13::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 13, To(14), To(12), Off);
}
