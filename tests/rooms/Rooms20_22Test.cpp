// Rooms 20 to 22, the restricted zone, the hangar and the ship dock: their
// scenes, what takes the mouse where, and the way down to the dock.
#include "rooms/Rooms20_22Fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Rooms20To22 = rooms20_22::Fixture;

TEST_F(Rooms20To22, WayDownToAnOpenDockLeavesTheHudOnTheHangar) {
    Enter(22);
    Room(21).SetVisible(true); // the dock left open behind the hangar
    player.Click(Room(21), "DOWN");
    EXPECT_EQ(VisibleRooms(), std::vector<int>{22});
    EXPECT_EQ(HUD().Tag, 21); // the dock's FormShow did not run again
}

TEST_F(Rooms20To22, TheTopmostControlTakesThePress) {
    struct Case {
        int room, x, y;
        std::string control; // empty: none
    };
    const Case cases[] = {
        {20, 60, 100, "Image1"},  // the charger where nothing covers it
        {20, 79, 296, "Image1"},  // just left of the guard
        {20, 80, 168, "Man1"},    // the guard covers the charger's lower right part
        {20, 137, 296, "Man1"},   //
        {20, 300, 100, "Image2"}, //
        {20, 336, 376, "Mesto"},  // the hotspot takes presses over its whole rectangle
        {20, 470, 400, "Mesto"},  // the firecracker there is still hidden
        {20, 552, 448, "Mesto"},  // over the right guard's edge
        {20, 553, 400, "Man2"},   //
        {20, 300, 420, ""},       // bare floor
        {21, 320, 430, "DOWN"},   // the button lies above the ship
        {21, 500, 100, "Image6"}, // the green structure over the window grid
        {22, 0, 200, "Cosmer"},   //
        {22, 111, 352, "Cosmer"}, // left of the ship in front
        {22, 256, 223, "Cosmer"}, // the top rows above it
        {22, 112, 224, "Image3"}, // the ship in front covers the rest
        {22, 200, 300, "Image3"}, //
        {22, 50, 195, "Image1"},  // just above the olive ship
        {22, 185, 150, "Image20"},
    };
    for (const Case& c : cases) {
        const vcl::TControl* found = Room(c.room).ControlAt(c.x, c.y);
        EXPECT_EQ(found ? found->Name() : "", c.control) << "Room" << c.room << " at " << c.x << "," << c.y;
    }
}

TEST_F(Rooms20To22, HotspotsShowTheHand) {
    const testing_host::CursorCase cases[] = {
        {20, 60, 100, vcl::TCursor::crHandPoint},  // charger
        {20, 100, 250, vcl::TCursor::crArrow},     // the guard over it
        {20, 400, 420, vcl::TCursor::crHandPoint}, // the floor spot, which draws nothing
        {22, 50, 300, vcl::TCursor::crHandPoint},  // Cosmer
        {22, 150, 300, vcl::TCursor::crArrow},     // the ship in front of it
    };
    ExpectCursors(cases);
}

TEST_F(Rooms20To22, ScenesHoldTheirControlsAsDescribed) {
    struct Case {
        int room;
        std::string name;
        int left, top, width, height;
        std::string picture;
        bool visible;
    };
    const Case cases[] = {
        {20, "Image1", 32, 48, 106, 249, "P65", true},     {20, "Thing", 24, 72, 43, 36, "P69", false},
        {20, "Thing_use", 464, 392, 57, 49, "P70", false}, {20, "Man3", 352, 187, 99, 259, "P71", false},
        {20, "Man4", 480, 322, 175, 126, "P72", false},    {21, "Image6", 240, -16, 348, 310, "P74", true},
        {21, "Image3", 32, 344, 326, 187, "P75", true},    {21, "Image7", 368, 282, 326, 187, "P76", true},
        {22, "Image21", -1, 96, 90, 105, "P78", true},     {22, "Cosmer", 0, 200, 257, 153, "P80", true},
        {22, "Image22", 639, 104, 90, 105, "P81", true},   {22, "Image3", 112, 224, 369, 217, "P83", true},
        {22, "Image12", 664, -8, 89, 97, "P73", true},
    };
    for (const Case& c : cases) {
        const auto& image = Room(c.room).Get<vcl::TImage>(c.name);
        const std::string where = "Room" + std::to_string(c.room) + " " + c.name;
        EXPECT_EQ(image.BoundsRect(), vcl::Bounds(c.left, c.top, c.width, c.height)) << where;
        EXPECT_EQ(image.Picture().Name(), c.picture) << where;
        EXPECT_EQ(image.Visible(), c.visible) << where;
        EXPECT_TRUE(image.Transparent) << where;
    }
}

TEST_F(Rooms20To22, LyingFirecrackerIsStretchedAndCentredAndCarriesItsKey) {
    const auto& firecracker = Room(20).Get<vcl::TImage>("Thing_use");
    EXPECT_TRUE(firecracker.Stretch);
    EXPECT_TRUE(firecracker.Center);
    EXPECT_EQ(firecracker.Tag, 1);
    EXPECT_EQ(firecracker.Hint, "xlop");
    EXPECT_EQ(firecracker.Cursor, vcl::TCursor::crArrow);
}

TEST_F(Rooms20To22, FloorSpotDrawsNothing) {
    Enter(20);
    const vcl::TRaster zone = testing_host::Render(Room(20));
    for (auto [x, y] : {std::pair{336, 376}, {444, 412}, {552, 448}})
        EXPECT_EQ(zone.At(x, y), vcl::clBlue) << x << "," << y;
}

TEST_F(Rooms20To22, EveryPictureOfTheZoneTurnsThePlayerAway) {
    // The guards after the bang are hidden at start, so a missing binding
    // would show nowhere else.
    for (const char* name : {"Image1", "Image2", "Man1", "Man2", "Man3", "Man4"})
        EXPECT_TRUE(Room(20).Get<vcl::TImage>(name).OnMouseDown) << name;
}

} // namespace
