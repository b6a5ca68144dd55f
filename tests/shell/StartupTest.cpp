// Start-up, the window set, and the HUD's walk between rooms.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_host::GameTest;

// THINGS sits between rooms 15 and 16, which makes 24 windows in all. The HUD comes first and is
// also the main form.
TEST_F(GameTest, CreatesTheWindowsInTheirOrder) {
    std::vector<std::string> names;
    for (const vcl::TForm* f : game->Windows())
        names.push_back(f->Name());
    std::vector<std::string> expected{"HUD"};
    for (int n = 1; n <= 15; ++n)
        expected.push_back("Room" + std::to_string(n));
    expected.push_back("THINGS");
    for (int n = 16; n <= 22; ++n)
        expected.push_back("Room" + std::to_string(n));
    EXPECT_EQ(names, expected);
    EXPECT_EQ(game->Application().MainForm(), &HUD());
}

TEST_F(GameTest, ShowsRoom1ThenThingsThenTheHud) {
    // The list is filled by the host's FormShown, so it gives the order of showing, which differs
    // from the order of creation checked above.
    EXPECT_EQ(host.shownOrder, (std::vector<std::string>{"Room1", "THINGS", "HUD"}));
    EXPECT_EQ(VisibleRooms(), std::vector<int>{1});
    EXPECT_TRUE(THINGS().Visible());
    EXPECT_TRUE(HUD().Visible());
    EXPECT_TRUE(host.running);
}

TEST_F(GameTest, WindowsHaveTheirCaptionsSizesAndFrames) {
    struct Case {
        std::string name;
        int width, height;
        vcl::TBorderStyle border;
        vcl::TBorderIcons icons;
    };
    const vcl::TBorderIcons all{}, closeOnly{true, false, false}, none{false, false, false};
    const Case cases[] = {
        {"HUD", 368, 66, vcl::TBorderStyle::bsToolWindow, closeOnly},
        {"THINGS", 129, 390, vcl::TBorderStyle::bsDialog, none},
        {"Room1", 688, 453, vcl::TBorderStyle::bsSingle, all},
        {"Room16", 688, 453, vcl::TBorderStyle::bsSingle, closeOnly},
        {"Room18", 688, 453, vcl::TBorderStyle::bsSizeable, all},
        {"Room22", 688, 453, vcl::TBorderStyle::bsSingle, all},
    };
    for (const Case& c : cases) {
        // Looked up by name, as the position in the window list is no room number. The assertion
        // after the search stops the test before a null pointer is used.
        const vcl::TForm* f = nullptr;
        for (const vcl::TForm* w : game->Windows())
            if (w->Name() == c.name) f = w;
        ASSERT_NE(f, nullptr) << c.name;
        EXPECT_EQ(f->Caption(), c.name);
        EXPECT_EQ(f->ClientWidth(), c.width) << c.name;
        EXPECT_EQ(f->ClientHeight(), c.height) << c.name;
        EXPECT_EQ(f->Description().BorderStyle, c.border) << c.name;
        EXPECT_EQ(f->Description().BorderIcons, c.icons) << c.name;
    }
    // The outer size counts the frame in: 8 more across than the client's 688 and 27 more down
    // than its 453.
    EXPECT_EQ(Room(18).Description().OuterSize, (vcl::TSize{696, 480}));
}

// The HUD's own Tag holds the current room's number, and each button's Tag the room it leads to.
// Room 1 has to fill them in, as the clicks in the tests below go where these numbers say.
TEST_F(GameTest, Room1WritesTheHudBeforeItShows) {
    EXPECT_EQ(HUD().Tag, 1);
    EXPECT_EQ(HUD().ToLeft().Tag, 5);
    EXPECT_EQ(HUD().ToRight().Tag, 3);
    EXPECT_EQ(HUD().Back().Tag, 10);
    EXPECT_TRUE(HUD().ToLeft().Enabled());
    EXPECT_TRUE(HUD().ToRight().Enabled());
    EXPECT_TRUE(HUD().Back().Enabled()); // although the HUD's own description disables it
}

