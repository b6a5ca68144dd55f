/*
 * Keeps the windows of a desk, passes mouse and keys to them and repaints what changed. Showing,
 * moving, raising and minimising only record state and add rectangles to dirty_; PaintPieces later
 * refreshes the windows' pictures and turns those rectangles into pieces. A mouse press is
 * remembered in press_ until its release, so moves and releases go to the window that took the
 * press, wherever the pointer is. The counter order_ numbers both raises and minimisings, and
 * Stack and Icons sort by those numbers.
 */
#include "Desk.h"

#include "Compositor.h"

#include <algorithm>
#include <cmath>

namespace vcl {
namespace {

constexpr int kIconWidth = 160;
constexpr int kIconGap = 2;
// So much of a title bar stays on the desk, to take hold of it again.
constexpr int kGrip = 120;
// Past so many pieces to repaint, the one rectangle holding them.
constexpr std::size_t kMaxPieces = 16;

// One bit for each button, so that press_.Buttons can hold several at once.
int ButtonBit(TMouseButton b) {
    return 1 << int(b);
}

// Puts the source's top left corner at the given point of target. Clipping to both rasters keeps
// the row and column offsets in range: with the source at (100, 50) and a clip from (110, 60),
// copying starts at its row 10, column 10.
void Blit(TRaster& target, const TRaster& source, TPoint at, const TRect& clip) {
    const TRect r = Bounds(at.X, at.Y, source.Width, source.Height).Intersect(clip).Intersect(target.Area());
    for (int y = r.Top; y < r.Bottom; ++y) {
        const TPixel* from = source.Row(y - at.Y) + (r.Left - at.X);
        std::copy(from, from + r.Width(), target.Row(y) + r.Left);
    }
}

} // namespace

// Prefers a whole scale and gives the spare room to the desk: a 1700 x 1300 viewport and an 800 x
// 600 design give scale 2 and a desk of 850 x 650. Both design sides must be above zero, as they
// are divisors.
TDeskFit FitDesk(TSize viewport, TSize design) {
    TDeskFit fit;
    const int whole = std::min(viewport.Width / design.Width, viewport.Height / design.Height);
    if (whole >= 1) {
        fit.Scale = whole;
        fit.Desk = {viewport.Width / whole, viewport.Height / whole};
        return fit;
    }
    // Too small for scale 1, so the design is shrunk to fit: 400 x 450 with an 800 x 600 design
    // gives scale 0.5 and a desk of 800 x 900.
    fit.Whole = false;
    fit.Scale = std::min(double(viewport.Width) / design.Width, double(viewport.Height) / design.Height);
    // A viewport without area would mean dividing by zero below.
    if (fit.Scale <= 0) return {design, 1, true};
    // The tiny subtraction stops a rounding error in the division from adding a pixel through
    // ceil; max keeps the desk from falling below the design.
    fit.Desk = {std::max(design.Width, int(std::ceil(viewport.Width / fit.Scale - 1e-9))),
                std::max(design.Height, int(std::ceil(viewport.Height / fit.Scale - 1e-9)))};
    return fit;
}

// The whole desk starts dirty, so a first paint is complete even into a target that already has
// the right size.
TDesk::TDesk(TSize size, TPlacer placer) : size_(size), placer_(std::move(placer)) {
    dirty_.push_back(Area());
}

TDesk::Window* TDesk::Find(const TForm& form) {
    for (Window& w : windows_)
        if (w.Form == &form) return &w;
    return nullptr;
}

const TDesk::Window* TDesk::Find(const TForm& form) const {
    for (const Window& w : windows_)
        if (w.Form == &form) return &w;
    return nullptr;
}

// Worked out afresh from the corner and the form's current client size, so there is no stored
// frame to update after a move.
TWindowFrame TDesk::FrameAt(const Window& w) const {
    return TWindowFrame(w.Form->Description(), w.Corner, {w.Form->ClientWidth(), w.Form->ClientHeight()});
}

void TDesk::Created(TForm& form) {
    if (Find(form)) return;
    Window w;
    w.Form = &form;
    windows_.push_back(std::move(w));
}

// A window is placed only once, by the placer or in the centre: a 400 x 300 frame on a 1000 x 800
// desk goes to (300, 250). Later shows keep its corner.
void TDesk::Shown(TForm& form, bool bringToFront) {
    Window* w = Find(form);
    if (!w) return;
    // Read before Shown and Minimised are altered below.
    const bool appears = !w->Shown || w->Minimised;
    if (!w->Placed) {
        const TSize outer = {form.ClientWidth() + FrameMetrics(form.Description()).Width(),
                             form.ClientHeight() + FrameMetrics(form.Description()).Height()};
        w->Corner = placer_ ? placer_(form, outer, Area())
                            : TPoint{(size_.Width - outer.Width) / 2, (size_.Height - outer.Height) / 2};
        w->Placed = true;
    }
    w->Shown = true;
    if (w->Minimised) Restore(*w);
    w->Changed = true;
    changed_ = true;
    // A window that appears comes up in front, as a window manager maps it.
    if (appears || bringToFront) {
        Raise(*w);
        Activate(&form);
    }
    Dirty(FrameAt(*w).Outer());
}

void TDesk::Hidden(TForm& form) {
    Window* w = Find(form);
    if (!w || !w->Shown) return;
    if (w->Minimised) {
        // The bar must be looked up while the window still counts as minimised; afterwards IconOf
        // returns an empty rectangle.
        Dirty(IconOf(form));
        w->Minimised = false;
    }
    w->Shown = false;
    w->Picture = TRaster(); // a hidden window keeps no picture of itself
    Dirty(FrameAt(*w).Outer());
    // Otherwise later moves and releases would still go to the hidden window.
    if (press_.Form == &form) press_ = {};
    if (active_ == &form) ActivateTopmost();
}

// Only sets flags; PaintPieces collects the form's dirty areas. A hidden window is skipped because
// Shown sets the flag when it returns.
void TDesk::Changed(TForm& form) {
    Window* w = Find(form);
    if (!w || !w->Shown) return;
    w->Changed = true;
    changed_ = true;
    if (OnChange) OnChange();
}

std::optional<TPoint> TDesk::Place(const TForm& form) const {
    const Window* w = Find(form);
    if (!w || !w->Placed) return std::nullopt;
    return w->Corner;
}

// Also works before the first show, and then keeps Shown from placing the window itself. The lower
// limit is applied last, so a window wider or higher than the desk ends up at 0 with its top left
// corner in view.
void TDesk::MoveTo(TForm& form, TPoint corner) {
    Window* w = Find(form);
    if (!w) return;
    const TRect outer = FrameAt(*w).Outer();
    // A place saved on a larger screen is kept within this one.
    corner.X = std::max(0, std::min(corner.X, size_.Width - outer.Width()));
    corner.Y = std::max(0, std::min(corner.Y, size_.Height - outer.Height()));
    if (w->Shown) Dirty(outer);
    w->Corner = corner;
    w->Placed = true;
    if (w->Shown) Dirty(FrameAt(*w).Outer());
}

// Lets a window hang over the sides and the bottom but not the top. With a desk 1000 wide and a
// frame 300 wide, x runs from -180 to 880, which leaves 120 pixels to grab. A frame narrower than
// the grip stays on the desk over its full width.
TPoint TDesk::Reachable(const Window& w, TPoint corner) const {
    const TRect outer = FrameAt(w).Outer();
    const int grip = std::min(kGrip, outer.Width());
    corner.X = std::max(grip - outer.Width(), std::min(corner.X, size_.Width - grip));
    corner.Y = std::max(0, std::min(corner.Y, size_.Height - FrameMetrics(w.Form->Description()).Top()));
    return corner;
}

void TDesk::Resize(TSize size) {
    if (size == size_) return;
    // The layout keeps its place relative to the desk's centre, as the
    // windows are placed on a larger screen.
    const TPoint shift{size.Width / 2 - size_.Width / 2, size.Height / 2 - size_.Height / 2};
    // Has to come before Reachable and Area, which work with the new size. The shift above is a
    // difference of halves, so resizing there and back adds up to no shift.
    size_ = size;
    for (Window& w : windows_)
        if (w.Placed) w.Corner = Reachable(w, {w.Corner.X + shift.X, w.Corner.Y + shift.Y});
    Dirty(Area());
}

// Lists the visible windows from bottom to top. Those that stay above others come after the rest
// whatever their Raised number, which decides only within each group.
std::vector<TForm*> TDesk::Stack() const {
    std::vector<const Window*> shown;
    for (const Window& w : windows_)
        if (w.Shown && !w.Minimised) shown.push_back(&w);
    std::stable_sort(shown.begin(), shown.end(), [](const Window* a, const Window* b) {
        const bool aboveA = StaysAboveOthers(a->Form->Description());
        const bool aboveB = StaysAboveOthers(b->Form->Description());
        return aboveA != aboveB ? !aboveA : a->Raised < b->Raised;
    });
    std::vector<TForm*> stack;
    for (const Window* w : shown)
        stack.push_back(w->Form);
    return stack;
}

std::optional<TWindowFrame> TDesk::FrameOf(const TForm& form) const {
    const Window* w = Find(form);
    if (!w || !w->Shown || w->Minimised) return std::nullopt;
    return FrameAt(*w);
}

bool TDesk::Minimised(const TForm& form) const {
    const Window* w = Find(form);
    return w && w->Shown && w->Minimised;
}

std::vector<const TDesk::Window*> TDesk::Icons() const {
    std::vector<const Window*> icons;
    for (const Window& w : windows_)
        if (w.Shown && w.Minimised) icons.push_back(&w);
    std::sort(icons.begin(), icons.end(),
              [](const Window* a, const Window* b) { return a->Minimising < b->Minimising; });
    return icons;
}

// Bars fill rows from the bottom left upwards, in the order of minimising. On a desk 1000 wide,
// six fit in a row, so the eighth stands in column 1 of the second row, at x = 164. At least one
// per row is assumed, which keeps the division valid on a very narrow desk.
TRect TDesk::IconOf(const TForm& form) const {
    const std::vector<const Window*> icons = Icons();
    const int height = TFrameMetrics().TitleHeight + 2 * TFrameMetrics().Border;
    const int perRow = std::max(1, (size_.Width - kIconGap) / (kIconWidth + kIconGap));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (icons[i]->Form != &form) continue;
        const int column = int(i) % perRow, row = int(i) / perRow;
        return Bounds(kIconGap + column * (kIconWidth + kIconGap),
                      size_.Height - (row + 1) * (height + kIconGap), kIconWidth, height);
    }
    return {};
}

