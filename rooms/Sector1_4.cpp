#include "rooms/Sector1_4.h"

#include "inventory/ThingBox.h"

using namespace vcl::scene;

namespace {

// The HUD leads nowhere from here, so the window has no close box and no
// minimise box, like THINGS: the grating is the way out.
vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = rooms::RoomWindow(4, vcl::clGray);
    w.BorderIcons = {.SystemMenu = false, .Minimize = false, .Maximize = false};
    return w;
}

// clang-format off
const vcl::TScene kScene = {
    Image ("Image1",   32,   0, 17, 153, "P11", Natural),
    Image ("Image2",   -3, 142, 47,  82, "P12", AutoSize),
    Image ("Image3",   37, 142, 79,  34, "P13", AutoSize),
    Image ("Image4",  109, 163, 79,  34, "P13", AutoSize),
    Image ("Image5",  181, 184, 79,  34, "P13", AutoSize),
    Image ("Image6",  253, 205, 79,  34, "P13", AutoSize),
    Image ("Image7",  325, 226, 79,  34, "P13", AutoSize),
    Image ("Image8",  398, 247, 79,  34, "P13", AutoSize),
    Image ("Image9",  472, 268, 79,  34, "P13", AutoSize),
    Image ("Image10", 546, 289, 79,  34, "P13", AutoSize),
    Image ("Image11", 618, 309, 79,  34, "P13", AutoSize),
    Image ("Image12", 285, 349, 76,  86, "P14", AutoSize).Hand().Click(&TRoom4::Image12Click),
    Image ("Thing",   365, 389, 39,  42, "P15", AutoSize).Hide().WithTag(1).Hand(),
    Button("ToUp",    320,  48, 75,  25, "UP"),
};
// clang-format on

} // namespace

TRoom4::TRoom4(game::Game& game) : TRoom(game, 4, Window()) {
    Build(kScene);
}

void TRoom4::Image12Click(vcl::TComponent&) {
    // The smudge stays; the hidden coins remember in their Tag whether they were taken.
    auto& coins = Get<vcl::TImage>("Thing");
    if (coins.Tag != 1 || !game().THINGS().HasFreeSlot()) return;
    Application().Beep();
    coins.Tag = 0;
    game().THINGS().Give(items::Coins);
}

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom4(game::Game& game) {
    return std::make_unique<TRoom4>(game);
}

} // namespace rooms
