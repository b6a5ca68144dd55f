#include "rooms/Sector1_1.h"

#include "game/Inv.h"
#include "game/Rooms.h"

using namespace vcl::scene;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(1, game::kStreetGreen);
    w.Visible = true;
    return w;
}

// clang-format off
const vcl::TScene kScene = {
    Image ("Image3",  48,  48, 177, 209, "P01", Stretch),
    Image ("Image2", 416,  80, 289, 329, "P02", Stretch),
    Image ("Image1", 144, 136, 297, 273, "P03", Stretch),
    Button("Front",   72, 200,  75,  25, "FRONT").Click("FrontClick"),
    Button("INTO",   280, 344,  75,  25, "INTO") .Click("INTOClick"),
    Button("INTO2",  600, 344,  75,  25, "INTO") .Click("INTO2Click"),
};
// clang-format on

} // namespace

TRoom1::TRoom1(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom1::FormShow);
    Handler("FrontClick", &TRoom1::FrontClick);
    Handler("INTOClick", &TRoom1::INTOClick);
    Handler("INTO2Click", &TRoom1::INTO2Click);
    Build(kScene);
}

void TRoom1::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 1, To(5), To(3), To(10));
}

void TRoom1::FrontClick(vcl::TComponent&) {
    game::Pass(*this, *game().Room(2));
}

void TRoom1::INTOClick(vcl::TComponent&) {
    game::Pass(*this, *game().Room(16));
}

void TRoom1::INTO2Click(vcl::TComponent&) {
    game::Pass(*this, *game().Room(17));
}
