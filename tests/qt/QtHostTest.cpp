// The real host under the offscreen platform.
#include "shell/qt/QtHost.h"
#include "MessageBoxes.h"
#include "app/Town.h"
#include "game/Game.h"
#include "game/Inv.h"
#include "inventory/ThingBox.h"
#include "shell/vcl/Form.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using qt_test::AnswerNextMessageBox;

class QtHostTest : public ::testing::Test {
  protected:
    qthost::QtHost host;
    game::Game game{host, app::Town()};
};

TEST_F(QtHostTest, WindowsHaveTheirClientSizes) {
    EXPECT_EQ(host.WindowOf(game.HUD())->size(), QSize(368, 66));
    EXPECT_EQ(host.WindowOf(*game.Room(1))->size(), QSize(688, 453));
    EXPECT_TRUE(host.WindowOf(*game.Room(1))->isVisible());
    EXPECT_FALSE(host.WindowOf(*game.Room(2))->isVisible());
    EXPECT_EQ(host.WindowOf(*game.Room(1))->windowTitle(), QStringLiteral("Room1"));
}

TEST_F(QtHostTest, WindowsShowTheProgramsIcon) {
    const QIcon icon = host.WindowOf(*game.Room(1))->windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
}

TEST_F(QtHostTest, AButtonClickReachesItsHandler) {
    game.HUD().Show();
    QWidget* hud = host.WindowOf(game.HUD());
    QTest::mouseClick(hud, Qt::LeftButton, {}, QPoint(8 + 37, 16 + 16)); // "<<"
    EXPECT_FALSE(game.Room(1)->Visible());
    EXPECT_TRUE(game.Room(5)->Visible());
    EXPECT_TRUE(host.WindowOf(*game.Room(5))->isVisible());
    EXPECT_FALSE(host.WindowOf(*game.Room(1))->isVisible());
}

TEST_F(QtHostTest, TheKeyboardReachesTheButtons) {
    game.HUD().Show();
    QWidget* hud = host.WindowOf(game.HUD());
    QTest::keyClick(hud, Qt::Key_Tab); // to ">>"
    QTest::keyClick(hud, Qt::Key_Space);
    EXPECT_TRUE(game.Room(3)->Visible());
    EXPECT_FALSE(game.Room(1)->Visible());
}

TEST_F(QtHostTest, TheCloseCommandHidesARoomLeavesThingsAndEndsTheGameAtTheHud) {
    game.HUD().Show();
    host.WindowOf(*game.Room(1))->close();
    EXPECT_FALSE(game.Room(1)->Visible());
    EXPECT_FALSE(host.WindowOf(*game.Room(1))->isVisible());

    host.WindowOf(game.THINGS())->close();
    EXPECT_TRUE(game.THINGS().Visible());
    EXPECT_TRUE(host.WindowOf(game.THINGS())->isVisible());
    EXPECT_FALSE(game.Application().Terminated());

    host.WindowOf(game.HUD())->close();
    EXPECT_TRUE(game.Application().Terminated());
}

TEST_F(QtHostTest, ARoomKeepsThePlaceThePlayerMovedItTo) {
    QWidget* room = host.WindowOf(*game.Room(1));
    room->move(40, 50);
    game.Room(1)->Hide();
    game.Room(1)->Show();
    EXPECT_EQ(room->pos(), QPoint(40, 50));
}

// A manager decorating a window may tell a passing frame before the one it
// draws, or tell the one it draws only after the window is up.
TEST_F(QtHostTest, ARoomIsCentredByTheLastFrameTheManagerTellsUntilThePlayerUsesIt) {
    const QMargins passing(1, 19, 1, 3), drawn(1, 20, 1, 1);
    vcl::TForm& form = *game.Room(1);
    qthost::FormWindow* room = host.WindowOf(form);
    const QPoint centredForDrawn = host.FramePlace(form, drawn) + QPoint(drawn.left(), drawn.top());
    ASSERT_NE(host.FramePlace(form, passing) + QPoint(passing.left(), passing.top()), centredForDrawn);
    for (const auto& told :
         {std::vector{drawn}, std::vector{passing, drawn}, std::vector{drawn, passing, drawn}}) {
        room->PlaceFrame(host.FramePlace(form, QMargins()), QMargins());
        for (const QMargins& frame : told)
            room->FrameTold(frame);
        EXPECT_EQ(room->geometry().topLeft(), centredForDrawn) << told.size() << " frames told";
    }
    // Clicked in, it stays where the player has it.
    QTest::mouseClick(room, Qt::LeftButton, {}, QPoint(300, 30));
    room->FrameTold(passing);
    EXPECT_EQ(room->geometry().topLeft(), centredForDrawn);
}

// Once a frame has been drawn around a room, the next room is placed for
// it and stays, whatever passing frame the manager tells as it decorates.
TEST_F(QtHostTest, ARoomOfAKindAlreadyFramedIsPlacedOnceForThatFrame) {
    const QMargins passing(1, 19, 1, 3), drawn(1, 20, 1, 1);
    host.FrameSeen(*game.Room(1), drawn);
    vcl::TForm& form = *game.Room(3);
    form.Show();
    qthost::FormWindow* room = host.WindowOf(form);
    const QPoint placed = room->geometry().topLeft();
    room->FrameTold(passing);
    EXPECT_EQ(room->geometry().topLeft(), placed);
}

TEST_F(QtHostTest, AMessageBoxIsAnsweredAndTheHandlerGoesOn) {
    QString seen;
    AnswerNextMessageBox(seen);
    host.ShowMessage("- Эй!\r\nС тебя <100> зуларов");
    EXPECT_EQ(seen, QStringLiteral("- Эй!\nС тебя <100> зуларов")); // lines broken, no markup
}

// The pointer rests where it is while the scene under it changes.
TEST_F(QtHostTest, TheCursorFollowsTheSceneWithoutAMove) {
    const QPoint binoculars(310, 405);
    QWidget* room = host.WindowOf(*game.Room(8));
    game.Room(8)->Show(); // placed once, then the pointer waits where it reopens
    game.Room(8)->Hide();
    QCursor::setPos(room->mapToGlobal(binoculars));
    game.Room(8)->Show();
    EXPECT_EQ(room->cursor().shape(), Qt::PointingHandCursor) << "a room that opens under the pointer";

    QTest::mouseMove(room, binoculars);
    ASSERT_EQ(room->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(room, Qt::LeftButton, {}, binoculars); // picked up: the picture hides
    ASSERT_FALSE(game.Room(8)->Get<vcl::TImage>("Image12").Visible());
    EXPECT_EQ(room->cursor().shape(), Qt::ArrowCursor) << "a control that hid under the pointer";
}

} // namespace
