/*
 * Plays the ending in a dock full of ships. Every picture outside the row of P73 images shares
 * CosmerMouseDown, which tells the player when the selected card does not fit. Only the picture
 * named Cosmer also has CosmerClick, which accepts the re-coded card and ends the game. A press on
 * Cosmer runs the mismatch test first and the click afterwards, and the two conditions are split
 * so that they never both react to the same selected card.
 */
#include "rooms/Sector1_22.h"

#include "game/Texts.h"
#include "inventory/ThingBox.h"

using namespace vcl::scene;

namespace {

// clang-format off
const vcl::TScene kScene = {
    Image("Image19", 103, 120,  90, 105, "P77", Stretch).MouseDown(&TRoom22::CosmerMouseDown),
    Image("Image21",  -1,  96,  90, 105, "P78", Stretch).MouseDown(&TRoom22::CosmerMouseDown),
    Image("Image13", -40, 152, 153, 105, "P79", Stretch).MouseDown(&TRoom22::CosmerMouseDown),
    Image("Image1",  -16, 192, 249, 121, "P75", Stretch).MouseDown(&TRoom22::CosmerMouseDown),
    Image("Cosmer",    0, 200, 257, 153, "P80", Stretch).Hand().Click(&TRoom22::CosmerClick).MouseDown(&TRoom22::CosmerMouseDown),
    Image("Image22", 639, 104,  90, 105, "P81", Stretch).MouseDown(&TRoom22::CosmerMouseDown),
    Image("Image18", 543,  88,  90, 105, "P77", Stretch).MouseDown(&TRoom22::CosmerMouseDown),
    Image("Image20", 183,  88,  90, 105, "P81", Stretch).MouseDown(&TRoom22::CosmerMouseDown),
    Image("Image14", 463, 176, 226, 137, "P82", Stretch).MouseDown(&TRoom22::CosmerMouseDown),
    Image("Image2",  368, 224, 297, 177, "P76", Stretch).MouseDown(&TRoom22::CosmerMouseDown),
    Image("Image3",  112, 224, 369, 217, "P83", Stretch).MouseDown(&TRoom22::CosmerMouseDown),
    Image("Image4",    0,  -8,  89,  97, "P73", Stretch),
    Image("Image5",   80,  -8,  89,  97, "P73", Stretch),
    Image("Image6",  160,  -8,  89,  97, "P73", Stretch),
    Image("Image7",  248,  -8,  89,  97, "P73", Stretch),
    Image("Image8",  336,  -8,  89,  97, "P73", Stretch),
    Image("Image9",  416,  -8,  89,  97, "P73", Stretch),
    Image("Image10", 496,  -8,  89,  97, "P73", Stretch),
    Image("Image11", 584,  -8,  89,  97, "P73", Stretch),
    Image("Image12", 664,  -8,  89,  97, "P73", Stretch),
    Image("Image15", 263, 128,  90, 105, "P78", Stretch).MouseDown(&TRoom22::CosmerMouseDown),
    Image("Image16", 343,  88,  90, 105, "P81", Stretch).MouseDown(&TRoom22::CosmerMouseDown),
    Image("Image17", 439, 120,  90, 105, "P78", Stretch).MouseDown(&TRoom22::CosmerMouseDown),
};
// clang-format on

} // namespace

TRoom22::TRoom22(game::Game& game) : TRoom(game, 22, rooms::RoomWindow(22, rooms::kStreetGreen)) {
    Build(kScene);
}

void TRoom22::CosmerClick(vcl::TComponent&) {
    TTHINGS& things = game().THINGS();
    // Other selections are passed over silently here; a plain key card has already had its answer
    // from CosmerMouseDown.
    if (!things.Selected(items::RecodedCard)) return;
    vcl::TApplication& app = Application();
    app.Beep();
    things.TakeSelected();
    app.ShowMessage(GAME_TEXT("Game", "О'кей, ваша карточка подошла к замку этого космера!\r\n"
                                      "Причем именно этот корабль вы и видели в окне Оружейного склада!"));
    app.ShowMessage(GAME_TEXT("Game", "Вы включили гипермотор и подняли космер в воздух..."));
    // The ship is gone while the last two messages are up.
    Get<vcl::TImage>("Cosmer").Hide();
    app.ShowMessage(GAME_TEXT("Game", "А что ждет вас дальше - это..."));
    app.ShowMessage(GAME_TEXT("Game", "...будет в другой версии игры!.. ;)"));
    // Kept last so that the closing messages come up before the application is told to end.
    app.Terminate();
}

void TRoom22::CosmerMouseDown(vcl::TComponent& Sender, vcl::TMouseButton, vcl::TShiftState, int, int) {
    const TTHINGS& things = game().THINGS();
    // Compares addresses, so only the Cosmer component itself counts, whatever picture another
    // image shows.
    const bool isCosmer = &Sender == &Get<vcl::TImage>("Cosmer");
    // A plain key card is refused by each wired ship, Cosmer included. A re-coded card is refused
    // by Image2, for example, but not by Cosmer, where the press is left to CosmerClick. With
    // anything else selected nothing is said.
    if (things.Selected(items::KeyCard) || (things.Selected(items::RecodedCard) && !isCosmer))
        Application().ShowMessage(
            GAME_TEXT("Game", "К сожалению, ваш карточка-ключ не подходит к замку этого корабля!"));
}

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom22(game::Game& game) {
    return std::make_unique<TRoom22>(game);
}

} // namespace rooms
