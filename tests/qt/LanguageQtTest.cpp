// The language the real host speaks, chosen as the program chooses it: the
// command line first, then the system's settings.
#include "DataHome.h"
#include "MessageBoxes.h"
#include "app/Session.h"
#include "app/Town.h"
#include "game/Game.h"
#include "game/Inv.h"
#include "game/SaveFile.h"
#include "game/Texts.h"
#include "inventory/ThingBox.h"
#include "shell/l10n/Catalog.h"
#include "shell/qt/CommandLine.h"
#include "shell/qt/QtHost.h"
#include "shell/qt/QtSaves.h"
#include "shell/vcl/Form.h"
#include "support/HeadlessHost.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <utility>

namespace {

// Compared in full with the text of the box, so a change to the wording in the game or its
// catalogue has to be made here as well.
const QString kGuardsInRussian = QStringLiteral("- Эй, стой куда идешь?! Это запретная зона!!! Выметайся!");
const QString kGuardsInEnglish =
    QStringLiteral("- Hey, stop! Where are you going?! Restricted zone!!! Beat it!");

// Sets the locale variables for one test and puts back what was there.
class LocaleEnvironment {
  public:
    // Clears all four variables before setting any, since a leftover LC_ALL or LANGUAGE from the
    // machine could outweigh the LANG under test. An empty argument leaves its variable unset,
    // which is not the same as setting it to an empty text.
    explicit LocaleEnvironment(const char* lang, const char* language = "") {
        for (auto& [name, value] : saved_) {
            // A variable that doesn't exist gives a null array and one that is set but empty a
            // non-null one; the destructor relies on this difference.
            value = qgetenv(name);
            qunsetenv(name);
        }
        if (*lang) qputenv("LANG", lang);
        if (*language) qputenv("LANGUAGE", language);
    }
    ~LocaleEnvironment() {
        // Null means the variable was not there before, so it is removed again; anything else, an
        // empty value included, is written back.
        for (const auto& [name, value] : saved_)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    // A copy would restore the variables a second time, possibly in the middle of another test.
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

  private:
    // The names to clear and the room for their old values. Another variable that affects the
    // language would need an entry here and a larger array size.
    std::array<std::pair<const char*, QByteArray>, 4> saved_{
        {{"LANGUAGE", {}}, {"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}}};
};

struct Case {
    const char* name;
    QStringList arguments;
    const char* lang;     // the LANG variable, "" for none
    const char* language; // the LANGUAGE variable, "" for none
    QString guards;       // what the guards of the restricted zone shout
};

class LanguageQtTest : public ::testing::TestWithParam<Case> {};

TEST_P(LanguageQtTest, TheGuardsShoutInTheChosenLanguage) {
    const Case& c = GetParam();
    // Lives to the end of the test, so the variables hold while the command line is parsed and
    // also while the game runs.
    const LocaleEnvironment environment(c.lang, c.language);
    const qthost::CommandLine command = qthost::ParseCommandLine(QStringList{"sector-one"} + c.arguments);
    ASSERT_FALSE(command.exitStatus) << command.error.toStdString();
    // Installed before the host and the game are made, and declared before them, so the
    // translation is still there when they are destroyed.
    l10n::Catalog translation(command.language);
    translation.Install();

    qthost::QtHost host;
    game::Game game(host, app::Town());
    // The click below goes to this room's window, and the game does not start in room 20.
    game.Room(20)->Show();
    QWidget* zone = host.WindowOf(*game.Room(20));
    QString heard;
    // Has to be arranged before the click: the box opens and is answered while the click is being
    // handled, and the text is compared right after it returns.
    qt_test::AnswerNextMessageBox(heard);
    QTest::mouseClick(zone, Qt::LeftButton, {}, QPoint(50, 100)); // the charger, in front of the guards
    EXPECT_EQ(heard, c.guards);
}

// Belarusian and Kazakh systems get Russian, Ukrainian and the other foreign ones English, and the
// C locale or none at all Russian. A LANGUAGE list comes before LANG and is read from the left:
// ru:en gives Russian on an en_US system, and in fr:en_GB:ru English comes before the ru at the
// end. Under C.UTF-8 the list is ignored, and --lang beats everything.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageQtTest,
    ::testing::Values(
        Case{"LangOptionEnglish", {"--lang", "en"}, "C", "", kGuardsInEnglish},
        Case{"EnglishLocale", {}, "en_US.UTF-8", "", kGuardsInEnglish},
        Case{"GermanLocale", {}, "de_DE.UTF-8", "", kGuardsInEnglish},
        Case{"BrazilianLocale", {}, "pt_BR.UTF-8", "", kGuardsInEnglish},
        Case{"UkrainianLocale", {}, "uk_UA.UTF-8", "", kGuardsInEnglish},
        Case{"BelarusianLocale", {}, "be_BY.UTF-8", "", kGuardsInRussian},
        Case{"KazakhLocale", {}, "kk_KZ.UTF-8", "", kGuardsInRussian},
        Case{"RussianLocale", {}, "ru_RU.UTF-8", "", kGuardsInRussian},
        Case{"CLocale", {}, "C", "", kGuardsInRussian},
        Case{"CLocaleIgnoresLanguage", {}, "C.UTF-8", "en", kGuardsInRussian},
        Case{"NoLocale", {}, "", "", kGuardsInRussian},
        Case{"LanguageListRussianFirst", {}, "en_US.UTF-8", "ru:en", kGuardsInRussian},
        Case{"LanguageListEnglishFirst", {}, "ru_RU.UTF-8", "fr:en_GB:ru", kGuardsInEnglish},
        Case{"LangOptionRussianOverAnEnglishLocale", {"--lang", "ru"}, "en_GB.UTF-8", "", kGuardsInRussian}),
    [](const auto& choice) { return std::string(choice.param.name); });

TEST(LanguageQt, AnUnknownLanguageIsRefused) {
    // Makes the complaint English, so that the words below can be looked for on any machine.
    const LocaleEnvironment environment("en_US.UTF-8");
    const auto command = qthost::ParseCommandLine({"sector-one", "--lang", "de"});
    ASSERT_EQ(command.exitStatus, qthost::kExitUsage);
    EXPECT_TRUE(command.error.contains(QStringLiteral("Unknown language 'de'")))
        << command.error.toStdString();
}

TEST(LanguageQt, HelpSaysHowTheLanguageIsChosen) {
    const LocaleEnvironment environment("en_US.UTF-8");
    // Status and error are not looked at here; the test is only about the words in the output.
    const QString help = qthost::ParseCommandLine({"sector-one", "--help"}).output;
    for (const char* words : {"--lang <language>", "(English)", "the original", "LC_MESSAGES", "Belarusian"})
        EXPECT_TRUE(help.contains(QString::fromLatin1(words))) << words;
}

// Qt's own texts and its locale follow the game's language, whatever the
// system's: the input box's buttons, the file dialog's labels.
struct QtTexts {
    // Ends the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    const char* lang;
    QStringList arguments;
    QString cancel;   // the input box's Cancel button
    QString fileName; // the file dialog's label of the file's name
    // The language that Qt's default locale must have while the game's catalogue is installed.
    QLocale::Language locale;
    QString savedGameType; // the file dialog's name of a saved game's type
};

class QtTextsFollowTheGame : public ::testing::TestWithParam<QtTexts> {
  protected:
    // Chooses the language as the program does, from a command line and a made-up system. A failed
    // assertion here keeps the test body from running, so the body can count on an installed
    // catalogue.
    void SetUp() override {
        const QtTexts& c = GetParam();
        // Lasts only until the end of this method, so the test bodies run under the machine's own
        // variables again. What they find of the chosen language has to come from the catalogue
        // installed here.
        const LocaleEnvironment environment(c.lang);
        const qthost::CommandLine command = qthost::ParseCommandLine(QStringList{"sector-one"} + c.arguments);
        ASSERT_FALSE(command.exitStatus) << command.error.toStdString();
        translation = std::make_unique<l10n::Catalog>(command.language);
        translation->Install();
        // Without Qt's own catalogue the buttons and labels would stay untranslated, and the tests
        // would fail further on with a less telling message.
        ASSERT_TRUE(translation->HasQtCatalog()) << "Qt's catalogue for " << command.language;
    }
    // A pointer, because the language is known only once the command line is parsed. As a member
    // it outlives the host and the game, which are local to each test body.
    std::unique_ptr<l10n::Catalog> translation;
};

// Qt marks a shortcut letter with an ampersand in the label, so a button's text may be &Cancel
// where the tests expect Cancel. The label is a copy, and the widget keeps its own.
QString Plain(QString label) {
    return label.remove(QLatin1Char('&'));
}

TEST_P(QtTextsFollowTheGame, InTheInputBox) {
    qthost::QtHost host;
    game::Game game(host, app::Town());
    QString cancel;
    qt_test::WhenNextBoxOpens<QInputDialog>([&](QInputDialog& box) {
        QDialogButtonBox* buttons = box.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        // The button is found by its role and not by its text, since the text is what is being
        // tested.
        cancel = Plain(buttons->button(QDialogButtonBox::Cancel)->text());
        box.reject();
    });
    // Cancelling returns the default passed in, so 1234 comes back although nobody accepted it.
    // The call returns only after the handler above has closed the box.
    EXPECT_EQ(game.Application().InputBox(GAME_TEXT("Game", "Перекодирование карточки"),
                                          GAME_TEXT("Game", "Введите новый код:"), "1234"),
              "1234");
    EXPECT_EQ(cancel, GetParam().cancel);
}

TEST_P(QtTextsFollowTheGame, InTheFileDialogAndTheLocale) {
    // Comes before the session, so the data folder is already the test's own when anything looks
    // for saved games.
    const qt_test::DataHome home;
    qthost::QtHost host;
    app::Session session(host);
    qthost::SavedGames saves(host, session);
    const game::Game& game = session.Game();
    QString fileName;
    qt_test::WhenNextBoxOpens<QFileDialog>([&](QFileDialog& dialog) {
        // The label is looked up by the object name it has inside Qt's own file dialog. If it
        // isn't found, the name stays empty and the comparison below fails instead of the test
        // crashing.
        if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel")))
            fileName = Plain(label->text());
        dialog.reject();
    });
    // The dialog opens and is dismissed while this key is being handled, so the handler above must
    // already be waiting. Nothing is saved, because the dialog is rejected.
    QTest::keyClick(host.WindowOf(*game.Room(1)), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fileName, GetParam().fileName);
    // A default-constructed QLocale is the program's default locale, which can differ from the
    // system's.
    EXPECT_EQ(QLocale().language(), GetParam().locale);
    // Qt picks this description by the default locale as well, so it shows that the locale reaches
    // texts outside the game's own catalogue.
    EXPECT_EQ(QMimeDatabase().mimeTypeForName(QStringLiteral("application/json")).comment(),
              GetParam().savedGameType);
}

// In the first two cases the game and the system speak different languages, which shows up any
// text that still follows the system. On the German system the game falls back to English, and
// Qt's texts have to do the same instead of turning German.
INSTANTIATE_TEST_SUITE_P(Cases, QtTextsFollowTheGame,
                         ::testing::Values(QtTexts{"RussianGameOnAnEnglishSystem",
                                                   "en_US.UTF-8",
                                                   {"--lang", "ru"},
                                                   QStringLiteral("Отмена"),
                                                   QStringLiteral("Имя файла:"),
                                                   QLocale::Russian,
                                                   QStringLiteral("Документ JSON")},
                                           QtTexts{"EnglishGameOnARussianSystem",
                                                   "ru_RU.UTF-8",
                                                   {"--lang", "en"},
                                                   QStringLiteral("Cancel"),
                                                   QStringLiteral("File name:"),
                                                   QLocale::English,
                                                   QStringLiteral("JSON document")},
                                           QtTexts{"RussianGameOnARussianSystem",
                                                   "ru_RU.UTF-8",
                                                   {},
                                                   QStringLiteral("Отмена"),
                                                   QStringLiteral("Имя файла:"),
                                                   QLocale::Russian,
                                                   QStringLiteral("Документ JSON")},
                                           QtTexts{"EnglishGameOnAGermanSystem",
                                                   "de_DE.UTF-8",
                                                   {},
                                                   QStringLiteral("Cancel"),
                                                   QStringLiteral("File name:"),
                                                   QLocale::English,
                                                   QStringLiteral("JSON document")}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(LanguageQt, TheLocaleIsPutBackWhenTheCatalogueGoes) {
    // Taken before the catalogue is installed, as this is the state to return to.
    const QLocale before;
    {
        // Picks the language that the current locale does not have: English if it is Russian,
        // otherwise Russian. With a fixed choice the locale might not change at all on some
        // machines, and the test would prove nothing.
        l10n::Catalog translation(before.language() == QLocale::Russian ? "en" : "ru");
        translation.Install();
        EXPECT_NE(QLocale().language(), before.language());
    }
    // The inner block has ended and the catalogue is gone, so its destruction must have put the
    // old locale back.
    EXPECT_EQ(QLocale(), before);
}

// A screen reader says the item names in the game's language too, while the
// window keeps the source names.
TEST(LanguageQt, ScreenReadersHearTranslatedItemNames) {
    l10n::Catalog translation("en");
    translation.Install();
    qthost::QtHost host;
    game::Game game(host, app::Town());
    auto& status = game.THINGS().Get<vcl::TStatusBar>("Hinter");
    // The source name is set, as the game itself does it; the translation has to happen when a
    // screen reader asks.
    status.SetPanelText("Хлопушка");
    QAccessibleInterface* things = QAccessible::queryAccessibleInterface(host.WindowOf(game.THINGS()));
    QStringList spoken;
    for (int i = 0; i < things->childCount(); ++i)
        spoken << things->child(i)->text(QAccessible::Name);
    EXPECT_EQ(spoken.count(QStringLiteral("Firecracker")), 2)
        << spoken.join(", ").toStdString(); // slot, status
    // Reading the name aloud in English must not change the text stored in the control.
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
    game.HUD().Show();
    QWidget* room = host.WindowOf(*game.Room(1));
    // Presses a key in the room's window and returns the text of the box it brings up. The answer
    // is arranged first, because the box opens and closes within the key press. If no box opened,
    // the text would be empty.
    const auto pressAndRead = [&](int key) {
        QString text;
        qt_test::AnswerNextMessageBox(text);
        QTest::keyClick(room, Qt::Key(key));
        return text;
    };
    // The order of the steps matters: the folder is fresh, so F9 finds no quick save yet, and the
    // F5 after it creates the file that is damaged next.
    EXPECT_EQ(pressAndRead(Qt::Key_F9), QStringLiteral("No quick save yet. Press F5 to save the game."));
    EXPECT_EQ(pressAndRead(Qt::Key_F5), QStringLiteral("Game saved. Press F9 to load it."));
    // Replaces the whole file with an opening brace, which is not complete JSON. The temporary
    // stream closes at the end of the statement, so the text is on disk before F9 reads it.
    std::ofstream(home.Saves() / "quicksave.json", std::ios::trunc) << "{";
    const QString refused = pressAndRead(Qt::Key_F9);
    // Only the beginning and the end are fixed; the reason in between may be reworded, but the
    // last check still requires that no part of the text reads as Russian.
    EXPECT_TRUE(refused.startsWith(QStringLiteral("The saved game was not loaded:\n")))
        << refused.toStdString();
    EXPECT_TRUE(refused.endsWith(QStringLiteral("\n\nThe game continues as before.")))
        << refused.toStdString();
    EXPECT_FALSE(testing_host::ReadsRussian(refused.toStdString())) << refused.toStdString();
}

} // namespace
