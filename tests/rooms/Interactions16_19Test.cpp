// What the player does in the four shops: the pickups of the spare-parts
// shop, the snack bar and the armoury, the code seen through the armoury's
// window, and the robot shop that ends the game once it is wrecked.
#include "rooms/Sector1_19.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Plays the shops, rooms 16 to 19, from the street: goods taken once, goods sold without end, a
// code read through a window, and a wrecked shop that ends the game when the player leaves it.
// Clicks at coordinates reach whichever control is on top at that point, so many of the numbers
// are chosen for what covers what. A new game has the firecracker in slot 1, so a first purchase
// or find is looked for in slot 2. Keys, names and pictures are read back from the inventory's own
// controls.
constexpr const char* kShopkeeperShouts =
    "- Эй, куда ты попер, гад?!\r\nА кто мне заплатит за ВСЕ ЭТО???\r\nС тебя 100 тысяч зуларов, прохиндяй!";
// The tests compare this list whole, so the number of messages, their order and the \r\n breaks in
// the first one all matter.
const std::vector<std::string> kShopEnding = {kShopkeeperShouts, "- Но у меня нет столько...",
                                              "ИГРА ОКОНЧЕНА"};

class Shops : public testing_host::GameTest {
  protected:
    // What the inventory holds, slot by slot.
    std::string Key(int slot) const { return THINGS().Get<vcl::TImage>("Thing", slot).Hint; }
    std::string DisplayName(int slot) const { return THINGS().Get<vcl::TBevel>("Bevel", slot).Hint; }
    std::string PictureIn(int slot) const {
        return THINGS().Get<vcl::TImage>("Thing", slot).Picture().Name();
    }
    // All ten slots are returned, empty ones as empty strings, so an expected list has to spell
    // out the blanks at the end too.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (int n = 1; n <= 10; ++n)
            keys.push_back(Key(n));
        return keys;
    }
    vcl::TImage& Picture(int room, const std::string& name) const {
        return Room(room).Get<vcl::TImage>(name);
    }

    // Binoculars from the spare-parts shop, then on into the armoury.
    void TakeBinocularsToTheArmoury() {
        player.Click(Room(1), "INTO");
        player.Click(Room(16), 608, 320);
        player.Click(Room(16), "EXIT");
        player.Click(HUD(), "ToLeft");
        player.Click(Room(5), "INTO");
        // The callers go on to click Thing2, which is of use only if the binoculars really landed
        // in slot 2.
        ASSERT_EQ(Key(2), "bino");
    }
    void OpenTheRobotShop() {
        player.Click(Room(1), "INTO2");
        // Image1 is the figure in front; clicking it uncovers the wrench but does not yet wreck
        // anything.
        player.Click(Room(17), "Image1");
    }
};

TEST_F(Shops, SparePartsAreTakenOnceEachWithABeep) {
    struct Case {
        std::string control;
        int x, y; // where the picture is on top
        std::string key, name, picture;
    };
    const Case cases[] = {
        {"Image5", 180, 280, "coder", "Кодировщик без бат.", "P45"},
        {"Image6", 608, 320, "bino", "Суперволокон. бинокль", "P25"},
        {"Image8", 30, 270, "batt", "Дохлая батарейка", "P33"},
    };
    player.Click(THINGS(), "Thing1"); // the firecracker stays selected throughout
    player.Click(Room(1), "INTO");
    // Slot 1 is taken, so the finds fill slots 2, 3 and 4 in the order of the cases.
    int slot = 2;
    for (const Case& c : cases) {
        player.Click(Room(16), c.x, c.y);
        EXPECT_FALSE(Picture(16, c.control).Visible()) << c.control;
        // Each find beeps once and the first goes to slot 2, so the count runs one behind the
        // slot: 1, 2, 3.
        EXPECT_EQ(host.beeps, slot - 1) << c.control;
        EXPECT_EQ(Key(slot), c.key);
        EXPECT_EQ(DisplayName(slot), c.name);
        EXPECT_EQ(PictureIn(slot), c.picture);
        ++slot;
    }
    // The pictures are hidden now, so the same points reach whatever lies behind them; neither
    // beeps nor slots may change.
    for (const Case& c : cases)
        player.Click(Room(16), c.x, c.y); // what lies beneath has no use
    EXPECT_EQ(host.beeps, 3);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"xlop", "coder", "bino", "batt", "", "", "", "", "", ""}));
    EXPECT_EQ(THINGS().Tag, 1);
    EXPECT_EQ(THINGS().Hint, "xlop");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Shops, CoderBehindTheMoundIsOutOfReach) {
    player.Click(Room(1), "INTO");
    // This point is covered by the mound in front, and the click must not pass through it to the
    // coder.
    player.Click(Room(16), 200, 290);
    player.Click(Room(16), 20, 295); // the battery below covers the top one here
    EXPECT_TRUE(Picture(16, "Image5").Visible());
    EXPECT_TRUE(Picture(16, "Image8").Visible());
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(Key(2), "");
}

