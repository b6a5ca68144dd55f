/*
 * Paints a form's controls into a raster, cut to a clip rectangle. RepaintForm hands each dirty
 * area to PaintArea, or paints the whole form through PaintForm when the raster no longer has the
 * client size. PaintArea wipes its area and draws the controls over it, the windowed ones last.
 * Pictures go through DrawImage, which keeps a scaled sprite in final colours on the image and has
 * MakeSprite build a new one only when picture, size or transparency changes.
 */
#include "Compositor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace vcl {
namespace {

constexpr int kGlyphSize = 18;
constexpr int kGlyphGap = 4;
// Rows with more runs than this are drawn pixel by pixel instead: past one
// run a blend of the whole row costs less than copying the runs one by one.
constexpr std::uint32_t kManyRuns = 1;

// Source span [first, last) that lands on each destination pixel along one
// axis. Drawn smaller with black winning, every source pixel counts: the
// one at s lands on s * dst / src. Otherwise each destination pixel takes
// the nearest source pixel.
struct Span {
    int First, Last;
};

std::vector<Span> Spans(int src, int dst, bool allSources) {
    std::vector<Span> spans;
    spans.reserve(std::size_t(dst));
    for (int d = 0; d < dst; ++d) {
        // Rounds down, so the last pixel stays inside src: stretching 2 pixels to 5 takes 0, 0, 0,
        // 1, 1. The product is 64 bits wide so that it cannot overflow an int.
        const auto near = int(std::int64_t(d) * src / dst);
        if (allSources && dst < src) {
            // Both bounds are rounded up, so one span ends where the next begins and no source
            // pixel is skipped: from 5 pixels to 2, d = 0 gets [0, 3) and d = 1 gets [3, 5).
            const auto first = int((std::int64_t(d) * src + dst - 1) / dst);
            const auto last = int((std::int64_t(d + 1) * src + dst - 1) / dst);
            spans.push_back({first, std::max(last, first + 1)});
        } else {
            spans.push_back({near, near + 1});
        }
    }
    return spans;
}

// Drawn pixels of src over out: a drawn pixel's opaque top byte, spread
// over the word, picks it. Built for wider vectors too where the processor
// has them: dithered pictures spend most of a repaint here.
#if defined(__x86_64__)
#define WIDER_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WIDER_VECTORS
#endif
// Each src pixel must be 0 or have its top bit set. The shift copies that bit over the whole word,
// so a drawn pixel clears what was in out and takes its place, while a 0 leaves out as it was.
// Having no branch, the loop can handle several pixels at once.
WIDER_VECTORS void BlendRow(TPixel* out, const TPixel* src, int n) {
    for (int x = 0; x < n; ++x)
        out[x] = src[x] | (out[x] & ~TPixel(std::int32_t(src[x]) >> 31));
}

// Where the whole picture would lie, before any cutting. One larger than its centred image starts
// left of it or above it, and DrawImage trims the overhang. Stretch wins over Center.
TRect PictureRect(const TImage& image) {
    const TPicture& pic = image.Picture();
    if (image.Stretch) return Bounds(image.Left(), image.Top(), image.Width(), image.Height());
    if (image.Center)
        return Bounds(image.Left() + (image.Width() - pic.Width()) / 2,
                      image.Top() + (image.Height() - pic.Height()) / 2, pic.Width(), pic.Height());
    return Bounds(image.Left(), image.Top(), pic.Width(), pic.Height());
}

// The dotted rectangle of the button with the keyboard focus.
void DrawFocus(TRaster& target, const TRect& r, const TRect& clip) {
    const TRect f{r.Left + 4, r.Top + 4, r.Right - 4, r.Bottom - 4};
    // The dots are counted from the button's corner, not from the clip, so a partial repaint puts
    // them on the same pixels.
    for (int x = f.Left; x < f.Right; x += 2) {
        target.Fill(Bounds(x, f.Top, 1, 1).Intersect(clip), clWindowText);
        target.Fill(Bounds(x, f.Bottom - 1, 1, 1).Intersect(clip), clWindowText);
    }
    for (int y = f.Top; y < f.Bottom; y += 2) {
        target.Fill(Bounds(f.Left, y, 1, 1).Intersect(clip), clWindowText);
        target.Fill(Bounds(f.Right - 1, y, 1, 1).Intersect(clip), clWindowText);
    }
}

void DrawButton(TRaster& target, const TBitBtn& button, const TRect& clip, ITextRenderer& text) {
    const TRect r = button.BoundsRect();
    // Everything is placed by the full bounds r and only cut to c; placed by c, the edges and
    // caption would shift with the repainted area.
    const TRect c = r.Intersect(clip);
    if (c.Empty()) return;
    target.Fill(c, clBtnFace);
    // Raised face: lit top-left, dark bottom-right, a shadow line inside.
    target.HLine(r.Left, r.Right - 1, r.Top, clBtnHighlight, c);
    target.VLine(r.Left, r.Top, r.Bottom - 1, clBtnHighlight, c);
    target.HLine(r.Left, r.Right - 1, r.Bottom - 1, clBtnDarkShadow, c);
    target.VLine(r.Right - 1, r.Top, r.Bottom - 1, clBtnDarkShadow, c);
    target.HLine(r.Left + 1, r.Right - 2, r.Bottom - 2, clBtnShadow, c);
    target.VLine(r.Right - 2, r.Top + 1, r.Bottom - 2, clBtnShadow, c);

    const TSize caption = text.Measure(button.Font, button.Caption());
    const bool glyph = button.ButtonKind == TBitBtnKind::bkAbort;
    const int blockWidth = caption.Width + (glyph ? kGlyphSize + kGlyphGap : 0);
    // Glyph and caption are centred as one block. In a button 100 wide at 0, a caption of 40 makes
    // a block of 18 + 4 + 40 = 62, so the glyph starts at 19 and the caption at 41.
    const int left = r.Left + (r.Width() - blockWidth) / 2;
    if (glyph) DrawAbortGlyph(target, left, r.Top + (r.Height() - kGlyphSize) / 2, c);
    const TRect captionBox{left + blockWidth - caption.Width, r.Top, left + blockWidth, r.Bottom};
    if (button.Enabled()) {
        text.Draw(target, c, captionBox, button.Font, button.Font.Color, button.Caption(),
                  TTextAlign::Center);
    } else {
        TRect lit = captionBox;
        // A disabled caption looks engraved: a light copy one pixel down and right, then the grey
        // one. In the other order the light copy would cover the grey.
        lit.Left += 1, lit.Right += 1, lit.Top += 1, lit.Bottom += 1;
        text.Draw(target, c, lit, button.Font, clBtnHighlight, button.Caption(), TTextAlign::Center);
        text.Draw(target, c, captionBox, button.Font, clBtnShadow, button.Caption(), TTextAlign::Center);
    }
    const TForm& form = button.Owner();
    if (form.ShowsFocus() && form.Focused() == &button) DrawFocus(target, r, c);
}

void DrawStatusBar(TRaster& target, const TStatusBar& bar, const TRect& clip, ITextRenderer& text,
                   const std::string& shown) {
    const TRect r = bar.BoundsRect();
    const TRect c = r.Intersect(clip);
    if (c.Empty()) return;
    target.Fill(c, clBtnFace);
    // One lowered panel spanning the whole bar.
    const TRect panel{r.Left, r.Top + 2, r.Right, r.Bottom};
    target.HLine(panel.Left, panel.Right - 1, panel.Top, clBtnShadow, c);
    target.VLine(panel.Left, panel.Top, panel.Bottom - 1, clBtnShadow, c);
    target.HLine(panel.Left, panel.Right - 1, panel.Bottom - 1, clBtnHighlight, c);
    target.VLine(panel.Right - 1, panel.Top, panel.Bottom - 1, clBtnHighlight, c);
    text.Draw(target, c, panel, bar.Font, bar.Font.Color, shown, TTextAlign::Center);
}

void DrawLabel(TRaster& target, const TLabel& label, TColor background, const TRect& clip,
               ITextRenderer& text) {
    const TRect c = label.BoundsRect().Intersect(clip);
    if (c.Empty()) return;
    // A label is opaque: the form's colour hides whatever earlier controls drew beneath it.
    target.Fill(c, background);
    text.Draw(target, c, label.BoundsRect(), label.Font(), label.Font().Color, label.Caption(),
              TTextAlign::TopLeft);
}

void DrawPanel(TRaster& target, const TControl& panel, const TRect& clip) {
    const TRect c = panel.BoundsRect().Intersect(clip);
    if (c.Empty()) return;
    target.Fill(c, clBtnFace);
    target.Frame(panel.BoundsRect(), clBtnShadow, c);
}

} // namespace

