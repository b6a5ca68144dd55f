/*
 * Builds a window's controls from a scene and passes visibility, mouse, keyboard and repaint
 * requests between them and the application's host. Build creates the controls and binds their
 * handlers; Loaded then announces the window and shows it if its description says so. A left press
 * is captured by the control under it until the release, and hiding the window drops that capture.
 * Show and double-click handlers may hide the window or drop the capture, so both are set
 * beforehand and tested again afterwards.
 */
#include "Form.h"

#include "Host.h"

#include <algorithm>

namespace vcl {

TForm::TForm(TApplication& app, const TWindowSpec& desc)
    : TComponent(desc.Name), app_(app), desc_(desc), clientWidth_(desc.ClientWidth),
      clientHeight_(desc.ClientHeight) {
    app_.Register(*this);
}

TForm::~TForm() {
    app_.Unregister(*this);
}

void TForm::ClientResized(int width, int height) {
    if (width == clientWidth_ && height == clientHeight_) return;
    clientWidth_ = width;
    clientHeight_ = height;
    Invalidate();
}

// Must follow Build, which binds OnShow: otherwise a window described as visible would appear
// without running its show handler. The host hears of the creation before the showing.
void TForm::Loaded() {
    app_.Host().FormCreated(*this);
    if (desc_.Visible) SetVisible(true);
}

// visible_ changes before any handler runs, so a handler asking for the same state again returns
// at once instead of recursing.
void TForm::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    if (visible) {
        // The show handler runs before the window is on screen.
        if (OnShow) OnShow(*this);
        // Tested again because OnShow may have hidden the window; the host has then already been
        // told so.
        if (visible_) app_.Host().FormShown(*this, false);
    } else {
        ReleaseCapture();
        // A hidden window keeps no scaled pictures: memory stays with the
        // windows on screen, and showing it again scales them anew.
        for (const auto& c : controls_)
            if (c->Kind() == TControlKind::Image) static_cast<TImage&>(*c).Sprite.reset();
        app_.Host().FormHidden(*this);
        if (OnHide) OnHide(*this);
    }
}

// The capture is dropped even when the visibility stays the same, since a press from before the
// load must not end in a click after it.
void TForm::RestoreVisibility(bool visible) {
    ReleaseCapture();
    if (visible_ == visible) return;
    visible_ = visible;
    if (visible)
        app_.Host().FormShown(*this, false);
    else
        app_.Host().FormHidden(*this);
}

// On a window already visible this only brings it to the front; OnShow does not run again.
void TForm::Show() {
    if (visible_) {
        app_.Host().FormShown(*this, true);
        return;
    }
    visible_ = true;
    if (OnShow) OnShow(*this);
    if (visible_) app_.Host().FormShown(*this, true);
}

void TForm::Close() {
    // A window without a close box has nothing to close it with.
    if (app_.Terminated() || !desc_.BorderIcons.SystemMenu) return;
    if (app_.MainForm() == this)
        app_.CloseByPlayer();
    else
        Hide();
}

TControl* TForm::FindComponent(std::string_view name) const {
    for (const auto& c : controls_)
        if (c->Name() == name) return c.get();
    return nullptr;
}

// Later controls lie above earlier ones, so both passes run backwards, and windowed controls go
// first because they cover the others: a button at index 2 wins over an image at index 5. Hidden
// and disabled controls are passed over, which lets the press reach what lies beneath.
TControl* TForm::ControlAt(int x, int y) const {
    auto takes = [x, y](const TControl& c) {
        return c.Visible() && c.Enabled() && c.BoundsRect().Contains(x, y);
    };
    if (!ClientArea().Contains(x, y)) return nullptr;
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if ((*it)->Windowed() && takes(**it)) return it->get();
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if (!(*it)->Windowed() && takes(**it)) return it->get();
    return nullptr;
}

TCursor TForm::CursorAt(int x, int y) const {
    const TControl* c = ControlAt(x, y);
    if (!c || c->Cursor == TCursor::crDefault) return TCursor::crArrow;
    return c->Cursor;
}

void TForm::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (app_.Terminated()) return;
    TControl* c = ControlAt(x, y);
    if (!c) return;
    const int cx = x - c->Left(), cy = y - c->Top();
    // Other buttons neither capture nor click; the control only hears of the press.
    if (button != TMouseButton::mbLeft) {
        c->MouseDown(button, shift, cx, cy);
        return;
    }
    if (c->Kind() == TControlKind::BitBtn) focused_ = static_cast<TBitBtn*>(c);
    // A button takes the second press of a double click as a plain press.
    const bool doublePress = shift.Double && !c->Windowed();
    capture_ = c;
    // A double press on a control that is not windowed runs OnDblClick, and its release then makes
    // no second click.
    captureClicks_ = !doublePress;
    if (doublePress && c->OnDblClick) c->OnDblClick(*c);
    if (capture_ != c) return; // the double-click handler opened a modal box
    c->MouseDown(button, shift, cx, cy);
}

