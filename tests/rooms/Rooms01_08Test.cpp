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

struct PointCase {
    int room, x, y;
    const char* control; // empty where nothing takes the mouse
};

// clang-format off
constexpr PointCase kPoints[] = {
    {1, 100, 100, "Image3"},   // the olive building
    {1, 200, 200, "Image1"},   // the shop covers the building's right part
    {1, 430, 200, "Image1"},   // ... and the left edge of the robot shop
    {1, 450, 200, "Image2"},
    {1, 110, 210, "Front"},    // buttons lie above every picture
    {1, 300, 350, "INTO"},
    {2, 612, 150, "Image1"},   // the snack bar covers most of the bushes
    {2, 613, 150, "Image5"},   // ... which show only from x 613
    {2, 560,  70, "Image1"},   // ... and the left part of the horizon line
    {2, 650,  70, "Image4"},
    {2, 670,  95, "Image3"},
    {3, 200, 100, "Image1"},   // the shop covers the wall end up to x 200
    {3, 201, 100, "Image3"},
    {3, 540, 370, "Image2"},
    {4,  45,  10, "Image1"},   // columns the picture leaves empty still count
    {4, 300, 400, "Image12"},
    {4, 390, 420, ""},         // the coins stay hidden
    {5,  60, 200, "Image7"},   // the column lies over the grey door
    {5, 110, 200, "Image7"},   // ... and over the fence
    {5,  60, 400, "Image6"},   // below the column
    {5, 620, 255, "ToUp"},
    {6,   0,   0, "Image1"},
    {6, 200, 310, "INTO"},
    {7,  10, 300, "Image3"},   // the upper columns lie over the lower ones
    {7,  50, 300, "Image2"},
    {7, 150, 420, "Into"},
    {8, 320, 420, "Image12"},
    {8,  60, 100, "Image11"},  // the last column lies over the first two
    {8,  20, 200, "Image6"},
};
// clang-format on

TEST_F(Rooms01To08, EachPointReachesTheTopmostControl) {
    for (const PointCase& c : kPoints) {
        const vcl::TControl* found = Room(c.room).ControlAt(c.x, c.y);
        EXPECT_EQ(found ? found->Name() : std::string(), c.control)
            << "room " << c.room << " at " << c.x << "," << c.y;
    }
}

using testing_host::CursorCase;

// clang-format off
constexpr CursorCase kCursors[] = {
    {3, 540, 370, vcl::TCursor::crHandPoint},
    {3, 230, 100, vcl::TCursor::crArrow},
    {4, 300, 400, vcl::TCursor::crHandPoint},
    {4, 390, 420, vcl::TCursor::crArrow},
    {5,  80, 200, vcl::TCursor::crHandPoint},
    {5,  60, 400, vcl::TCursor::crArrow},
    {8, 320, 420, vcl::TCursor::crHandPoint},
    {8,  60, 100, vcl::TCursor::crArrow},
};
// clang-format on

TEST_F(Rooms01To08, HandShowsOverTheSitesOnly) {
    ExpectCursors(kCursors);
}

enum class Drawn { Natural, Stretch, AutoSize, StretchAutoSize };

struct PictureRow {
    int room;
    const char* name;
    int left, top, width, height;
    const char* picture;
    Drawn drawn;
};

// clang-format off
constexpr PictureRow kRows[] = {
    {1, "Image2",   416,  80, 289, 329, "P02", Drawn::Stretch},
    {1, "Image3",    48,  48, 177, 209, "P01", Drawn::Stretch},
    {2, "Image1",    88,  56, 525, 349, "P07", Drawn::Natural},
    {2, "Image2",   -24,  96, 190,  45, "P05", Drawn::AutoSize},
    {2, "Image3",   656,  88,  97,  89, "P06", Drawn::Stretch},
    {3, "Image3",   176,  64,  89, 201, "P08", Drawn::Natural},
    {3, "Image6",   622, 231, 190,  45, "P05", Drawn::Stretch},
    {4, "Image1",    32,   0,  17, 153, "P11", Drawn::Natural},
    {4, "Image11",  618, 309,  79,  34, "P13", Drawn::AutoSize},
    {4, "Thing",    365, 389,  39,  42, "P15", Drawn::AutoSize},
    {5, "Image5",   661, -81, 173, 287, "P16", Drawn::Stretch},
    {5, "Image6",  -103, 161, 176, 287, "P18", Drawn::Natural},
    {6, "Image1",    -2,  -2, 474, 525, "P20", Drawn::Natural},
    {6, "Image2",   504, 344, 149,  48, "P21", Drawn::Natural},
    {7, "Image1",   318, 229, 372, 226, "P22", Drawn::Natural},
    {7, "Image6",   233,  26,  72, 143, "P09", Drawn::Stretch},
    {7, "Image7",   344, 152,  73,  49, "P10", Drawn::Stretch},
    {8, "Image1",   376,  -3, 315, 459, "P24", Drawn::Stretch},
    {8, "Image10",  160, 400,  87, 195, "P23", Drawn::Stretch},
    {8, "Image12",  296, 392,  53,  54, "P25", Drawn::StretchAutoSize},
};
// clang-format on

TEST_F(Rooms01To08, PicturesSitWhereTheirScenesPutThem) {
    for (const PictureRow& r : kRows) {
        SCOPED_TRACE(std::string("room ") + std::to_string(r.room) + " " + r.name);
        const auto& image = Room(r.room).Get<vcl::TImage>(r.name);
        EXPECT_EQ(image.BoundsRect(), vcl::Bounds(r.left, r.top, r.width, r.height));
        EXPECT_EQ(image.Picture().Name(), r.picture);
        EXPECT_EQ(image.Stretch, r.drawn == Drawn::Stretch || r.drawn == Drawn::StretchAutoSize);
        EXPECT_EQ(image.AutoSize, r.drawn == Drawn::AutoSize || r.drawn == Drawn::StretchAutoSize);
        EXPECT_FALSE(image.Center);
    }
}

TEST_F(Rooms01To08, EachRoomHasItsControlsAndAllButTheCoinsShow) {
    const std::size_t counts[] = {6, 7, 6, 14, 9, 3, 8, 12};
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(Room(n).Controls().size(), counts[n - 1]) << "room " << n;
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
