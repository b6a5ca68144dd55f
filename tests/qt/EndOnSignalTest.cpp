// SIGTERM, SIGINT and SIGHUP under the real host: the game ends with status
// 0 and the autosave written, at rest or with a box open; a failing
// autosave shows no box, says why on standard error and in the status.
#include "shell/qt/EndOnSignal.h"
#include "DataHome.h"
#include "QtGame.h"
#include "app/Session.h"
#include "game/Game.h"
#include "game/SaveFile.h"
#include "inventory/ThingBox.h"
#include "shell/qt/QtHost.h"
#include "shell/qt/QtSaves.h"
#include "support/NoOverride.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class EndOnSignalQt : public ::testing::Test {
  protected:
    // Something done, so there is something to save.
    void Play() { QTest::mouseClick(host.WindowOf(game.THINGS()), Qt::LeftButton, {}, QPoint(33, 41)); }

    qt_test::DataHome home;
    qt_test::QtGame qt;
    qthost::QtHost& host = qt.host;
    app::Session& session = qt.session;
    game::Game& game = qt.game;
};

// Sends the signal once a modal box is on screen.
void SignalOnceABoxIsOpen(int signal) {
    QTimer::singleShot(0, [signal] {
        if (QApplication::activeModalWidget())
            std::raise(signal);
        else
            SignalOnceABoxIsOpen(signal);
    });
}

TEST_F(EndOnSignalQt, TermAndHangUpEndTheGameWithTheAutosave) {
    for (int signal : {SIGTERM, SIGHUP}) {
        qt_test::DataHome fresh;
        qt_test::QtGame other;
        QTimer::singleShot(0, [&] {
            QTest::mouseClick(other.host.WindowOf(other.game.THINGS()), Qt::LeftButton, {}, QPoint(33, 41));
            std::raise(signal);
        });
        EXPECT_EQ(other.game.Run(), 0) << signal;
        EXPECT_TRUE(other.game.Application().ClosedByPlayer()) << signal;
        EXPECT_EQ(fresh.Entries().size(), 1u) << signal;
        EXPECT_EQ(other.session.ExitStatus(), 0) << signal;
    }
}

// Before the game can end on it, a signal waits; it is not lost.
TEST_F(EndOnSignalQt, ASignalBeforeTheLoopRunsEndsTheGameOnceItDoes) {
    Play();
    std::raise(SIGTERM);
    EXPECT_EQ(game.Run(), 0);
    EXPECT_TRUE(game.Application().ClosedByPlayer());
    EXPECT_EQ(home.Entries().size(), 1u);
}

// The handler that asked runs to its end: the open box closes as if
// cancelled and the next one closes at once; the autosave comes after.
TEST_F(EndOnSignalQt, InterruptWithTheInputBoxOpenLetsTheHandlerFinishFirst) {
    std::string answer;
    bool finished = false;
    Play();
    QTimer::singleShot(0, [&] {
        host.Deliver([&] {
            answer = game.Application().InputBox("Перекодирование карточки", "Введите новый код:", "0000000");
            game.Application().ShowMessage("Перекодировка окончена.");
            finished = true;
        });
    });
    SignalOnceABoxIsOpen(SIGINT);
    EXPECT_EQ(game.Run(), 0);
    EXPECT_TRUE(finished);
    EXPECT_EQ(answer, "0000000");
    EXPECT_EQ(home.Entries().size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(EndOnSignalQt, TermWithAMessageBoxOpenEndsTheGame) {
    Play();
    QTimer::singleShot(
        0, [&] { host.Deliver([&] { game.Application().ShowMessage("Спасибо, за пиво, братан!"); }); });
    SignalOnceABoxIsOpen(SIGTERM);
    EXPECT_EQ(game.Run(), 0);
    EXPECT_EQ(home.Entries().size(), 1u);
}

// Nobody answers a box after a signal: the game goes, saying why on
// standard error and in its exit status.
TEST_F(EndOnSignalQt, AFailingAutosaveOnASignalShowsNoBox) {
    Play();
    fs::create_directories(home.Saves());
    const testing_host::NoPermissionOverride asTheOwner;
    ASSERT_EQ(::chmod(home.Saves().c_str(), 0500), 0);
    int boxes = 0;
    std::function<void()> watch = [&] {
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    ++boxes;
                    box->close();
                }
            if (QCoreApplication::closingDown() == false) watch();
        });
    };
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    testing::internal::CaptureStderr();
    const int status = game.Run();
    const std::string said = testing::internal::GetCapturedStderr();
    ::chmod(home.Saves().c_str(), 0700);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(session.ExitStatus(), app::kExitNotSaved);
    EXPECT_EQ(boxes, 0);
    EXPECT_NE(said.find("Автосохранение не удалось"), std::string::npos) << said;
    EXPECT_NE(said.find(home.Saves().string()), std::string::npos) << said;
}

} // namespace