TEST_F(GameTest, HudLeadsFromRoom1ToRoom5) {
    player.Click(HUD(), "ToLeft");
    EXPECT_EQ(VisibleRooms(), std::vector<int>{5});
    EXPECT_EQ(HUD().Tag, 5);
    EXPECT_FALSE(HUD().ToLeft().Enabled());
    EXPECT_TRUE(HUD().ToRight().Enabled());
    EXPECT_EQ(HUD().ToRight().Tag, 1);
    EXPECT_FALSE(HUD().Back().Enabled());
    EXPECT_EQ(host.frontOrder.back(), "Room5");
}

TEST_F(GameTest, DisabledHudButtonIgnoresTheClick) {
    player.Click(HUD(), "ToLeft"); // to room 5, where "<<" is off
    // Player checks only that the window is visible and sends the click to the button's middle all
    // the same, so it is the form that has to turn it down.
    player.Click(HUD(), "ToLeft");
    EXPECT_EQ(VisibleRooms(), std::vector<int>{5});
}

// A HUD click toggles two rooms, the current one and the target, whatever their state. With room 1
// closed by hand the toggles run out of step, and this follows them through three clicks.
TEST_F(GameTest, ClosingTheCurrentRoomKeepsItCurrent) {
    Room(1).Close();
    EXPECT_TRUE(VisibleRooms().empty());
    EXPECT_TRUE(HUD().Visible());
    EXPECT_TRUE(THINGS().Visible());
    EXPECT_FALSE(host.endRequested);

    // The next HUD click shows room 1 again, then the target.
    player.Click(HUD(), "ToLeft");
    // VisibleRooms lists by number, not by order of showing; which room came last is told by the
    // HUD's Tag.
    EXPECT_EQ(VisibleRooms(), (std::vector<int>{1, 5}));
    EXPECT_EQ(HUD().Tag, 5);

    // ">>" leads to 1, which is visible: both toggles hide.
    player.Click(HUD(), "ToRight");
    EXPECT_TRUE(VisibleRooms().empty());
    // Hiding leaves the Tag alone, so room 5 is still current with no room open.
    EXPECT_EQ(HUD().Tag, 5);

    // And again: both come back, room 1 last, so it is current.
    player.Click(HUD(), "ToRight");
    EXPECT_EQ(VisibleRooms(), (std::vector<int>{1, 5}));
    EXPECT_EQ(HUD().Tag, 1);
}

TEST_F(GameTest, ClosingTheHudEndsTheGame) {
    player.Click(HUD(), "ToRight"); // room 3 open
    HUD().Close();
    EXPECT_TRUE(host.endRequested);
    EXPECT_TRUE(game->Application().Terminated());
}

TEST_F(GameTest, ThingsIgnoresTheCloseCommand) {
    // THINGS has no close box; a window manager's close does nothing.
    EXPECT_FALSE(THINGS().Description().BorderIcons.SystemMenu);
    // The same call hides a room, as ClosingTheCurrentRoomKeepsItCurrent shows, but THINGS has to
    // stay.
    player.Close(THINGS());
    EXPECT_TRUE(THINGS().Visible());
}

TEST_F(GameTest, ToggleOfARoomNumberOutsideTheGameDoesNothing) {
    // Values just below and just above the rooms 1 to 22, and one far outside on the upper side.
    for (int target : {0, -1, 23, 1000}) {
        HUD().ToRight().Tag = target;
        player.Click(HUD(), "ToRight"); // hides room 1 (current), then nothing
        EXPECT_TRUE(VisibleRooms().empty()) << target;
        // Puts back the state the next round starts from. Without it the next click would toggle
        // room 1 into view and the check for no visible rooms would fail.
        Room(1).Show();
    }
}

} // namespace
