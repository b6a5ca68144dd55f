// Saved games under the real host: the keys in any window, the file
// dialog, the message that confirms, and the autosave after input.
#include "DataHome.h"
#include "MessageBoxes.h"
#include "app/Session.h"
#include "app/Town.h"
#include "game/Game.h"
#include "game/Inv.h"
#include "game/SaveFile.h"
#include "inventory/ThingBox.h"
#include "shell/l10n/Catalog.h"
#include "shell/qt/CommandLine.h"
#include "shell/qt/QtHost.h"
#include "shell/qt/QtSaves.h"
#include "shell/vcl/Form.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using qt_test::AnswerNextMessageBox;
using qt_test::DataHome;

// Ctrl+O: straight to the file dialog.
qthost::SavedGames::GameChoice OtherFile(QWidget*, const std::vector<app::Listing>&) {
    // No listed game is picked, and the true sends SavedGames on to ChooseFile, which the tests
    // replace as well.
    return {{}, true};
}

class SavesQt : public ::testing::Test {
  protected:
    void SetUp() override { game.HUD().Show(); }

    QWidget* Window(const vcl::TForm& form) const { return host.WindowOf(form); }
    // The key goes to the given form's own window, so a test can press it in one window and check
    // another.
    void Press(const vcl::TForm& form, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Window(form), Qt::Key(key), mods);
    }
    // Presses the key and answers the message box it opens.
    QString PressAndRead(const vcl::TForm& form, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QString text;
        // Armed before the key press, because the box holds up Press until something clicks OK.
        // Use this only where a box is sure to open: the timer looks again until it finds one and
        // writes into the local text.
        AnswerNextMessageBox(text);
        Press(form, key, mods);
        return text;
    }
    // Clicks the HUD at (317, 32), which leads from room 1 to room 3. Leaving the room also writes
    // an autosave, so tests that count entries must reckon with it.
    void ToRoom3() { QTest::mouseClick(Window(game.HUD()), Qt::LeftButton, {}, QPoint(280 + 37, 16 + 16)); }

    // Members are built in this order and destroyed in reverse: home is in place before the
    // session exists and outlasts it, and saves goes before the host and session it was given.
    DataHome home;
    qthost::QtHost host;
    app::Session session{host};
    game::Game& game = session.Game();
    qthost::SavedGames saves{host, session};
};

TEST_F(SavesQt, F5SavesAndF9LoadsInAnyWindow) {
    EXPECT_EQ(PressAndRead(*game.Room(1), Qt::Key_F5), QStringLiteral("Игра сохранена. F9 вернёт её."));
    ASSERT_TRUE(fs::exists(home.Saves() / "quicksave.json"));
    ToRoom3();
    ASSERT_TRUE(game.Room(3)->Visible());
    // Pressed in a window other than the one that saved. A load that succeeds opens no box, so
    // plain Press is enough.
    Press(game.THINGS(), Qt::Key_F9);
    EXPECT_TRUE(game.Room(1)->Visible());
    EXPECT_FALSE(game.Room(3)->Visible());
    EXPECT_TRUE(Window(*game.Room(1))->isVisible());
    EXPECT_FALSE(Window(*game.Room(3))->isVisible());
    EXPECT_EQ(game.HUD().Tag, 1);
}

TEST_F(SavesQt, F9WithNothingSavedSaysSo) {
    const QString text = PressAndRead(game.HUD(), Qt::Key_F9);
    // Only the key that saves is looked for, so the rest of the message may be reworded.
    EXPECT_TRUE(text.contains(QStringLiteral("F5"))) << text.toStdString();
    EXPECT_TRUE(game.Room(1)->Visible());
}

