// What the game asks of an X11 window manager beyond what Qt offers. Each
// call does nothing on other platforms or where the manager cannot answer.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QWindow>

#include <functional>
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

// Keeps the window above its owner, but not above other programs: the
// window manager stacks it with the owner (transient for it). With no owner,
// above every window of the game (the whole window group), which not every
// manager honours. Call after each showing: Qt rewrites the property then.
void KeepAbove(QWidget& window, QWidget* owner);

// Whether the window manager would minimise the window, as far as it says.
bool ManagerMinimises(QWidget& window);

// Whether the window manager has minimised the window by now, whatever Qt
// has yet heard of it.
bool ManagerIconified(QWidget& window);

// Whether the window manager keeps a transient above only the window it is
// transient for, not above the whole group.
bool ManagerStacksTransientsOnlyWithOwner();

// Whether the window manager takes a window's place only from its
// creation: it tells no frame (XWayland's under weston), nor heeds a move.
bool ManagerPlacesOnlyNewWindows();

// Lets the window manager minimise the window (from its menu, a key, a
// pager) though its frame shows no minimise box. Call before it is shown.
void AllowMinimise(QWidget& window);

// Keeps the window off taskbars and pagers: the game is one entry there.
// Call before the window is shown.
void SkipTaskbarAndPager(QWidget& window);

// Tells the window manager the window is a dialog, whatever Qt named it.
// Call before the window is first shown.
void NameADialog(QWidget& window);

// Calls `told` with a window's id each time the window manager tells that
// window's frame, for as long as the returned filter lives.
std::unique_ptr<QAbstractNativeEventFilter> WatchFrames(std::function<void(WId)> told);

// Keeps every dialog the program opens (message boxes, the input box, file
// dialogs) above the window it belongs to, which ownerOf names, for as long
// as the returned object lives.
std::unique_ptr<QObject> KeepDialogsAboveTheGame(std::function<QWidget*()> ownerOf);

} // namespace qthost
