#include "shell/qt/CommandLine.h"

#include "shell/l10n/Catalog.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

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

// The texts QCommandLineParser prints, as its catalogue names them.
constexpr char kParserContext[] = "QCommandLineParser";
constexpr std::array kParserErrors{
    "Unknown option '%1'.",
    "Unknown options: %1.",
    "Missing value after '%1'.",
    "Unexpected value after '%1'.",
};

const QString kLang = QStringLiteral("lang");
const QString kHelp = QStringLiteral("help");
const QString kHelpAll = QStringLiteral("help-all");
const QString kVersion = QStringLiteral("version");

// Reads the command line in one language.
class Reader {
  public:
    Reader(const QString& program, const l10n::Catalog& words, const std::vector<std::string>& bytes)
        : program_(program), words_(words), bytes_(bytes) {}

    // Every option the game takes, Qt's listed in the help or not.
    void Declare(QCommandLineParser& parser, bool listQtOptions) const;
    // Reads the game's options into `options`, taking the positional
    // arguments it uses off the front of `positional` (what is left over
    // is refused). Returns an error message, or an empty string.
    QString Read(const QCommandLineParser& parser, QStringList& positional, Options& options) const;
    QString HelpText(const QCommandLineParser& parser) const;
    // One of the parser's own complaints, in this language.
    QString ParserError(const QString& error) const;
    CommandLine Finished(int status, const QString& output, const QString& error = {}) const;
    CommandLine Refused(const QString& message) const;

  private:
    QString Tr(const char* source) const { return words_.Translate(source); }
    QString KnownLanguages() const;

    // The bytes of an argument as they came: decoding a name that is not
    // UTF-8 loses them, so the argument that decodes to it is taken, the
    // last such.
    std::string AsGiven(const QString& decoded) const;

    QString program_;
    const l10n::Catalog& words_;
    const std::vector<std::string>& bytes_;
};

std::string Reader::AsGiven(const QString& decoded) const {
    for (auto it = bytes_.rbegin(); it != bytes_.rend(); ++it)
        if (QString::fromLocal8Bit(*it) == decoded) return *it;
    return QFile::encodeName(decoded).toStdString();
}

// "ru (русский, the original), en (English)": each language in its own words.
QString Reader::KnownLanguages() const {
    auto named = [](const std::string& code) {
        const QLocale locale(QLocale(QString::fromStdString(code)).language(), QLocale::World);
        return QStringLiteral("%1 (%2)").arg(QString::fromStdString(code), locale.nativeLanguageName());
    };
    QStringList known{QStringLiteral("%1 (%2, %3)")
                          .arg(QString::fromUtf8(l10n::kSourceLanguage),
                               QLocale(QString::fromUtf8(l10n::kSourceLanguage)).nativeLanguageName(),
                               Tr(QT_TRANSLATE_NOOP("Game", "оригинал")))};
    for (const std::string& language : l10n::Translations())
        known << named(language);
    return known.join(QStringLiteral(", "));
}

void Reader::Declare(QCommandLineParser& parser, bool listQtOptions) const {
    // Qt's options are single words after one dash (-platform xcb).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Tr(
        QT_TRANSLATE_NOOP("Game", "Приключенческая игра в 22 комнатах, в которую играют мышью.\n"
                                  "Собственные параметры Qt (-platform ИМЯ, -display ДИСПЛЕЙ, -style СТИЛЬ,\n"
                                  "-reverse…) передаются Qt; их перечисляет --help-all.")));
    QCommandLineOption questionMark(QStringLiteral("?"));
    questionMark.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(questionMark);
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), kHelp},
                           Tr(QT_TRANSLATE_NOOP("Game", "Вывести справку по параметрам и выйти."))));
    parser.addOption(QCommandLineOption(
        kHelpAll,
        Tr(QT_TRANSLATE_NOOP("Game", "Вывести справку вместе с собственными параметрами Qt и выйти."))));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), kVersion},
                                        Tr(QT_TRANSLATE_NOOP("Game", "Вывести версию и выйти."))));
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.valueName) option.setValueName(QString::fromLatin1(qt.valueName));
        option.setDescription(Tr(QT_TRANSLATE_NOOP("Game", "Собственный параметр Qt, передаётся Qt.")));
        if (!listQtOptions) option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // The game's own options. A new one: one addOption line here.
    //: %1 lists the languages
    parser.addOption(QCommandLineOption(
        kLang,
        Tr(QT_TRANSLATE_NOOP("Game",
                             "Играть на языке <язык>: %1. Без этого параметра язык выбирает система "
                             "(LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Вместо языка, которого в игре нет, "
                             "выбирается английский, а вместо белорусского и казахского — русский, как и "
                             "в локали C."))
            .arg(KnownLanguages()),
        Tr(QT_TRANSLATE_NOOP("Game", "язык"))));
    parser.addOption(QCommandLineOption(
        QStringLiteral("continue"),
        Tr(QT_TRANSLATE_NOOP("Game",
                             "Продолжить игру с того места, где её оставили (игра сохраняется всякий раз, "
                             "когда вы покидаете комнату). После концовки или если ничего ещё не "
                             "сохранено, начинается новая игра."))));
    parser.addOption(QCommandLineOption(
        QStringLiteral("one-window"),
        Tr(QT_TRANSLATE_NOOP("Game", "Показать всю игру в одном окне: комнаты, HUD и THINGS внутри него "
                                     "(F11 — во весь экран). Так игра открывается в сеансе Wayland без "
                                     "X-сервера."))));
    const QString file = Tr(QT_TRANSLATE_NOOP("Game", "ФАЙЛ"));
    parser.addPositionalArgument(file, Tr(QT_TRANSLATE_NOOP("Game", "Начать с сохранённой игры из ФАЙЛА.")),
                                 QStringLiteral("[%1]").arg(file));
}

