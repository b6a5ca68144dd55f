#include "shell/qt/DisplayChoice.h"

#include "shell/l10n/Catalog.h"
#include "shell/qt/CommandLine.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace qthost {
namespace {

bool Wants(const QString& platform, const char* name) {
    return platform == QLatin1String(name) || platform.startsWith(QLatin1String(name) + QLatin1Char(':'));
}

QString Environment(const char* name) {
    return qEnvironmentVariable(name);
}

// What Qt says while the application object is made, held back so a failed
// start prints one line. Qt's message handler is process-wide by design; it
// is ours only while OpenApplication runs.
struct HeldMessage {
    QtMsgType type;
    // The context's strings are Qt's own literals and outlive the message.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
// The line to print should the start fail, with %1 for the cause.
QString cannotOpenWindow;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // The first thing Qt said names the cause (e.g. "could not connect to display :9").
    const QString cause =
        heldMessages.empty() ? text.section(QLatin1Char('\n'), 0, 0) : heldMessages.front().text;
    std::fputs(qPrintable(cannotOpenWindow.arg(cause)), stderr);
    std::fflush(stderr);
    std::_Exit(kExitNoDisplay);
}

} // namespace

DisplayPlan PlanDisplay(const DisplaySetting& setting) {
    const bool hasX11 = !setting.x11Display.isEmpty();
    const bool hasWayland = !setting.waylandDisplay.isEmpty();
    if (!setting.chosenPlatform.isEmpty()) {
        // Trust the choice, but say so plainly when it cannot work.
        if (Wants(setting.chosenPlatform, "xcb") && !hasX11) return DisplayPlan::NoDisplay;
        if (Wants(setting.chosenPlatform, "wayland") && !hasWayland) return DisplayPlan::NoDisplay;
        return DisplayPlan::AsChosen;
    }
    // A Wayland client cannot place its windows, and the game is a set of
    // windows laid out beside each other: prefer the X server a Wayland
    // session offers (XWayland).
    const bool waylandSession = hasWayland || setting.sessionType == QLatin1String("wayland");
    if (hasX11) return waylandSession ? DisplayPlan::UseX11 : DisplayPlan::AsChosen;
    return hasWayland ? DisplayPlan::AsChosen : DisplayPlan::NoDisplay;
}

bool OneWindowByDefault(const DisplaySetting& setting) {
    return setting.chosenPlatform.isEmpty() && setting.x11Display.isEmpty() &&
           !setting.waylandDisplay.isEmpty();
}

DisplaySetting CurrentDisplaySetting(const QString& platformOption, const QString& displayOption) {
    DisplaySetting setting;
    setting.chosenPlatform = platformOption.isEmpty() ? Environment("QT_QPA_PLATFORM") : platformOption;
    setting.x11Display = displayOption.isEmpty() ? Environment("DISPLAY") : displayOption;
    setting.waylandDisplay = Environment("WAYLAND_DISPLAY");
    setting.sessionType = Environment("XDG_SESSION_TYPE");
    return setting;
}

QString NoDisplayMessage(const QString& program, const l10n::Catalog& words) {
    //: %1 is the program's name
    return words
        .Translate(QT_TRANSLATE_NOOP(
            "Game", "%1: дисплей не найден: запустите игру из графического сеанса или задайте "
                    "DISPLAY (X11) или WAYLAND_DISPLAY (Wayland)\n"))
        .arg(program);
}

bool PrepareDisplay(const QString& program, const QString& platformOption, const QString& displayOption,
                    const l10n::Catalog& words) {
    switch (PlanDisplay(CurrentDisplaySetting(platformOption, displayOption))) {
    case DisplayPlan::AsChosen:
        return true;
    case DisplayPlan::UseX11:
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    case DisplayPlan::NoDisplay:
        std::fputs(qPrintable(NoDisplayMessage(program, words)), stderr);
        return false;
    }
    return false;
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv, const QString& program,
                                              const l10n::Catalog& words) {
    //: %1 is the program's name, %2 what Qt said
    cannotOpenWindow =
        words
            .Translate(QT_TRANSLATE_NOOP("Game", "%1: не удаётся открыть окно (%2): запустите игру из "
                                                 "графического сеанса или проверьте DISPLAY, "
                                                 "WAYLAND_DISPLAY и QT_QPA_PLATFORM\n"))
            .arg(program, QStringLiteral("%1"));
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    // It started after all: say what Qt said, as it would have.
    for (const HeldMessage& held : std::exchange(heldMessages, {}))
        qt_message_output(held.type, QMessageLogContext(held.file, held.line, held.function, held.category),
                          held.text);
    return app;
}

} // namespace qthost
