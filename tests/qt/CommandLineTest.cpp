// The command line and the choice of display, read before Qt starts.
#include "shell/qt/CommandLine.h"
#include "shell/l10n/Catalog.h"
#include "shell/qt/DisplayChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using qthost::DisplayPlan;
using qthost::ParseCommandLine;

// A system whose only locale setting is LANG.
l10n::Environment SystemIn(std::string lang) {
    // The language is captured by value because the returned function outlives this call. Any name
    // other than LANG gets an empty string, so the variables of the machine running the tests play
    // no part.
    return [lang](const char* name) { return std::string(name) == "LANG" ? lang : std::string(); };
}

// Puts a full path in front as argument zero, as a shell would, and parses the list against a
// system that has only LANG. The list is taken by value, so prepending leaves the caller's own
// alone. Tests that don't name a language get English messages.
qthost::CommandLine Parse(QStringList arguments, const char* lang = "en_US.UTF-8") {
    arguments.prepend(QStringLiteral("/usr/games/sector-one"));
    return ParseCommandLine(arguments, SystemIn(lang));
}

TEST(CommandLine, NothingGivenRunsTheGame) {
    const auto command = Parse({});
    // No exit status means that the game should go on and start. That differs from status 0, which
    // --help and --version give to end the program successfully.
    EXPECT_FALSE(command.exitStatus);
    // The folder is dropped from /usr/games/sector-one; the messages checked below begin with this
    // short name.
    EXPECT_EQ(command.program, QStringLiteral("sector-one"));
    EXPECT_TRUE(command.output.isEmpty());
    EXPECT_TRUE(command.error.isEmpty());
}

TEST(CommandLine, HelpNamesTheProgramAndExitsWell) {
    for (const char* option : {"--help", "-h"}) {
        const auto command = Parse({QString::fromLatin1(option)});
        // The output is worth reading only if the option was accepted, so a wrong status stops the
        // test here.
        ASSERT_EQ(command.exitStatus, 0) << option;
        EXPECT_TRUE(command.output.startsWith(QStringLiteral("Usage: sector-one"))) << option;
        EXPECT_TRUE(command.output.contains(QStringLiteral("--version"))) << option;
        EXPECT_FALSE(command.output.contains(QStringLiteral("--platformtheme")))
            << "Qt's options only in --help-all";
    }
    EXPECT_TRUE(Parse({QStringLiteral("--help-all")}).output.contains(QStringLiteral("--platformtheme")));
}

// The help in the game's language: --lang's, else the system's.
struct Help {
    // Becomes the end of the test's name through the generator below, so it must be unique in the
    // list and hold only letters, digits or underscores.
    const char* name;
    QStringList arguments;
    const char* lang;
    // Pieces that must each occur somewhere in the output; their order and the text between them
    // are not checked.
    std::vector<QString> says;
};

// The line breaks and leading spaces are part of the check: they pin the headings to the start of
// a line and the options to an indent of two spaces, while the width of the gap before a
// description stays free.
const std::vector<QString> kEnglishHelp{
    QStringLiteral("Usage: sector-one [options] [FILE]\nA point-and-click adventure in 22 rooms.\n"),
    QStringLiteral("\nOptions:\n  -h, --help "),
    QStringLiteral(" Print the version and exit.\n"),
    QStringLiteral("  --lang <language>  Play in <language>: ru (русский, the original), en\n"),
    QStringLiteral("\nArguments:\n  FILE "),
    QStringLiteral(" Start with the saved game in FILE.")};
// Placeholders are translated too: <language> becomes <язык> and FILE becomes ФАЙЛ. The first
// piece stops after the number of rooms, so the rest of that line is free to change.
const std::vector<QString> kRussianHelp{
    QStringLiteral("Использование: sector-one [параметры] [ФАЙЛ]\nПриключенческая игра в 22 комнатах"),
    QStringLiteral("\nПараметры:\n  -h, --help "),
    QStringLiteral(" Вывести версию и выйти.\n"),
    QStringLiteral("  --lang <язык>  Играть на языке <язык>: ru (русский, оригинал), en (English).\n"),
    QStringLiteral("\nАргументы:\n  ФАЙЛ "),
    QStringLiteral(" Начать с сохранённой игры из ФАЙЛА.")};