QString Reader::Read(const QCommandLineParser& parser, QStringList& positional, Options& options) const {
    options.platform = parser.value(QStringLiteral("platform"));
    options.display = parser.value(QStringLiteral("display"));
    if (parser.isSet(kLang)) {
        const QString language = parser.value(kLang);
        if (!l10n::IsKnownLanguage(language.toStdString()))
            //: %1 is the language asked for, %2 lists the known ones
            return Tr(QT_TRANSLATE_NOOP("Game", "Неизвестный язык «%1» (известны: %2)."))
                .arg(language, KnownLanguages());
    }
    options.resume = parser.isSet(QStringLiteral("continue"));
    options.oneWindow = parser.isSet(QStringLiteral("one-window"));
    if (!positional.isEmpty()) options.savedGame = AsGiven(positional.takeFirst());
    if (options.resume && !options.savedGame.empty())
        return Tr(QT_TRANSLATE_NOOP("Game", "--continue и ФАЙЛ сохранённой игры нельзя указать вместе."));
    return {};
}

// The parser's help with its own headings in this language (from Qt's
// catalogue) and the program named as it was started: no application
// exists yet for either.
QString Reader::HelpText(const QCommandLineParser& parser) const {
    QStringList lines = parser.helpText().split(QLatin1Char('\n'));
    const QString usage = QStringLiteral("Usage: ");
    const QString options = QStringLiteral(" [options]");
    for (QString& line : lines) {
        if (line.startsWith(usage)) {
            QString rest = line.mid(line.indexOf(QLatin1Char(' '), usage.size())); // after the program
            if (rest.startsWith(options))
                rest.replace(1, options.size() - 1, words_.TranslateQt(kParserContext, "[options]"));
            line = words_.TranslateQt(kParserContext, "Usage: %1").arg(program_ + rest);
        } else if (line == QStringLiteral("Options:") || line == QStringLiteral("Arguments:")) {
            line = words_.TranslateQt(kParserContext, line.toLatin1().constData());
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString Reader::ParserError(const QString& error) const {
    for (const char* source : kParserErrors) {
        QStringList parts = QString::fromLatin1(source).split(QStringLiteral("%1"));
        for (QString& part : parts)
            part = QRegularExpression::escape(part);
        const QString pattern = parts.join(QStringLiteral("(.*)"));
        const QRegularExpressionMatch match =
            QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(error);
        if (match.hasMatch()) return words_.TranslateQt(kParserContext, source).arg(match.captured(1));
    }
    return error;
}

CommandLine Reader::Finished(int status, const QString& output, const QString& error) const {
    CommandLine result;
    result.program = program_;
    result.language = words_.Language();
    result.exitStatus = status;
    result.output = output;
    result.error = error;
    return result;
}

CommandLine Reader::Refused(const QString& message) const {
    //: %1 is the program's name
    const QString hint = Tr(QT_TRANSLATE_NOOP("Game", "Подробнее: «%1 --help»."));
    return Finished(kExitUsage, {},
                    QStringLiteral("%1: %2\n%3\n").arg(program_, message, hint.arg(program_)));
}

QString ProgramName(const QStringList& arguments) {
    return arguments.isEmpty() ? QStringLiteral("sector-one") : QFileInfo(arguments.first()).fileName();
}

// The language --lang asks for, read ahead of the rest so that the help and
// the complaints about the rest are in it; nothing when it is not one the
// game knows (the reading proper refuses it).
std::optional<std::string> AskedLanguage(const QStringList& arguments) {
    std::optional<std::string> asked;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--")) break;
        QString value;
        for (const QString& spelling : {QStringLiteral("--lang"), QStringLiteral("-lang")}) {
            if (argument == spelling && i + 1 < arguments.size())
                value = arguments[++i];
            else if (argument.startsWith(spelling + QLatin1Char('=')))
                value = argument.mid(spelling.size() + 1);
            else
                continue;
            break;
        }
        if (!value.isEmpty() && l10n::IsKnownLanguage(value.toStdString())) asked = value.toStdString();
    }
    return asked;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments, const l10n::Environment& environment,
                             const std::vector<std::string>& bytes) {
    const l10n::Catalog words(l10n::ChooseLanguage(AskedLanguage(arguments), environment));
    const Reader reader(ProgramName(arguments), words, bytes);
    QCommandLineParser parser;
    reader.Declare(parser, false);
    if (!parser.parse(arguments)) return reader.Refused(reader.ParserError(parser.errorText()));

    if (parser.isSet(kHelpAll)) {
        QCommandLineParser everything;
        reader.Declare(everything, true);
        return reader.Finished(0, reader.HelpText(everything));
    }
    if (parser.isSet(kHelp) || parser.isSet(QStringLiteral("?")))
        return reader.Finished(0, reader.HelpText(parser));
    if (parser.isSet(kVersion))
        return reader.Finished(
            0, QStringLiteral("%1 %2\n").arg(ProgramName(arguments), QCoreApplication::applicationVersion()));

    CommandLine result = reader.Finished(0, {});
    result.exitStatus.reset();
    QStringList positional = parser.positionalArguments();
    if (const QString error = reader.Read(parser, positional, result.options); !error.isEmpty())
        return reader.Refused(error);
    if (!positional.isEmpty())
        //: %1 is the argument
        return reader.Refused(
            words.Translate(QT_TRANSLATE_NOOP("Game", "Лишний аргумент «%1».")).arg(positional.first()));
    return result;
}

CommandLine ParseCommandLine(const QStringList& arguments) {
    return ParseCommandLine(arguments, l10n::ProcessEnvironment);
}

} // namespace qthost