void TForm::MouseUp(TMouseButton button, TShiftState, int x, int y) {
    if (app_.Terminated()) return;
    if (button != TMouseButton::mbLeft || !capture_) return;
    TControl* c = capture_;
    // Copied first, because ReleaseCapture clears it. The capture ends before Click so that a
    // handler which hides the window or opens a box leaves no press behind.
    const bool clicks = captureClicks_;
    ReleaseCapture();
    if (!clicks || !c->BoundsRect().Contains(x, y)) return;
    if (c->Windowed() && !c->Enabled()) return;
    c->Click();
}

void TForm::MouseMove(TShiftState shift, int x, int y) {
    if (app_.Terminated()) return;
    // A captured control gets the moves wherever the pointer goes, so its coordinates may be
    // negative or beyond its size. A control without a handler still keeps the move from the
    // window's own OnMouseMove.
    TControl* c = capture_ ? capture_ : ControlAt(x, y);
    if (c) {
        if (c->OnMouseMove) c->OnMouseMove(*c, shift, x - c->Left(), y - c->Top());
    } else if (OnMouseMove && ClientArea().Contains(x, y)) {
        OnMouseMove(*this, shift, x, y);
    }
}

void TForm::ReleaseCapture() {
    capture_ = nullptr;
    captureClicks_ = false;
}

// Gathered anew on each call, so a button hidden or disabled meanwhile drops out at once. The
// stable sort keeps equal tab orders in stream order.
std::vector<TBitBtn*> TForm::FocusOrder() const {
    std::vector<TBitBtn*> order;
    for (const auto& c : controls_)
        if (c->Kind() == TControlKind::BitBtn && c->Visible() && c->Enabled())
            order.push_back(static_cast<TBitBtn*>(c.get()));
    std::stable_sort(order.begin(), order.end(),
                     [](const TBitBtn* a, const TBitBtn* b) { return a->TabOrder < b->TabOrder; });
    return order;
}

// When the remembered button cannot take the focus, the first usable one stands in. focused_ is
// left alone, so the old button has the focus again once it is usable, unless a key or press has
// moved it.
TBitBtn* TForm::Focused() const {
    const auto order = FocusOrder();
    if (std::find(order.begin(), order.end(), focused_) != order.end()) return focused_;
    return order.empty() ? nullptr : order.front();
}

void TForm::KeyDown(TKey key, TShiftState shift) {
    if (app_.Terminated()) return;
    TBitBtn* current = Focused();
    if (!current || key == TKey::Other) return;
    if (!showFocus_) {
        showFocus_ = true;
        Invalidate();
    }
    if (key == TKey::Tab) {
        const auto order = FocusOrder();
        const auto at = std::size_t(std::find(order.begin(), order.end(), current) - order.begin());
        const std::size_t n = order.size();
        // current came from the same order, so n is at least 1. Adding n before subtracting keeps
        // the unsigned index from wrapping below zero: with three buttons, Shift+Tab from 0 gives
        // (0 + 3 - 1) % 3 = 2.
        focused_ = order[shift.Shift ? (at + n - 1) % n : (at + 1) % n];
        Invalidate();
        return;
    }
    focused_ = current;
    current->Click();
}

void TForm::Invalidate() {
    // One rectangle for the whole area replaces the pieces it covers.
    dirty_.assign(1, ClientArea());
    app_.Host().Invalidate(*this);
}

void TForm::InvalidateRect(const TRect& area) {
    // More pieces than this cost more to walk than the area they leave out.
    constexpr std::size_t kMaxPieces = 8;
    AddArea(dirty_, area.Intersect(ClientArea()), kMaxPieces);
    app_.Host().Invalidate(*this);
}

// The handler is called now, with this window, and returns the event to store; none given leaves
// the event empty. A SceneError from it is thrown again with window and control in front, so the
// faulty scene entry can be found.
template <class Event> Event TForm::Bind(const std::string& control, const THandler<Event>& handler) {
    if (!handler) return {};
    try {
        return handler(*this);
    } catch (const SceneError& e) {
        throw SceneError(Name() + "." + control + ": " + e.what());
    }
}

