// Stored descriptions of windows and their controls, written as table rows.
#pragma once

#include "Controls.h"
#include "Types.h"

#include <optional>
#include <string>
#include <vector>

namespace vcl {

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

    // Handler names, bound when the window is built.
    std::string OnClick, OnDblClick, OnMouseDown, OnMouseMove;

    TControlSpec& Hide() { return Visible = false, *this; }
    TControlSpec& Disable() { return Enabled = false, *this; }
    TControlSpec& WithTag(std::int32_t tag) { return Tag = tag, *this; }
    TControlSpec& WithHint(std::string hint) { return Hint = std::move(hint), *this; }
    TControlSpec& WithFont(TFont font) { return Font = std::move(font), *this; }
    TControlSpec& Hand() { return Cursor = TCursor::crHandPoint, *this; }
    TControlSpec& Arrow() { return Cursor = TCursor::crArrow, *this; }
    TControlSpec& UpArrow() { return Cursor = TCursor::crUpArrow, *this; }
    TControlSpec& Abort() { return ButtonKind = TBitBtnKind::bkAbort, *this; }
    TControlSpec& Click(std::string handler) { return OnClick = std::move(handler), *this; }
    TControlSpec& DblClick(std::string handler) { return OnDblClick = std::move(handler), *this; }
    TControlSpec& MouseDown(std::string handler) { return OnMouseDown = std::move(handler), *this; }
    TControlSpec& MouseMove(std::string handler) { return OnMouseMove = std::move(handler), *this; }
};

// Row builders, one per kind of control.
namespace scene {

inline constexpr TDrawing Natural = TDrawing::Natural;
inline constexpr TDrawing Stretch = TDrawing::Stretch;
inline constexpr TDrawing Centre = TDrawing::Centre;
inline constexpr TDrawing AutoSize = TDrawing::AutoSize;
inline constexpr TDrawing StretchCentre = TDrawing::StretchCentre;
inline constexpr TDrawing StretchAutoSize = TDrawing::StretchAutoSize;

TControlSpec Image(std::string name, int left, int top, int width, int height, std::string picture,
                   TDrawing drawing);
TControlSpec Button(std::string name, int left, int top, int width, int height, std::string caption);
// A filled rectangle with a black outline.
TControlSpec Shape(std::string name, int left, int top, int width, int height, TColor fill);
// No fill and no outline: draws nothing but takes the mouse.
TControlSpec Hotspot(std::string name, int left, int top, int width, int height);
TControlSpec Bevel(std::string name, int left, int top, int width, int height, TBevelShape shape,
                   TBevelStyle style);
TControlSpec Label(std::string name, int left, int top, int width, int height, std::string caption);
TControlSpec StatusBar(std::string name, int left, int top, int width, int height, std::string panelText);
TControlSpec Panel(std::string name, int left, int top, int width, int height);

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
    std::string OnShow, OnHide, OnMouseMove;
};

} // namespace vcl