void TDesk::Minimise(TForm& form) {
    Window* w = Find(form);
    if (!w || !w->Shown || w->Minimised || !HasMinimiseBox(form.Description())) return;
    Dirty(FrameAt(*w).Outer());
    w->Minimised = true;
    w->Minimising = ++order_;
    // The empty picture no longer matches the client size, so PaintPieces draws the form in full
    // after a restore.
    w->Picture = TRaster();
    // Comes after Minimised and Minimising are set, since the bar's place depends on both.
    Dirty(IconOf(form));
    if (press_.Form == &form) press_ = {};
    if (active_ == &form) ActivateTopmost();
}

void TDesk::Restore(Window& w) {
    // The bars after it close up: repaint the whole row of them.
    for (const Window* icon : Icons())
        Dirty(IconOf(*icon->Form));
    // Cleared only after the loop, which needs this window among the icons, and before Activate,
    // which skips minimised windows.
    w.Minimised = false;
    w.Changed = true;
    changed_ = true;
    Raise(w);
    Activate(w.Form);
    Dirty(FrameAt(w).Outer());
}

// Compares only windows of the same group, because raising cannot lift an ordinary window over one
// that stays above others. MouseDown uses this to spare a repaint when the window is already as
// high as it can get.
bool TDesk::InFront(const Window& w) const {
    const bool above = StaysAboveOthers(w.Form->Description());
    return std::none_of(windows_.begin(), windows_.end(), [&](const Window& o) {
        return o.Shown && !o.Minimised && o.Raised > w.Raised &&
               StaysAboveOthers(o.Form->Description()) == above;
    });
}