TEST_F(Shops, CansAreSoldAgainAndAgainUntilTheBagIsFull) {
    player.Click(Room(1), "Front");
    player.Click(Room(2), "INTO2");
    // Ten clicks meet nine free slots, 2 to 10, so the last one finds the inventory full.
    for (int n = 2; n <= 11; ++n)
        player.Click(Room(18), "Image4");
    EXPECT_EQ(host.beeps, 9); // the last click finds no slot and sells nothing
    // A can stays on the shelf after each sale, unlike the spare parts, which go with the first
    // click.
    EXPECT_TRUE(Picture(18, "Image4").Visible());
    for (int n = 2; n <= 10; ++n) {
        EXPECT_EQ(Key(n), "beer") << n;
        EXPECT_EQ(DisplayName(n), "Пиво \"Мгновенная смерть\"") << n;
    }
}

// Every picture on the snack bar's shelves, clicked where it is on top.
class ShelfItem : public Shops, public ::testing::WithParamInterface<const char*> {
  protected:
    // Tries the picture's bounds row by row from the top left and returns the first point at which
    // the form itself reports this control. Right and Bottom lie just outside and are not tried.
    // The name must exist on the form, since the bounds are read from the found component
    // directly.
    std::pair<int, int> WhereOnTop(const vcl::TForm& form, const std::string& name) const {
        const vcl::TRect r = form.FindComponent(name)->BoundsRect();
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (form.ControlAt(x, y) == form.FindComponent(name)) return {x, y};
        // The test is marked as failed here, but the function still has to return something, and
        // (-1, -1) lies outside the form.
        ADD_FAILURE() << name << " is covered everywhere";
        return {-1, -1};
    }
};

TEST_P(ShelfItem, SellsWhatWasClicked) {
    const std::string name = GetParam();
    // Four of the listed pictures are beer and the rest are food; the split decides the expected
    // key, the name and the beep.
    const bool beer = name == "Image2" || name == "Image3" || name == "Image4" || name == "Image5";
    player.Click(Room(1), "Front");
    player.Click(Room(2), "INTO2");
    // The point is looked up once the snack bar is open, by the same covering order that the click
    // will meet.
    auto [x, y] = WhereOnTop(Room(18), name);
    player.Click(Room(18), x, y);
    EXPECT_EQ(Key(2), beer ? "beer" : "eat");
    EXPECT_EQ(DisplayName(2), beer ? "Пиво \"Мгновенная смерть\"" : "Несъедобная фигня");
    // All food shares one key and one name, so only the picture in the slot shows that it was this
    // very item that was sold.
    EXPECT_EQ(PictureIn(2), Picture(18, name).Picture().Name());
    EXPECT_EQ(host.beeps, beer ? 1 : 0); // only the cans beep
    EXPECT_TRUE(Picture(18, name).Visible());
}

// The numbers have gaps, at 12 and 16 for instance, so the names are listed one by one instead of
// being counted through.
INSTANTIATE_TEST_SUITE_P(SnackBar, ShelfItem,
                         ::testing::Values("Image2", "Image3", "Image4", "Image5", "Image6", "Image7",
                                           "Image8", "Image9", "Image10", "Image11", "Image13", "Image14",
                                           "Image15", "Image17", "Image18", "Image19", "Image20", "Image21",
                                           "Image22", "Image23", "Image24", "Image25", "Image26", "Image27",
                                           "Image28", "Image29"));

