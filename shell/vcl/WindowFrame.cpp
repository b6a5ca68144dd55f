/*
 * Lays out and paints the frame around a window: border, title bar, caption and title buttons, and
 * the small bar drawn as an icon. TWindowFrame derives each part's rectangle from the outer one
 * and the metrics, and both hit testing and DrawFrame use those rectangles, so a click lands on
 * what was painted. Painting runs from back to front, with every step cut to the clip, so a
 * partial repaint gives the same pixels as a full one.
 */
#include "WindowFrame.h"

#include <algorithm>

namespace vcl {
namespace {

constexpr int kToolTitleHeight = 15;
constexpr int kBoxMargin = 2;
constexpr int kCaptionIndent = 3;

const TFont kCaptionFont{.Name = "MS Sans Serif", .Height = 11, .Bold = true, .Color = clWhite};
constexpr TColor kActiveFrom = RGBColor(0, 0, 128), kActiveTo = RGBColor(16, 132, 208);
constexpr TColor kInactiveFrom = RGBColor(128, 128, 128), kInactiveTo = RGBColor(192, 192, 192);
constexpr TColor kInactiveText = RGBColor(212, 208, 200);

// Linear mix where step 0 gives from and step of - 1 gives to: red from 0 to 16 over 9 steps is 16
// * 4 / 8 = 8 at step 4. A width of 1 or less returns early, as it would divide by zero.
TColor Blend(TColor from, TColor to, int at, int of) {
    if (of <= 1) return from;
    auto mix = [&](int a, int b) { return a + (b - a) * at / (of - 1); };
    return RGBColor(mix(RedOf(from), RedOf(to)), mix(GreenOf(from), GreenOf(to)),
                    mix(BlueOf(from), BlueOf(to)));
}

// Lit top and left, dark bottom and right, two pixels deep: a raised edge;
// swapped, a sunk one.
void DrawEdge(TRaster& target, const TRect& r, bool sunk, const TRect& clip) {
    TColor outerLit = clBtnFace, innerLit = clBtnHighlight;
    TColor outerDark = clBtnDarkShadow, innerDark = clBtnShadow;
    // The names tell the side, not the brightness: when sunk, the lit pair still goes to the top
    // and left but holds the dark colours.
    if (sunk) {
        outerLit = clBtnDarkShadow, innerLit = clBtnShadow;
        outerDark = clBtnHighlight, innerDark = clBtnFace;
    }
    // HLine and VLine take inclusive ends, hence the - 1.
    const int x0 = r.Left, y0 = r.Top, x1 = r.Right - 1, y1 = r.Bottom - 1;
    // The dark lines run the full length and the lit ones stop a pixel short, so the top right and
    // bottom left corners belong to the dark side. The inner ring repeats this one pixel further
    // in.
    target.HLine(x0, x1, y1, outerDark, clip);
    target.VLine(x1, y0, y1, outerDark, clip);
    target.HLine(x0, x1 - 1, y0, outerLit, clip);
    target.VLine(x0, y0, y1 - 1, outerLit, clip);
    target.HLine(x0 + 1, x1 - 1, y1 - 1, innerDark, clip);
    target.VLine(x1 - 1, y0 + 1, y1 - 1, innerDark, clip);
    target.HLine(x0 + 1, x1 - 2, y0 + 1, innerLit, clip);
    target.VLine(x0 + 1, y0 + 1, y1 - 2, innerLit, clip);
}

void DrawTitleBar(TRaster& target, const TRect& bar, bool active, const TRect& clip) {
    // The pixels are written straight through Row, which checks nothing, so the area must be cut
    // to the raster here.
    const TRect c = bar.Intersect(clip).Intersect(target.Area());
    if (c.Empty()) return;
    // The top row colour by colour, the rows below copies of it.
    TPixel* top = target.Row(c.Top);
    // The blend is measured from bar.Left, not from the clipped edge, so a partly repainted bar
    // keeps its gradient in place.
    for (int x = c.Left; x < c.Right; ++x)
        top[x] = ToPixel(active ? Blend(kActiveFrom, kActiveTo, x - bar.Left, bar.Width())
                                : Blend(kInactiveFrom, kInactiveTo, x - bar.Left, bar.Width()));
    for (int y = c.Top + 1; y < c.Bottom; ++y)
        std::copy(top + c.Left, top + c.Right, target.Row(y) + c.Left);
}

void DrawCaption(TRaster& target, const TRect& bar, int right, const std::string& caption, bool active,
                 const TRect& clip, ITextRenderer& text) {
    // The room ends at right, so a long caption is cut off there instead of running under the
    // buttons.
    const TRect room{bar.Left + kCaptionIndent, bar.Top, right, bar.Bottom};
    const TSize size = text.Measure(kCaptionFont, caption);
    // Centred by the measured height: text 13 high in a bar of 15 starts one pixel down.
    const TRect box = Bounds(room.Left, bar.Top + (bar.Height() - size.Height) / 2, size.Width, size.Height);
    text.Draw(target, room.Intersect(clip), box, kCaptionFont, active ? clWhite : kInactiveText, caption,
              TTextAlign::TopLeft);
}

// A small raised button of the title bar with its glyph: a cross to close,
// a bar at the bottom to minimise.
void DrawBox(TRaster& target, const TRect& box, TFramePart part, bool pressed, const TRect& clip) {
    const TRect c = box.Intersect(clip);
    if (c.Empty()) return;
    target.Fill(c, clBtnFace);
    // The edge follows the whole box and c merely cuts it; passing c as the rectangle would draw a
    // rim along the clip.
    DrawEdge(target, box, pressed, c);
    const int shift = pressed ? 1 : 0;
    // Centres a glyph of 8 by 7 pixels; a pressed button moves it one pixel right and down. In a
    // box of 13 by 11 it starts 2 pixels in on both axes.
    const int gx = box.Left + (box.Width() - 8) / 2 + shift, gy = box.Top + (box.Height() - 7) / 2 + shift;
    if (part == TFramePart::CloseBox) {
        // Two strokes, each 2 pixels wide, run down from opposite corners and meet in the middle
        // row, where i and 6 - i are both 3.
        for (int i = 0; i < 7; ++i) {
            target.Fill(Bounds(gx + i, gy + i, 2, 1).Intersect(c), clWindowText);
            target.Fill(Bounds(gx + 6 - i, gy + i, 2, 1).Intersect(c), clWindowText);
        }
    } else {
        // Covers the last two of the glyph's seven rows.
        target.Fill(Bounds(gx + 1, gy + 5, 6, 2).Intersect(c), clWindowText);
    }
}

} // namespace

bool HasCloseBox(const TWindowSpec& desc) {
    return desc.BorderIcons.SystemMenu;
}

// A dialog has no minimise box even when its icons ask for one.
bool HasMinimiseBox(const TWindowSpec& desc) {
    return desc.BorderIcons.Minimize && desc.BorderStyle != TBorderStyle::bsDialog;
}

bool StaysAboveOthers(const TWindowSpec& desc) {
    return desc.BorderStyle == TBorderStyle::bsToolWindow || desc.BorderStyle == TBorderStyle::bsDialog;
}

TFrameMetrics FrameMetrics(const TWindowSpec& desc) {
    TFrameMetrics m;
    if (desc.BorderStyle == TBorderStyle::bsToolWindow) m.TitleHeight = kToolTitleHeight;
    return m;
}

// The outer size is built from metrics_, so metrics_ has to be declared before outer_ in the
// class: members are initialised in order of declaration.
TWindowFrame::TWindowFrame(const TWindowSpec& desc, TPoint corner, TSize client)
    : metrics_(FrameMetrics(desc)),
      outer_(Bounds(corner.X, corner.Y, client.Width + metrics_.Width(), client.Height + metrics_.Height())),
      closeBox_(HasCloseBox(desc)), minimiseBox_(HasMinimiseBox(desc)) {}

TRect TWindowFrame::Client() const {
    return {outer_.Left + metrics_.Border, outer_.Top + metrics_.Top(), outer_.Right - metrics_.Border,
            outer_.Bottom - metrics_.Border};
}

TRect TWindowFrame::Title() const {
    return {outer_.Left + metrics_.Border, outer_.Top + metrics_.Border, outer_.Right - metrics_.Border,
            outer_.Top + metrics_.Border + metrics_.TitleHeight};
}

// A tool window's title of 15 leaves 15 - 2 * 2 = 11 for the height, and so a box of 13 by 11.
TSize TWindowFrame::BoxSize() const {
    const int height = metrics_.TitleHeight - 2 * kBoxMargin;
    return {height + 2, height};
}

TRect TWindowFrame::CloseBox() const {
    if (!closeBox_) return {};
    const TRect title = Title();
    const TSize size = BoxSize();
    return Bounds(title.Right - kBoxMargin - size.Width, title.Top + kBoxMargin, size.Width, size.Height);
}

TRect TWindowFrame::MinimiseBox() const {
    if (!minimiseBox_) return {};
    const TRect title = Title();
    const TSize size = BoxSize();
    // Sits left of the close box with a margin between them, or takes its place at the right end
    // when there is none.
    const int right = closeBox_ ? CloseBox().Left - kBoxMargin : title.Right - kBoxMargin;
    return Bounds(right - size.Width, title.Top + kBoxMargin, size.Width, size.Height);
}

// The order matters: the boxes lie inside the title, so they are asked first. A missing box is the
// zero rectangle, which contains no point, and whatever remains inside the outer rectangle is
// border.
TFramePart TWindowFrame::PartAt(int x, int y) const {
    if (!outer_.Contains(x, y)) return TFramePart::None;
    if (Client().Contains(x, y)) return TFramePart::Client;
    if (CloseBox().Contains(x, y)) return TFramePart::CloseBox;
    if (MinimiseBox().Contains(x, y)) return TFramePart::MinimiseBox;
    if (Title().Contains(x, y)) return TFramePart::Title;
    return TFramePart::Border;
}

void DrawFrame(TRaster& target, const TWindowFrame& frame, const std::string& caption, bool active,
               TFramePart pressed, const TRect& clip, ITextRenderer& text) {
    const TRect outer = frame.Outer();
    const TRect c = outer.Intersect(clip).Intersect(target.Area());
    if (c.Empty()) return;
    const TRect client = frame.Client();
    // The face of the frame: the strips around the client area.
    target.Fill(TRect{outer.Left, outer.Top, outer.Right, client.Top}.Intersect(c), clBtnFace);
    // The top and bottom strips span the full width and the side strips just the client's height,
    // so the client area is not filled.
    target.Fill(TRect{outer.Left, client.Bottom, outer.Right, outer.Bottom}.Intersect(c), clBtnFace);
    target.Fill(TRect{outer.Left, client.Top, client.Left, client.Bottom}.Intersect(c), clBtnFace);
    target.Fill(TRect{client.Right, client.Top, outer.Right, client.Bottom}.Intersect(c), clBtnFace);
    // Comes after the strips, which would otherwise paint over it.
    DrawEdge(target, outer, false, c);

    const TRect title = frame.Title();
    // A repaint that misses the title ends here, without measuring the caption.
    if (title.Intersect(c).Empty()) return;
    DrawTitleBar(target, title, active, c);
    const TRect close = frame.CloseBox(), minimise = frame.MinimiseBox();
    int captionRight = title.Right - kBoxMargin;
    // The minimise box is the leftmost when present, so it sets the caption's limit before the
    // close box is considered.
    if (!minimise.Empty())
        captionRight = minimise.Left - kBoxMargin;
    else if (!close.Empty())
        captionRight = close.Left - kBoxMargin;
    DrawCaption(target, title, captionRight, caption, active, c, text);
    if (!close.Empty()) DrawBox(target, close, TFramePart::CloseBox, pressed == TFramePart::CloseBox, c);
    if (!minimise.Empty())
        DrawBox(target, minimise, TFramePart::MinimiseBox, pressed == TFramePart::MinimiseBox, c);
}

// Draws a raised bar with an inactive title and no buttons. There is no window description here,
// so the border comes from the default metrics, and the title fills everything inside it.
void DrawIcon(TRaster& target, const TRect& icon, const std::string& caption, const TRect& clip,
              ITextRenderer& text) {
    const TRect c = icon.Intersect(clip).Intersect(target.Area());
    if (c.Empty()) return;
    target.Fill(c, clBtnFace);
    DrawEdge(target, icon, false, c);
    const TFrameMetrics m;
    const TRect bar{icon.Left + m.Border, icon.Top + m.Border, icon.Right - m.Border, icon.Bottom - m.Border};
    DrawTitleBar(target, bar, false, c);
    DrawCaption(target, bar, bar.Right, caption, false, c, text);
}

} // namespace vcl
