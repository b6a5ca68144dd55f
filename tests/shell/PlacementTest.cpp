// Where the HUD and THINGS land on screens of other sizes.
#include "app/Placement.h"

#include <gtest/gtest.h>

namespace {

using app::PlaceWindow;
using app::TPoint;

TEST(PlacementTest, KeepsItsPlaceRelativeToTheCentredRooms) {
    struct Case {
        const char* name;
        vcl::TRect screen, available;
        TPoint expected;
    };
    const vcl::TSize hud{376, 96};
    // The larger screen adds (1920 - 1024) / 2 = 448 across and (1080 - 768) / 2 = 156 down. A
    // smaller one does not shift the window back: at 800 by 600 the left edge stays 346, since 346
    // + 376 still fits, and only the top is clamped.
    const Case cases[] = {
        {"the screen it was laid out for", {0, 0, 1024, 768}, {0, 0, 1024, 768}, {346, 626}},
        {"a larger screen shifts by half the extra",
         {0, 0, 1920, 1080},
         {0, 0, 1920, 1080},
         {346 + 448, 626 + 156}},
        {"a smaller screen clamps into view", {0, 0, 800, 600}, {0, 0, 800, 600}, {346, 600 - 96}},
        {"a panel at the bottom pushes it up", {0, 0, 1024, 768}, {0, 0, 1024, 700}, {346, 700 - 96}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceWindow({346, 626}, hud, c.screen, c.available), c.expected) << c.name;
}

TEST(PlacementTest, CentresRooms) {
    // Half of 768 - 453 is 157.5 and is cut to 157.
    EXPECT_EQ(app::CentreWindow({688, 453}, {0, 0, 1024, 768}), (TPoint{168, 157}));
    // A room larger than the screen would start at a negative point; it is held at the corner
    // instead.
    EXPECT_EQ(app::CentreWindow({688, 453}, {0, 0, 600, 400}), (TPoint{0, 0}));
}

} // namespace