// Scales the picture and turns its indices into pixels once, so that a repaint only has to copy.
// For each row it also settles how DrawImage draws it: by its run of drawn pixels, or pixel by
// pixel through BlendRow.
std::shared_ptr<const TSprite> MakeSprite(const TPicture& picture, int width, int height, bool transparent) {
    // Held until the function ends, as bmp only refers to the bitmap.
    const std::shared_ptr<const Bitmap> pixels = picture.Pixels();
    const Bitmap& bmp = *pixels;
    auto sprite = std::make_shared<TSprite>();
    sprite->Source = picture;
    sprite->Width = width;
    sprite->Height = height;
    sprite->Transparent = transparent;
    sprite->Pixels.resize(std::size_t(width) * std::size_t(height));
    // The runs of row y are those from RowStart[y] up to RowStart[y + 1], hence one entry more
    // than there are rows.
    sprite->RowStart.reserve(std::size_t(height) + 1);
    sprite->PerPixel.assign(std::size_t(height), false);

    // Per palette index: the pixel to write, or 0 when see-through. A drawn
    // pixel is never 0 (its top byte is opaque), so the row itself tells
    // which pixels are drawn.
    const TColor seeThrough = bmp.TransparentColor();
    // With 256 entries any 8-bit index falls inside the table. See-through goes by colour, not by
    // index: every palette entry of that colour vanishes.
    std::array<TPixel, 256> pixel{};
    for (std::size_t i = 0; i < bmp.Palette.size() && i < 256; ++i)
        if (!transparent || bmp.Palette[i] != seeThrough) pixel[i] = ToPixel(bmp.Palette[i]);
    const bool blackWins = bmp.BitsPerPixel == 1;
    const auto cols = Spans(bmp.Width, width, blackWins);
    const auto rows = Spans(bmp.Height, height, blackWins);

    // A one-bit picture drawn smaller: black if any source pixel is black.
    auto indexAt = [&](Span sx, Span sy) -> std::uint8_t {
        if (sx.Last - sx.First == 1 && sy.Last - sy.First == 1) return bmp.At(sx.First, sy.First);
        for (int y = sy.First; y < sy.Last; ++y)
            for (int x = sx.First; x < sx.Last; ++x)
                if (bmp.At(x, y) == 0) return 0;
        return 1;
    };
    // Where every destination pixel takes one source pixel, as all but a
    // one-bit picture drawn smaller do, a row reads its source row directly.
    // These loops run for every pixel of a room as it is first shown, so
    // they are kept plain.
    const bool oneToOne =
        std::all_of(cols.begin(), cols.end(), [](Span s) { return s.Last - s.First == 1; }) &&
        std::all_of(rows.begin(), rows.end(), [](Span s) { return s.Last - s.First == 1; });
    std::vector<TSprite::Run> runs;
    for (int y = 0; y < height; ++y) {
        TPixel* out = sprite->Pixels.data() + std::size_t(y) * std::size_t(width);
        const std::uint8_t* source =
            bmp.Index.data() + std::size_t(rows[std::size_t(y)].First) * std::size_t(bmp.Width);
        if (oneToOne) {
            for (int x = 0; x < width; ++x)
                out[x] = pixel[source[cols[std::size_t(x)].First]];
        } else {
            for (int x = 0; x < width; ++x)
                out[x] = pixel[indexAt(cols[std::size_t(x)], rows[std::size_t(y)])];
        }
        // The row's runs of drawn pixels, as far as they are drawn by runs.
        runs.clear();
        if (!transparent) runs.push_back({0, width});
        // Stops at one run too many, since the row is then blended anyway. Drawn pixels at 2 to 4
        // and 7 to 8 give {2, 5} and {7, 9}: two runs, so that row goes pixel by pixel.
        for (int x = 0; transparent && x < width && runs.size() <= kManyRuns;) {
            while (x < width && out[x] == 0)
                ++x;
            const int runFrom = x;
            while (x < width && out[x] != 0)
                ++x;
            if (x > runFrom) runs.push_back({runFrom, x});
        }
        // Pushed for every row, even one that stores no runs, so that RowStart stays in step with
        // y.
        sprite->RowStart.push_back(std::uint32_t(sprite->Runs.size()));
        if (runs.size() <= kManyRuns) {
            sprite->Runs.insert(sprite->Runs.end(), runs.begin(), runs.end());
            continue;
        }
        sprite->PerPixel[std::size_t(y)] = true;
    }
    // Closes the last row, whose end is read from this entry.
    sprite->RowStart.push_back(std::uint32_t(sprite->Runs.size()));
    return sprite;
}

