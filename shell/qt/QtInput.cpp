/*
 * Translates Qt's mouse and key events into the platform layer's shift states, buttons and keys,
 * and that layer's cursors into Qt's, through free functions that keep no state between calls.
 */
#include "QtInput.h"

namespace qthost {

Qt::CursorShape ToQtCursor(vcl::TCursor cursor) {
    switch (cursor) {
    case vcl::TCursor::crHandPoint:
        return Qt::PointingHandCursor;
    case vcl::TCursor::crUpArrow:
        return Qt::UpArrowCursor;
    default:
        return Qt::ArrowCursor;
    }
}

vcl::TShiftState ShiftOf(const QMouseEvent* e, bool doublePress) {
    vcl::TShiftState s;
    s.Shift = e->modifiers() & Qt::ShiftModifier;
    s.Ctrl = e->modifiers() & Qt::ControlModifier;
    s.Alt = e->modifiers() & Qt::AltModifier;
    // On a release, buttons() no longer holds the button let go, so a plain left release gives
    // Left as false here.
    s.Left = e->buttons() & Qt::LeftButton;
    s.Right = e->buttons() & Qt::RightButton;
    s.Middle = e->buttons() & Qt::MiddleButton;
    s.Double = doublePress;
    return s;
}

std::optional<vcl::TMouseButton> ToButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return vcl::TMouseButton::mbLeft;
    case Qt::RightButton:
        return vcl::TMouseButton::mbRight;
    case Qt::MiddleButton:
        return vcl::TMouseButton::mbMiddle;
    default:
        return std::nullopt;
    }
}

std::optional<KeyPress> ToKeyPress(const QKeyEvent* e) {
    KeyPress press{vcl::TKey::Other, {}};
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        press.key = vcl::TKey::Tab;
        break;
    case Qt::Key_Space:
        press.key = vcl::TKey::Space;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press.key = vcl::TKey::Return;
        break;
    default:
        return std::nullopt;
    }
    // Qt reports Shift+Tab as Key_Backtab, so that key sets Shift even where the modifiers lack
    // it. Ctrl and Alt are not filled in and keep their defaults.
    press.shift.Shift = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
    return press;
}

} // namespace qthost