TEST_F(SavesQt, NamedFilesGoThroughTheDialog) {
    const fs::path named = home.folder / "before the dump.json";
    saves.ChooseGame = OtherFile;
    // Empty until ChooseFile is called, so a key that never reaches the file dialog fails the
    // comparisons below.
    std::optional<qthost::SavedGames::Purpose> asked;
    saves.ChooseFile = [&](QWidget*, qthost::SavedGames::Purpose purpose) {
        asked = purpose;
        return QString::fromStdString(named.string());
    };
    EXPECT_EQ(PressAndRead(*game.Room(1), Qt::Key_S, Qt::ControlModifier),
              QStringLiteral("Игра сохранена в файл «before the dump.json»."));
    EXPECT_EQ(asked, qthost::SavedGames::Purpose::Save);
    ASSERT_TRUE(fs::exists(named));
    ToRoom3();
    Press(*game.Room(3), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(asked, qthost::SavedGames::Purpose::Load);
    EXPECT_TRUE(game.Room(1)->Visible());
    EXPECT_FALSE(game.Room(3)->Visible());

    // An empty name means the player cancelled. Neither key may then open a message box, as
    // nothing here would answer it.
    saves.ChooseFile = [](QWidget*, qthost::SavedGames::Purpose) { return QString(); }; // cancelled
    Press(*game.Room(1), Qt::Key_S, Qt::ControlModifier);
    Press(*game.Room(1), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(game.Room(1)->Visible());
}

TEST_F(SavesQt, ABadFileIsOneMessageAndTheGameGoesOn) {
    const fs::path bad = home.folder / "bad.json";
    // An ofstream creates the file but not its folder.
    fs::create_directories(home.folder);
    // Well-formed JSON with a format version above the one the game writes, so the refusal is
    // about the version and not about damage.
    std::ofstream(bad) << "{\"format\": \"sector-one saved game\", \"formatVersion\": 7}";
    saves.ChooseGame = OtherFile;
    saves.ChooseFile = [&](QWidget*, qthost::SavedGames::Purpose) {
        return QString::fromStdString(bad.string());
    };
    ToRoom3();
    // Saved games hold window places; a window still moving after the room change would make the
    // two saves differ for a reason other than the load.
    QCoreApplication::processEvents(); // the windows settle where they go
    const std::string before = game::SaveGame(game);
    const QString text = PressAndRead(game.HUD(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Сохранённая игра не загружена:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("более новой версией"))) << text.toStdString();
    // Comparing whole saves shows that the refused file changed nothing that a save records, not
    // even in part.
    EXPECT_EQ(game::SaveGame(game), before);
}

TEST_F(SavesQt, LeavingARoomWritesTheAutosave) {
    // Opening the HUD alone saves nothing, so the one entry below comes from leaving the room.
    EXPECT_TRUE(home.Entries().empty());
    ToRoom3();
    ASSERT_EQ(home.Entries().size(), 1u);
    // A second host and session share only the data home with the first, so room 3 can reach them
    // only through the autosave.
    qthost::QtHost otherHost;
    app::Session other(otherHost);
    const game::Game& resumed = other.Game();
    other.Resume();
    EXPECT_TRUE(resumed.Room(3)->Visible());
    EXPECT_FALSE(resumed.Room(1)->Visible());
}

TEST_F(SavesQt, AMovedWindowComesBackToItsPlace) {
    QWidget* room = Window(*game.Room(1));
    room->move(40, 50);
    PressAndRead(*game.Room(1), Qt::Key_F5);
    // Moved away after saving, so only the place stored in the file can bring the window back to
    // (40, 50).
    room->move(200, 210);
    Press(*game.Room(1), Qt::Key_F9);
    EXPECT_EQ(room->pos(), QPoint(40, 50));
}

TEST_F(SavesQt, ClosingTheHudWritesTheAutosave) {
    // Changes the game without leaving room 1, so the entry counted below does not come from a
    // room change.
    QTest::mouseClick(Window(game.THINGS()), Qt::LeftButton, {}, QPoint(33, 41)); // the firecracker selected
    Window(game.HUD())->close();
    EXPECT_TRUE(game.Application().Terminated());
    EXPECT_EQ(home.Entries().size(), 1u);
    EXPECT_EQ(session.ExitStatus(), 0);
}

// Ctrl+O lists the last games, played last first, with the room and what
// the player held; the one chosen is loaded.
TEST_F(SavesQt, TheLoadListShowsTheLastGames) {
    {
        // This session ends in room 5 before the fixture's own session leaves room 1, which makes
        // its game the older of the two in the list.
        qthost::QtHost otherHost;
        app::Session other(otherHost);
        qthost::SavedGames otherSaves(otherHost, other);
        other.Game().HUD().Show();
        QTest::mouseClick(otherHost.WindowOf(other.Game().HUD()), Qt::LeftButton, {},
                          QPoint(8 + 37, 16 + 16)); // room 5
    }
    ToRoom3();
    QStringList rows;
    // Set up before Ctrl+O, since the dialog keeps Press from returning until its load button is
    // clicked. ChooseGame is left alone here, so the real list opens.
    QTimer::singleShot(0, [&rows] {
        qt_test::WhenNextBoxOpens<QDialog>([&rows](QDialog& dialog) {
            auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("games"));
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                rows << list->topLevelItem(i)->text(1) + QStringLiteral(" | ") +
                            list->topLevelItem(i)->text(2);
            // Row 1 is the older game, in room 5. Taking the second row shows that the selection
            // decides, not merely the latest game.
            list->setCurrentItem(list->topLevelItem(1));
            dialog.findChild<QPushButton*>(QStringLiteral("load"))->click();
        });
    });
    Press(*game.Room(3), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Room3 | Хлопушка"), QStringLiteral("Room5 | Хлопушка")}));
    EXPECT_TRUE(game.Room(5)->Visible()) << "the game played before the last one";
    EXPECT_FALSE(game.Room(3)->Visible());
}

TEST(SavesQtStart, TheCommandLineNamesAFileOrResumes) {
    const auto parse = [](QStringList arguments) {
        // The parser expects the program's name first, as in argv.
        arguments.prepend(QStringLiteral("sector-one"));
        return qthost::ParseCommandLine(arguments);
    };
    EXPECT_FALSE(parse({}).options.resume);
    EXPECT_TRUE(parse({}).options.savedGame.empty());
    EXPECT_TRUE(parse({QStringLiteral("--continue")}).options.resume);
    EXPECT_EQ(parse({QStringLiteral("my game.json")}).options.savedGame, "my game.json");
    // A file and --continue each name a game to start from, so giving both is a usage error, as
    // are two files.
    EXPECT_EQ(parse({QStringLiteral("--continue"), QStringLiteral("a.json")}).exitStatus, qthost::kExitUsage);
    EXPECT_EQ(parse({QStringLiteral("a.json"), QStringLiteral("b.json")}).exitStatus, qthost::kExitUsage);
    EXPECT_TRUE(parse({QStringLiteral("--help")}).output.contains(QStringLiteral("--continue")));
}

// A name that is not UTF-8 reaches the game as the bytes it is.
TEST(SavesQtStart, AFileNameThatIsNotUtf8IsKeptAsItsBytes) {
    // The bytes e9 and ff make the name invalid as UTF-8. The literal is split because the "a"
    // after \xe9 is a hex digit and would be read as part of the escape.
    const std::vector<std::string> bytes{"sector-one", "--lang", "en",
                                         "s\xe9"
                                         "ance \xff.json"};
    QStringList arguments;
    for (const std::string& b : bytes)
        arguments << QString::fromLocal8Bit(b);
    // The QString form may have lost the odd bytes, so the raw arguments are passed beside it. The
    // file is at index 3, after --lang and its value.
    EXPECT_EQ(qthost::ParseCommandLine(arguments, l10n::ProcessEnvironment, bytes).options.savedGame,
              bytes[3]);

    DataHome home;
    fs::create_directories(home.folder);
    const fs::path file = home.folder / bytes[3];
    {
        // The file is written by a game of its own, gone before the session starts, so room 3 can
        // only come from loading it.
        qthost::QtHost host;
        game::Game game(host, app::Town());
        game.HUD().Show();
        game.Room(1)->Hide();
        game.Room(3)->Show();
        std::ofstream(file, std::ios::binary) << game::SaveGame(game);
    }
    qthost::QtHost host;
    app::Session session(host);
    EXPECT_TRUE(session.StartWith(file.string()));
    const game::Game& game = session.Game();
    EXPECT_TRUE(game.Room(3)->Visible());
}

TEST(SavesQtStart, ABadFileOnTheCommandLineLeavesANewGame) {
    DataHome home;
    qthost::QtHost host;
    app::Session session(host);
    const game::Game& game = session.Game();
    // No answer is armed yet: a box opened here would hold up the test.
    session.Resume(); // nothing saved yet: a new game, said nothing
    QString text;
    AnswerNextMessageBox(text);
    EXPECT_FALSE(session.StartWith((home.folder / "missing.json").string()));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Начинается новая игра."))) << text.toStdString();
    EXPECT_TRUE(game.Room(1)->Visible());
}

} // namespace
