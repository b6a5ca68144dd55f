// SIGTERM and SIGINT under the real host: the game ends with status 0 and
// the autosave written, at rest or with a box open.
#include "shell/qt/EndOnSignal.h"
#include "DataHome.h"
#include "app/SaveFiles.h"
#include "app/Session.h"
#include "game/Game.h"
#include "game/SaveFile.h"
#include "shell/qt/QtHost.h"
#include "shell/qt/QtSaves.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class EndOnSignalQt : public ::testing::Test {
  protected:
    qt_test::DataHome home;
    qthost::QtHost host;
    app::Session session{host};
    game::Game& game = session.Game();
    qthost::SavedGames saves{host, session};
    qthost::EndOnSignal endOnSignal{host, session};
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

TEST_F(EndOnSignalQt, TermEndsTheGameWithTheAutosave) {
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_EQ(game.Run(), 0);
    EXPECT_TRUE(game.Application().ClosedByPlayer());
    EXPECT_TRUE(fs::exists(app::AutosaveFile()));
}

// The handler that asked runs to its end: the open box closes as if
// cancelled and the next one closes at once; the autosave comes after.
TEST_F(EndOnSignalQt, InterruptWithTheInputBoxOpenLetsTheHandlerFinishFirst) {
    std::string answer;
    bool finished = false;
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
    EXPECT_TRUE(fs::exists(app::AutosaveFile()));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(EndOnSignalQt, TermWithAMessageBoxOpenEndsTheGame) {
    QTimer::singleShot(
        0, [&] { host.Deliver([&] { game.Application().ShowMessage("Спасибо, за пиво, братан!"); }); });
    SignalOnceABoxIsOpen(SIGTERM);
    EXPECT_EQ(game.Run(), 0);
    EXPECT_TRUE(fs::exists(app::AutosaveFile()));
}

} // namespace
