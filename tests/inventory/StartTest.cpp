// The inventory as the game starts.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_host::GameTest;

TEST_F(GameTest, StartsWithTheFirecrackerInSlotOne) {
    // An item is spread over two controls: the image carries the occupied mark in Tag, the key in
    // Hint and the picture, and the bevel of the same number carries the display name.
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

TEST_F(GameTest, SlotsLieInTwoColumnsEachPictureAboveItsFrame) {
    struct Part {
        const char* stem;
        int left, top, size; // in the top left slot
    };
    // The picture sits centred in its frame: (50 - 36) / 2 leaves a margin of 7, so 8 + 7 = 15 and
    // 16 + 7 = 23.
    const Part parts[] = {{"Bevel", 8, 16, 50}, {"Thing", 15, 23, 36}};
    std::vector<std::string> order;
    for (int row = 0; row < 5; ++row)
        for (const Part& part : parts)
            for (int col = 0; col < 2; ++col) {
                // Slots are numbered across, then down: row 4, column 1 gives 2 * 4 + 1 + 1 = 10,
                // whose picture starts at 15 + 56 = 71, 23 + 4 * 64 = 279.
                order.push_back(part.stem + std::to_string(2 * row + col + 1));
                EXPECT_EQ(THINGS().FindComponent(order.back())->BoundsRect(),
                          vcl::Bounds(part.left + 56 * col, part.top + 64 * row, part.size, part.size))
                    << order.back();
            }
    for (const char* name : {"Change", "Swap", "NONE", "Hinter"})
        order.push_back(name);
    std::vector<std::string> names;
    for (const auto& c : THINGS().Controls())
        names.push_back(c->Name());
    // Compares the whole list in order, so an added, missing or moved control fails here too. Both
    // frames of a row come before its two pictures.
    EXPECT_EQ(names, order);
}

} // namespace
