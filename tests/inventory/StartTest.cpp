// The inventory as the game starts.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_host::GameTest;

TEST_F(GameTest, StartsWithTheFirecrackerInSlotOne) {
    const auto& slot = THINGS().Get<vcl::TImage>("Thing1");
    EXPECT_TRUE(slot.Visible());
    EXPECT_EQ(slot.Tag, 1);
    EXPECT_EQ(slot.Hint, "xlop");
    EXPECT_EQ(slot.Picture().Name(), "P70");
    EXPECT_EQ(THINGS().Get<vcl::TBevel>("Bevel1").Hint, "Хлопушка");
    for (int n = 2; n <= 10; ++n)
        EXPECT_FALSE(THINGS().Get<vcl::TImage>("Thing", n).Visible()) << n;
    EXPECT_EQ(THINGS().Tag, 0);
    EXPECT_EQ(THINGS().Hint, "");
    EXPECT_FALSE(THINGS().Get<vcl::TBitBtn>("NONE").Enabled());
    EXPECT_EQ(THINGS().Get<vcl::TStatusBar>("Hinter").PanelText(), "NONE");
}

} // namespace
