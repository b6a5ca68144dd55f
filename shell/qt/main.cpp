// Sector One: a point-and-click adventure in 22 rooms.
#include "app/Session.h"
#include "shell/l10n/Catalog.h"
#include "shell/qt/CommandLine.h"
#include "shell/qt/DisplayChoice.h"
#include "shell/qt/EndOnSignal.h"
#include "shell/qt/QtDesk.h"
#include "shell/qt/QtHost.h"
#include "shell/qt/QtSaves.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // First of all: a signal from here on ends the game as it should, once
    // there is a game to end.
    qthost::SignalCatcher signalCatcher;

    QApplication::setApplicationName(QStringLiteral("Sector One"));
    QApplication::setApplicationVersion(QStringLiteral(SECTOR_VERSION));
    // Lets the desktop match the windows to the menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(SECTOR_APP_ID));

    const std::vector<std::string> bytes(argv, argv + argc);
    QStringList arguments;
    for (const std::string& argument : bytes)
        arguments << QString::fromLocal8Bit(argument);
    const qthost::CommandLine command = qthost::ParseCommandLine(arguments, l10n::ProcessEnvironment, bytes);
    if (command.exitStatus) {
        signalCatcher.Release();
        std::fputs(qPrintable(command.output), stdout);
        std::fputs(qPrintable(command.error), stderr);
        return *command.exitStatus;
    }
    const qthost::Options& options = command.options;
    l10n::Catalog translation(command.language);
    if (!qthost::PrepareDisplay(command.program, options.platform, options.display, translation))
        return qthost::kExitNoDisplay;

    const auto app = qthost::OpenApplication(argc, argv, command.program, translation);
    translation.Install();
    const bool oneWindow =
        options.oneWindow ||
        qthost::OneWindowByDefault(qthost::CurrentDisplaySetting(options.platform, options.display));
    const std::unique_ptr<qthost::QtHost> shown =
        oneWindow ? std::make_unique<qthost::QtDeskHost>() : std::make_unique<qthost::QtHost>();
    qthost::QtHost& host = *shown;
    app::Session session(host);
    qthost::SavedGames saves(host, session);
    qthost::EndOnSignal endOnSignal(signalCatcher, host, session);
    session.Begin({options.resume, options.savedGame});
    return session.Run();
}
