#include "shell/qt/CommandLine.h"

#include "shell/l10n/Catalog.h"
#include "shell/l10n/Language.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <array>

namespace qthost {
namespace {

// Qt's own options, taken here so they are not refused as unknown, and
// handed on untouched to the application object, which reads them itself.
struct QtOption {
    const char* name;
    const char* valueName; // nullptr for a flag
};
constexpr std::array kQtOptions{
    QtOption{"platform", "name[:options]"},
    QtOption{"platformpluginpath", "path"},
    QtOption{"platformtheme", "theme"},
    QtOption{"plugin", "plugin"},
    QtOption{"qwindowgeometry", "geometry"},
    QtOption{"qwindowicon", "icon"},
    QtOption{"qwindowtitle", "title"},
    QtOption{"reverse", nullptr},
    QtOption{"session", "session"},
    QtOption{"display", "display"},
    QtOption{"geometry", "geometry"},
    QtOption{"name", "name"},
    QtOption{"style", "style"},
    QtOption{"stylesheet", "file"},
    QtOption{"widgetcount", nullptr},
    QtOption{"qmljsdebugger", "port"},
    QtOption{"dialogs", "mode"},
    QtOption{"fontengine", "engine"},
    QtOption{"nograb", nullptr},
    QtOption{"dograb", nullptr},
    QtOption{"sync", nullptr},
};

// Listed by --help-all only.
QCommandLineOption QtOptionFor(const QtOption& qt, bool listed) {
    QCommandLineOption option(QString::fromLatin1(qt.name));
    if (qt.valueName) option.setValueName(QString::fromLatin1(qt.valueName));
    option.setDescription(QStringLiteral("Qt's own option, passed on to Qt."));
    if (!listed) option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// "ru (Russian, the original), en (English)" …
QString KnownLanguages() {
    auto named = [](const QString& code, const QString& name) {
        return QStringLiteral("%1 (%2)").arg(code, name);
    };
    QStringList known{
        named(QString::fromUtf8(l10n::kSourceLanguage), QStringLiteral("Russian, the original"))};
    for (const std::string& language : l10n::Translations()) {
        const QString code = QString::fromStdString(language);
        known << named(code, QLocale::languageToString(QLocale(code).language()));
    }
    return known.join(QStringLiteral(", "));
}

// The game's own options. A new one: one addOption line here.
void DeclareOptions(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(
        QStringLiteral("lang"),
        QStringLiteral(
            "Play in <language>: %1. Without it the system's language decides (LANGUAGE, "
            "LC_ALL, LC_MESSAGES, LANG): Russian when it has no translation, and for the C locale.")
            .arg(KnownLanguages()),
        QStringLiteral("language")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("continue"),
        QStringLiteral("Resume the game where it was last left (it is saved whenever you leave a room). "
                       "After an ending, or with nothing saved yet, a new game starts.")));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Start with the saved game in FILE."),
                                 QStringLiteral("[FILE]"));
}

// The bytes of an argument as they came: decoding a name that is not UTF-8
// loses them, so the argument that decodes to it is taken, the last such.
std::string AsGiven(const QString& decoded, const std::vector<std::string>& bytes) {
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it)
        if (QString::fromLocal8Bit(*it) == decoded) return *it;
    return QFile::encodeName(decoded).toStdString();
}

// Reads the game's options into `options`, taking the positional arguments
// it uses off the front of `positional` (what is left over is refused).
// Returns an error message, or an empty string when all is well.
QString ReadOptions(const QCommandLineParser& parser, QStringList& positional,
                    const std::vector<std::string>& bytes, Options& options) {
    options.platform = parser.value(QStringLiteral("platform"));
    options.display = parser.value(QStringLiteral("display"));
    if (parser.isSet(QStringLiteral("lang"))) {
        const std::string language = parser.value(QStringLiteral("lang")).toStdString();
        if (!l10n::IsKnownLanguage(language))
            return QStringLiteral("unknown language '%1' (known: %2)")
                .arg(QString::fromStdString(language), KnownLanguages());
        options.language = language;
    }
    options.resume = parser.isSet(QStringLiteral("continue"));
    if (!positional.isEmpty()) options.savedGame = AsGiven(positional.takeFirst(), bytes);
    if (options.resume && !options.savedGame.empty())
        return QStringLiteral("--continue and a saved game FILE exclude each other");
    return {};
}

// Every option the game takes, Qt's listed in the help or not.
void DeclareAll(QCommandLineParser& parser, bool listQtOptions) {
    // Qt's options are single words after one dash (-platform xcb).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("A point-and-click adventure in 22 rooms.\n"
                       "Qt's own options (-platform NAME, -display DISPLAY, -style STYLE, -reverse, ...) "
                       "are passed on to Qt; --help-all lists them."));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QtOption& qt : kQtOptions)
        parser.addOption(QtOptionFor(qt, listQtOptions));
    DeclareOptions(parser);
}

// The parser names the program after the running application, if any: at
// this point there is none yet.
QString HelpText(const QCommandLineParser& parser, const QString& program) {
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    if (text.startsWith(usage))
        text.replace(usage.size(), text.indexOf(QLatin1Char(' '), usage.size()) - usage.size(), program);
    return text;
}

QString ProgramName(const QStringList& arguments) {
    return arguments.isEmpty() ? QStringLiteral("sector-one") : QFileInfo(arguments.first()).fileName();
}

CommandLine Finished(const QString& program, int status, const QString& output, const QString& error = {}) {
    CommandLine result;
    result.program = program;
    result.exitStatus = status;
    result.output = output;
    result.error = error;
    return result;
}

CommandLine Refused(const QString& program, const QString& message) {
    return Finished(program, kExitUsage, {},
                    QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, message));
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments, const std::vector<std::string>& bytes) {
    const QString program = ProgramName(arguments);
    QCommandLineParser parser;
    DeclareAll(parser, false);
    if (!parser.parse(arguments)) return Refused(program, parser.errorText());

    if (parser.isSet(QStringLiteral("help-all"))) {
        QCommandLineParser everything;
        DeclareAll(everything, true);
        return Finished(program, 0, HelpText(everything, program));
    }
    if (parser.isSet(QStringLiteral("help"))) return Finished(program, 0, HelpText(parser, program));
    if (parser.isSet(QStringLiteral("version")))
        return Finished(program, 0,
                        QStringLiteral("%1 %2\n").arg(program, QCoreApplication::applicationVersion()));

    CommandLine result;
    result.program = program;
    QStringList positional = parser.positionalArguments();
    if (const QString error = ReadOptions(parser, positional, bytes, result.options); !error.isEmpty())
        return Refused(program, error);
    if (!positional.isEmpty())
        return Refused(program, QStringLiteral("unexpected argument '%1'").arg(positional.first()));
    return result;
}

} // namespace qthost
