/*
 * Paints solid rectangles and one-pixel lines into a pixel buffer. Lines and outlines become thin
 * rectangles cut to the caller's clip, and Fill cuts them again to the raster, so coordinates
 * outside the image write nothing.
 */
#include "Raster.h"

#include <algorithm>

namespace vcl {

void TRaster::Fill(const TRect& r, TColor c) {
    const TRect a = r.Intersect(Area());
    if (a.Empty()) return;
    // One row by value, the others as copies of it: copies are much faster.
    std::fill(Row(a.Top) + a.Left, Row(a.Top) + a.Right, ToPixel(c));
    for (int y = a.Top + 1; y < a.Bottom; ++y)
        std::copy(Row(a.Top) + a.Left, Row(a.Top) + a.Right, Row(y) + a.Left);
}

void TRaster::HLine(int x0, int x1, int y, TColor c, const TRect& clip) {
    // The + 1 turns the inclusive end into TRect's exclusive one: 3 to 7 becomes columns 3 up to
    // 8, five pixels.
    Fill(TRect{std::min(x0, x1), y, std::max(x0, x1) + 1, y + 1}.Intersect(clip), c);
}

void TRaster::VLine(int x, int y0, int y1, TColor c, const TRect& clip) {
    Fill(TRect{x, std::min(y0, y1), x + 1, std::max(y0, y1) + 1}.Intersect(clip), c);
}

void TRaster::Frame(const TRect& r, TColor c, const TRect& clip) {
    if (r.Empty()) return;
    HLine(r.Left, r.Right - 1, r.Top, c, clip);
    HLine(r.Left, r.Right - 1, r.Bottom - 1, c, clip);
    VLine(r.Left, r.Top, r.Bottom - 1, c, clip);
    VLine(r.Right - 1, r.Top, r.Bottom - 1, c, clip);
}

} // namespace vcl