void TDesk::Raise(Window& w) {
    w.Raised = ++order_;
    Dirty(FrameAt(w).Outer());
}

void TDesk::Activate(TForm* form) {
    if (active_ == form) return;
    // The title bars of both the old and the new active window change their look. Either pointer
    // may be null.
    for (TForm* f : {active_, form})
        if (const Window* w = f ? Find(*f) : nullptr; w && w->Shown && !w->Minimised)
            Dirty(FrameAt(*w).Title());
    active_ = form;
}

// With no window left, active_ becomes null and KeyDown drops the keys.
void TDesk::ActivateTopmost() {
    const std::vector<TForm*> stack = Stack();
    Activate(stack.empty() ? nullptr : stack.back());
}

// Searches in the reverse of the drawing order of Compose: icons first, then windows from the top
// down. The local point is relative to the client area, so it can be negative on the frame.
TDesk::THit TDesk::HitTest(int x, int y) const {
    for (const Window* icon : Icons())
        if (IconOf(*icon->Form).Contains(x, y)) return {icon->Form, TFramePart::None, {}, true};
    const std::vector<TForm*> stack = Stack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        const TWindowFrame frame = FrameAt(*Find(**it));
        const TFramePart part = frame.PartAt(x, y);
        if (part == TFramePart::None) continue;
        const TRect client = frame.Client();
        return {*it, part, {x - client.Left, y - client.Top}, false};
    }
    return {};
}

