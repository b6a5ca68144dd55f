// The built-in pictures: their files, formats and the pairs drawn alike.
#include "assets/Pictures.h"
#include "assets/EmbeddedFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// Checks the embedded pictures against a table of expected sizes and depths, first as raw file
// bytes and then as decoded bitmaps. Small readers pull little-endian fields out of the file,
// while the pixel tests go through the picture lookup. White stands for see-through throughout, so
// outlines are compared by asking which pixels are white. Further tables name the pictures that
// need a black edge and the pairs that must share a shape, and the icon's layout is checked byte
// by byte.
struct Expected {
    const char* Id;
    int Width, Height, Bits;
};

// Natural size and depth of every picture, as the scenes rely on them.
constexpr Expected kExpected[] = {
    {"P01", 229, 302, 4}, {"P02", 314, 419, 4}, {"P03", 340, 325, 4}, {"P04", 189, 120, 1},
    {"P05", 190, 45, 4},  {"P06", 144, 145, 1}, {"P07", 525, 349, 4}, {"P08", 80, 207, 4},
    {"P09", 212, 419, 4}, {"P10", 114, 121, 1}, {"P11", 10, 153, 1},  {"P12", 47, 82, 1},
    {"P13", 79, 34, 1},   {"P14", 76, 86, 1},   {"P15", 39, 42, 4},   {"P16", 161, 278, 1},
    {"P17", 261, 314, 4}, {"P18", 174, 282, 4}, {"P19", 64, 245, 4},  {"P20", 474, 454, 4},
    {"P21", 149, 48, 1},  {"P22", 372, 226, 4}, {"P23", 87, 195, 1},  {"P24", 315, 329, 4},
    {"P25", 53, 54, 4},   {"P26", 136, 117, 4}, {"P27", 104, 100, 4}, {"P28", 64, 183, 4},
    {"P29", 169, 114, 4}, {"P30", 232, 90, 4},  {"P31", 47, 37, 4},   {"P32", 54, 55, 1},
    {"P33", 43, 36, 4},   {"P34", 54, 39, 1},   {"P35", 248, 215, 1}, {"P36", 246, 187, 4},
    {"P37", 246, 187, 4}, {"P38", 187, 175, 4}, {"P39", 91, 199, 1},  {"P40", 199, 48, 1},
    {"P41", 211, 182, 4}, {"P42", 251, 141, 4}, {"P43", 37, 34, 4},   {"P44", 178, 212, 4},
    {"P45", 49, 57, 4},   {"P46", 88, 210, 4},  {"P47", 89, 279, 4},  {"P48", 88, 303, 4},
    {"P49", 89, 279, 4},  {"P50", 88, 303, 4},  {"P51", 56, 59, 4},   {"P52", 271, 305, 4},
    {"P53", 33, 57, 4},   {"P54", 61, 53, 4},   {"P55", 68, 57, 4},   {"P56", 56, 40, 4},
    {"P57", 68, 57, 4},   {"P58", 66, 99, 4},   {"P59", 115, 134, 4}, {"P60", 363, 262, 4},
    {"P61", 90, 28, 8},   {"P62", 55, 44, 8},   {"P63", 55, 44, 8},   {"P64", 69, 98, 8},
    {"P65", 106, 249, 4}, {"P66", 306, 118, 4}, {"P67", 163, 298, 4}, {"P68", 163, 298, 4},
    {"P69", 43, 36, 4},   {"P70", 56, 55, 4},   {"P71", 99, 259, 4},  {"P72", 175, 126, 4},
    {"P73", 166, 162, 1}, {"P74", 348, 310, 4}, {"P75", 326, 187, 4}, {"P76", 326, 187, 4},
    {"P77", 135, 181, 4}, {"P78", 138, 181, 4}, {"P79", 246, 187, 4}, {"P80", 309, 187, 4},
    {"P81", 135, 181, 4}, {"P82", 304, 187, 4}, {"P83", 326, 187, 4},
};

