// Rooms 1 to 8: their passages, what takes the mouse where, and their scenes.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_host::GameTest;

class Rooms01To08 : public GameTest {
  protected:
};

TEST_F(Rooms01To08, CardDoorDoesNothingWithNothingSelected) {
    Enter(5);
    player.Click(Room(5), "Image7");
    EXPECT_EQ(VisibleRooms(), std::vector<int>{5});
    EXPECT_EQ(HUD().Tag, 5);
    EXPECT_EQ(host.beeps, 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Rooms01To08, PassageToAWindowLeftOpenDoesNotMakeItCurrent) {
    Enter(6);
    Room(6).Close();               // still the current room
    player.Click(HUD(), "ToLeft"); // shows room 6 again, then room 5
    ASSERT_EQ(VisibleRooms(), (std::vector<int>{5, 6}));
    ASSERT_EQ(HUD().Tag, 5);

    player.Click(Room(5), "ToUp");
    EXPECT_EQ(VisibleRooms(), std::vector<int>{6});
    EXPECT_EQ(HUD().Tag, 5); // room 6 was not shown anew
}

// The HUD leads nowhere from room 4, so closing it would leave nothing to
// click: like THINGS, it has no close box, and only its grating leads out.
TEST_F(Rooms01To08, Room4CannotBeClosedOnlyLeftByItsGrating) {
    player.Click(HUD(), "ToRight"); // room 3
    player.Click(Room(3), "Image2");
    ASSERT_EQ(VisibleRooms(), std::vector<int>{4});
    EXPECT_FALSE(HUD().ToLeft().Enabled());
    EXPECT_FALSE(HUD().ToRight().Enabled());
    EXPECT_FALSE(HUD().Back().Enabled());
    const vcl::TBorderIcons boxes = Room(4).Description().BorderIcons;
    EXPECT_FALSE(boxes.SystemMenu);
    EXPECT_FALSE(boxes.Minimize);

    player.Close(Room(4));
    EXPECT_EQ(VisibleRooms(), std::vector<int>{4});
    EXPECT_EQ(HUD().Tag, 4);

    player.Click(Room(4), "ToUp");
    EXPECT_EQ(VisibleRooms(), std::vector<int>{3});
    EXPECT_EQ(HUD().Tag, 3);
    EXPECT_TRUE(HUD().ToLeft().Enabled());
}

TEST_F(Rooms01To08, AllButTheCoinsShow) {
    for (int n = 1; n <= 8; ++n) {
        for (const auto& c : Room(n).Controls())
            EXPECT_EQ(c->Visible(), !(n == 4 && c->Name() == "Thing")) << "room " << n << " " << c->Name();
    }
}

TEST_F(Rooms01To08, CoinsStayHiddenWithTheirTagOnEveryVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        Enter(3);
        player.Click(Room(3), "Image2");
        const auto& coins = Room(4).Get<vcl::TImage>("Thing");
        EXPECT_FALSE(coins.Visible());
        EXPECT_EQ(coins.Tag, 1);
        EXPECT_EQ(coins.Cursor, vcl::TCursor::crHandPoint);
    }
}

} // namespace
