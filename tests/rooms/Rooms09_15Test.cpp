// Rooms 9 to 15, the clearing and the dump: their scenes, what takes the
// mouse where, the ways down and up, and the men lying down on a later visit.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Rooms9To15 : public testing_host::GameTest {
  protected:
    // From the street down into the dump and up to its far end.
    void WalkToTheFarEnd() {
        player.Click(HUD(), "Back"); // room 1 to 10
        player.Click(Room(10), "ToDown");
        player.Click(HUD(), "ToLeft"); // 12 to 13
        player.Click(HUD(), "ToLeft"); // 13 to 14
        player.Click(Room(14), "ToUp");
    }
    bool Shown(int room, const std::string& control) const {
        return Room(room).Get<vcl::TImage>(control).Visible();
    }
};

TEST_F(Rooms9To15, BackFromTheFarEndOfTheDumpLeadsToItsEntrance) {
    WalkToTheFarEnd();
    ASSERT_EQ(VisibleRooms(), std::vector<int>{15});
    EXPECT_FALSE(HUD().ToLeft().Enabled());
    EXPECT_FALSE(HUD().ToRight().Enabled());
    player.Click(HUD(), "Back");
    EXPECT_EQ(VisibleRooms(), std::vector<int>{10});
}

TEST_F(Rooms9To15, WayDownToARoomLeftOpenLeavesTheHudOnTheRoomLeft) {
    player.Click(HUD(), "Back"); // room 1 to 10
    player.Click(Room(10), "ToDown");
    Room(12).Close();            // the close box: 12 stays the current room
    player.Click(HUD(), "Back"); // shows 12 again, then 10
    ASSERT_EQ(VisibleRooms(), (std::vector<int>{10, 12}));
    player.Click(Room(10), "ToDown");
    EXPECT_EQ(VisibleRooms(), std::vector<int>{12});
    EXPECT_EQ(HUD().Tag, 10); // room 12's FormShow did not run again
}

TEST_F(Rooms9To15, WayUpToARoomLeftOpenLeavesTheHudOnTheRoomLeft) {
    WalkToTheFarEnd();
    Room(15).Close();
    player.Click(HUD(), "Back"); // shows 15 again, then 10
    player.Click(Room(10), "ToDown");
    player.Click(HUD(), "ToLeft");
    player.Click(HUD(), "ToLeft");
    ASSERT_EQ(VisibleRooms(), (std::vector<int>{14, 15}));
    player.Click(Room(14), "ToUp");
    EXPECT_EQ(VisibleRooms(), std::vector<int>{15});
    EXPECT_EQ(HUD().Tag, 14);
}

TEST_F(Rooms9To15, ServedMenLieDownAtTheNextShowOfTheClearing) {
    // Each visit serves more men; each man gives way to his own figure.
    const bool servedByVisit[][3] = {{false, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& served : servedByVisit) {
        for (int n = 1; n <= 3; ++n)
            if (served[n - 1]) Room(9).Get<vcl::TImage>("Man", n).Tag = 1;
        Enter(1);
        Enter(9);
        EXPECT_EQ(HUD().Tag, 9);
        EXPECT_EQ(HUD().ToLeft().Tag, 2);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(Room(9).Get<vcl::TImage>("Man", n).Visible(), !served[n - 1]) << "Man" << n;
            EXPECT_EQ(Room(9).Get<vcl::TImage>("Troop", n).Visible(), served[n - 1]) << "Troop" << n;
        }
    }
}

TEST_F(Rooms9To15, ManServedWhileTheClearingIsOpenStaysUntilItIsShownAgain) {
    Enter(9);
    Room(9).Get<vcl::TImage>("Man1").Tag = 1;
    Room(9).Hide();
    EXPECT_TRUE(Shown(9, "Man1"));
    EXPECT_FALSE(Shown(9, "Troop1"));
    Room(9).SetVisible(true);
    EXPECT_FALSE(Shown(9, "Man1"));
    EXPECT_TRUE(Shown(9, "Troop1"));
}

struct PointCase {
    int room, x, y;
    std::string control; // empty: none
};

