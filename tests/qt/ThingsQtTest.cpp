// The inventory window under the real host.
#include "app/Town.h"
#include "game/Game.h"
#include "inventory/Items.h"
#include "inventory/ThingBox.h"
#include "shell/l10n/Catalog.h"
#include "shell/qt/QtHost.h"
#include "shell/vcl/Form.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ThingsQtTest : public ::testing::Test {
  protected:
    qthost::QtHost host;
    game::Game game{host, app::Town()};
};

TEST_F(ThingsQtTest, AClickOnSlotOneFramesItAndEnablesNone) {
    QWidget* things = host.WindowOf(game.THINGS());
    ASSERT_TRUE(things->isVisible());
    const QPoint insideTheFrame(8 + 1, 16 + 1); // only the frame's inner line draws here
    const QColor before = things->grab().toImage().pixelColor(insideTheFrame);
    QTest::mouseClick(things, Qt::LeftButton, {}, QPoint(15 + 18, 23 + 18)); // the middle of Thing1
    EXPECT_NE(things->grab().toImage().pixelColor(insideTheFrame), before);
    EXPECT_EQ(game.THINGS().Get<vcl::TBevel>("Bevel1").Shape(), vcl::TBevelShape::bsFrame);
    EXPECT_TRUE(game.THINGS().Get<vcl::TBitBtn>("NONE").Enabled());
    EXPECT_EQ(game.THINGS().Hint, "xlop");
}

TEST_F(ThingsQtTest, ARightClickPutsTheItemBack) {
    QWidget* things = host.WindowOf(game.THINGS());
    game.THINGS().Give(items::Food);
    ASSERT_TRUE(game.THINGS().Get<vcl::TImage>("Thing2").Visible());
    QTest::mouseClick(things, Qt::RightButton, {}, QPoint(71 + 18, 23 + 18)); // the middle of Thing2
    EXPECT_FALSE(game.THINGS().Get<vcl::TImage>("Thing2").Visible());
    EXPECT_EQ(game.THINGS().KeyIn(2), "");
}

class ThingsStatusQt : public ::testing::TestWithParam<const char*> {};

// The status bar draws its text centred in a lowered panel: a name wider
// than the panel inside its edges loses its ends.
TEST_P(ThingsStatusQt, EveryItemNameFitsTheStatusBar) {
    l10n::Catalog translation(GetParam());
    ASSERT_EQ(translation.Language(), GetParam());
    qthost::QtHost host;
    game::Game game(host, app::Town());
    const auto& status = game.THINGS().Get<vcl::TStatusBar>("Hinter");
    std::vector<std::string> names{"Неизвестный предмет"}; // an item THINGS does not know
    for (const items::Item* item : items::All())
        names.emplace_back(item->name);
    for (const std::string& name : names) {
        const std::string shown = translation.Translate(name);
        EXPECT_LE(host.Text().Measure(status.Font, shown).Width, status.Width() - 2) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ThingsStatusQt, ::testing::Values("ru", "en"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
