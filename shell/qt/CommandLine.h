// The command line: the game's own options and Qt's, read before any window
// or display exists, so --help and --version work anywhere. What it prints
// is in the game's language, which is known by then.
#pragma once

#include "shell/l10n/Language.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace qthost {

// What the player asked for. A new option adds its field here, and its
// declaration and reading in CommandLine.cpp (DeclareOptions, ReadOptions).
struct Options {
    // Qt's own -platform and -display, if given: they decide which display
    // the game opens, so the display check has to see them.
    QString platform;
    QString display;
    // FILE: a saved game to start with, the bytes as the system gave them
    // (a name need not be UTF-8).
    std::string savedGame;
    // --continue: resume the last autosave (a new game when there is none).
    bool resume = false;
    // --one-window: the whole game in one window of its own.
    bool oneWindow = false;
};

// The result of reading the command line: either options to run with, or a
// status to exit with at once after printing `output` (to standard output)
// and `error` (to standard error).
struct CommandLine {
    QString program; // the name the game was started by, for messages
    // The language the game speaks: that of --lang, else the system's.
    std::string language;
    Options options;
    std::optional<int> exitStatus;
    QString output;
    QString error;
};

// Exit statuses besides success.
inline constexpr int kExitNoDisplay = 1;
inline constexpr int kExitUsage = 2;

// `arguments` as main receives them, the program's name first, decoded;
// the environment whose locale settings choose the language when --lang
// does not; and the arguments' bytes as they came, when known, for the
// FILE. Needs no application object; the name and version come from
// QCoreApplication's static setters.
CommandLine ParseCommandLine(const QStringList& arguments, const l10n::Environment& environment,
                             const std::vector<std::string>& bytes = {});
CommandLine ParseCommandLine(const QStringList& arguments);

} // namespace qthost
