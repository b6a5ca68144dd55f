// The page's text from letters drawn at build time: lines measured by
// their letters' advances, centred in whole pixels, clipped, and letters
// the fonts lack shown as the replacement letter.
#include "shell/web/GlyphText.h"

#include <gtest/gtest.h>

namespace {

using webhost::GlyphText;
using webhost::TGlyph;
using webhost::TGlyphFace;

// A face of three letters: "A" a 3 x 3 block one pixel in and two down,
// the space, and the replacement letter a 2 x 2 block half covered.
constexpr std::uint8_t kCoverage[] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 128, 128, 128, 128};
constexpr TGlyph kGlyphs[] = {
    {U' ', 3, 0, 0, 0, 0, 0},
    {U'A', 5, 1, 2, 3, 3, 0},
    {U'\uFFFD', 4, 0, 0, 2, 2, 9},
};
constexpr TGlyphFace kFaces[] = {{"DejaVu Sans", 11, false, 13, kGlyphs, kCoverage}};

const vcl::TFont kFont{};
constexpr vcl::TColor kPaper = vcl::clWhite, kInk = vcl::clBlack;

TEST(GlyphText, MeasuresEachLineByItsLetters) {
    GlyphText text(kFaces);
    struct Case {
        const char* text;
        vcl::TSize size;
    };
    const Case cases[] = {
        {"AA", {10, 13}},   {"A A", {13, 13}}, {"A\r\nAAA", {15, 26}},
        {"A\nA", {5, 26}},  {"Ж", {4, 13}}, // not in the face: the replacement letter
        {"A\xFF", {9, 13}},                 // not UTF-8: the same
        {"", {0, 13}},
    };
    for (const Case& c : cases) {
        const vcl::TSize size = text.Measure(kFont, c.text);
        EXPECT_EQ(size.Width, c.size.Width) << c.text;
        EXPECT_EQ(size.Height, c.size.Height) << c.text;
    }
}

// The inked pixels of a raster drawn on white, as a box around them.
vcl::TRect Inked(const vcl::TRaster& r) {
    vcl::TRect box{r.Width, r.Height, 0, 0};
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            if (r.At(x, y) != kPaper)
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
    return box;
}

TEST(GlyphText, CentresInWholePixelsAndStaysInsideTheClip) {
    GlyphText text(kFaces);
    vcl::TRaster r(40, 30, kPaper);
    // 20 - 5 leaves 15: 7 to the left; 17 - 13 leaves 4: 2 above.
    text.Draw(r, r.Area(), {10, 5, 30, 22}, kFont, kInk, "A", vcl::TTextAlign::Center);
    const vcl::TRect a = Inked(r);
    EXPECT_EQ(a.Left, 10 + 7 + 1);
    EXPECT_EQ(a.Top, 5 + 2 + 2);
    EXPECT_EQ(a.Width(), 3);
    EXPECT_EQ(a.Height(), 3);
    EXPECT_EQ(r.At(a.Left, a.Top), kInk);

    vcl::TRaster clipped(40, 30, kPaper);
    text.Draw(clipped, {0, 0, 19, 30}, {10, 5, 30, 22}, kFont, kInk, "A", vcl::TTextAlign::Center);
    EXPECT_EQ(Inked(clipped).Right, 19);
    EXPECT_EQ(Inked(clipped).Left, 18);
}

TEST(GlyphText, BlendsThePartlyCoveredPixels) {
    GlyphText text(kFaces);
    vcl::TRaster r(10, 10, kPaper);
    text.Draw(r, r.Area(), {0, 0, 10, 10}, kFont, kInk, "Ж", vcl::TTextAlign::TopLeft);
    EXPECT_EQ(r.At(0, 0), vcl::RGBColor(127, 127, 127));
    EXPECT_EQ(r.At(2, 0), kPaper);
}

} // namespace