class CommandLineHelp : public ::testing::TestWithParam<Help> {};

TEST_P(CommandLineHelp, IsInTheGamesLanguageAndFitsATerminal) {
    const Help& h = GetParam();
    // The system's language comes from the case and not from Parse's English default.
    const auto command = Parse(h.arguments, h.lang);
    ASSERT_EQ(command.exitStatus, 0);
    for (const QString& words : h.says)
        EXPECT_TRUE(command.output.contains(words)) << words.toStdString() << "\nin\n"
                                                    << command.output.toStdString();
    // QString counts UTF-16 units, so a Cyrillic letter counts as one and not as its two UTF-8
    // bytes. A Russian line of 80 letters therefore still passes, as an English one does.
    for (const QString& line : command.output.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 80) << line.toStdString();
}

// A language asked for wins over LANG, whether --lang comes before or after the help option and
// with one dash or two. German falls back to English and the C locale to Russian. With --lang=de
// the help is still printed with status 0, in the system's Russian, although the same language
// without --help is refused further down.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineHelp,
    ::testing::Values(
        Help{"EnglishSystem", {QStringLiteral("--help")}, "en_US.UTF-8", kEnglishHelp},
        Help{"GermanSystem", {QStringLiteral("-h")}, "de_DE.UTF-8", kEnglishHelp},
        Help{"RussianSystem", {QStringLiteral("--help")}, "ru_RU.UTF-8", kRussianHelp},
        Help{"CLocale", {QStringLiteral("--help")}, "C", kRussianHelp},
        Help{"RussianAskedFor",
             {QStringLiteral("--help"), QStringLiteral("--lang"), QStringLiteral("ru")},
             "en_US.UTF-8",
             kRussianHelp},
        Help{"EnglishAskedFor",
             {QStringLiteral("-lang=en"), QStringLiteral("-h")},
             "ru_RU.UTF-8",
             kEnglishHelp},
        Help{"AnUnknownLanguageAskedFor",
             {QStringLiteral("--lang=de"), QStringLiteral("--help")},
             "ru_RU.UTF-8",
             kRussianHelp},
        Help{"EverythingInRussian",
             {QStringLiteral("--help-all")},
             "ru_RU.UTF-8",
             {QStringLiteral("  --platform <name[:options]>   Собственный параметр Qt, передаётся Qt.")}}),
    [](const auto& help) { return std::string(help.param.name); });

TEST(CommandLine, VersionIsTheProgramAndItsVersion) {
    const auto command = Parse({QStringLiteral("--version")});
    ASSERT_EQ(command.exitStatus, 0);
    // The expected version is read from the application itself, so a new version needs no change
    // here. The line ends with a line break and nothing follows it.
    EXPECT_EQ(command.output, QStringLiteral("sector-one %1\n").arg(QCoreApplication::applicationVersion()));
}

TEST(CommandLine, QtsOwnOptionsPassThrough) {
    // Mixes the spellings Qt's options come in: one dash or two, the value as the next argument or
    // after an equals sign. -reverse takes no value, so the argument after it has to be read as an
    // option of its own.
    const auto command =
        Parse({QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-reverse"),
               QStringLiteral("-style=fusion"), QStringLiteral("--display"), QStringLiteral(":3"),
               QStringLiteral("-qwindowgeometry"), QStringLiteral("100x100+0+0")});
    EXPECT_FALSE(command.exitStatus) << command.error.toStdString();
    // Platform and display are also kept in the result; the other options are checked only for
    // being accepted.
    EXPECT_EQ(command.options.platform, QStringLiteral("xcb"));
    EXPECT_EQ(command.options.display, QStringLiteral(":3"));
}

// The message is given in part, since the test looks for it inside the whole complaint.
struct Refusal {
    QStringList arguments;
    std::string says;
};

class CommandLineRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(CommandLineRefusal, SaysWhatIsWrongAndExitsWithTwo) {
    const auto command = Parse(GetParam().arguments);
    ASSERT_EQ(command.exitStatus, qthost::kExitUsage);
    // A refusal goes to the error text alone, so output that is piped elsewhere stays empty.
    EXPECT_TRUE(command.output.isEmpty());
    EXPECT_TRUE(command.error.startsWith(QStringLiteral("sector-one: "))) << command.error.toStdString();
    EXPECT_TRUE(command.error.contains(QString::fromStdString(GetParam().says)))
        << command.error.toStdString();
    // The complaint also points to the help, whatever was wrong.
    EXPECT_TRUE(command.error.contains(QStringLiteral("--help")));
}

