#include "rooms/Sector1_16.h"

#include "game/Inv.h"
#include "game/Rooms.h"
#include "inventory/ThingBox.h"

using namespace vcl::scene;
using game::Off;
using game::To;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = game::RoomWindow(16, 14633024);
    w.BorderIcons = {.SystemMenu = true, .Minimize = false, .Maximize = false};
    return w;
}

// clang-format off
const vcl::TScene kScene = {
    //     Name       Left  Top Width Height Picture Drawing
    Image ("Image1",    80,  80, 192, 216, "P44", Stretch),
    Image ("Image2",   328,  96, 192, 216, "P44", Stretch),
    Image ("Image3",   416, 120, 192, 216, "P44", Stretch),
    Image ("Image5",   176, 256,  49,  57, "P45", Natural) .Hand().Click("Image5Click"),
    Image ("Image4",   192, 104, 192, 216, "P44", Stretch),
    Image ("Image6",   592, 304,  33,  33, "P25", Stretch) .Hand().Click("Image6Click"),
    Image ("Image7",    -8, 244,  88, 210, "P46", AutoSize),
    Image ("Image8",    -2, 265,  43,  36, "P33", Natural) .Hand().Click("Image8Click"),
    Image ("Image9",   -16, 285,  43,  36, "P33", Natural),
    Image ("Image10",  -28, 304,  43,  36, "P33", Natural),
    Image ("Image11",  504, 144,  89, 279, "P47", Natural),
    Button("EXIT",     288, 408, 105,  33, "EXIT")         .Abort().Click("EXITClick"),
};
// clang-format on

} // namespace

TRoom16::TRoom16(game::Game& game) : TGameForm(game, Window()) {
    Handler("FormShow", &TRoom16::FormShow);
    Handler("Image5Click", &TRoom16::Image5Click);
    Handler("Image6Click", &TRoom16::Image6Click);
    Handler("Image8Click", &TRoom16::Image8Click);
    Handler("EXITClick", &TRoom16::EXITClick);
    Build(kScene);
}

void TRoom16::FormShow(vcl::TComponent&) {
    game::Navigate(game().HUD(), 16, Off, Off, To(1));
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
    if (!game().THINGS().HasFreeSlot()) return;
    auto& picture = vcl::As<vcl::TImage>(Sender);
    Application().Beep();
    picture.Hide(); // a hidden picture takes no more clicks
    game().THINGS().Give(item);
}

void TRoom16::EXITClick(vcl::TComponent&) {
    game::Pass(*this, *game().Room(1));
}
