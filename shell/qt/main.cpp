// Sector One: a point-and-click adventure in 22 rooms.
#include "app/Session.h"
#include "shell/l10n/Catalog.h"
#include "shell/qt/CommandLine.h"
#include "shell/qt/DisplayChoice.h"
#include "shell/qt/EndOnSignal.h"
#include "shell/qt/QtHost.h"
#include "shell/qt/QtSaves.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral("Sector One"));
    QApplication::setApplicationVersion(QStringLiteral(SECTOR_VERSION));
    // Lets the desktop match the windows to the menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(SECTOR_APP_ID));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const qthost::CommandLine command = qthost::ParseCommandLine(arguments);
    if (command.exitStatus) {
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
    qthost::QtHost host;
    app::Session session(host);
    qthost::SavedGames saves(host, session);
    qthost::EndOnSignal endOnSignal(host, session);
    session.Begin({options.resume, qthost::FilePath(options.savedGame)});
    return session.Run();
}
