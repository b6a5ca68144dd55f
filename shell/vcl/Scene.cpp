#include "Scene.h"

namespace vcl::scene {
namespace {

TControlSpec Row(TControlKind kind, std::string name, int left, int top, int width, int height) {
    TControlSpec s;
    s.Kind = kind;
    s.Name = std::move(name);
    s.Left = left;
    s.Top = top;
    s.Width = width;
    s.Height = height;
    return s;
}

} // namespace

TControlSpec Image(std::string name, int left, int top, int width, int height, std::string picture,
                   TDrawing drawing) {
    TControlSpec s = Row(TControlKind::Image, std::move(name), left, top, width, height);
    s.Picture = std::move(picture);
    s.Drawing = drawing;
    return s;
}

TControlSpec Button(std::string name, int left, int top, int width, int height, std::string caption) {
    TControlSpec s = Row(TControlKind::BitBtn, std::move(name), left, top, width, height);
    s.Caption = std::move(caption);
    return s;
}

TControlSpec Shape(std::string name, int left, int top, int width, int height, TColor fill) {
    TControlSpec s = Row(TControlKind::Shape, std::move(name), left, top, width, height);
    s.BrushColor = fill;
    return s;
}

TControlSpec Hotspot(std::string name, int left, int top, int width, int height) {
    TControlSpec s = Row(TControlKind::Shape, std::move(name), left, top, width, height);
    s.BrushStyle = TBrushStyle::bsClear;
    s.PenStyle = TPenStyle::psClear;
    return s;
}

TControlSpec Bevel(std::string name, int left, int top, int width, int height, TBevelShape shape,
                   TBevelStyle style) {
    TControlSpec s = Row(TControlKind::Bevel, std::move(name), left, top, width, height);
    s.BevelShape = shape;
    s.BevelStyle = style;
    return s;
}

TControlSpec Label(std::string name, int left, int top, int width, int height, std::string caption) {
    TControlSpec s = Row(TControlKind::Label, std::move(name), left, top, width, height);
    s.Caption = std::move(caption);
    return s;
}

TControlSpec StatusBar(std::string name, int left, int top, int width, int height, std::string panelText) {
    TControlSpec s = Row(TControlKind::StatusBar, std::move(name), left, top, width, height);
    s.Caption = std::move(panelText);
    return s;
}

TControlSpec Panel(std::string name, int left, int top, int width, int height) {
    return Row(TControlKind::Panel, std::move(name), left, top, width, height);
}

} // namespace vcl::scene
