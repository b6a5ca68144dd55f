// What the game asks of an X11 window manager beyond what Qt offers. Each
// call does nothing on other platforms or where the manager cannot answer.
#pragma once

#include <QMargins>
#include <QObject>

#include <memory>
#include <optional>

class QWidget;

namespace qthost {

// The frame the window manager will draw around this top-level window,
// asked for before it is first shown so the window can be placed by its
// outer size without a visible jump. Creates the native window.
std::optional<QMargins> AskFrameMargins(QWidget& window);

// The frame around a shown window, as far as the platform tells.
QMargins FrameMarginsOf(QWidget& window);

// Keeps the window above every other window of the game (the whole window
// group), but not above other programs.
void KeepAboveTheGame(QWidget& window);

// Tells the window manager the window is a dialog, whatever Qt named it.
// Call before the window is first shown.
void NameADialog(QWidget& window);

// Keeps every dialog the program opens (message boxes, the input box, file
// dialogs) above the game's windows as well, the HUD and THINGS included,
// for as long as the returned object lives.
std::unique_ptr<QObject> KeepDialogsAboveTheGame();

} // namespace qthost
