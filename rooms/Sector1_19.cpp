/*
 * Shows a scene in which looking through binoculars reveals a card code, and a vest can be picked
 * up once. The code is drawn at the first look and stored as the caption of a hidden label, which
 * is the room's only record of it. Image1Click writes that caption, and the CardCode override
 * reads it back for users of the CardCodeSource interface.
 */
#include "rooms/Sector1_19.h"

#include "game/Texts.h"
#include "inventory/ThingBox.h"

using namespace vcl::scene;

namespace {

// clang-format off
const vcl::TScene kScene = {
    //     Name       Left  Top Width Height Picture / fill / caption
    Shape ("Shape1",   448,  24, 193, 201, 9737364),
    Image ("Image6",   424, 168,  65, 279, "P47", Stretch),
    Image ("Image1",   136,  96, 115, 134, "P59", AutoSize).Hand().Click(&TRoom19::Image1Click),
    Image ("Image2",     0, 312,  79,  34, "P13", AutoSize),
    Image ("Image3",    74, 333,  79,  34, "P13", AutoSize),
    Image ("Image4",   148, 355,  79,  34, "P13", AutoSize),
    Image ("Image5",   222, 376,  79,  34, "P13", AutoSize),
    Image ("Image9",   257, 238, 363, 262, "P60", AutoSize),
    Image ("Image7",   448,  40,  90,  28, "P61", AutoSize),
    Image ("Image8",   536,  40,  90,  28, "P61", AutoSize),
    Image ("Image10",  448,  96,  90,  28, "P61", AutoSize),
    Image ("Image11",  536,  96,  90,  28, "P61", AutoSize),
    Image ("Image12",  456, 136,  55,  44, "P62", AutoSize),
    Image ("Image13",  512, 136,  55,  44, "P63", AutoSize),
    Image ("Thing",    576, 128,  69,  98, "P64", AutoSize).Hand().Click(&TRoom19::ThingClick),
    Label ("CODE",      64,  32,  30,  13, "CODE")          .Hide(),
    Button("EXIT",       0, 400, 105,  33, "EXIT")          .Abort(),
};
// clang-format on

} // namespace

TRoom19::TRoom19(game::Game& game) : TRoom(game, 19, rooms::RoomWindow(19, 13236425)) {
    Build(kScene);
}

// Builds the number one decimal place at a time: 0, 4, 2, 0, 0, 0, 7 ends as 420007, six
// characters instead of seven. Seven zeros give a single "0", and the largest result, 9999999,
// fits an int.
std::string TRoom19::CardCode(const std::array<int, kCardCodeDigits>& digits) {
    int code = 0;
    for (int digit : digits)
        code = code * 10 + digit;
    return std::to_string(code); // a leading 0 drops out
}

// The label's caption until the first look has drawn a code.
const std::string kCodeNotDrawn = "CODE";

std::optional<std::string> TRoom19::CardCode() const {
    const std::string& code = Get<vcl::TLabel>("CODE").Caption();
    // A drawn code consists of digits only, so it can never be mistaken for the placeholder. The
    // placeholder has to match the caption given to the label in the scene table.
    if (code == kCodeNotDrawn) return std::nullopt;
    return code;
}

void TRoom19::Image1Click(vcl::TComponent&) {
    // Without the binoculars selected no code is drawn, so CardCode() stays empty.
    if (!game().THINGS().Selected(items::Binoculars)) return;
    auto& code = Get<vcl::TLabel>("CODE");
    // Drawn at the first look only; the label keeps it for the re-coding.
    if (code.Caption() == kCodeNotDrawn) {
        Application().Randomize();
        std::array<int, kCardCodeDigits> digits{};
        for (int& digit : digits)
            digit = Application().Random(10);
        code.SetCaption(CardCode(digits));
    }
    //: %1 is the card code, digits only
    Application().ShowMessage(GAME_TEXT("Game", "Вы увидели код карточки одного из космеров: \"%1\""),
                              {code.Caption()});
}

void TRoom19::ThingClick(vcl::TComponent& Sender) {
    // Checked before the vest is hidden; otherwise a full inventory would make it vanish without
    // being given.
    if (!game().THINGS().HasFreeSlot()) return;
    auto& vest = vcl::As<vcl::TImage>(Sender);
    Application().Beep();
    vest.Hide(); // taken once
    game().THINGS().Give(items::Vest);
}

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom19(game::Game& game) {
    return std::make_unique<TRoom19>(game);
}

} // namespace rooms
