// Stored descriptions of windows and their controls, written as table rows.
#pragma once

#include "Controls.h"
#include "Types.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TForm;

// A scene that names something the program lacks: a programming error.
class SceneError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// A handler as a scene names it: a member function of the window's class,
// bound to the window when the window is built. The compiler checks the
// name and the arguments; the window is checked to be of that class.
template <class Event> using THandler = std::function<Event(TForm& window)>;

namespace handler {
template <class F> F& Window(TForm& window) {
    F* self = dynamic_cast<F*>(&window);
    if (!self) throw SceneError("a handler of another kind of window");
    return *self;
}
} // namespace handler

template <class F> THandler<TNotifyEvent> Handler(void (F::*method)(TComponent&)) {
    return [method](TForm& window) -> TNotifyEvent {
        F& self = handler::Window<F>(window);
        return [&self, method](TComponent& s) { (self.*method)(s); };
    };
}
template <class F>
THandler<TMouseEvent> Handler(void (F::*method)(TComponent&, TMouseButton, TShiftState, int, int)) {
    return [method](TForm& window) -> TMouseEvent {
        F& self = handler::Window<F>(window);
        return [&self, method](TComponent& s, TMouseButton b, TShiftState sh, int x, int y) {
            (self.*method)(s, b, sh, x, y);
        };
    };
}
template <class F> THandler<TMouseMoveEvent> Handler(void (F::*method)(TComponent&, TShiftState, int, int)) {
    return [method](TForm& window) -> TMouseMoveEvent {
        F& self = handler::Window<F>(window);
        return [&self, method](TComponent& s, TShiftState sh, int x, int y) { (self.*method)(s, sh, x, y); };
    };
}

// How a picture control draws its picture.
enum class TDrawing {
    Natural,         // natural size from the top-left corner, clipped
    Stretch,         // scaled to the control
    Centre,          // natural size, centred
    AutoSize,        // natural size; the control's size follows the picture
    StretchCentre,   // both set: stretch wins
    StretchAutoSize, // scaled; the control's size follows a new picture
};

struct TControlSpec {
    TControlKind Kind = TControlKind::Image;
    std::string Name;
    int Left = 0, Top = 0, Width = 0, Height = 0;

    std::string Picture; // picture identifier, empty for none
    TDrawing Drawing = TDrawing::Natural;
    std::string Caption;
    TBitBtnKind ButtonKind = TBitBtnKind::bkCustom;
    TColor BrushColor = clWhite;
    TBrushStyle BrushStyle = TBrushStyle::bsSolid;
    TPenStyle PenStyle = TPenStyle::psSolid;
    TBevelShape BevelShape = TBevelShape::bsBox;
    TBevelStyle BevelStyle = TBevelStyle::bsLowered;
    std::optional<TFont> Font;

    bool Visible = true;
    bool Enabled = true;
    std::int32_t Tag = 0;
    std::string Hint;
    TCursor Cursor = TCursor::crDefault;

    // Bound when the window is built.
    THandler<TNotifyEvent> OnClick, OnDblClick;
    THandler<TMouseEvent> OnMouseDown;
    THandler<TMouseMoveEvent> OnMouseMove;

    TControlSpec& Hide() { return Visible = false, *this; }
    TControlSpec& Disable() { return Enabled = false, *this; }
    TControlSpec& WithTag(std::int32_t tag) { return Tag = tag, *this; }
    TControlSpec& WithHint(std::string hint) { return Hint = std::move(hint), *this; }
    TControlSpec& WithFont(TFont font) { return Font = std::move(font), *this; }
    TControlSpec& Hand() { return Cursor = TCursor::crHandPoint, *this; }
    TControlSpec& Arrow() { return Cursor = TCursor::crArrow, *this; }
    TControlSpec& UpArrow() { return Cursor = TCursor::crUpArrow, *this; }
    TControlSpec& Abort() { return ButtonKind = TBitBtnKind::bkAbort, *this; }
    template <class M> TControlSpec& Click(M method) { return OnClick = Handler(method), *this; }
    template <class M> TControlSpec& DblClick(M method) { return OnDblClick = Handler(method), *this; }
    template <class M> TControlSpec& MouseDown(M method) { return OnMouseDown = Handler(method), *this; }
    template <class M> TControlSpec& MouseMove(M method) { return OnMouseMove = Handler(method), *this; }
};

// Row builders, one per kind of control. The names and texts are views: the
// tables of every window are built as the game starts, and a view passes
// a literal with no string made and freed around each call.
namespace scene {

inline constexpr TDrawing Natural = TDrawing::Natural;
inline constexpr TDrawing Stretch = TDrawing::Stretch;
inline constexpr TDrawing Centre = TDrawing::Centre;
inline constexpr TDrawing AutoSize = TDrawing::AutoSize;
inline constexpr TDrawing StretchCentre = TDrawing::StretchCentre;
inline constexpr TDrawing StretchAutoSize = TDrawing::StretchAutoSize;

TControlSpec Image(std::string_view name, int left, int top, int width, int height, std::string_view picture,
                   TDrawing drawing);
TControlSpec Button(std::string_view name, int left, int top, int width, int height,
                    std::string_view caption);
// A filled rectangle with a black outline.
TControlSpec Shape(std::string_view name, int left, int top, int width, int height, TColor fill);
// No fill and no outline: draws nothing but takes the mouse.
TControlSpec Hotspot(std::string_view name, int left, int top, int width, int height);
TControlSpec Bevel(std::string_view name, int left, int top, int width, int height, TBevelShape shape,
                   TBevelStyle style);
TControlSpec Label(std::string_view name, int left, int top, int width, int height, std::string_view caption);
TControlSpec StatusBar(std::string_view name, int left, int top, int width, int height,
                       std::string_view panelText);
TControlSpec Panel(std::string_view name, int left, int top, int width, int height);

} // namespace scene

using TScene = std::vector<TControlSpec>;

struct TWindowSpec {
    std::string Name;
    std::string Caption;
    int ClientWidth = 688;
    int ClientHeight = 453;
    // Outer size with frame and caption, for a window described that way.
    std::optional<TSize> OuterSize;
    TColor Color = clBtnFace;
    TBorderStyle BorderStyle = TBorderStyle::bsSingle;
    TBorderIcons BorderIcons;
    TPosition Position = TPosition::poScreenCenter;
    int Left = 0, Top = 0;
    bool Visible = false;
    TFont Font;
    THandler<TNotifyEvent> OnShow, OnHide;
    THandler<TMouseMoveEvent> OnMouseMove;
};

} // namespace vcl
