/*
 * Runs a clearing where three men guard a battery pile until each has been given a beer. Man1Click
 * serves all three and marks the clicked man by setting his Tag to 1. Shown later swaps each
 * marked man for his Troop picture, and KuchaClick gives out the battery only once PileGuarded
 * finds all the Troop pictures visible. The swap happens nowhere but in Shown, so after the last
 * beer the room has to be shown again before the pile is free.
 */
#include "rooms/Sector1_9.h"

#include "game/Texts.h"
#include "inventory/ThingBox.h"

using namespace vcl::scene;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image("Image1",   88, 328, 144, 145, "P06", Natural),
    Image("Image2",  576, 132, 144, 145, "P06", Natural),
    Image("Image3",  -48,  92, 189, 120, "P04", Natural),
    Image("Image4",   72,  92, 189, 120, "P04", Natural),
    Image("Image5",  184,  84, 189, 120, "P04", Natural),
    Image("Image6",  336,  92, 189, 120, "P04", Natural),
    Image("Image7",  232, 348, 189, 120, "P04", Natural),
    Image("Image8",  448, 405, 189, 120, "P04", Natural),
    Image("Image9",  384, 404, 144, 145, "P06", Natural),
    Image("Image10", 552, 373, 189, 120, "P04", Natural),
    Image("Image11", 560, 317, 189, 120, "P04", Natural),
    Image("Image12", 560, 229, 189, 120, "P04", Natural),
    Image("Image13", 488,  92, 144, 145, "P06", Natural),
    Image("Man1",    312, 216, 136, 117, "P26", Natural) .Hand().Click(&TRoom9::Man1Click),
    Image("Man2",    144, 224, 136, 117, "P27", Natural) .Hand().Click(&TRoom9::Man1Click),
    Image("Man3",    264,  72,  64, 183, "P28", AutoSize).Hand().Click(&TRoom9::Man1Click),
    Image("Troop2",  104, 256, 169, 114, "P29", AutoSize).Hide().Arrow(),
    Image("Troop1",  304, 248, 232,  90, "P30", AutoSize).Hide().Arrow(),
    Image("Troop3",  272, 224,  47,  37, "P31", AutoSize).Hide().Arrow(),
    Image("Kucha",   326, 224,  54,  55, "P32", AutoSize).Hand().Click(&TRoom9::KuchaClick),
    Image("Thing",    14, 281,  43,  36, "P33", Natural) .Hide().Hand(),
    Image("Kucha2",  327, 239,  54,  39, "P34", AutoSize).Hide().Arrow(),
};
// clang-format on

constexpr int kMen = 3;

// The pile is guarded while any man is still on his feet.
bool PileGuarded(const vcl::TForm& clearing) {
    // Counts from 1 to match the names Troop1 to Troop3. With Troop1 and Troop2 visible and Troop3
    // hidden, the loop returns true at n = 3.
    for (int n = 1; n <= kMen; ++n)
        if (!clearing.Get<vcl::TImage>("Troop", n).Visible()) return true;
    return false;
}

} // namespace

TRoom9::TRoom9(game::Game& game) : TRoom(game, 9, rooms::RoomWindow(9, rooms::kStreetGreen)) {
    Build(kScene);
}

void TRoom9::Shown() {
    // A man who had his beer is found lying beside his can on the next visit.
    for (int n = 1; n <= kMen; ++n) {
        auto& man = Get<vcl::TImage>("Man", n);
        // The Tag stays 1, so a man already swapped goes through the same Hide and Show on later
        // visits, with the same result.
        if (man.Tag != 1) continue;
        man.Hide();
        Get<vcl::TImage>("Troop", n).Show();
    }
}

// A man who has not had his beer yet takes the selected one.
void TRoom9::Man1Click(vcl::TComponent& Sender) {
    TTHINGS& things = game().THINGS();
    // The Tag test limits each man to one beer; a second click on him leaves the next beer in the
    // inventory.
    if (!things.Selected(items::Beer) || Sender.Tag != 0) return;
    Application().Beep();
    things.TakeSelected();
    Sender.Tag = 1;
    Application().ShowMessage(GAME_TEXT("Game", "Спасибо, за пиво, братан!"));
}

// The battery pile; whatever is selected does not matter.
void TRoom9::KuchaClick(vcl::TComponent&) {
    if (PileGuarded(*this)) {
        Application().ShowMessage(GAME_TEXT("Game", "- Куда лапы развысовывал, хам?! Это НАШЕ!!!"));
        return;
    }
    // Checked before the pictures are swapped, so a full inventory leaves the pile whole and
    // clickable.
    if (!game().THINGS().HasFreeSlot()) return;
    Application().Beep();
    // Kucha carries the click handler and Kucha2 has none, so the swap makes the battery a
    // one-time find.
    Get<vcl::TImage>("Kucha").Hide();
    Get<vcl::TImage>("Kucha2").Show();
    game().THINGS().Give(items::DeadBattery);
}

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom9(game::Game& game) {
    return std::make_unique<TRoom9>(game);
}

} // namespace rooms