// An unknown option is named without its dashes, but one with a missing or unexpected value is
// named with them. A single file is accepted as the saved game to start with, so of a.json and
// b.json the second is the one complained about.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefusal,
    ::testing::Values(Refusal{{QStringLiteral("--fullscreen")}, "Unknown option 'fullscreen'"},
                      Refusal{{QStringLiteral("-q")}, "Unknown option 'q'"},
                      Refusal{{QStringLiteral("-platform")}, "Missing value after '-platform'"},
                      Refusal{{QStringLiteral("a.json"), QStringLiteral("b.json")},
                              "Unexpected argument 'b.json'."},
                      Refusal{{QStringLiteral("--version=2")}, "Unexpected value after '--version'"}));

// Holds the whole sentence with its full stop, because the test compares the complete message and
// not a part of it.
struct RefusalInRussian {
    QStringList arguments;
    QString says;
};

class CommandLineRefusalInRussian : public ::testing::TestWithParam<RefusalInRussian> {};

TEST_P(CommandLineRefusalInRussian, SaysWhatIsWrongInRussian) {
    const auto command = Parse(GetParam().arguments, "ru_RU.UTF-8");
    ASSERT_EQ(command.exitStatus, qthost::kExitUsage);
    // Fixes the entire text: the program's name, the sentence from the case in place of %1, the
    // pointer to the help and the final line break.
    EXPECT_EQ(command.error,
              QStringLiteral("sector-one: %1\nПодробнее: «sector-one --help».\n").arg(GetParam().says));
}

// With --lang de the complaint itself comes in Russian: a language that is not known cannot be
// used, so the system's ru_RU decides. The last case is about two arguments that exclude each
// other, not about a misspelt one.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefusalInRussian,
    ::testing::Values(
        RefusalInRussian{{QStringLiteral("--fullscreen")},
                         QStringLiteral("Неизвестный параметр «fullscreen».")},
        RefusalInRussian{{QStringLiteral("-platform")},
                         QStringLiteral("Отсутствует значение после «-platform».")},
        RefusalInRussian{{QStringLiteral("--version=2")},
                         QStringLiteral("Неожиданное значение после «--version».")},
        RefusalInRussian{{QStringLiteral("a.json"), QStringLiteral("b.json")},
                         QStringLiteral("Лишний аргумент «b.json».")},
        RefusalInRussian{
            {QStringLiteral("--lang"), QStringLiteral("de")},
            QStringLiteral("Неизвестный язык «de» (известны: ru (русский, оригинал), en (English)).")},
        RefusalInRussian{{QStringLiteral("--continue"), QStringLiteral("a.json")},
                         QStringLiteral("--continue и ФАЙЛ сохранённой игры нельзя указать вместе.")}));

