/*
 * Builds the rows of window tables, one function per kind of control. Each builder starts from the
 * private Row helper, which sets kind, name and bounds, and then sets just the fields its kind
 * needs; the rest keep the defaults of TControlSpec. Rows are returned by value, so a table can
 * chain modifiers such as Hide or Click onto a call.
 */
#include "Scene.h"

namespace vcl::scene {
namespace {

TControlSpec Row(TControlKind kind, std::string_view name, int left, int top, int width, int height) {
    TControlSpec s;
    s.Kind = kind;
    // The view is copied into the spec's own string, so the caller's text need only live through
    // the call.
    s.Name = name;
    s.Left = left;
    s.Top = top;
    s.Width = width;
    s.Height = height;
    return s;
}

} // namespace

TControlSpec Image(std::string_view name, int left, int top, int width, int height, std::string_view picture,
                   TDrawing drawing) {
    TControlSpec s = Row(TControlKind::Image, name, left, top, width, height);
    s.Picture = picture;
    s.Drawing = drawing;
    return s;
}

TControlSpec Button(std::string_view name, int left, int top, int width, int height,
                    std::string_view caption) {
    TControlSpec s = Row(TControlKind::BitBtn, name, left, top, width, height);
    s.Caption = caption;
    return s;
}

TControlSpec Shape(std::string_view name, int left, int top, int width, int height, TColor fill) {
    TControlSpec s = Row(TControlKind::Shape, name, left, top, width, height);
    // Solid brush and solid pen are already the defaults, so the colour is enough.
    s.BrushColor = fill;
    return s;
}

TControlSpec Hotspot(std::string_view name, int left, int top, int width, int height) {
    TControlSpec s = Row(TControlKind::Shape, name, left, top, width, height);
    // A hotspot is of the same kind as a filled shape; clearing both brush and pen is what tells
    // them apart.
    s.BrushStyle = TBrushStyle::bsClear;
    s.PenStyle = TPenStyle::psClear;
    return s;
}

TControlSpec Bevel(std::string_view name, int left, int top, int width, int height, TBevelShape shape,
                   TBevelStyle style) {
    TControlSpec s = Row(TControlKind::Bevel, name, left, top, width, height);
    s.BevelShape = shape;
    s.BevelStyle = style;
    return s;
}

TControlSpec Label(std::string_view name, int left, int top, int width, int height,
                   std::string_view caption) {
    TControlSpec s = Row(TControlKind::Label, name, left, top, width, height);
    s.Caption = caption;
    return s;
}

TControlSpec StatusBar(std::string_view name, int left, int top, int width, int height,
                       std::string_view panelText) {
    TControlSpec s = Row(TControlKind::StatusBar, name, left, top, width, height);
    // The panel text travels in Caption, as a label's or button's text does.
    s.Caption = panelText;
    return s;
}

TControlSpec Panel(std::string_view name, int left, int top, int width, int height) {
    return Row(TControlKind::Panel, name, left, top, width, height);
}

} // namespace vcl::scene
