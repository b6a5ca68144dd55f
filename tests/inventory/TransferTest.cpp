// Items handed in and out by the rooms: Change and Swap, and FindThing.
#include "InventoryFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using inventory_test::InventoryTest;
using Keys = std::vector<std::string>;

TEST_F(InventoryTest, AHandedOverItemFillsAFreeSlotAndLeavesTheSelection) {
    ClickSlot(1);
    Give("card", "Карточка-ключ", "P43");
    EXPECT_TRUE(Slot(2).Visible());
    EXPECT_EQ(Slot(2).Tag, 1);
    EXPECT_EQ(Slot(2).Hint, "card");
    EXPECT_EQ(Slot(2).Picture().Name(), "P43");
    EXPECT_EQ(Frame(2).Hint, "Карточка-ключ");
    EXPECT_EQ(Slot(2).AccessibleName, "Карточка-ключ");
    // The pending name is emptied once the item is stored, though the key stays in Change. A key
    // found there is therefore no sign that an item is still waiting.
    EXPECT_EQ(PendingName(), "");
    EXPECT_EQ(THINGS().Get<vcl::TImage>("Change").Hint, "card"); // stays for the next caller
    EXPECT_EQ(Selection(), Selected(1, "xlop"));
    PointAtSlot(2);
    EXPECT_EQ(StatusText(), "Карточка-ключ");
}

TEST_F(InventoryTest, TheLowestFreeSlotIsFilledFirst) {
    Give("a", "A");
    Give("b", "B");
    ClickSlot(2);
    TakeSelected();
    // SlotKeys keeps a gap between occupied slots as an empty key but leaves off the free slots
    // after the last item, so three entries here stand for all ten slots.
    EXPECT_EQ(SlotKeys(), (Keys{"xlop", "", "b"}));
    Give("c", "C");
    EXPECT_EQ(SlotKeys(), (Keys{"xlop", "c", "b"}));
    EXPECT_EQ(Frame(2).Hint, "C");
    // With the gap at slot 2 closed again, the lowest free slot is 4.
    Give("d", "D");
    EXPECT_EQ(SlotKeys(), (Keys{"xlop", "c", "b", "d"}));
}

TEST_F(InventoryTest, AFullInventoryStoresNothingAndStillEmptiesThePendingName) {
    FillAll();
    const Keys before = SlotKeys();
    Give("card", "Карточка-ключ");
    EXPECT_EQ(SlotKeys(), before);
    // Display names are stored apart from the keys, so the unchanged keys alone would not show
    // that the frames kept theirs.
    for (int n = 2; n <= 10; ++n)
        EXPECT_EQ(Frame(n).Hint, "item " + std::to_string(n));
    EXPECT_EQ(PendingName(), "");
}

TEST_F(InventoryTest, AnItemHandedOverWithoutANameIsUnknown) {
    Give("batt", "Дохлая батарейка");
    ClickSlot(2);
    struct Case {
        bool bySwap; // the charger's replacement, else a pickup
        int slot;
    };
    // Slots 1 and 2 are occupied, so the pickup lands in slot 3. It leaves slot 2 selected, which
    // is what the swap after it replaces.
    const Case cases[] = {{false, 3}, {true, 2}};
    for (const Case& c : cases) {
        if (c.bySwap)
            Replace("xz", "");
        else
            Give("xz", "");
        EXPECT_EQ(Slot(c.slot).Hint, "xz") << c.bySwap;
        // The frame keeps the empty name as it was handed over. The words for an unknown item are
        // put in only where a name is shown or read out, so code that reads the frame must expect
        // an empty string.
        EXPECT_EQ(Frame(c.slot).Hint, "") << c.bySwap;
        PointAtSlot(c.slot);
        EXPECT_EQ(StatusText(), "Неизвестный предмет") << c.bySwap;
        EXPECT_EQ(Slot(c.slot).AccessibleName, "Неизвестный предмет") << c.bySwap;
    }
}