void DrawImage(TRaster& target, const TImage& image, const TRect& clip) {
    const TPicture& pic = image.Picture();
    if (pic.Empty() || image.Width() <= 0 || image.Height() <= 0) return;
    const TRect dest = PictureRect(image);
    // Cut to the raster's own area too, since the loops below write straight into its rows with no
    // check of their own.
    const TRect visible = dest.Intersect(image.BoundsRect()).Intersect(clip).Intersect(target.Area());
    if (visible.Empty()) return;

    const TSprite* sprite = image.Sprite.get();
    // The position is not compared, so a moved image keeps its sprite. The sprite covers all of
    // dest, not just the visible part, and so serves any later clip.
    if (!sprite || !sprite->Source.SameAs(pic) || sprite->Width != dest.Width() ||
        sprite->Height != dest.Height() || sprite->Transparent != image.Transparent) {
        image.Sprite = MakeSprite(pic, dest.Width(), dest.Height(), image.Transparent);
        sprite = image.Sprite.get();
    }
    const int from = visible.Left - dest.Left, to = visible.Right - dest.Left;
    for (int y = visible.Top; y < visible.Bottom; ++y) {
        const int sy = y - dest.Top;
        const TPixel* src = sprite->Pixels.data() + std::size_t(sy) * std::size_t(sprite->Width);
        TPixel* out = target.Row(y) + dest.Left;
        if (sprite->PerPixel[std::size_t(sy)]) {
            BlendRow(out + from, src + from, to - from);
            continue;
        }
        const std::uint32_t first = sprite->RowStart[std::size_t(sy)],
                            last = sprite->RowStart[std::size_t(sy) + 1];
        for (std::uint32_t r = first; r < last; ++r) {
            // The run cut to the visible columns: {2, 10} with from = 5 and to = 8 copies 5 to 7.
            // A run wholly outside gives a >= b and is passed over.
            const int a = std::max(sprite->Runs[r].From, from), b = std::min(sprite->Runs[r].To, to);
            if (a < b) std::copy(src + a, src + b, out + a);
        }
    }
}

