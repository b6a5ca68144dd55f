/*
 * Builds room 16, a window with three pictures that can be taken as items and an EXIT button that
 * the map leads to room 1. Each click handler names its item and passes the clicked picture to
 * TakeOnce, which does the shared work. Image9 and Image10 use the same picture as Image8 but have
 * no handler.
 */
#include "rooms/Sector1_16.h"

#include "inventory/ThingBox.h"

using namespace vcl::scene;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = rooms::RoomWindow(16, 14633024);
    // Changes the common description for this room: the system menu stays, without minimize and
    // maximize buttons.
    w.BorderIcons = {.SystemMenu = true, .Minimize = false, .Maximize = false};
    return w;
}

// clang-format off
const vcl::TScene kScene = {
    //     Name       Left  Top Width Height Picture Drawing
    Image ("Image1",    80,  80, 192, 216, "P44", Stretch),
    Image ("Image2",   328,  96, 192, 216, "P44", Stretch),
    Image ("Image3",   416, 120, 192, 216, "P44", Stretch),
    Image ("Image5",   176, 256,  49,  57, "P45", Natural) .Hand().Click(&TRoom16::Image5Click),
    Image ("Image4",   192, 104, 192, 216, "P44", Stretch),
    Image ("Image6",   592, 304,  33,  33, "P25", Stretch) .Hand().Click(&TRoom16::Image6Click),
    Image ("Image7",    -8, 244,  88, 210, "P46", AutoSize),
    Image ("Image8",    -2, 265,  43,  36, "P33", Natural) .Hand().Click(&TRoom16::Image8Click),
    Image ("Image9",   -16, 285,  43,  36, "P33", Natural),
    Image ("Image10",  -28, 304,  43,  36, "P33", Natural),
    Image ("Image11",  504, 144,  89, 279, "P47", Natural),
    Button("EXIT",     288, 408, 105,  33, "EXIT")         .Abort(),
};
// clang-format on

} // namespace

// Build creates the controls with their click handlers, then binds EXIT from the map.
TRoom16::TRoom16(game::Game& game) : TRoom(game, 16, Window()) {
    Build(kScene);
}

void TRoom16::Image5Click(vcl::TComponent& Sender) {
    TakeOnce(Sender, items::Coder);
}

void TRoom16::Image6Click(vcl::TComponent& Sender) {
    TakeOnce(Sender, items::Binoculars);
}

void TRoom16::Image8Click(vcl::TComponent& Sender) {
    TakeOnce(Sender, items::DeadBattery);
}

void TRoom16::TakeOnce(vcl::TComponent& Sender, const items::Item& item) {
    // Checked before anything changes, so with no free slot the picture stays visible and can be
    // clicked again later.
    if (!game().THINGS().HasFreeSlot()) return;
    // Sender is the picture that was clicked, which lets one method serve all three; it must be a
    // TImage.
    auto& picture = vcl::As<vcl::TImage>(Sender);
    Application().Beep();
    picture.Hide(); // a hidden picture takes no more clicks
    game().THINGS().Give(item);
}

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom16(game::Game& game) {
    return std::make_unique<TRoom16>(game);
}

} // namespace rooms