void TDesk::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (press_.Kind == Gesture::Client) {
        // Another button while one is held: the same window takes it.
        const TRect client = FrameAt(*Find(*press_.Form)).Client();
        press_.Buttons |= ButtonBit(button);
        press_.Form->MouseDown(button, shift, x - client.Left, y - client.Top);
        return;
    }
    // During a drag or a press on a box, further buttons are ignored.
    if (press_.Kind != Gesture::None) return;
    const THit hit = HitTest(x, y);
    if (!hit.Form) return;
    Window& w = *Find(*hit.Form);
    if (hit.Icon) {
        if (button == TMouseButton::mbLeft) Restore(w);
        return;
    }
    if (!InFront(w)) Raise(w);
    Activate(hit.Form);
    const bool left = button == TMouseButton::mbLeft;
    switch (hit.Part) {
    case TFramePart::Client:
        // Recorded before the form's handler runs: if the handler hides the form, Hidden clears
        // the press, and setting it afterwards would bring it back.
        press_ = {Gesture::Client, hit.Form, TFramePart::None, false, {}, ButtonBit(button)};
        hit.Form->MouseDown(button, shift, hit.Local.X, hit.Local.Y);
        break;
    // The grab point is the pointer's distance from the window's corner. Pressing at (130, 45) on
    // a window at (100, 40) stores (30, 5), so moving to (200, 90) puts the corner at (170, 85).
    case TFramePart::Title:
        if (left)
            press_ = {Gesture::Drag, hit.Form, TFramePart::None, false, {x - w.Corner.X, y - w.Corner.Y}, 0};
        break;
    case TFramePart::CloseBox:
    case TFramePart::MinimiseBox:
        if (!left) break;
        press_ = {Gesture::Box, hit.Form, hit.Part, true, {}, 0};
        Dirty(FrameAt(w).Title());
        break;
    default:
        break;
    }
}

void TDesk::MouseMove(TShiftState shift, int x, int y) {
    switch (press_.Kind) {
    case Gesture::Drag: {
        Window& w = *Find(*press_.Form);
        const TPoint corner = Reachable(w, {x - press_.Grab.X, y - press_.Grab.Y});
        if (corner == w.Corner) return;
        // Both the place it leaves and the one it takes need repainting.
        Dirty(FrameAt(w).Outer());
        w.Corner = corner;
        Dirty(FrameAt(w).Outer());
        return;
    }
    case Gesture::Box: {
        const TWindowFrame frame = FrameAt(*Find(*press_.Form));
        const TRect box = press_.Box == TFramePart::CloseBox ? frame.CloseBox() : frame.MinimiseBox();
        const bool over = box.Contains(x, y);
        // Repaints only when the pointer enters or leaves the box, not on each move.
        if (over == press_.OverBox) return;
        press_.OverBox = over;
        Dirty(box);
        return;
    }
    // The form gets the moves while a button is held even outside its client area, so the
    // coordinates can be negative or beyond its size.
    case Gesture::Client: {
        const TRect client = FrameAt(*Find(*press_.Form)).Client();
        press_.Form->MouseMove(shift, x - client.Left, y - client.Top);
        return;
    }
    case Gesture::None:
        break;
    }
    const THit hit = HitTest(x, y);
    if (hit.Form && hit.Part == TFramePart::Client) hit.Form->MouseMove(shift, hit.Local.X, hit.Local.Y);
}

