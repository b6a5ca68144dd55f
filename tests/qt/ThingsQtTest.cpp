// The inventory window under the real host.
#include "app/Town.h"
#include "game/Game.h"
#include "inventory/ThingBox.h"
#include "shell/qt/QtHost.h"
#include "shell/vcl/Form.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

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

} // namespace
