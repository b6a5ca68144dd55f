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

// Every passage inside the rooms: a button or a picture that leads on.
struct Passage {
    int room;
    const char* control;
    const char* caption; // empty for a picture
    int target;
};

// clang-format off
constexpr Passage kPassages[] = {
    { 1, "Front",  "FRONT",  2},
    { 1, "INTO",   "INTO",  16},
    { 1, "INTO2",  "INTO",  17},
    { 2, "INTO",   "INTO",   9},
    { 2, "INTO2",  "INTO",  18},
    { 3, "Image2", "",       4},
    { 4, "ToUp",   "UP",     3},
    { 5, "ToUp",   "UP",     6},
    { 5, "INTO",   "INTO",  19},
    { 5, "Image7", "",      21}, // the card door, with the card selected
    { 6, "INTO",   "INTO",  20},
    { 7, "Into",   "INTO",   8},
    {10, "ToDown", "DOWN",  12},
    {14, "ToUp",   "UP",    15},
    {16, "EXIT",   "EXIT",   1},
    {17, "EXIT",   "EXIT",   1},
    {18, "EXIT",   "EXIT",   2},
    {19, "EXIT",   "EXIT",   5},
    {21, "DOWN",   "DOWN",  22},
};
// clang-format on

TEST_F(GameTest, EveryPassageLeadsWhereTheWalkSays) {
    Give("card", "Карточка-ключ", "P43");
    Select(2);
    for (const Passage& p : kPassages) {
        SCOPED_TRACE(std::string("room ") + std::to_string(p.room) + " " + p.control);
        Enter(p.room);
        if (*p.caption) {
            EXPECT_EQ(Room(p.room).Get<vcl::TBitBtn>(p.control).Caption(), p.caption);
        }
        player.Click(Room(p.room), p.control);
        EXPECT_EQ(VisibleRooms(), std::vector<int>{p.target});
        EXPECT_EQ(HUD().Tag, p.target);
    }
    EXPECT_EQ(host.beeps, 1); // the door alone beeps
}

TEST_F(GameTest, RoomsWithoutPassagesAreLeftOnlyThroughTheHud) {
    for (int n : {8, 9, 11, 12, 13, 15, 20, 22})
        for (const auto& c : Room(n).Controls())
            EXPECT_NE(c->Kind(), vcl::TControlKind::BitBtn) << "Room" << n << " " << c->Name();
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