TEST_F(Shops, VestIsTakenOnce) {
    player.Click(HUD(), "ToLeft");
    player.Click(Room(5), "INTO");
    player.Click(Room(19), 610, 180);
    player.Click(Room(19), 610, 180); // the board behind it now
    EXPECT_FALSE(Picture(19, "Thing").Visible());
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(Key(2), "vest");
    EXPECT_EQ(DisplayName(2), "Бронежилет");
    EXPECT_EQ(PictureIn(2), "P64");
    // Had the second click given another vest, it would be in slot 3.
    EXPECT_EQ(Key(3), "");
}

TEST_F(Shops, WindowShowsNothingWithoutBinoculars) {
    player.Click(HUD(), "ToLeft");
    player.Click(Room(5), "INTO");
    player.Click(Room(19), "Image1"); // nothing selected
    player.Click(THINGS(), "Thing1");
    player.Click(Room(19), "Image1"); // the firecracker
    EXPECT_TRUE(host.messages.empty());
    // The label still has the caption it started with, so a refused look must not write a code
    // into it either.
    EXPECT_EQ(Room(19).Get<vcl::TLabel>("CODE").Caption(), "CODE");
}

// Up to seven digits, without leading zeros: "0" or "1" … "9999999".
bool IsCardCode(const std::string& code) {
    // An empty string passes the digit test, as all_of is true when there is nothing to check, so
    // it is ruled out separately, and before code[0] is read. "0" and "40007" pass, while "007"
    // and anything of eight digits fail.
    const bool digits = std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && !code.empty() && code.size() <= 7 && (code == "0" || code[0] != '0');
}

TEST_F(Shops, BinocularsReadOneCardCodeForTheWholeGame) {
    TakeBinocularsToTheArmoury();
    player.Click(THINGS(), "Thing2");
    player.Click(Room(19), "Image1");
    // The code is not known beforehand, so the test checks its form and then requires the message
    // to quote exactly this text.
    const std::string code = Room(19).Get<vcl::TLabel>("CODE").Caption();
    EXPECT_TRUE(IsCardCode(code)) << code;
    const std::string seen = "Вы увидели код карточки одного из космеров: \"" + code + "\"";
    EXPECT_EQ(host.messages, std::vector<std::string>{seen});

    player.Click(Room(19), "EXIT");
    player.Click(Room(5), "INTO");
    // The armoury was left and entered again, so a code drawn anew on each visit or each look
    // would break the comparison with the first message.
    player.Click(Room(19), "Image1");
    EXPECT_EQ(host.messages, (std::vector<std::string>{seen, seen}));
    // The label only stores the code; the player gets to see it in the message alone.
    EXPECT_FALSE(Room(19).Get<vcl::TLabel>("CODE").Visible());
    EXPECT_EQ(THINGS().Hint, "bino"); // still selected and carried
    EXPECT_EQ(Key(2), "bino");
    EXPECT_EQ(host.beeps, 1); // the pickup's only
}

TEST(CardCode, LeadingZerosDropOut) {
    struct Case {
        std::array<int, TRoom19::kCardCodeDigits> digits;
        std::string code;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0}, "0"},
        {{0, 0, 4, 0, 0, 0, 7}, "40007"},
        {{1, 0, 0, 0, 0, 0, 0}, "1000000"},
        {{9, 8, 7, 6, 5, 4, 3}, "9876543"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TRoom19::CardCode(c.digits), c.code);
}

TEST_F(Shops, FrontFigureStepsAsideForTheWrench) {
    player.Click(Room(1), "INTO2");
    // The wrench must not be within reach before the figure has moved, which the empty slot 2 at
    // the end confirms.
    player.Click(Room(17), 580, 370); // where the wrench will lie: nothing yet
    player.Click(Room(17), "Image1");
    const auto& shopkeeper = Picture(17, "Man");
    // One click does three things: Man is moved to (296, 120), Image1 is hidden and the wrench
    // appears. The shop itself is not wrecked by it.
    EXPECT_EQ(shopkeeper.Left(), 296);
    EXPECT_EQ(shopkeeper.Top(), 120);
    EXPECT_FALSE(Picture(17, "Image1").Visible());
    EXPECT_TRUE(Picture(17, "Thing").Visible());
    EXPECT_FALSE(Picture(17, "Xaos").Visible());
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(Key(2), "");
}

