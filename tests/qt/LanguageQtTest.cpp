// The language the real host speaks, chosen as the program chooses it: the
// command line first, then the system's settings.
#include "DataHome.h"
#include "MessageBoxes.h"
#include "app/SaveFiles.h"
#include "app/Session.h"
#include "app/Town.h"
#include "game/Game.h"
#include "game/SaveFile.h"
#include "inventory/ThingBox.h"
#include "shell/l10n/Catalog.h"
#include "shell/qt/CommandLine.h"
#include "shell/qt/QtHost.h"
#include "shell/qt/QtSaves.h"
#include "shell/vcl/Form.h"
#include "support/HeadlessHost.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <utility>

namespace {

const QString kGuardsInRussian = QStringLiteral("- Эй, стой куда идешь?! Это запретная зона!!! Выметайся!");
const QString kGuardsInEnglish =
    QStringLiteral("- Hey, stop, where d'you think you're going?! This is a restricted zone!!! Beat it!");

// Sets the locale variables for one test and puts back what was there.
class LocaleEnvironment {
  public:
    explicit LocaleEnvironment(const char* lang) {
        for (auto& [name, value] : saved_) {
            value = qgetenv(name);
            qunsetenv(name);
        }
        if (*lang) qputenv("LANG", lang);
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

  private:
    std::array<std::pair<const char*, QByteArray>, 4> saved_{
        {{"LANGUAGE", {}}, {"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}}};
};

struct Case {
    const char* name;
    QStringList arguments;
    const char* lang; // the LANG variable, "" for none
    QString guards;   // what the guards of the restricted zone shout
};

class LanguageQtTest : public ::testing::TestWithParam<Case> {};

TEST_P(LanguageQtTest, TheGuardsShoutInTheChosenLanguage) {
    const Case& c = GetParam();
    const LocaleEnvironment environment(c.lang);
    const qthost::CommandLine command = qthost::ParseCommandLine(QStringList{"sector-one"} + c.arguments);
    ASSERT_FALSE(command.exitStatus) << command.error.toStdString();
    l10n::Catalog translation(l10n::ChooseLanguage(command.options.language));
    translation.Install();

    qthost::QtHost host;
    game::Game game(host, app::Town());
    game.Room(20)->Show();
    QWidget* zone = host.WindowOf(*game.Room(20));
    QString heard;
    qt_test::AnswerNextMessageBox(heard);
    QTest::mouseClick(zone, Qt::LeftButton, {}, QPoint(50, 100)); // the charger, in front of the guards
    EXPECT_EQ(heard, c.guards);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageQtTest,
                         ::testing::Values(Case{"LangOptionEnglish", {"--lang", "en"}, "C", kGuardsInEnglish},
                                           Case{"EnglishLocale", {}, "en_US.UTF-8", kGuardsInEnglish},
                                           Case{"CLocale", {}, "C", kGuardsInRussian},
                                           Case{"NoLocale", {}, "", kGuardsInRussian},
                                           Case{"LangOptionRussianOverAnEnglishLocale",
                                                {"--lang", "ru"},
                                                "en_GB.UTF-8",
                                                kGuardsInRussian}),
                         [](const auto& choice) { return std::string(choice.param.name); });

TEST(LanguageQt, AnUnknownLanguageIsRefused) {
    const auto command = qthost::ParseCommandLine({"sector-one", "--lang", "de"});
    ASSERT_EQ(command.exitStatus, qthost::kExitUsage);
    EXPECT_TRUE(command.error.contains(QStringLiteral("unknown language 'de'")))
        << command.error.toStdString();
}

TEST(LanguageQt, HelpSaysHowTheLanguageIsChosen) {
    const QString help = qthost::ParseCommandLine({"sector-one", "--help"}).output;
    for (const char* words : {"--lang <language>", "Russian", "English", "LC_MESSAGES"})
        EXPECT_TRUE(help.contains(QString::fromLatin1(words))) << words;
}

// A screen reader says the item names in the game's language too, while the
// window keeps the source names.
TEST(LanguageQt, ScreenReadersHearTranslatedItemNames) {
    l10n::Catalog translation("en");
    translation.Install();
    qthost::QtHost host;
    game::Game game(host, app::Town());
    auto& status = game.THINGS().Get<vcl::TStatusBar>("Hinter");
    status.SetPanelText("Хлопушка");
    QAccessibleInterface* things = QAccessible::queryAccessibleInterface(host.WindowOf(game.THINGS()));
    QStringList spoken;
    for (int i = 0; i < things->childCount(); ++i)
        spoken << things->child(i)->text(QAccessible::Name);
    EXPECT_EQ(spoken.count(QStringLiteral("Firecracker")), 2)
        << spoken.join(", ").toStdString(); // slot, status
    EXPECT_EQ(status.PanelText(), "Хлопушка");
}

// The saved games speak the player's language too; what the game reads from
// the file and the file's name are shown as they are.
TEST(LanguageQt, SavedGamesSayWhatHappenedInEnglish) {
    const qt_test::DataHome home;
    l10n::Catalog translation("en");
    translation.Install();
    qthost::QtHost host;
    app::Session session(host);
    game::Game& game = session.Game();
    qthost::SavedGames saves(host, session);
    QWidget* room = host.WindowOf(*game.Room(1));
    const auto pressAndRead = [&](int key) {
        QString text;
        qt_test::AnswerNextMessageBox(text);
        QTest::keyClick(room, Qt::Key(key));
        return text;
    };
    EXPECT_EQ(pressAndRead(Qt::Key_F9), QStringLiteral("There is no quick save yet: F5 saves the game."));
    EXPECT_EQ(pressAndRead(Qt::Key_F5), QStringLiteral("Game saved. F9 brings it back."));
    std::ofstream(app::QuickSaveFile()) << "{";
    const QString refused = pressAndRead(Qt::Key_F9);
    EXPECT_TRUE(refused.startsWith(QStringLiteral("The saved game was not loaded:\n")))
        << refused.toStdString();
    EXPECT_TRUE(refused.endsWith(QStringLiteral("\n\nThe game goes on as it was."))) << refused.toStdString();
    EXPECT_FALSE(testing_host::ReadsRussian(refused.toStdString())) << refused.toStdString();
}

} // namespace