TEST_F(Rooms9To15, TheTopmostControlTakesThePress) {
    const PointCase cases[] = {
        {9, 264, 334, "Man2"},   // the empty margin right of and below the seated man
        {9, 279, 340, "Man2"},   // the last pixel of his rectangle
        {9, 350, 250, "Kucha"},  // the heap lies over the blue man
        {9, 326, 224, "Kucha"},  // also over the standing man's corner
        {9, 320, 230, "Man3"},   // the standing man covers the blue man's left columns
        {9, 325, 254, "Man3"},   //
        {9, 320, 255, "Man1"},   // below the standing man
        {9, 440, 300, "Man1"},   // the hidden man lying there takes nothing
        {9, 30, 300, ""},        // the hidden battery takes nothing
        {10, 0, 0, "Image1"},    // the part of the heap inside the window
        {10, 159, 94, "Image1"}, //
        {10, 160, 50, ""},       //
        {10, 304, 408, "ToDown"}, {14, 250, 40, "ToUp"},
        {15, 440, 160, "Thing"}, // the card lies over the wreck
        {15, 476, 193, "Thing"}, //
        {15, 477, 193, "Image8"}, {15, 440, 194, "Image8"},
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(ControlAt(c.room, c.x, c.y), c.control) << "Room" << c.room << " at " << c.x << "," << c.y;
}

TEST_F(Rooms9To15, MenLyingDownCoverWhatLiesBeneathThem) {
    for (int n = 1; n <= 3; ++n)
        Room(9).Get<vcl::TImage>("Man", n).Tag = n == 3 ? 1 : 0;
    Enter(9);
    EXPECT_EQ(ControlAt(9, 315, 240), "Troop3"); // the can over the blue man
    EXPECT_EQ(Room(9).CursorAt(315, 240), vcl::TCursor::crArrow);
    EXPECT_EQ(ControlAt(9, 320, 260), "Man1");
    EXPECT_EQ(Room(9).CursorAt(320, 260), vcl::TCursor::crHandPoint);

    for (int n = 1; n <= 2; ++n)
        Room(9).Get<vcl::TImage>("Man", n).Tag = 1;
    Enter(1);
    Enter(9);
    const PointCase cases[] = {
        {9, 400, 300, "Troop1"}, //
        {9, 310, 250, "Troop3"}, // the last in the stream of the three
        {9, 150, 300, "Troop2"}, //
        {9, 350, 260, "Kucha"},  // the heap lies over them all
        {9, 300, 210, ""},       // where the standing man was
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(ControlAt(c.room, c.x, c.y), c.control) << "at " << c.x << "," << c.y;
}

TEST_F(Rooms9To15, PeopleAndItemsShowTheHand) {
    const testing_host::CursorCase cases[] = {
        {9, 264, 334, vcl::TCursor::crHandPoint}, // the margin of the seated man
        {9, 350, 250, vcl::TCursor::crHandPoint}, // the heap
        {9, 290, 100, vcl::TCursor::crHandPoint}, // the standing man
        {9, 30, 300, vcl::TCursor::crArrow},      // the hidden battery
        {9, 100, 120, vcl::TCursor::crArrow},     // a bush
        {15, 458, 177, vcl::TCursor::crHandPoint}, {15, 477, 193, vcl::TCursor::crArrow},
        {10, 0, 0, vcl::TCursor::crArrow},
    };
    ExpectCursors(cases);
}

TEST_F(Rooms9To15, ScenesHoldTheirControlsAsDescribed) {
    struct Case {
        int room;
        std::string name;
        int left, top, width, height;
        std::string picture;
        bool visible, stretch, autoSize;
    };
    const Case cases[] = {
        {9, "Man2", 144, 224, 136, 117, "P27", true, false, false},
        {9, "Man3", 264, 72, 64, 183, "P28", true, false, true},
        {9, "Troop2", 104, 256, 169, 114, "P29", false, false, true},
        {9, "Troop1", 304, 248, 232, 90, "P30", false, false, true},
        {9, "Thing", 14, 281, 43, 36, "P33", false, false, false},
        {9, "Kucha2", 327, 239, 54, 39, "P34", false, false, true},
        {10, "Image1", -88, -120, 248, 215, "P35", true, true, false},
        {10, "Image6", 608, 88, 137, 215, "P23", true, true, false},
        {10, "Image4", 256, 184, 246, 187, "P36", true, false, true},
        {11, "Image3", -184, 136, 248, 215, "P35", true, true, false},
        {11, "Image14", 32, 88, 246, 187, "P37", true, false, true},
        {11, "Image13", 328, 208, 187, 175, "P38", true, false, false},
        {12, "Image8", 515, 373, 142, 100, "P04", true, true, false},
        {12, "Image12", 107, 101, 211, 182, "P41", true, true, true},
        {13, "Image9", 32, -98, 201, 167, "P35", true, true, false},
        {13, "Image10", 184, 104, 246, 187, "P37", true, false, false},
        {14, "Image7", -128, 48, 192, 169, "P35", true, true, false},
        {14, "Image14", 240, 112, 187, 175, "P38", true, false, true},
        {15, "Image8", 352, 120, 251, 141, "P42", true, false, true},
        {15, "Image14", 168, 144, 246, 187, "P37", true, false, true},
        {15, "Thing", 440, 160, 37, 34, "P43", true, false, true},
    };
    for (const Case& c : cases) {
        const auto& image = Room(c.room).Get<vcl::TImage>(c.name);
        const std::string where = "Room" + std::to_string(c.room) + " " + c.name;
        EXPECT_EQ(image.BoundsRect(), vcl::Bounds(c.left, c.top, c.width, c.height)) << where;
        EXPECT_EQ(image.Picture().Name(), c.picture) << where;
        EXPECT_EQ(image.Visible(), c.visible) << where;
        EXPECT_EQ(image.Stretch, c.stretch) << where;
        EXPECT_EQ(image.AutoSize, c.autoSize) << where;
        EXPECT_FALSE(image.Center) << where;
        EXPECT_TRUE(image.Transparent) << where;
    }
}

TEST_F(Rooms9To15, StoredBatteryTakesNoClickAndTheCardDoes) {
    EXPECT_FALSE(Room(9).Get<vcl::TImage>("Thing").OnClick);
    EXPECT_TRUE(Room(15).Get<vcl::TImage>("Thing").OnClick);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(Room(9).Get<vcl::TImage>("Man", n).OnClick) << n;
        EXPECT_FALSE(Room(9).Get<vcl::TImage>("Troop", n).OnClick) << n;
    }
}

TEST_F(Rooms9To15, DumpButtonsReadAsTheyLead) {
    EXPECT_EQ(Room(10).Get<vcl::TBitBtn>("ToDown").Caption(), "DOWN");
    EXPECT_EQ(Room(14).Get<vcl::TBitBtn>("ToUp").Caption(), "UP");
}

} // namespace