TEST_F(Shops, WrenchWrecksTheShopSilently) {
    OpenTheRobotShop();
    player.Click(Room(17), 580, 370); // the figure in front of the wrench takes this
    EXPECT_TRUE(Picture(17, "Thing").Visible());
    // This point is clear of the figure, unlike the one above, so the click reaches the wrench.
    player.Click(Room(17), 610, 400);
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(Room(17).Get<vcl::TImage>("Image", n).Visible()) << n;
    EXPECT_FALSE(Picture(17, "Thing").Visible());
    EXPECT_TRUE(Picture(17, "Xaos").Visible());
    EXPECT_EQ(Key(2), "wrench");
    EXPECT_EQ(DisplayName(2), "Долбаный ключ");
    EXPECT_EQ(PictureIn(2), "P51");
    // Unlike the vest or the spare parts, this pickup makes no sound and shows no message; the
    // consequences wait until the player leaves.
    EXPECT_EQ(host.beeps, 0);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(host.endRequested);
}

TEST_F(Shops, GameOverElsewhereLeavesTheShopkeeperSilent) {
    OpenTheRobotShop();
    player.Click(Room(17), 610, 400);
    // Leaving the wrecked shop brings three messages, but once the HUD has closed the game is
    // already over, and hiding the room afterwards must add none.
    HUD().Close(); // the player ends the game with the wreck on screen
    Room(17).Hide();
    EXPECT_TRUE(host.messages.empty());
}

// The three ways out of the robot shop.
enum class Way { Exit, HudBack, CloseBox };

class LeavingTheRobotShop : public Shops, public ::testing::WithParamInterface<Way> {
  protected:
    // Takes the way out named by the test's parameter and checks that the shop is hidden,
    // whichever way it was. The shop must be open when this is called.
    void Leave() {
        switch (GetParam()) {
        case Way::Exit:
            player.Click(Room(17), "EXIT");
            break;
        case Way::HudBack:
            player.Click(HUD(), "Back");
            break;
        case Way::CloseBox:
            Room(17).Close();
            break;
        }
        EXPECT_FALSE(Room(17).Visible());
    }
};

TEST_P(LeavingTheRobotShop, EndsNothingBeforeTheWreck) {
    player.Click(Room(1), "INTO2");
    Leave();
    // The close box leaves no room on screen to click in, so the way back in leads through the
    // HUD.
    if (GetParam() == Way::CloseBox)
        player.Click(HUD(), "Back"); // reopens the shop, and the street with it
    else
        player.Click(Room(1), "INTO2");
    // Moving the figure aside is not the wreck: as long as the wrench lies untouched, leaving must
    // still end nothing.
    player.Click(Room(17), "Image1");
    Leave();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(host.endRequested);
}

TEST_P(LeavingTheRobotShop, EndsTheGameAfterTheWreck) {
    OpenTheRobotShop();
    player.Click(Room(17), 610, 400);
    std::vector<std::vector<int>> roomsBehind;
    host.onMessage = [&](const std::string&) {
        // Looks at the screen while each message is being shown, a moment that could not be seen
        // any more after Leave returns. The end may be requested only when all the messages are
        // through.
        roomsBehind.push_back(VisibleRooms());
        EXPECT_FALSE(host.endRequested);
    };
    Leave();
    EXPECT_EQ(host.messages, kShopEnding);
    // Three messages give three entries, each an empty list of visible rooms.
    EXPECT_EQ(roomsBehind, std::vector<std::vector<int>>(3)); // the shop is gone, the street not yet shown
    EXPECT_TRUE(host.endRequested);
    // EXIT and Back lead out to the street, room 1, even though the game is ending; the close box
    // opens nothing in place of the shop.
    const std::vector<int> after = GetParam() == Way::CloseBox ? std::vector<int>{} : std::vector<int>{1};
    EXPECT_EQ(VisibleRooms(), after);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheRobotShop,
                         ::testing::Values(Way::Exit, Way::HudBack, Way::CloseBox));

} // namespace
