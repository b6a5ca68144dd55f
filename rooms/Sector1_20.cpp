/*
 * Runs a guarded zone where a firecracker distracts the guards, after which a dead battery can be
 * charged. The handlers share one piece of state, the visibility of Thing_use: while it is hidden,
 * Guarded() is true, a press on a wired picture brings a warning and charging is refused.
 * MestoMouseDown shows it, which ends the guarding, and then swaps the guards' pictures.
 */
#include "rooms/Sector1_20.h"

#include "game/Texts.h"
#include "inventory/ThingBox.h"

using namespace vcl::scene;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image  ("Image1",    32,  48, 106, 249, "P65", Stretch)         .Hand().Click(&TRoom20::Image1Click).MouseDown(&TRoom20::Image1MouseDown),
    Image  ("Image2",   224,  32, 306, 118, "P66", Stretch)         .MouseDown(&TRoom20::Image1MouseDown),
    Image  ("Man1",      80, 168, 163, 298, "P67", Stretch)         .MouseDown(&TRoom20::Image1MouseDown),
    Image  ("Man2",     552, 179, 163, 298, "P68", Stretch)         .MouseDown(&TRoom20::Image1MouseDown),
    Image  ("Thing",     24,  72,  43,  36, "P69", AutoSize)        .Hide(),
    Hotspot("Mesto",    336, 376, 217,  73)                         .Hand().MouseDown(&TRoom20::MestoMouseDown),
    Image  ("Thing_use",464, 392,  57,  49, "P70", StretchCentre)   .Hide().WithTag(1).WithHint(std::string(items::Firecracker.key)).Arrow(),
    Image  ("Man3",     352, 187,  99, 259, "P71", StretchAutoSize) .Hide().MouseDown(&TRoom20::Image1MouseDown),
    Image  ("Man4",     480, 322, 175, 126, "P72", StretchAutoSize) .Hide().MouseDown(&TRoom20::Image1MouseDown),
};
// clang-format on

} // namespace

TRoom20::TRoom20(game::Game& game) : TRoom(game, 20, rooms::RoomWindow(20, vcl::clBlue)) {
    Build(kScene);
}

// The guards watch the zone until the firecracker lies on the floor.
bool TRoom20::Guarded() const {
    // No separate flag is kept, so hiding Thing_use again would bring the guarding back.
    return !Get<vcl::TImage>("Thing_use").Visible();
}

void TRoom20::Image1Click(vcl::TComponent&) {
    TTHINGS& things = game().THINGS();
    // Image1 also has a mouse-down handler, so in a guarded zone the press brings the warning and
    // the click does nothing. No free slot is needed, because the charged battery takes the place
    // of the dead one.
    if (!things.Selected(items::DeadBattery) || Guarded()) return;
    Application().Beep();
    // Charged in its own slot: the selected one is replaced.
    things.ReplaceSelected(items::Battery);
}

void TRoom20::Image1MouseDown(vcl::TComponent&, vcl::TMouseButton, vcl::TShiftState, int, int) {
    if (Guarded())
        Application().ShowMessage(
            GAME_TEXT("Game", "- Эй, стой куда идешь?! Это запретная зона!!! Выметайся!"));
}

void TRoom20::MestoMouseDown(vcl::TComponent&, vcl::TMouseButton, vcl::TShiftState, int, int) {
    TTHINGS& things = game().THINGS();
    if (!things.Selected(items::Firecracker)) return;
    Application().Beep();
    // Guarded() is false from here on, even before the first guard has spoken.
    Get<vcl::TImage>("Thing_use").Show();
    // With the hotspot gone, a second firecracker cannot be used up here.
    Get<vcl::TShape>("Mesto").Hide();
    things.TakeSelected();
    // Each guard turns once the player has read what he says.
    Application().ShowMessage(GAME_TEXT("Game", "- Эй, что за фигня, Джек?"));
    Get<vcl::TImage>("Man1").Hide();
    Get<vcl::TImage>("Man3").Show();
    Application().ShowMessage(GAME_TEXT("Game", "- Не знаю... Давай глянем!"));
    Get<vcl::TImage>("Man2").Hide();
    Get<vcl::TImage>("Man4").Show();
}

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom20(game::Game& game) {
    return std::make_unique<TRoom20>(game);
}

} // namespace rooms