std::uint32_t U32(std::span<const std::uint8_t> d, std::size_t at) {
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more shifted by
    // 24 would not fit.
    return std::uint32_t(d[at]) | std::uint32_t(d[at + 1]) << 8 | std::uint32_t(d[at + 2]) << 16 |
           std::uint32_t(d[at + 3]) << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> d, std::size_t at) {
    return std::uint16_t(d[at] | d[at + 1] << 8);
}

std::span<const std::uint8_t> FileOf(std::string_view name) {
    for (const assets::EmbeddedFile& f : assets::EmbeddedFiles())
        if (f.Name == name) return f.Bytes;
    // An unknown name gives an empty span, which the size assertion in the file test turns into a
    // failure.
    return {};
}

const std::vector<vcl::TColor>& PaletteFor(int bits) {
    // Any depth other than 1 or 4 gets the colour cube; the table's only other depth is 8.
    return bits == 1 ? vcl::MonoPalette() : bits == 4 ? vcl::SixteenColorPalette() : vcl::ColorCubePalette();
}

class EveryPicture : public testing::TestWithParam<Expected> {};

TEST_P(EveryPicture, FileIsAnUncompressedBmpWithTheStandardPalette) {
    const Expected e = GetParam();
    const auto file = FileOf(e.Id);
    // Stops here on a short file, because the header fields below are read without bounds checks.
    ASSERT_GE(file.size(), 54u) << e.Id;
    const std::size_t colours = std::size_t(1) << e.Bits;
    // Rows are padded to whole 4-byte units. P05 is 190 pixels at 4 bits: 760 bits, plus 31 is
    // 791, over 32 gives 24 units, so 96 bytes where 95 would hold the pixels.
    const std::size_t rowBytes = (std::size_t(e.Width) * std::size_t(e.Bits) + 31) / 32 * 4;
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(U32(file, 2), file.size());
    // 14 bytes of file header, 40 of information header, then 4 bytes per colour: 118 for a 4-bit
    // picture.
    EXPECT_EQ(U32(file, 10), 54 + 4 * colours);
    EXPECT_EQ(U32(file, 14), 40u) << "information header size";
    EXPECT_EQ(U32(file, 18), std::uint32_t(e.Width));
    EXPECT_EQ(U32(file, 22), std::uint32_t(e.Height)) << "positive height: rows bottom-up";
    EXPECT_EQ(U16(file, 26), 1);
    EXPECT_EQ(U16(file, 28), e.Bits);
    EXPECT_EQ(U32(file, 30), 0u) << "no compression";
    // For P05 this is 118 + 96 * 45 = 4438 bytes, so neither gaps nor trailing bytes are accepted.
    EXPECT_EQ(file.size(), 54 + 4 * colours + rowBytes * std::size_t(e.Height));
    const auto& palette = PaletteFor(e.Bits);
    for (std::size_t i = 0; i < colours; ++i) {
        const std::size_t at = 54 + 4 * i;
        // Palette entries lie as blue, green, red and a spare byte, hence the reversed offsets.
        EXPECT_EQ(vcl::RGBColor(file[at + 2], file[at + 1], file[at]), palette[i]) << e.Id << " colour " << i;
    }
}

TEST_P(EveryPicture, DecodesToItsSizeDepthAndAWhiteBottomLeftPixel) {
    const Expected e = GetParam();
    const vcl::TPicture picture = assets::Picture(e.Id);
    const vcl::Bitmap& bmp = *picture.Data();
    EXPECT_EQ(picture.Name(), e.Id);
    EXPECT_EQ(bmp.Width, e.Width);
    EXPECT_EQ(bmp.Height, e.Height);
    EXPECT_EQ(bmp.BitsPerPixel, e.Bits);
    EXPECT_EQ(bmp.Palette, PaletteFor(e.Bits));
    // Row numbers count from the top here, so the last row is the bottom one although the file
    // stores it first. This corner pixel must match the transparent colour, or the background
    // would be drawn.
    EXPECT_EQ(bmp.ColorAt(0, e.Height - 1), vcl::clWhite);
    EXPECT_EQ(bmp.TransparentColor(), vcl::clWhite);
}

