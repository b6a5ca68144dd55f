/*
 * Builds a shop room from a scene table and lets the player take goods by clicking their pictures.
 * The beer pictures share one handler and the food pictures another, and both hand the item to the
 * inventory reached through game().THINGS(). Neither handler changes anything in the room, so the
 * same picture can be clicked again and again until the inventory has no free slot.
 */
#include "rooms/Sector1_18.h"

#include "inventory/ThingBox.h"

using namespace vcl::scene;

namespace {

// The overrides have to follow the RoomWindow call, which fills the whole spec; the settings not
// touched here stay as that call made them.
vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = rooms::RoomWindow(18, 16512);
    w.BorderStyle = vcl::TBorderStyle::bsSizeable;
    w.OuterSize = vcl::TSize{696, 480};
    return w;
}

// Short local names that keep each bevel row of the table on one line.
constexpr auto bsBox = vcl::TBevelShape::bsBox;
constexpr auto bsRaised = vcl::TBevelStyle::bsRaised;

// clang-format off
const vcl::TScene kScene = {
    //     Name       Left  Top Width Height Picture / shape and style
    Image ("Image1",   288,  80,  89, 279, "P47", Natural),
    Bevel ("Bevel1",    24,  16, 121,  89, bsBox, bsRaised),
    Bevel ("Bevel4",    24, 128, 121,  89, bsBox, bsRaised),
    Bevel ("Bevel2",   168,  16, 121,  89, bsBox, bsRaised),
    Bevel ("Bevel3",   168, 128, 121,  89, bsBox, bsRaised),
    Bevel ("Bevel5",   400,  16, 121,  89, bsBox, bsRaised),
    Bevel ("Bevel6",   400, 128, 121,  89, bsBox, bsRaised),
    Bevel ("Bevel7",   544,  88, 121,  89, bsBox, bsRaised),
    Image ("Image2",    56, 160,  33,  57, "P53", AutoSize).Hand().Click(&TRoom18::Image3Click),
    Image ("Image3",    80, 160,  33,  57, "P53", AutoSize).Hand().Click(&TRoom18::Image3Click),
    Image ("Image4",    96, 160,  33,  57, "P53", AutoSize).Hand().Click(&TRoom18::Image3Click),
    Image ("Image5",    40, 160,  33,  57, "P53", AutoSize).Hand().Click(&TRoom18::Image3Click),
    Image ("Image6",    32,  48,  61,  53, "P54", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image7",    56,  48,  61,  53, "P54", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image8",    80,  48,  61,  53, "P54", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image9",   176,  48,  68,  57, "P55", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image10",  192,  32,  68,  57, "P55", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image11",  200,  48,  68,  57, "P55", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image12",  304,  96,  56,  40, "P56", AutoSize).Arrow(),
    Image ("Image13",  216,  40,  68,  57, "P55", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image14",  175, 154,  68,  57, "P57", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image15",  207, 154,  68,  57, "P57", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Shape ("Shape1",     8, 264, 665, 185, vcl::clNavy),
    Image ("Image17",  432,  32,  68,  57, "P55", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image18",  416,  40,  68,  57, "P55", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image19",  440,  40,  68,  57, "P55", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image20",  424,  48,  68,  57, "P55", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image21",  439, 154,  68,  57, "P57", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image22",  407, 154,  68,  57, "P57", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image23",  447, 138,  68,  57, "P57", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image24",  415, 138,  68,  57, "P57", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image16",  522, 190,  73, 113, "P58", Stretch),
    Image ("Image25",  600, 120,  61,  53, "P54", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image27",  552, 120,  61,  53, "P54", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image28",  600,  96,  61,  53, "P54", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image29",  552,  96,  61,  53, "P54", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Image ("Image26",  576, 120,  61,  53, "P54", AutoSize).Hand().Click(&TRoom18::Image4Click),
    Button("EXIT",     288, 408, 105,  33, "EXIT")          .Abort(),
};
// clang-format on

} // namespace

TRoom18::TRoom18(game::Game& game) : TRoom(game, 18, Window()) {
    // The base class has the room number and window by now; Build adds the components and their
    // handlers from the table.
    Build(kScene);
}

// The shelves never empty: every click sells one more of what was clicked,
// as long as there is a slot to put it in.
void TRoom18::Image3Click(vcl::TComponent&) {
    // Leaving before the beep means that a full inventory gives neither sound nor item.
    if (!game().THINGS().HasFreeSlot()) return;
    Application().Beep();
    game().THINGS().Give(items::Beer);
}

// All food is one kind of item, so the clicked picture is passed along to tell portions apart: a
// click on Image9 gives food with P55, a click on Image14 gives food with P57. Sender has to be a
// TImage, which holds because the table attaches this handler to Image rows only.
void TRoom18::Image4Click(vcl::TComponent& Sender) {
    if (!game().THINGS().HasFreeSlot()) return;
    game().THINGS().Give(items::Food, vcl::As<vcl::TImage>(Sender).Picture());
}

namespace rooms {

// The caller owns the returned room and sees it as a plain form, so it needs no knowledge of
// TRoom18.
std::unique_ptr<vcl::TForm> MakeRoom18(game::Game& game) {
    return std::make_unique<TRoom18>(game);
}

} // namespace rooms
