// THINGS in another language: the window holds the source names and draws
// the status text translated.
#include "InventoryFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace inventory_test {
namespace {

// Checks the status bar from two sides: the text its control holds, and the texts the host records
// while the window is rendered. The language is set before the base SetUp runs, so the fixture
// starts out in English. Each test points at a spot in the window first, because that decides what
// the bar reads.
class InventoryInEnglish : public InventoryTest {
  protected:
    void SetUp() override {
        host.SetLanguage("en");
        InventoryTest::SetUp();
    }
    // What the status bar reads on screen.
    std::vector<std::string> DrawnTexts() {
        // Empties what earlier drawing left in the record, so the second call returns the texts of
        // this rendering alone.
        host.TakeDrawnTexts();
        testing_host::Render(THINGS());
        return host.TakeDrawnTexts();
    }
    bool OnScreen(const std::string& text) {
        const std::vector<std::string> drawn = DrawnTexts();
        return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
    }
};

TEST_F(InventoryInEnglish, TheStatusTextIsDrawnInEnglishAndHeldInRussian) {
    PointAtSlot(1);
    EXPECT_EQ(StatusText(), "Хлопушка");
    EXPECT_TRUE(OnScreen("Firecracker"));
    for (const std::string& text : DrawnTexts())
        EXPECT_FALSE(testing_host::ReadsRussian(text)) << text;
}

TEST_F(InventoryInEnglish, AnItemWithoutANameIsAnUnknownItem) {
    Give("k", "");
    PointAtSlot(2);
    EXPECT_TRUE(OnScreen("Unknown item"));
}

TEST_F(InventoryInEnglish, TextsWithoutATranslationAreDrawnAsTheyAre) {
    PointAtBareWindow();
    EXPECT_EQ(StatusText(), "NONE");
    EXPECT_TRUE(OnScreen("NONE"));
    Give("k", "item 2");
    PointAtSlot(2);
    EXPECT_TRUE(OnScreen("item 2"));
}

} // namespace
} // namespace inventory_test
