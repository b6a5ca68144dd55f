// The command line and the choice of display, read before Qt starts.
#include "shell/qt/CommandLine.h"
#include "shell/qt/DisplayChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using qthost::DisplayPlan;
using qthost::ParseCommandLine;

qthost::CommandLine Parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("/usr/games/sector-one"));
    return ParseCommandLine(arguments);
}

TEST(CommandLine, NothingGivenRunsTheGame) {
    const auto command = Parse({});
    EXPECT_FALSE(command.exitStatus);
    EXPECT_EQ(command.program, QStringLiteral("sector-one"));
    EXPECT_TRUE(command.output.isEmpty());
    EXPECT_TRUE(command.error.isEmpty());
}

TEST(CommandLine, HelpNamesTheProgramAndExitsWell) {
    for (const char* option : {"--help", "-h"}) {
        const auto command = Parse({QString::fromLatin1(option)});
        ASSERT_EQ(command.exitStatus, 0) << option;
        EXPECT_TRUE(command.output.startsWith(QStringLiteral("Usage: sector-one"))) << option;
        EXPECT_TRUE(command.output.contains(QStringLiteral("--version"))) << option;
        EXPECT_FALSE(command.output.contains(QStringLiteral("--platformtheme")))
            << "Qt's options only in --help-all";
    }
    EXPECT_TRUE(Parse({QStringLiteral("--help-all")}).output.contains(QStringLiteral("--platformtheme")));
}

TEST(CommandLine, VersionIsTheProgramAndItsVersion) {
    const auto command = Parse({QStringLiteral("--version")});
    ASSERT_EQ(command.exitStatus, 0);
    EXPECT_EQ(command.output, QStringLiteral("sector-one %1\n").arg(QCoreApplication::applicationVersion()));
}

TEST(CommandLine, QtsOwnOptionsPassThrough) {
    const auto command =
        Parse({QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-reverse"),
               QStringLiteral("-style=fusion"), QStringLiteral("--display"), QStringLiteral(":3"),
               QStringLiteral("-qwindowgeometry"), QStringLiteral("100x100+0+0")});
    EXPECT_FALSE(command.exitStatus) << command.error.toStdString();
    EXPECT_EQ(command.options.platform, QStringLiteral("xcb"));
    EXPECT_EQ(command.options.display, QStringLiteral(":3"));
}

struct Refusal {
    QStringList arguments;
    std::string says;
};

class CommandLineRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(CommandLineRefusal, SaysWhatIsWrongAndExitsWithTwo) {
    const auto command = Parse(GetParam().arguments);
    ASSERT_EQ(command.exitStatus, qthost::kExitUsage);
    EXPECT_TRUE(command.output.isEmpty());
    EXPECT_TRUE(command.error.startsWith(QStringLiteral("sector-one: "))) << command.error.toStdString();
    EXPECT_TRUE(command.error.contains(QString::fromStdString(GetParam().says)))
        << command.error.toStdString();
    EXPECT_TRUE(command.error.contains(QStringLiteral("--help")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefusal,
    ::testing::Values(Refusal{{QStringLiteral("--fullscreen")}, "Unknown option 'fullscreen'"},
                      Refusal{{QStringLiteral("-q")}, "Unknown option 'q'"},
                      Refusal{{QStringLiteral("-platform")}, "Missing value after '-platform'"},
                      Refusal{{QStringLiteral("a.json"), QStringLiteral("b.json")},
                              "unexpected argument 'b.json'"},
                      Refusal{{QStringLiteral("--version=2")}, "Unexpected value after '--version'"}));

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
    const qthost::DisplaySetting setting{QString::fromLatin1(p.chosen), QString::fromLatin1(p.x11),
                                         QString::fromLatin1(p.wayland), QString::fromLatin1(p.session)};
    EXPECT_EQ(qthost::PlanDisplay(setting), p.expected);
}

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
    const Case cases[] = {
        {"", "", "wayland-0", true},         // windows could not be placed
        {"", ":0", "wayland-0", false},      // XWayland places them
        {"", ":0", "", false},               // plain X11
        {"wayland", "", "wayland-0", false}, // chosen by hand: separate windows, as asked
        {"offscreen", "", "", false},
    };
    for (const Case& c : cases) {
        const qthost::DisplaySetting setting{QString::fromLatin1(c.chosen), QString::fromLatin1(c.x11),
                                             QString::fromLatin1(c.wayland), QStringLiteral("wayland")};
        EXPECT_EQ(qthost::OneWindowByDefault(setting), c.oneWindow)
            << c.chosen << " " << c.x11 << " " << c.wayland;
    }
}

TEST(DisplayChoice, TheNoDisplayMessageIsOneLine) {
    const QString message = qthost::NoDisplayMessage(QStringLiteral("sector-one"));
    EXPECT_TRUE(message.startsWith(QStringLiteral("sector-one: no display found")));
    EXPECT_EQ(message.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(message.endsWith(QLatin1Char('\n')));
}

} // namespace
