/*
 * Setters store a drawn property and then mark the control's rectangle on its form for repainting.
 * They end in Changed(), which uses the bounds of that moment, so SetBounds marks the old
 * rectangle itself before storing the new one. Labels measure their text to get their size and
 * pass it through SetBounds too.
 */
#include "Controls.h"

#include "Form.h"

namespace vcl {

TControl::TControl(TForm& owner, TControlKind kind, std::string name, TRect bounds)
    : TComponent(std::move(name)), owner_(owner), kind_(kind), bounds_(bounds) {}

// Everything a control draws lies within its bounds.
void TControl::Changed() {
    owner_.InvalidateRect(bounds_);
}

void TControl::SetLeft(int left) {
    SetBounds(left, Top(), Width(), Height());
}
void TControl::SetTop(int top) {
    SetBounds(Left(), top, Width(), Height());
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const TRect r = Bounds(left, top, width, height);
    if (r == bounds_) return;
    owner_.InvalidateRect(bounds_); // what it leaves
    bounds_ = r;
    Changed();
}

void TControl::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    // A hidden control must not go on holding the form's mouse capture.
    if (!visible && owner_.Captured() == this) owner_.ReleaseCapture();
    Changed();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Changed();
}

void TImage::SetPicture(const TPicture& picture) {
    picture_ = picture;
    // An empty picture leaves the size alone. SetBounds returns early when the size is the same,
    // so the Changed() below is still needed to show the new picture.
    if (AutoSize && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
    Changed();
}

void TBitBtn::SetCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    Changed();
}

void TBevel::SetShape(TBevelShape shape) {
    if (shape_ == shape) return;
    shape_ = shape;
    Changed();
}

void TLabel::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    // The new text may measure the same as the old, in which case only the Changed() below
    // repaints it.
    FitToText();
    Changed();
}

void TLabel::SetFont(const TFont& font) {
    font_ = font;
    FitToText();
    Changed();
}

void TLabel::FitToText() {
    const TSize size = Owner().Application().Text().Measure(font_, caption_);
    SetBounds(Left(), Top(), size.Width, size.Height);
}

void TStatusBar::SetPanelText(std::string text) {
    if (panelText_ == text) return;
    panelText_ = std::move(text);
    Changed();
}

} // namespace vcl
