// Qt's mouse and key events as the platform layer takes them, and its
// cursors as Qt shows them.
#pragma once

#include "shell/vcl/Types.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <optional>

namespace qthost {

Qt::CursorShape ToQtCursor(vcl::TCursor cursor);
vcl::TShiftState ShiftOf(const QMouseEvent* e, bool doublePress);
// The game's button for Qt's; none for the others.
std::optional<vcl::TMouseButton> ToButton(Qt::MouseButton b);

// A key that works the game's buttons, with Shift as Backtab implies it;
// none for any other key.
struct KeyPress {
    vcl::TKey key;
    vcl::TShiftState shift;
};
std::optional<KeyPress> ToKeyPress(const QKeyEvent* e);

} // namespace qthost