void DrawShape(TRaster& target, const TShape& shape, const TRect& clip) {
    const TRect r = shape.BoundsRect();
    const TRect c = r.Intersect(clip);
    if (c.Empty()) return;
    const bool pen = shape.PenStyle == TPenStyle::psSolid;
    if (shape.BrushStyle == TBrushStyle::bsSolid) {
        // The pen takes the outermost pixel on each side, so the brush fills only within it.
        // Without a solid brush, what was drawn beneath stays visible.
        const TRect inside = pen ? TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1} : r;
        target.Fill(inside.Intersect(c), shape.BrushColor);
    }
    if (pen) target.Frame(r, clBlack, c);
}

void DrawBevel(TRaster& target, const TBevel& bevel, const TRect& clip) {
    const TRect r = bevel.BoundsRect();
    const TRect c = r.Intersect(clip);
    if (c.Empty()) return;
    TColor a = clBtnShadow, b = clBtnHighlight;
    if (bevel.Style == TBevelStyle::bsRaised) std::swap(a, b);
    const int x0 = r.Left, y0 = r.Top, x1 = r.Right - 1, y1 = r.Bottom - 1;
    if (bevel.Shape() == TBevelShape::bsBox) {
        target.HLine(x0, x1, y0, a, c);
        target.VLine(x0, y0, y1, a, c);
        target.HLine(x0, x1, y1, b, c);
        target.VLine(x1, y0, y1, b, c);
    } else {
        // Two frames, each a pixel smaller than the bevel and set a pixel apart, make a groove or
        // a ridge. For bounds 0 to 20 they span 1 to 20 and 0 to 19; the second wins where they
        // cross.
        target.Frame(TRect{x0 + 1, y0 + 1, x1 + 1, y1 + 1}, b, c);
        target.Frame(TRect{x0, y0, x1, y1}, a, c);
    }
}

