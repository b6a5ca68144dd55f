#include "rooms/Sector1_17.h"

#include "game/Texts.h"
#include "inventory/ThingBox.h"

using namespace vcl::scene;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w = rooms::RoomWindow(17, 8421440);
    w.OnHide = vcl::Handler(&TRoom17::FormHide);
    return w;
}

// clang-format off
const vcl::TScene kScene = {
    //     Name       Left  Top Width Height Picture / fill
    Image ("Image5",   408,  72,  57, 233, "P48", Stretch),
    Image ("Man",       64,  48,  89, 279, "P49", Natural),
    Shape ("Shape1",    24, 216, 209, 161, 2187778),
    Image ("Image2",   432,  80,  57, 257, "P50", Stretch),
    Image ("Image3",   448,  88,  73, 273, "P48", Stretch),
    Image ("Image4",   488, 104,  73, 273, "P50", Stretch),
    Image ("Thing",    568, 353,  56,  59, "P51", AutoSize).Hide().Hand().Click(&TRoom17::ThingClick),
    Image ("Image6",   512, 112,  89, 273, "P48", Stretch),
    Image ("Image1",   544, 136,  97, 273, "P50", Stretch) .Hand().Click(&TRoom17::Image1Click),
    Image ("Xaos",     376,  96, 233, 273, "P52", Stretch) .Hide().Arrow(),
    Button("EXIT",     288, 408, 105,  33, "EXIT")         .Abort(),
};
// clang-format on

} // namespace

TRoom17::TRoom17(game::Game& game) : TRoom(game, 17, Window()) {
    Build(kScene);
}

// Whatever takes the player out of the wrecked shop, the shopkeeper has
// the last word; once the game is over there is nobody left to hear it.
void TRoom17::FormHide(vcl::TComponent&) {
    if (!Get<vcl::TImage>("Xaos").Visible() || Application().Terminated()) return;
    Application().ShowMessage(GAME_TEXT("Game",
                                        "- Эй, куда ты попер, гад?!\r\nА кто мне заплатит за ВСЕ ЭТО???\r\n"
                                        "С тебя 100 тысяч зуларов, прохиндяй!"));
    Application().ShowMessage(GAME_TEXT("Game", "- Но у меня нет столько..."));
    Application().ShowMessage(GAME_TEXT("Game", "ИГРА ОКОНЧЕНА"));
    Application().Terminate();
}

// The front figure steps aside and the shopkeeper comes round the counter;
// the hidden figure can be clicked only once.
void TRoom17::Image1Click(vcl::TComponent&) {
    Get<vcl::TImage>("Image1").Hide();
    auto& shopkeeper = Get<vcl::TImage>("Man");
    shopkeeper.SetLeft(296);
    shopkeeper.SetTop(120);
    Get<vcl::TImage>("Thing").Show();
}

// With no free slot the wrench stays where it is, and so does the shop.
void TRoom17::ThingClick(vcl::TComponent& Sender) {
    if (!game().THINGS().HasFreeSlot()) return;
    for (int n = 1; n <= 6; ++n)
        Get<vcl::TImage>("Image", n).Hide();
    Get<vcl::TImage>("Xaos").Show();
    auto& wrench = vcl::As<vcl::TImage>(Sender);
    wrench.Hide();
    game().THINGS().Give(items::Wrench); // no beep: the crash is noise enough
}

namespace rooms {

std::unique_ptr<vcl::TForm> MakeRoom17(game::Game& game) {
    return std::make_unique<TRoom17>(game);
}

} // namespace rooms
