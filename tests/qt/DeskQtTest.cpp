// The one-window mode: the whole desk in one Qt window, played with the
// mouse and keys at the window's pixels.
#include "DataHome.h"
#include "MessageBoxes.h"
#include "app/Session.h"
#include "game/Game.h"
#include "game/Inv.h"
#include "inventory/ThingBox.h"
#include "shell/qt/QtDesk.h"
#include "shell/qt/QtSaves.h"
#include "shell/vcl/Form.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using qt_test::AnswerNextMessageBox;
using qt_test::DataHome;

class DeskQt : public ::testing::Test {
  protected:
    void SetUp() override {
        game.HUD().Show();
        host.Window().resize(1024, 768);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.Window()));
    }
    // The window's pixel that shows a control's middle.
    QPoint Over(const vcl::TForm& form, const std::string& control) {
        const auto frame = host.Desk().FrameOf(form);
        EXPECT_TRUE(frame) << form.Name();
        const vcl::TRect r = form.FindComponent(control)->BoundsRect();
        const vcl::TRect client = frame ? frame->Client() : vcl::TRect{};
        const double scale = host.Window().Fit().Scale;
        return {int((client.Left + r.Left + r.Width() / 2) * scale),
                int((client.Top + r.Top + r.Height() / 2) * scale)};
    }
    void Click(QPoint at) { QTest::mouseClick(&host.Window(), Qt::LeftButton, {}, at); }

    DataHome home;
    qthost::QtDeskHost host;
    app::Session session{host};
    game::Game& game = session.Game();
    qthost::SavedGames saves{host, session};
};

TEST_F(DeskQt, ShowsTheWholeGameInOneWindowAtTheLayoutsPlaces) {
    EXPECT_EQ(host.InputWindows(), std::vector<QWidget*>{&host.Window()});
    EXPECT_EQ(host.Desk().Size(), vcl::kDesignScreen);
    EXPECT_EQ(host.WindowPlace(game.HUD()), (vcl::TPoint{346, 626}));
    EXPECT_EQ(host.WindowPlace(game.THINGS()), (vcl::TPoint{887, 172}));
    // What the window shows is the desk's picture: the HUD's face inside its frame.
    const QImage shown = host.Window().grab().toImage();
    const QPoint face = Over(game.HUD(), "Panel1") + QPoint(0, 30);
    EXPECT_EQ(QColor(shown.pixel(face)), QColor(212, 208, 200));
}

TEST_F(DeskQt, ClicksAndKeysReachTheGameThroughTheFrames) {
    Click(Over(game.HUD(), "ToRight"));
    EXPECT_TRUE(game.Room(3)->Visible());
    EXPECT_FALSE(game.Room(1)->Visible());
    // The keys work the active window's buttons: the HUD once its title is
    // clicked. From << (>> is off here) Tab goes to BACK, which leads to 7.
    const auto hud = host.Desk().FrameOf(game.HUD());
    ASSERT_TRUE(hud);
    Click(QPoint(hud->Title().Left + 40, hud->Title().Top + 5));
    QTest::keyClick(&host.Window(), Qt::Key_Tab);
    QTest::keyClick(&host.Window(), Qt::Key_Space);
    EXPECT_TRUE(game.Room(7)->Visible());
}

TEST_F(DeskQt, SavingKeysWorkInTheDeskWindow) {
    QString text;
    AnswerNextMessageBox(text);
    QTest::keyClick(&host.Window(), Qt::Key_F5);
    EXPECT_EQ(text, QStringLiteral("Игра сохранена. F9 вернёт её."));
    ASSERT_TRUE(std::filesystem::exists(home.Saves() / "quicksave.json"));
    Click(Over(game.HUD(), "ToRight"));
    ASSERT_TRUE(game.Room(3)->Visible());
    QTest::keyClick(&host.Window(), Qt::Key_F9);
    EXPECT_TRUE(game.Room(1)->Visible());
    EXPECT_FALSE(game.Room(3)->Visible());
}

TEST_F(DeskQt, F11TogglesFullScreenAndTheDeskFollowsTheWindowsSize) {
    QTest::keyClick(&host.Window(), Qt::Key_F11);
    EXPECT_TRUE(host.Window().windowState() & Qt::WindowFullScreen);
    QTest::keyClick(&host.Window(), Qt::Key_F11);
    EXPECT_FALSE(host.Window().windowState() & Qt::WindowFullScreen);
    // A window of twice the layout shows it at twice the size.
    host.Window().resize(2048, 1536);
    EXPECT_EQ(host.Window().Fit().Scale, 2);
    EXPECT_EQ(host.Desk().Size(), vcl::kDesignScreen);
    Click(Over(game.HUD(), "ToRight"));
    EXPECT_TRUE(game.Room(3)->Visible());
}

TEST_F(DeskQt, ClosingTheDeskEndsTheGameAsClosingTheHudDoes) {
    host.Window().close();
    EXPECT_TRUE(game.Application().Terminated());
    EXPECT_TRUE(game.Application().ClosedByPlayer());
    EXPECT_FALSE(host.Window().isVisible());
}

} // namespace
