// The walk through the town: every exit of every room leads where it should.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_host::GameTest;

// The HUD's three buttons in each room: target or 0 when disabled.
struct HudRow {
    int room, left, right, back;
};

constexpr HudRow kHudRows[] = {
    {1, 5, 3, 10},   {2, 0, 1, 6},   {3, 1, 0, 7},   {4, 0, 0, 0},   {5, 0, 1, 0},   {6, 5, 0, 2},
    {7, 0, 0, 3},    {8, 0, 0, 7},   {9, 2, 0, 0},   {10, 11, 0, 1}, {11, 0, 10, 0}, {12, 13, 0, 10},
    {13, 14, 12, 0}, {14, 0, 13, 0}, {16, 0, 0, 1},  {17, 0, 0, 1},  {18, 0, 0, 2},  {19, 0, 0, 5},
    {20, 0, 0, 6},   {21, 0, 0, 5},  {22, 0, 0, 21},
};

TEST_F(GameTest, EveryHudExitLeadsWhereTheRoomSays) {
    for (const HudRow& row : kHudRows) {
        const int targets[] = {row.left, row.right, row.back};
        const char* buttons[] = {"ToLeft", "ToRight", "Back"};
        for (int i = 0; i < 3; ++i) {
            // Walk in from room 1 by opening the room directly, as a passage would.
            for (int n : VisibleRooms())
                Room(n).Hide();
            Room(row.room).SetVisible(true);
            ASSERT_EQ(HUD().Tag, row.room);
            const auto& button = HUD().Get<vcl::TBitBtn>(buttons[i]);
            EXPECT_EQ(button.Enabled(), targets[i] != 0) << "room " << row.room << " " << buttons[i];
            if (!targets[i]) continue;
            player.Click(HUD(), buttons[i]);
            EXPECT_EQ(VisibleRooms(), std::vector<int>{targets[i]})
                << "room " << row.room << " " << buttons[i];
            EXPECT_EQ(HUD().Tag, targets[i]);
        }
    }
}

TEST_F(GameTest, Room15KeepsTheBackTargetOfTheRoomBefore) {
    player.Click(HUD(), "Back"); // room 10
    EXPECT_EQ(VisibleRooms(), std::vector<int>{10});
    Room(10).Hide();
    Room(12).SetVisible(true); // writes "BACK" to 10
    Room(12).Hide();
    Room(15).SetVisible(true);
    EXPECT_TRUE(HUD().Back().Enabled());
    EXPECT_FALSE(HUD().ToLeft().Enabled());
    EXPECT_FALSE(HUD().ToRight().Enabled());
    player.Click(HUD(), "Back");
    EXPECT_EQ(VisibleRooms(), std::vector<int>{10});
}

} // namespace