void TDesk::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // A copy, because press_ is reset before Close, Minimise or the form's handler runs; these may
    // show or hide windows and must find the gesture already over.
    const Press press = press_;
    switch (press.Kind) {
    case Gesture::None:
        return;
    case Gesture::Drag:
        if (button == TMouseButton::mbLeft) press_ = {};
        return;
    case Gesture::Box: {
        if (button != TMouseButton::mbLeft) return;
        press_ = {};
        Window& w = *Find(*press.Form);
        Dirty(FrameAt(w).Title());
        const TWindowFrame frame = FrameAt(w);
        // A box acts only when the button is released over it; sliding off before letting go
        // cancels it.
        if (press.Box == TFramePart::CloseBox && frame.CloseBox().Contains(x, y)) press.Form->Close();
        if (press.Box == TFramePart::MinimiseBox && frame.MinimiseBox().Contains(x, y)) Minimise(*press.Form);
        return;
    }
    case Gesture::Client: {
        const TRect client = FrameAt(*Find(*press.Form)).Client();
        // The gesture lasts until the last held button is up. With left and right down, releasing
        // left still leaves the right one's release to this form.
        press_.Buttons &= ~ButtonBit(button);
        if (press_.Buttons == 0) press_ = {};
        press.Form->MouseUp(button, shift, x - client.Left, y - client.Top);
        return;
    }
    }
}

// Ends the gesture without a MouseUp to the form. A dragged window stays where it is, and a
// pressed box is redrawn as released.
void TDesk::CancelPress() {
    if (press_.Kind == Gesture::Box) Dirty(FrameAt(*Find(*press_.Form)).Title());
    press_ = {};
}

void TDesk::KeyDown(TKey key, TShiftState shift) {
    if (active_) active_->KeyDown(key, shift);
}

TCursor TDesk::CursorAt(int x, int y) const {
    if (press_.Kind == Gesture::Drag || press_.Kind == Gesture::Box) return TCursor::crArrow;
    const THit hit = HitTest(x, y);
    if (!hit.Form || hit.Part != TFramePart::Client) return TCursor::crArrow;
    return hit.Form->CursorAt(hit.Local.X, hit.Local.Y);
}

// Cuts the area to the desk, so parts of windows beyond its edge cause no repaint. PaintPieces
// calls it too, so OnChange can fire in the middle of a paint.
void TDesk::Dirty(const TRect& area) {
    const TRect r = area.Intersect(Area());
    if (r.Empty()) return;
    AddArea(dirty_, r, kMaxPieces);
    if (OnChange) OnChange();
}

