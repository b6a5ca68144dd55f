/*
 * Turns the viewport's size and pointer events in CSS pixels into calls on the desk. Resize sets
 * the scale by which later points are converted. Down, Up and Move share the last desk point and
 * the set of held buttons, from which Shift builds the state passed with each desk event.
 */
#include "PageInput.h"

#include <cmath>

namespace webhost {
namespace {

// False for other buttons; Down and Up then ignore the event altogether.
bool ToButton(int dom, vcl::TMouseButton& button) {
    switch (dom) {
    case 0:
        button = vcl::TMouseButton::mbLeft;
        return true;
    case 1:
        button = vcl::TMouseButton::mbMiddle;
        return true;
    case 2:
        button = vcl::TMouseButton::mbRight;
        return true;
    default:
        return false;
    }
}

} // namespace

void PageInput::Resize(int cssWidth, int cssHeight, double pixelRatio) {
    pixelRatio_ = pixelRatio > 0 ? pixelRatio : 1;
    // At least one pixel each way, so an empty viewport never reaches FitDesk as zero.
    fit_ = vcl::FitDesk({std::max(1, cssWidth), std::max(1, cssHeight)});
    canvas_ = {int(std::lround(std::max(1, cssWidth) * pixelRatio_)),
               int(std::lround(std::max(1, cssHeight) * pixelRatio_))};
    desk_.Resize(fit_.Desk);
}

vcl::TPoint PageInput::DeskPoint(double x, double y) const {
    // Floor, not a cast: at scale 1, -0.5 becomes -1 instead of landing on desk pixel 0.
    return {int(std::floor(x / fit_.Scale)), int(std::floor(y / fit_.Scale))};
}

void PageInput::CssPoint(vcl::TPoint desk, double& x, double& y) const {
    // At scale 2, desk pixel 2 gives 5.0, which DeskPoint turns back into 2.
    x = (desk.X + 0.5) * fit_.Scale;
    y = (desk.Y + 0.5) * fit_.Scale;
}

vcl::TShiftState PageInput::Shift(const TPointerEvent& e, bool doublePress) const {
    vcl::TShiftState s;
    s.Shift = e.Shift;
    s.Ctrl = e.Ctrl;
    s.Alt = e.Alt;
    // Each bit is 1 shifted by the DOM button: 1 left, 2 middle, 4 right.
    s.Left = held_ & 1;
    s.Middle = held_ & 2;
    s.Right = held_ & 4;
    s.Double = doublePress;
    return s;
}

void PageInput::Down(const TPointerEvent& e) {
    vcl::TMouseButton button;
    if (!ToButton(e.Button, button)) return;
    const vcl::TPoint p = DeskPoint(e.X, e.Y);
    // A finger or pen arrives where it presses: the game sees it get there.
    if (e.Kind != TPointerKind::Mouse || p != last_) desk_.MouseMove(Shift(e, false), p.X, p.Y);
    last_ = p;
    bool doublePress = false;
    if (button == vcl::TMouseButton::mbLeft) {
        doublePress = pressed_ && e.Time >= pressTime_ && e.Time - pressTime_ <= kDoubleClickMs &&
                      std::abs(e.X - pressX_) <= kDoubleClickSlop &&
                      std::abs(e.Y - pressY_) <= kDoubleClickSlop;
        // Three quick presses are therefore single, double, single.
        pressed_ = !doublePress;
        pressTime_ = e.Time, pressX_ = e.X, pressY_ = e.Y;
    }
    // Set before Shift is called, so the press reports its own button as held; the move above did
    // not.
    held_ |= 1 << e.Button;
    desk_.MouseDown(button, Shift(e, doublePress), p.X, p.Y);
}

void PageInput::Up(const TPointerEvent& e) {
    vcl::TMouseButton button;
    if (!ToButton(e.Button, button)) return;
    const vcl::TPoint p = DeskPoint(e.X, e.Y);
    // The move comes while the button still counts as held, so a drag reaches the point of release
    // first.
    if (p != last_) desk_.MouseMove(Shift(e, false), p.X, p.Y);
    last_ = p;
    held_ &= ~(1 << e.Button);
    desk_.MouseUp(button, Shift(e, false), p.X, p.Y);
}

void PageInput::Move(const TPointerEvent& e) {
    const vcl::TPoint p = DeskPoint(e.X, e.Y);
    // Movement within one desk pixel is not passed on.
    if (p == last_) return;
    last_ = p;
    desk_.MouseMove(Shift(e, false), p.X, p.Y);
}

void PageInput::CancelPress() {
    held_ = 0;
    desk_.CancelPress();
}

vcl::TCursor PageInput::Cursor() const {
    return desk_.CursorAt(last_.X, last_.Y);
}

} // namespace webhost