TEST_P(EveryPicture, ShowsSomethingAndIsSeeThroughSomewhere) {
    // The picture object is a temporary that ends with this statement. The reference stays usable
    // only while the catalogue keeps the decoded bitmap, and the later tests that fetch pictures
    // this way rely on the same.
    const vcl::Bitmap& bmp = *assets::Picture(GetParam().Id).Data();
    std::size_t white = 0;
    // Compares the colour behind each index rather than the index itself, so one loop serves all
    // three palettes.
    for (std::uint8_t index : bmp.Index)
        white += bmp.Palette[index] == vcl::clWhite;
    EXPECT_GT(white, 0u);
    // Less than the total means at least one pixel is not white; an all-white picture would be
    // invisible.
    EXPECT_LT(white, bmp.Index.size());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPicture, testing::ValuesIn(kExpected),
                         [](const auto& test) { return std::string(test.param.Id); });

TEST(Pictures, LookupKnowsExactlyTheEightyThreeIds) {
    std::vector<std::string> expected;
    for (const Expected& e : kExpected)
        expected.push_back(e.Id);
    // Vector equality also fixes the order: the ids must come in the table's order, without
    // duplicates.
    EXPECT_EQ(assets::PictureIds(), expected);
    EXPECT_TRUE(assets::HasPicture("P83"));
    // The neighbours just outside the range, a lower-case spelling, an empty id, and the icon,
    // which is an embedded file but not a picture.
    for (const char* id : {"P00", "P84", "p01", "", "icon"}) {
        EXPECT_FALSE(assets::HasPicture(id)) << id;
        EXPECT_THROW(assets::Picture(id), std::invalid_argument) << id;
    }
}

// THINGS stretches the items to 36 x 36, so each keeps a black edge all round
// its silhouette: no coloured pixel touches a see-through one.
class Item : public testing::TestWithParam<const char*> {};

TEST_P(Item, IsEdgedInBlackAllRound) {
    const vcl::Bitmap& bmp = *assets::Picture(GetParam()).Data();
    auto seeThrough = [&](int x, int y) {
        // Positions outside the bitmap count as see-through, so a coloured pixel on the picture's
        // border is reported too. The range tests come first and keep ColorAt within bounds.
        return x < 0 || y < 0 || x >= bmp.Width || y >= bmp.Height || bmp.ColorAt(x, y) == vcl::clWhite;
    };
    int bare = 0;
    for (int y = 0; y < bmp.Height; ++y)
        for (int x = 0; x < bmp.Width; ++x) {
            const vcl::TColor c = bmp.ColorAt(x, y);
            if (c == vcl::clWhite || c == vcl::clBlack) continue;
            // Adds at most one per pixel however many sides are bare. Diagonal neighbours are not
            // looked at, so a black edge that steps diagonally is enough.
            bare +=
                seeThrough(x - 1, y) || seeThrough(x + 1, y) || seeThrough(x, y - 1) || seeThrough(x, y + 1);
        }
    EXPECT_EQ(bare, 0) << GetParam() << " has coloured pixels on its outer edge";
}

INSTANTIATE_TEST_SUITE_P(Things, Item,
                         testing::Values("P15", "P25", "P33", "P43", "P45", "P51", "P53", "P54", "P55", "P57",
                                         "P64", "P69", "P70"),
                         [](const auto& test) { return std::string(test.param); });

TEST(Pictures, CopiesShareOneDecodedBitmap) {
    // Two separate lookups, so the sharing has to come from the catalogue and not from copying one
    // picture object.
    EXPECT_TRUE(assets::Picture("P33").SameAs(assets::Picture("P33")));
}

