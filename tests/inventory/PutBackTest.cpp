// A right click on a slot puts its item back where it was found, so a slot
// can always be freed; what has no such place stays, and the game says so.
#include "support/PickupSites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes items from rooms, right-clicks their slots and checks both sides of the exchange: the slot
// with its frame and selection, and the picture in the room. A table of pickup sites drives the
// general case, and single tests cover items with two possible places, items with none, and a full
// inventory. A fresh game has the firecracker in slot 1, so the first item taken is expected in
// slot 2.
const std::string kNowhere = "Этот предмет некуда положить обратно.";

using testing_host::Pickup;

class PutBack : public testing_host::PickupTest {
  protected:
    void RightClickSlot(int n) { player.RightClick(THINGS(), "Thing" + std::to_string(n)); }
};

class PutBackFound : public PutBack, public ::testing::WithParamInterface<Pickup> {};

TEST_P(PutBackFound, LiesWhereItWasFoundAndCanBeTakenAgain) {
    const Pickup& site = GetParam();
    Prepare(site.room);
    ClickSite(site);
    ASSERT_EQ(Slot(2).Hint, site.key);
    // False for a site that names no picture. Lies() then has nothing to tell, so the checks on it
    // before and after the right click pass without it.
    const bool shows = *site.lies;
    EXPECT_FALSE(shows && Lies(site));
    // Picking up may have shown messages; cleared so that the check below sees only those of
    // putting back.
    host.messages.clear();

    RightClickSlot(2);
    EXPECT_FALSE(Slot(2).Visible());
    EXPECT_EQ(Slot(2).Hint, "");
    EXPECT_EQ(THINGS().Get<vcl::TBevel>("Bevel2").Hint, "");
    EXPECT_EQ(Slot(2).AccessibleName, "");
    EXPECT_TRUE(!shows || Lies(site));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(host.endRequested);

    ClickSite(site); // the player is still there
    EXPECT_EQ(Slot(2).Hint, site.key);
    EXPECT_FALSE(shows && Lies(site));
    // The item went into slot 2 again, and an empty slot 3 shows that it was not handed out twice.
    EXPECT_EQ(Slot(3).Hint, "");
}

INSTANTIATE_TEST_SUITE_P(Items, PutBackFound, ::testing::ValuesIn(testing_host::kPickups),
                         testing_host::PickupName);

TEST_F(PutBack, TheBatteryFromThePileGoesBackOntoThePile) {
    Prepare(9);
    player.Click(Room(9), 350, 250);
    ASSERT_EQ(Slot(2).Hint, "batt");

    RightClickSlot(2);
    EXPECT_TRUE(Room(9).Get<vcl::TImage>("Kucha").Visible());
    // Kucha and Kucha2 are two pictures of the pile, and putting the battery back must leave only
    // the first one showing.
    EXPECT_FALSE(Room(9).Get<vcl::TImage>("Kucha2").Visible());
    EXPECT_TRUE(Room(16).Get<vcl::TImage>("Image8").Visible()); // never taken, so not the place
}

TEST_F(PutBack, TheSecondBinocularsGoWhereTheyAreMissing) {
    Enter(16);
    player.Click(Room(16), 608, 320);
    ASSERT_EQ(Slot(2).Hint, "bino");
    RightClickSlot(2);
    EXPECT_TRUE(Room(16).Get<vcl::TImage>("Image6").Visible());
    // Binoculars can lie in room 8 too. That pair was not taken, so it must still be there and
    // room 16 must get its own back.
    EXPECT_TRUE(Room(8).Get<vcl::TImage>("Image12").Visible());
}

TEST_F(PutBack, WhatHasNoPlaceToGoBackToStaysAndTheGameSaysSo) {
    // The firecracker was carried from the start; the rest is made in play.
    Give("batz", "Заряженная батарейка", "P69");
    Give("cardne", "Карточка-ключ", "P43");
    Give("coder2", "Заряженный кодировщик", "P45");
    const std::vector<std::string> before = SlotKeys();
    for (int n = 1; n <= 4; ++n) {
        // Cleared on each pass, so every slot has to produce its own single refusal.
        host.messages.clear();
        RightClickSlot(n);
        EXPECT_EQ(SlotKeys(), before) << "slot " << n;
        EXPECT_TRUE(Slot(n).Visible()) << "slot " << n;
        EXPECT_EQ(host.messages, std::vector<std::string>{kNowhere}) << "slot " << n;
    }
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(PutBack, TheRefusalIsTranslated) {
    host.SetLanguage("en");
    RightClickSlot(1);
    EXPECT_EQ(host.messages, std::vector<std::string>{"There is nowhere to put this back."});
}

TEST_F(PutBack, TheSelectionStaysUnlessItWasTheItemPutBack) {
    Enter(18);
    player.Click(Room(18), "Image6"); // food in slot 2
    player.Click(Room(18), "Image2"); // beer in slot 3
    Select(3);
    RightClickSlot(2);
    // Freeing slot 2 does not move the later items up: the beer stays in slot 3 and stays
    // selected.
    EXPECT_EQ(THINGS().Tag, 3);
    EXPECT_EQ(THINGS().Hint, "beer");
    EXPECT_TRUE(THINGS().Get<vcl::TBitBtn>("NONE").Enabled());
    EXPECT_EQ(THINGS().Get<vcl::TBevel>("Bevel3").Shape(), vcl::TBevelShape::bsFrame);

    RightClickSlot(3);
    EXPECT_EQ(THINGS().Tag, 0);
    EXPECT_EQ(THINGS().Hint, "");
    EXPECT_FALSE(THINGS().Get<vcl::TBitBtn>("NONE").Enabled());
    EXPECT_EQ(THINGS().Get<vcl::TBevel>("Bevel3").Shape(), vcl::TBevelShape::bsBox);
}

TEST_F(PutBack, AFullInventoryEmptiesAgainAndTheCardCanBeTaken) {
    Enter(18);
    // The food can be taken again and again, one slot for each click, which is what ends this
    // loop.
    while (THINGS().HasFreeSlot())
        player.Click(Room(18), "Image6");
    Enter(15);
    player.Click(Room(15), 458, 177);
    ASSERT_TRUE(Room(15).Get<vcl::TImage>("Thing").Visible()); // no slot for it
    // Slot 7 is now the only free one, so the card has to land there.
    RightClickSlot(7);
    player.Click(Room(15), 458, 177);
    EXPECT_EQ(Slot(7).Hint, "card");
    EXPECT_FALSE(Room(15).Get<vcl::TImage>("Thing").Visible());
}

TEST_F(PutBack, ALeftClickOnlySelects) {
    Enter(18);
    player.Click(Room(18), "Image6");
    player.Click(THINGS(), "Thing2");
    EXPECT_EQ(Slot(2).Hint, "eat");
    EXPECT_EQ(THINGS().Hint, "eat");
}

} // namespace
