// Selecting a slot, dropping the selection, and the status text.
#include "InventoryFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using inventory_test::InventoryTest;

// The selection changes on the click itself, while the status text is worked out only when the
// pointer moves. So the text still reads "NONE" from the first move over the bare window, and the
// second such move picks up the name of the selected item.
TEST_F(InventoryTest, AClickFramesTheSlotAndLeavesTheStatusTextToTheNextMove) {
    PointAtBareWindow();
    PressAndReleaseSlot(1);
    EXPECT_EQ(Selection(), Selected(1, "xlop"));
    EXPECT_EQ(StatusText(), "NONE");
    PointAtBareWindow();
    EXPECT_EQ(StatusText(), "Хлопушка");
}

TEST_F(InventoryTest, AClickOnAnotherSlotMovesTheFrame) {
    Give("bino", "Суперволокон. бинокль");
    Give("$10", "10 зуларов");
    // The repeated 3 shows that clicking the selected slot keeps it selected rather than toggling
    // it off. The 1 and 2 then move the frame down and up again.
    for (int n : {3, 3, 1, 2}) {
        ClickSlot(n);
        EXPECT_EQ(Selection(), Selected(n, Slot(n).Hint));
    }
}

TEST_F(InventoryTest, EverySlotIsFoundByTheNumberInItsName) {
    FillAll();
    // 10 comes right before 1 because "Thing10" begins like "Thing1": a lookup that read a single
    // digit would mix them up.
    for (int n : {10, 1, 9, 2, 5}) {
        ClickSlot(n);
        EXPECT_EQ(Selection(), Selected(n, n == 1 ? "xlop" : Numbered("k", n)));
        PointAtSlot(n);
        EXPECT_EQ(StatusText(), n == 1 ? "Хлопушка" : Numbered("item ", n));
    }
}

TEST_F(InventoryTest, NoneDropsTheSelectionAndTheTextFollowsAtTheNextMove) {
    ClickSlot(1);
    PointAtBareWindow();
    player.Click(THINGS(), "NONE");
    EXPECT_EQ(Selection(), NothingSelected());
    EXPECT_EQ(StatusText(), "Хлопушка");
    PointAtBareWindow();
    EXPECT_EQ(StatusText(), "NONE");
}

TEST_F(InventoryTest, StatusTextNamesThePointedItemOrTheSelection) {
    Give("xz", ""); // slot 2, an item without a display name
    struct Case {
        int selected;    // 0 for none
        int pointedSlot; // 0 for the bare window
        std::string text;
    };
    // The item pointed at wins over the selected one: with slot 2 selected and slot 1 pointed at,
    // the text names slot 1's item. The selection counts only over the bare window.
    const Case cases[] = {
        {0, 1, "Хлопушка"},
        {0, 0, "NONE"},
        {0, 2, "Неизвестный предмет"},
        {1, 0, "Хлопушка"},
        {1, 2, "Неизвестный предмет"},
        {2, 0, "Неизвестный предмет"},
        {2, 1, "Хлопушка"},
    };
    for (const Case& c : cases) {
        // The cases share one window, so each sets its own selection, and 0 has to drop the one
        // left by the case before.
        if (c.selected)
            ClickSlot(c.selected);
        else
            THINGS().Get<vcl::TBitBtn>("NONE").Click();
        if (c.pointedSlot)
            PointAtSlot(c.pointedSlot);
        else
            PointAtBareWindow();
        EXPECT_EQ(StatusText(), c.text) << "selected " << c.selected << ", pointing at " << c.pointedSlot;
    }
}

TEST_F(InventoryTest, PlacesOffThePicturesAndTheBareWindowLeaveTheText) {
    Give("xz", "");
    ClickSlot(2); // the bare window would now read "Неизвестный предмет"
    // By the slot layout, slot 1's frame starts at 8,16 and its picture at 15,23, so 9,17 lies on
    // the frame but off the picture.
    const std::pair<int, int> places[] = {
        {9, 17},                   // slot 1's frame around its picture
        {SlotX(3), SlotY(3)},      // the free slot 3: its frame takes the pointer
        {60, 345},                 // NONE
        {64, 380},                 // the status bar
        {-5, 100},                 // left of the window
        {SlotX(1) + 200, SlotY(1)} // right of it
    };
    for (auto [x, y] : places) {
        // Pointing at slot 1 before each place puts a known text there. A place wrongly taken for
        // the bare window would replace it with the text for the selected slot 2.
        PointAtSlot(1);
        player.Move(THINGS(), x, y);
        EXPECT_EQ(StatusText(), "Хлопушка") << x << "," << y;
    }
}

TEST_F(InventoryTest, ScreenReadersHearTheItemOfEachOccupiedSlot) {
    Give("bino", "Суперволокон. бинокль");
    Give("xz", "");
    // An item without a display name is still announced as an unknown item, while a free slot has
    // an empty name, so the two can be told apart.
    const std::vector<std::string> names = {
        "Хлопушка", "Суперволокон. бинокль", "Неизвестный предмет", "", "", "", "", "", "", ""};
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(Slot(n).AccessibleName, names[std::size_t(n - 1)]) << n;
}

} // namespace