// Each control's handlers are bound as soon as it is made, so a lookup during binding finds only
// that control and earlier ones. Names must be unique within the window, as FindComponent returns
// the first match.
void TForm::Build(const TScene& scene) {
    for (const TControlSpec& desc : scene) {
        if (FindComponent(desc.Name)) throw SceneError(Name() + ": control " + desc.Name + " named twice");
        TControl& c = Create(desc);
        c.Tag = desc.Tag;
        c.Hint = desc.Hint;
        c.Cursor = desc.Cursor;
        c.SetVisible(desc.Visible);
        c.SetEnabled(desc.Enabled);
        c.OnClick = Bind(desc.Name, desc.OnClick);
        c.OnDblClick = Bind(desc.Name, desc.OnDblClick);
        c.OnMouseDown = Bind(desc.Name, desc.OnMouseDown);
        c.OnMouseMove = Bind(desc.Name, desc.OnMouseMove);
    }
    // Taken after the whole scene is applied, in the order of controls_, so that equal indexes in
    // both lists mean the same control.
    for (const auto& c : controls_)
        built_.push_back(CaptureState(*c));
    // Bound last, when every control of the scene can be found.
    OnShow = Bind("OnShow", desc_.OnShow);
    OnHide = Bind("OnHide", desc_.OnHide);
    OnMouseMove = Bind("OnMouseMove", desc_.OnMouseMove);
}

// The window owns the control through controls_; the returned reference stays valid as the list
// grows, because the controls themselves do not move.
TControl& TForm::Create(const TControlSpec& desc) {
    const TRect bounds = Bounds(desc.Left, desc.Top, desc.Width, desc.Height);
    const TFont font = desc.Font.value_or(desc_.Font);
    std::unique_ptr<TControl> made;
    switch (desc.Kind) {
    case TControlKind::Image: {
        auto image = std::make_unique<TImage>(*this, desc.Name, bounds);
        const TDrawing d = desc.Drawing;
        image->Stretch =
            d == TDrawing::Stretch || d == TDrawing::StretchCentre || d == TDrawing::StretchAutoSize;
        image->Center = d == TDrawing::Centre || d == TDrawing::StretchCentre;
        image->AutoSize = d == TDrawing::AutoSize || d == TDrawing::StretchAutoSize;
        if (!desc.Picture.empty()) {
            TPicture picture = app_.LoadPicture(desc.Picture);
            // A description may name no picture, but one that is named and cannot be had stops the
            // build.
            if (picture.Empty()) throw SceneError(Name() + "." + desc.Name + ": no picture " + desc.Picture);
            image->SetPicture(picture);
        }
        made = std::move(image);
        break;
    }
    case TControlKind::BitBtn: {
        auto button = std::make_unique<TBitBtn>(*this, desc.Name, bounds);
        button->SetCaption(desc.Caption);
        button->ButtonKind = desc.ButtonKind;
        button->Font = font;
        // The button is not in controls_ yet, so the count of earlier buttons is its own place:
        // the first gets 0, whatever other controls precede it.
        button->TabOrder = int(std::count_if(controls_.begin(), controls_.end(), [](const auto& c) {
            return c->Kind() == TControlKind::BitBtn;
        }));
        made = std::move(button);
        break;
    }
    case TControlKind::Shape: {
        auto shape = std::make_unique<TShape>(*this, desc.Name, bounds);
        shape->BrushColor = desc.BrushColor;
        shape->BrushStyle = desc.BrushStyle;
        shape->PenStyle = desc.PenStyle;
        made = std::move(shape);
        break;
    }
    case TControlKind::Bevel: {
        auto bevel = std::make_unique<TBevel>(*this, desc.Name, bounds);
        bevel->SetShape(desc.BevelShape);
        bevel->Style = desc.BevelStyle;
        made = std::move(bevel);
        break;
    }
    case TControlKind::Label: {
        made = std::make_unique<TLabel>(*this, desc.Name, bounds, desc.Caption, font);
        break;
    }
    case TControlKind::StatusBar: {
        auto bar = std::make_unique<TStatusBar>(*this, desc.Name, bounds);
        bar->Font = font;
        bar->SetPanelText(desc.Caption);
        made = std::move(bar);
        break;
    }
    case TControlKind::Panel:
        made = std::make_unique<TPanel>(*this, desc.Name, bounds);
        break;
    }
    controls_.push_back(std::move(made));
    return *controls_.back();
}

} // namespace vcl
