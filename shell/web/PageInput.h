// The page's viewport, pointer and keys as the desk takes them: CSS pixels
// to desk pixels at the scale the desk is shown at, a second press soon
// after the first as a double click, a tap as a click. Plain C++, so it is
// tested in the native suite.
#pragma once

#include "shell/vcl/Desk.h"

namespace webhost {

enum class TPointerKind { Mouse, Touch, Pen };

// A pointer event as the page reports it: buttons as the DOM numbers
// them (0 left, 1 middle, 2 right), the point in the canvas's CSS pixels,
// the time in milliseconds.
struct TPointerEvent {
    TPointerKind Kind = TPointerKind::Mouse;
    int Button = 0;
    double X = 0, Y = 0;
    double Time = 0;
    bool Shift = false, Ctrl = false, Alt = false;
};

// The keys the page passes on.
enum class TPageKey { Tab, Space, Return, QuickSave, QuickLoad, SaveFile, OpenFile };

class PageInput {
  public:
    // As the desktop does it: within this time and distance, a second press
    // of the left button is a double click.
    static constexpr double kDoubleClickMs = 500;
    static constexpr double kDoubleClickSlop = 4; // CSS pixels

    explicit PageInput(vcl::TDesk& desk) : desk_(desk) {}

    // The viewport in CSS pixels and the device pixels per CSS pixel. The
    // desk fills it, scaled as FitDesk says.
    void Resize(int cssWidth, int cssHeight, double pixelRatio);
    const vcl::TDeskFit& Fit() const { return fit_; }
    // The canvas in device pixels, and device pixels per desk pixel.
    vcl::TSize CanvasSize() const { return canvas_; }
    double Zoom() const { return fit_.Scale * pixelRatio_; }
    // The desk pixel under a point of the canvas, in CSS pixels.
    vcl::TPoint DeskPoint(double x, double y) const;
    // The canvas's CSS point at the middle of a desk pixel.
    void CssPoint(vcl::TPoint desk, double& x, double& y) const;

    void Down(const TPointerEvent& e);
    void Up(const TPointerEvent& e);
    void Move(const TPointerEvent& e);
    // The cursor where the pointer last was.
    vcl::TCursor Cursor() const;
    // A modal box took the mouse: no button is held any more.
    void CancelPress();

  private:
    vcl::TShiftState Shift(const TPointerEvent& e, bool doublePress) const;

    vcl::TDesk& desk_;
    vcl::TDeskFit fit_;
    double pixelRatio_ = 1;
    vcl::TSize canvas_;
    vcl::TPoint last_;
    int held_ = 0; // DOM buttons held, as bits
    // The last left press, for double clicks; a double click's own second
    // press starts none.
    bool pressed_ = false;
    double pressTime_ = 0, pressX_ = 0, pressY_ = 0;
};

} // namespace webhost
