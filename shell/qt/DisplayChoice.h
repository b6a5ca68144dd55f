// Which display the game opens, decided before Qt starts: Qt would abort on
// a missing display, and on Wayland it cannot place the game's windows.
#pragma once

#include <QApplication>
#include <QString>

namespace l10n {
class Catalog;
}

#include <memory>

namespace qthost {

// What the environment and the command line say about displays.
struct DisplaySetting {
    QString chosenPlatform; // QT_QPA_PLATFORM or -platform: the user's choice
    QString x11Display;     // DISPLAY or -display
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString sessionType;    // XDG_SESSION_TYPE
};

enum class DisplayPlan {
    AsChosen,  // leave the platform to the user's choice or to Qt
    UseX11,    // a Wayland session with an X server beside it: run on that
    NoDisplay, // nothing to open a window on
};

DisplayPlan PlanDisplay(const DisplaySetting& setting);

// Whether the game goes into one window of its own: on Wayland itself,
// which lets no client place its windows, unless the user chose a platform.
bool OneWindowByDefault(const DisplaySetting& setting);

// The setting of this process, with -platform and -display from the command line.
DisplaySetting CurrentDisplaySetting(const QString& platformOption, const QString& displayOption);

// The one line printed when there is no display, in the game's language.
QString NoDisplayMessage(const QString& program, const l10n::Catalog& words);

// Carries out the plan before the application object exists; false when
// the game cannot run (the message has been printed).
bool PrepareDisplay(const QString& program, const QString& platformOption, const QString& displayOption,
                    const l10n::Catalog& words);

// The application object on the prepared display. Should Qt still fail to
// open it (a display that is named but not there), prints one line saying
// why and ends the process with kExitNoDisplay instead of Qt's abort.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv, const QString& program,
                                              const l10n::Catalog& words);

} // namespace qthost