TEST(Icon, IsOne32By32SixteenColourImageWithAMask) {
    const auto ico = assets::IconFile();
    // Header, 16 palette entries, 32 rows of 16 bytes at 4 bits a pixel, and 32 rows of 4 bytes of
    // mask: 40 + 64 + 512 + 128 = 744. With the 22 bytes of directory before it the file has 766.
    const std::size_t image = 40 + 16 * 4 + 32 * 16 + 32 * 4;
    ASSERT_EQ(ico.size(), 6 + 16 + image);
    EXPECT_EQ(U16(ico, 0), 0);
    EXPECT_EQ(U16(ico, 2), 1) << "icon, not cursor";
    EXPECT_EQ(U16(ico, 4), 1) << "one image";
    EXPECT_EQ(ico[6], 32);
    EXPECT_EQ(ico[7], 32);
    EXPECT_EQ(ico[8], 16);
    EXPECT_EQ(U32(ico, 14), image);
    EXPECT_EQ(U32(ico, 18), 22u);
    EXPECT_EQ(U32(ico, 22), 40u);
    EXPECT_EQ(U32(ico, 26), 32u);
    EXPECT_EQ(U32(ico, 30), 64u) << "colours and mask";
    EXPECT_EQ(U16(ico, 36), 4);
    // The mask hides the corners, which lie outside the disc, and shows the middle.
    const std::size_t mask = 22 + 40 + 64 + 32 * 16;
    auto hidden = [&](int x, int y) {
        // Mask rows run bottom-up and the leftmost pixel is the highest bit; a set bit hides the
        // pixel. For (16, 16) this reads row 15, byte 2, top bit: offset 638 + 60 + 2 = 700.
        return (ico[mask + std::size_t(31 - y) * 4 + std::size_t(x / 8)] >> (7 - x % 8)) & 1;
    };
    EXPECT_EQ(hidden(0, 0), 1);
    EXPECT_EQ(hidden(31, 31), 1);
    EXPECT_EQ(hidden(16, 16), 0);
}

// Pairs drawn alike: the same shape, the second mirrored when asked.
struct Pair {
    const char* Base;
    // Also names the test, so a picture may stand here only once, while a base such as P75 may
    // serve several pairs.
    const char* Copy;
    bool Mirrored;
    // False does not mean "not checked": the colours must then differ in at least one pixel.
    bool SameColours;
};

constexpr Pair kPairs[] = {
    {"P62", "P63", true, true},   {"P67", "P68", true, false},  {"P75", "P76", true, false},
    {"P47", "P49", false, false}, {"P48", "P50", false, false}, {"P36", "P79", false, false},
    {"P77", "P81", false, false}, {"P75", "P83", false, false},
};

class AlikePair : public testing::TestWithParam<Pair> {};

TEST_P(AlikePair, SharesTheOutline) {
    const Pair p = GetParam();
    const vcl::Bitmap& base = *assets::Picture(p.Base).Data();
    const vcl::Bitmap& copy = *assets::Picture(p.Copy).Data();
    // Equal sizes are asserted first because the loops take their bounds from the base and read
    // both bitmaps with them.
    ASSERT_EQ(base.Width, copy.Width);
    ASSERT_EQ(base.Height, copy.Height);
    int shapeDiffers = 0, colourDiffers = 0;
    for (int y = 0; y < base.Height; ++y)
        for (int x = 0; x < base.Width; ++x) {
            // Reads the base from the right when mirrored: in P62, 55 wide, x = 0 is compared with
            // column 54.
            const vcl::TColor a = base.ColorAt(p.Mirrored ? base.Width - 1 - x : x, y);
            const vcl::TColor b = copy.ColorAt(x, y);
            shapeDiffers += (a == vcl::clWhite) != (b == vcl::clWhite);
            colourDiffers += a != b;
        }
    EXPECT_EQ(shapeDiffers, 0) << p.Copy << " leaves other pixels see-through than " << p.Base;
    if (p.SameColours)
        EXPECT_EQ(colourDiffers, 0) << p.Copy << " is " << p.Base << " mirrored pixel for pixel";
    else
        EXPECT_GT(colourDiffers, 0) << p.Copy << " is " << p.Base << " in other colours";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, AlikePair, testing::ValuesIn(kPairs),
                         [](const auto& test) { return std::string(test.param.Copy); });

} // namespace
