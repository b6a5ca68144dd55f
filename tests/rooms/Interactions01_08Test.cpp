// Rooms 1 to 8 as the player uses them: the coins, the binoculars and the card door.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_host::GameTest;

// Plays through the pickups of rooms 4 and 8 and the card door of room 5, then reads the outcome
// from the room's controls, the inventory slots, the HUD and the host's record of beeps and
// messages. The two walks begin at the room a new game opens with, so they must come before any
// other move. Slot 1 holds the firecracker (xlop) from the start, which is why the first thing
// picked up or given lands in slot 2. Beeps add up over a whole test, so an unchanged count after
// a second click means that nothing was taken.
class Interactions01To08 : public GameTest {
  protected:
    void WalkToRoom4() {
        player.Click(HUD(), "ToRight"); // room 3
        player.Click(Room(3), "Image2");
    }
    void WalkToRoom8() {
        player.Click(HUD(), "ToRight"); // room 3
        player.Click(HUD(), "Back");    // room 7
        player.Click(Room(7), "Into");
    }
};

TEST_F(Interactions01To08, CoinsComeOnceAndTheSmudgeStays) {
    WalkToRoom4();
    player.Click(Room(4), "Image12");
    EXPECT_EQ(host.beeps, 1);
    EXPECT_TRUE(Slot(2).Visible());
    EXPECT_EQ(Slot(2).Hint, "$10");
    EXPECT_EQ(Slot(2).Picture().Name(), "P15");
    player.MoveOver(THINGS(), "Thing2");
    EXPECT_EQ(THINGS().Get<vcl::TStatusBar>("Hinter").PanelText(), "10 зуларов");
    // The clicked picture stays on screen and can be clicked again, so its being there cannot be
    // what tells the room whether the coins are still to be had.
    EXPECT_TRUE(Room(4).Get<vcl::TImage>("Image12").Visible());
    EXPECT_FALSE(Room(4).Get<vcl::TImage>("Thing").Visible());

    player.Click(Room(4), "Image12");
    EXPECT_EQ(host.beeps, 1);
    // A second helping would have gone into slot 3, the next free one.
    EXPECT_FALSE(Slot(3).Visible());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Interactions01To08, BinocularsComeOnceAndLeaveTheScene) {
    WalkToRoom8();
    const auto& binoculars = Room(8).Get<vcl::TImage>("Image12");
    // The point is worked out before the pickup and used for both clicks, so the second one lands
    // where the binoculars were.
    const int x = binoculars.Left() + 20, y = binoculars.Top() + 20;
    player.Click(Room(8), x, y);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_FALSE(binoculars.Visible());
    EXPECT_EQ(Slot(2).Hint, "bino");
    EXPECT_EQ(Slot(2).Picture().Name(), "P25");
    player.MoveOver(THINGS(), "Thing2");
    EXPECT_EQ(THINGS().Get<vcl::TStatusBar>("Hinter").PanelText(), "Суперволокон. бинокль");

    player.Click(Room(8), x, y); // the bare ground now
    EXPECT_EQ(host.beeps, 1);
    EXPECT_FALSE(Slot(3).Visible());
}

TEST_F(Interactions01To08, PickupLeavesTheSelectedItemSelected) {
    Select(1);
    WalkToRoom4();
    player.Click(Room(4), "Image12");
    // Tag holds the number of the selected slot and Hint its key. The new item goes into slot 2,
    // yet both must go on naming slot 1, and only Bevel1 may be framed.
    EXPECT_EQ(THINGS().Tag, 1);
    EXPECT_EQ(THINGS().Hint, "xlop");
    EXPECT_EQ(THINGS().Get<vcl::TBevel>("Bevel1").Shape(), vcl::TBevelShape::bsFrame);
    EXPECT_EQ(THINGS().Get<vcl::TBevel>("Bevel2").Shape(), vcl::TBevelShape::bsBox);
    EXPECT_TRUE(THINGS().Get<vcl::TBitBtn>("NONE").Enabled());
}

// The re-coded card is still the key card: re-coded early, it must not
// shut the player out of the dock.
class CardDoor : public Interactions01To08, public ::testing::WithParamInterface<const char*> {};

TEST_P(CardDoor, OpensToTheKeyCardAndKeepsIt) {
    const std::string key = GetParam();
    Give(key, "Карточка-ключ", "P43");
    Select(2);
    player.Click(HUD(), "ToLeft"); // room 5
    player.Click(Room(5), "Image7");
    EXPECT_EQ(host.beeps, 1);
    // The whole list is compared, so the street must be gone as well as the dock shown.
    EXPECT_EQ(VisibleRooms(), std::vector<int>{21});
    EXPECT_EQ(HUD().Tag, 21);
    EXPECT_FALSE(HUD().ToLeft().Enabled());
    EXPECT_FALSE(HUD().ToRight().Enabled());
    // Both side arrows are off here, and Back carries the number of the room it leads to.
    EXPECT_EQ(HUD().Back().Tag, 5);
    EXPECT_EQ(THINGS().Hint, key); // the door only looks at the card
    EXPECT_EQ(Slot(2).Hint, key);
}

// Both keys go through the same test, so a change to the door that suits only one of them fails
// here.
INSTANTIATE_TEST_SUITE_P(KeyCard, CardDoor, ::testing::Values("card", "cardne"));

TEST_F(Interactions01To08, RecodedCardStillFliesFromTheDock) {
    Give("cardne", "Карточка-ключ", "P43");
    Select(2);
    player.Click(HUD(), "ToLeft"); // room 5
    player.Click(Room(5), "Image7");
    player.Click(Room(21), "DOWN");
    Select(2);
    player.Click(Room(22), 50, 300); // where no other ship covers the one that flies
    EXPECT_TRUE(game->Application().Terminated());
    EXPECT_EQ(host.messages.back(), "...будет в другой версии игры!.. ;)");
}

TEST_F(Interactions01To08, CardDoorIgnoresEveryOtherSelection) {
    struct Case {
        const char* key;
        int slot;
    };
    // The door compares the key exactly: a capital letter or a trailing blank is enough to keep it
    // shut. The slots follow the order of giving, "Card" into 2 and "card " into 3, while xlop is
    // in slot 1 already and is not given.
    const Case cases[] = {{"Card", 2}, {"card ", 3}, {"xlop", 1}};
    for (const Case& c : cases)
        if (c.slot > 1) Give(c.key, "Карточка-ключ", "P43");
    player.Click(HUD(), "ToLeft"); // room 5
    for (const Case& c : cases) {
        Select(c.slot);
        // Makes sure the selection took effect; a door that stays shut with nothing selected would
        // prove nothing about this key.
        ASSERT_EQ(THINGS().Hint, c.key);
        player.Click(Room(5), "Image7");
        EXPECT_EQ(VisibleRooms(), std::vector<int>{5}) << c.key;
        EXPECT_EQ(HUD().Tag, 5) << c.key;
    }
    EXPECT_EQ(host.beeps, 0);
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
