#include "rooms/Sector1_15.h"

#include "game/Inv.h"
#include "game/Rooms.h"
#include "inventory/ThingBox.h"

using namespace vcl::scene;
using game::Off;
using game::OnKeepTarget;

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
    Image("Thing",   440, 160,  37,  34, "P43", AutoSize).Hand().Click("ThingClick"),
};
// clang-format on

} // namespace

TRoom15::TRoom15(game::Game& game) : TGameForm(game, game::RoomWindow(15, vcl::clGray)) {
    Handler("FormShow", &TRoom15::FormShow);
    Handler("ThingClick", &TRoom15::ThingClick);
    Build(kScene);
}

void TRoom15::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 15, Off, Off, OnKeepTarget);
}

// The key card, taken once.
void TRoom15::ThingClick(vcl::TComponent&) {
    if (!game().THINGS().HasFreeSlot()) return;
    Application().Beep();
    auto& card = Get<vcl::TImage>("Thing");
    card.Hide();
    game().THINGS().Give(items::KeyCard);
}