TEST_F(InventoryTest, TheChargerReplacesTheSelectedSlotButNotTheSelectedKey) {
    Give("batt", "Дохлая батарейка", "P33");
    ClickSlot(2);
    Replace("batz", "Заряженная батарейка", "P69");
    EXPECT_EQ(SlotKeys(), (Keys{"xlop", "batz"}));
    EXPECT_EQ(Frame(2).Hint, "Заряженная батарейка");
    EXPECT_EQ(Slot(2).Picture().Name(), "P69");
    EXPECT_EQ(Slot(2).AccessibleName, "Заряженная батарейка");
    EXPECT_EQ(PendingName(), "");
    // The selection holds a copy of the key made at the click. After the swap it still says "batt"
    // although slot 2 holds "batz", and only another click on the slot brings the two together.
    EXPECT_EQ(Selection(), Selected(2, "batt"));
    ClickSlot(2);
    EXPECT_EQ(Selection(), Selected(2, "batz"));
}

TEST_F(InventoryTest, TakingTheSelectedItemFreesItsSlotAndDropsTheSelection) {
    Give("beer", "Пиво \"Мгновенная смерть\"");
    ClickSlot(2);
    // With the beer selected, the bare window shows its name. That text then outlives the item,
    // because taking it does not touch the status bar.
    PointAtBareWindow();
    TakeSelected();
    EXPECT_FALSE(Slot(2).Visible());
    EXPECT_EQ(Slot(2).Tag, 0);
    EXPECT_EQ(Slot(2).Hint, "");
    EXPECT_EQ(Frame(2).Hint, "");
    EXPECT_EQ(Slot(2).AccessibleName, "");
    EXPECT_EQ(Selection(), NothingSelected());
    EXPECT_EQ(StatusText(), "Пиво \"Мгновенная смерть\"");
    // Once the picture is hidden, the pointer over slot 2 reaches the frame, which leaves the text
    // alone. Only the move to the bare window after it brings "NONE".
    player.Move(THINGS(), SlotX(2), SlotY(2)); // the free slot's frame
    EXPECT_EQ(StatusText(), "Пиво \"Мгновенная смерть\"");
    PointAtBareWindow();
    EXPECT_EQ(StatusText(), "NONE");
}

// Neither a replacement nor a removal may fall back to some slot when none is selected: both the
// firecracker in slot 1 and the battery in slot 2 stay.
TEST_F(InventoryTest, SwapWithNothingSelectedChangesNothing) {
    Give("batt", "Дохлая батарейка");
    Replace("batz", "Заряженная батарейка");
    TakeSelected();
    EXPECT_EQ(SlotKeys(), (Keys{"xlop", "batt"}));
    EXPECT_EQ(Frame(2).Hint, "Дохлая батарейка");
    EXPECT_TRUE(Slot(2).Visible());
}

// The keys are handed over in order and slot 1 already holds "xlop", so the first one lands in
// slot 2. A found value of 0 means that no slot has the key.
struct FindCase {
    Keys givenFromSlot2; // item keys handed over into slots 2, 3, …
    std::string key;
    int found;
};

using FindThingTest = inventory_test::InventoryCases<FindCase>;

TEST_P(FindThingTest, TakesTheHighestNumberedSlotWithTheKey) {
    for (const std::string& key : GetParam().givenFromSlot2)
        Give(key, "x");
    EXPECT_EQ(THINGS().FindThing(GetParam().key), GetParam().found);
}

// Keys match whole and by case, and the highest slot wins: "card" in slots 2 and 5 gives 5. An
// empty key matches free slots, hence 10 at the start. Nine items fill slots 2 to 10, so when only
// the first of them has an empty key the answer is 2, and when none has, it is 0.
INSTANTIATE_TEST_SUITE_P(Keys, FindThingTest,
                         ::testing::Values(FindCase{{"card", "bino", "$10", "card"}, "card", 5},
                                           FindCase{{"card", "bino"}, "Card", 0},
                                           FindCase{{"card"}, "cardne", 0}, FindCase{{}, "xlop", 1},
                                           // every free slot has the empty key
                                           FindCase{{}, "", 10},
                                           FindCase{{"", "b", "c", "d", "e", "f", "g", "h", "i"}, "", 2},
                                           FindCase{{"a", "b", "c", "d", "e", "f", "g", "h", "i"}, "", 0}));

} // namespace