TEST(CommandLine, AnEnglishComplaintOnARussianSystemWhenEnglishIsAskedFor) {
    const auto command = Parse(
        {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--fullscreen")}, "ru_RU.UTF-8");
    // Adjacent literals join into one string of two lines, compared as a whole. The language asked
    // for applies to the complaint even though the command line is refused.
    EXPECT_EQ(command.error, QStringLiteral("sector-one: Unknown option 'fullscreen'.\n"
                                            "Try 'sector-one --help' for more information.\n"));
    // The language is filled in on a refused command line as well, so whoever prints further
    // messages can still use it.
    EXPECT_EQ(command.language, "en");
}

// One row of the table below, filled by position: the platform asked for, three environment
// variables and the plan that must follow. An empty string stands for a setting that is not given.
struct Plan {
    const char* chosen;
    const char* x11;
    const char* wayland;
    const char* session;
    DisplayPlan expected;
};

class DisplayChoice : public ::testing::TestWithParam<Plan> {};

TEST_P(DisplayChoice, FollowsTheUserThenPrefersX11) {
    const Plan& p = GetParam();
    // The setting is filled by position too, and its four members are all strings, so swapping two
    // of them would compile and quietly test something else.
    const qthost::DisplaySetting setting{QString::fromLatin1(p.chosen), QString::fromLatin1(p.x11),
                                         QString::fromLatin1(p.wayland), QString::fromLatin1(p.session)};
    EXPECT_EQ(qthost::PlanDisplay(setting), p.expected);
}

// Without a choice, X11 is forced only if DISPLAY is set and something points to Wayland; the
// session type alone is enough, as in the fifth row. A choice is never replaced by another
// platform: xcb without DISPLAY ends in NoDisplay although a Wayland socket is there, and wayland
// with only an X server does too. Options after a colon, as in xcb:nograb, don't change which
// platform is meant.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayChoice,
    ::testing::Values(
        // chosen, DISPLAY, WAYLAND_DISPLAY, XDG_SESSION_TYPE
        Plan{"", ":0", "", "x11", DisplayPlan::AsChosen},            // an X11 session
        Plan{"", ":0", "", "", DisplayPlan::AsChosen},               // an X server alone
        Plan{"", ":0", "wayland-0", "wayland", DisplayPlan::UseX11}, // Wayland with XWayland
        Plan{"", ":1", "wayland-1", "", DisplayPlan::UseX11},        // a compositor started by hand
        Plan{"", ":0", "", "wayland", DisplayPlan::UseX11},          // socket name left to the default
        Plan{"", "", "wayland-0", "wayland", DisplayPlan::AsChosen}, // Wayland without X: native
        Plan{"", "", "", "", DisplayPlan::NoDisplay},                // a text console, ssh without -X
        Plan{"", "", "", "tty", DisplayPlan::NoDisplay},
        Plan{"wayland", ":0", "wayland-0", "wayland", DisplayPlan::AsChosen}, // the user's choice holds
        Plan{"offscreen", "", "", "", DisplayPlan::AsChosen},                 // needs no display
        Plan{"xcb", "", "wayland-0", "wayland", DisplayPlan::NoDisplay},
        Plan{"xcb:nograb", ":0", "", "", DisplayPlan::AsChosen},
        Plan{"wayland", ":0", "", "", DisplayPlan::NoDisplay}));

TEST(DisplayChoice, GoesIntoOneWindowOnWaylandWithoutAnXServer) {
    struct Case {
        const char* chosen;
        const char* x11;
        const char* wayland;
        bool oneWindow;
    };
    // Only the first row turns the mode on: nothing chosen, no X server, and a Wayland socket.
    // Each of the others changes at least one of these.
    const Case cases[] = {
        {"", "", "wayland-0", true},         // windows could not be placed
        {"", ":0", "wayland-0", false},      // XWayland places them
        {"", ":0", "", false},               // plain X11
        {"wayland", "", "wayland-0", false}, // chosen by hand: separate windows, as asked
        {"offscreen", "", "", false},
    };
    for (const Case& c : cases) {
        // The session type is wayland in all rows, even the plain X11 one, so it cannot be what
        // makes the results differ.
        const qthost::DisplaySetting setting{QString::fromLatin1(c.chosen), QString::fromLatin1(c.x11),
                                             QString::fromLatin1(c.wayland), QStringLiteral("wayland")};
        EXPECT_EQ(qthost::OneWindowByDefault(setting), c.oneWindow)
            << c.chosen << " " << c.x11 << " " << c.wayland;
    }
}

TEST(DisplayChoice, TheNoDisplayMessageIsOneLineInTheGamesLanguage) {
    for (const auto& [language, start] : {std::pair{"en", "sector-one: no display found"},
                                          std::pair{"ru", "sector-one: дисплей не найден"}}) {
        // The catalogue is handed over directly and not installed, so the message must take its
        // words from the argument.
        const QString message =
            qthost::NoDisplayMessage(QStringLiteral("sector-one"), l10n::Catalog(language));
        // The Russian beginning lies outside Latin-1, so it has to be read as UTF-8.
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(start))) << message.toStdString();
        // Together with the next check this means one line: the only line break is the one at the
        // end.
        EXPECT_EQ(message.count(QLatin1Char('\n')), 1);
        EXPECT_TRUE(message.endsWith(QLatin1Char('\n')));
    }
}

} // namespace