void DrawAbortGlyph(TRaster& target, int x, int y, const TRect& clip) {
    // A thick red diagonal cross with a dark edge; the rest stays see-through.
    for (int i = 2; i < kGlyphSize - 2; ++i) {
        // Each arm is three pixels wide with red in the middle. At i = 2 they cover columns 1 to 3
        // and, mirrored, 14 to 16.
        for (int w = -1; w <= 1; ++w) {
            const TColor colour = w == 0 ? clRed : RGBColor(128, 0, 0);
            target.Fill(Bounds(x + i + w, y + i, 1, 1).Intersect(clip), colour);
            target.Fill(Bounds(x + kGlyphSize - 1 - i + w, y + i, 1, 1).Intersect(clip), colour);
        }
    }
}

void PaintForm(const TForm& form, TRaster& target) {
    if (target.Width != form.ClientWidth() || target.Height != form.ClientHeight())
        target = TRaster(form.ClientWidth(), form.ClientHeight(), form.Color());
    PaintArea(form, target, target.Area());
}

void RepaintForm(TForm& form, TRaster& target) {
    // Taken before the size is tested, since the full paint covers these areas as well.
    const std::vector<TRect> dirty = form.TakeDirty();
    if (target.Width != form.ClientWidth() || target.Height != form.ClientHeight()) {
        PaintForm(form, target);
        return;
    }
    for (const TRect& area : dirty)
        PaintArea(form, target, area);
}

void PaintArea(const TForm& form, TRaster& target, const TRect& area) {
    const TRect clip = area.Intersect(target.Area());
    if (clip.Empty()) return;
    // Wiped first, or old content would show through see-through pixels and unfilled shapes. It
    // also lets overlapping areas be painted twice with the same result.
    target.Fill(clip, form.Color());
    ITextRenderer& text = form.Application().Text();
    for (const auto& c : form.Controls()) {
        // The order of Controls() is the stacking order: a later control covers an earlier one.
        // Windowed controls wait for the second loop, so they end up above all of these.
        if (!c->Visible() || c->Windowed()) continue;
        // Kind() must agree with the control's real class, as the static_casts check nothing.
        switch (c->Kind()) {
        case TControlKind::Image:
            DrawImage(target, static_cast<const TImage&>(*c), clip);
            break;
        case TControlKind::Shape:
            DrawShape(target, static_cast<const TShape&>(*c), clip);
            break;
        case TControlKind::Bevel:
            DrawBevel(target, static_cast<const TBevel&>(*c), clip);
            break;
        case TControlKind::Label:
            DrawLabel(target, static_cast<const TLabel&>(*c), form.Color(), clip, text);
            break;
        case TControlKind::Panel:
            DrawPanel(target, *c, clip);
            break;
        default:
            break;
        }
    }
    for (const auto& c : form.Controls()) {
        if (!c->Visible() || !c->Windowed()) continue;
        if (c->Kind() == TControlKind::BitBtn)
            DrawButton(target, static_cast<const TBitBtn&>(*c), clip, text);
        if (c->Kind() == TControlKind::StatusBar) {
            // The status text is held as the source text and shown translated.
            const auto& bar = static_cast<const TStatusBar&>(*c);
            DrawStatusBar(target, bar, clip, text, form.Application().Translate(bar.PanelText()));
        }
    }
}

} // namespace vcl