// A piece with a source is still to be copied from that window's picture; one without is already
// drawn in target. The sources point into the windows, so they must be used before a picture is
// changed or dropped.
std::vector<TDesk::TPiece> TDesk::PaintPieces(TRaster& target, ITextRenderer& text) {
    std::vector<TPiece> pieces;
    if (target.Width != size_.Width || target.Height != size_.Height) {
        target = TRaster(size_.Width, size_.Height, kDeskColor);
        pieces.push_back({Area(), nullptr, {}, true});
        // The new raster is already filled with the desk colour, so only frames and icons remain
        // to be drawn.
        dirty_.clear();
        for (const TForm* form : Stack())
            AddArea(dirty_, FrameAt(*Find(*form)).Outer().Intersect(Area()), kMaxPieces);
        for (const Window* icon : Icons())
            AddArea(dirty_, IconOf(*icon->Form).Intersect(Area()), kMaxPieces);
    }
    if (changed_) {
        changed_ = false;
        for (Window& w : windows_) {
            // A minimised window keeps its Changed flag though changed_ is cleared; Restore sets
            // both again.
            if (!w.Shown || w.Minimised || !w.Changed) continue;
            w.Changed = false;
            const TRect client = FrameAt(w).Client();
            if (w.Picture.Width != w.Form->ClientWidth() || w.Picture.Height != w.Form->ClientHeight()) {
                Dirty(client);
            } else {
                // The form's areas are relative to its client area: (10, 20) in a client at (104,
                // 130) becomes (114, 150) on the desk. They are read before RepaintForm brings the
                // picture up to date with them.
                for (const TRect& d : w.Form->Dirty())
                    Dirty(Bounds(client.Left + d.Left, client.Top + d.Top, d.Width(), d.Height()));
            }
            RepaintForm(*w.Form, w.Picture);
        }
    }
    // Starts once the pictures of the visible windows are fresh, as both branches take pixels from
    // them. Emptying dirty_ here leaves it free to collect areas for the next paint.
    for (const TRect& r : std::exchange(dirty_, {})) {
        if (const Window* w = SoleOwner(r)) {
            const TRect client = FrameAt(*w).Client();
            pieces.push_back({r, &w->Picture, {client.Left, client.Top}});
            continue;
        }
        Compose(target, r, text);
        pieces.push_back({r, nullptr, {}});
    }
    return pieces;
}

std::vector<TRect> TDesk::Paint(TRaster& target, ITextRenderer& text) {
    std::vector<TRect> painted;
    for (const TPiece& piece : PaintPieces(target, text)) {
        if (piece.Source) Blit(target, *piece.Source, piece.Origin, piece.Area);
        painted.push_back(piece.Area);
    }
    return painted;
}

// Finds the window whose client area alone fills the area, so its picture can be copied without
// composing. An icon, a frame edge or bare desk within the area gives null.
const TDesk::Window* TDesk::SoleOwner(const TRect& area) const {
    for (const Window* icon : Icons())
        if (!IconOf(*icon->Form).Intersect(area).Empty()) return nullptr;
    const std::vector<TForm*> stack = Stack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        const Window& w = *Find(**it);
        const TWindowFrame frame = FrameAt(w);
        if (frame.Outer().Intersect(area).Empty()) continue;
        // The topmost window there: it alone when its client area holds all.
        return frame.Client().Covers(area) ? &w : nullptr;
    }
    return nullptr;
}

void TDesk::Compose(TRaster& target, const TRect& area, ITextRenderer& text) const {
    // From the topmost window that covers the whole area up: what lies
    // below it would only be drawn over.
    const std::vector<TForm*> stack = Stack();
    // The end stands for no covering window. The loop runs from bottom to top, so the last match
    // is the topmost one.
    auto from = stack.end();
    for (auto it = stack.begin(); it != stack.end(); ++it)
        if (FrameAt(*Find(**it)).Outer().Covers(area)) from = it;
    if (from == stack.end()) {
        target.Fill(area, kDeskColor);
        from = stack.begin();
    }
    for (auto it = from; it != stack.end(); ++it) {
        TForm* form = *it;
        const Window& w = *Find(*form);
        const TWindowFrame frame = FrameAt(w);
        if (frame.Outer().Intersect(area).Empty()) continue;
        // The box looks pressed only while the pointer is over it.
        const TFramePart pressed = press_.Kind == Gesture::Box && press_.Form == form && press_.OverBox
                                       ? press_.Box
                                       : TFramePart::None;
        DrawFrame(target, frame, form->Caption(), form == active_, pressed, area, text);
        const TRect client = frame.Client();
        Blit(target, w.Picture, {client.Left, client.Top}, area.Intersect(client));
    }
    // Drawn last, over all windows, which is why HitTest asks the icons first.
    for (const Window* icon : Icons())
        DrawIcon(target, IconOf(*icon->Form), icon->Form->Caption(), area, text);
}

} // namespace vcl
