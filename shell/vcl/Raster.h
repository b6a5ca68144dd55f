// A 32-bit RGB image that windows are drawn into.
#pragma once

#include "Types.h"

#include <cstdint>
#include <vector>

namespace vcl {

// A pixel is a word with an opaque top byte, laid out as the host's surface
// takes it, so that a picture goes to the screen as it is: 0xFFRRGGBB,
// the layout Qt calls RGB32; in the browser red, green, blue and alpha
// bytes in that order, as a canvas holds them (0xFFBBGGRR).
using TPixel = std::uint32_t;

#if defined(__EMSCRIPTEN__)
constexpr TPixel ToPixel(TColor c) {
    return 0xFF000000u | (c & 0xFFFFFFu);
}
constexpr TColor FromPixel(TPixel p) {
    return p & 0xFFFFFFu;
}
#else
constexpr TPixel ToPixel(TColor c) {
    return 0xFF000000u | (TPixel(RedOf(c)) << 16) | (TPixel(GreenOf(c)) << 8) | TPixel(BlueOf(c));
}
constexpr TColor FromPixel(TPixel p) {
    return RGBColor(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
}
#endif

struct TRaster {
    int Width = 0;
    int Height = 0;
    std::vector<TPixel> Pixels;

    TRaster() = default;
    TRaster(int w, int h, TColor fill = clBlack)
        : Width(w), Height(h), Pixels(std::size_t(w) * std::size_t(h), ToPixel(fill)) {}

    TPixel* Row(int y) { return Pixels.data() + std::size_t(y) * std::size_t(Width); }
    const TPixel* Row(int y) const { return Pixels.data() + std::size_t(y) * std::size_t(Width); }
    TColor At(int x, int y) const { return FromPixel(Row(y)[x]); }
    TRect Area() const { return {0, 0, Width, Height}; }

    void Fill(const TRect& r, TColor c);
    void HLine(int x0, int x1, int y, TColor c, const TRect& clip); // x0..x1 inclusive
    void VLine(int x, int y0, int y1, TColor c, const TRect& clip); // y0..y1 inclusive
    void Frame(const TRect& r, TColor c, const TRect& clip);        // 1-pixel outline of r
};

} // namespace vcl
