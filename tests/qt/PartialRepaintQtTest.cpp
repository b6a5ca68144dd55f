// Under the real host a window repaints only what changed, and shows the
// pixels a whole repaint of it gives.
#include "app/Town.h"
#include "game/Game.h"
#include "game/Inv.h"
#include "inventory/ThingBox.h"
#include "shell/qt/QtHost.h"
#include "shell/vcl/Compositor.h"
#include "shell/vcl/Form.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PartialRepaintQtTest : public ::testing::Test {
  protected:
    // How many pixels of the window on screen differ from a whole repaint.
    int DifferingPixels(vcl::TForm& form) {
        const QImage shown = host.WindowOf(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        vcl::TRaster whole;
        vcl::PaintForm(form, whole);
        if (shown.width() != whole.Width || shown.height() != whole.Height) return -1;
        int differing = 0;
        for (int y = 0; y < whole.Height; ++y)
            for (int x = 0; x < whole.Width; ++x)
                differing += shown.pixel(x, y) != whole.Row(y)[x];
        return differing;
    }

    qthost::QtHost host;
    game::Game game{host, app::Town()};
};

TEST_F(PartialRepaintQtTest, WindowsShowAWholeRepaintsPixelsAfterEachChange) {
    QWidget* things = host.WindowOf(game.THINGS());
    QWidget* hud = host.WindowOf(game.HUD());
    ASSERT_EQ(DifferingPixels(game.THINGS()), 0);
    QTest::mouseClick(things, Qt::LeftButton, {}, QPoint(15 + 18, 23 + 18)); // selects Thing1
    EXPECT_EQ(DifferingPixels(game.THINGS()), 0);
    QTest::mouseMove(things, QPoint(71 + 18, 23 + 18)); // an empty slot: the status text changes
    EXPECT_EQ(DifferingPixels(game.THINGS()), 0);
    QTest::mouseClick(hud, Qt::LeftButton, {}, QPoint(45, 32)); // "<<" to room 5
    ASSERT_TRUE(game.Room(5)->Visible());
    EXPECT_EQ(DifferingPixels(game.HUD()), 0);
    EXPECT_EQ(DifferingPixels(*game.Room(5)), 0);
}

} // namespace
