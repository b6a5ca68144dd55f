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
