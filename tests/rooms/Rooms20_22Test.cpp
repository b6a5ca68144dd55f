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
