/*
 * Turns BMP bytes into indexed bitmaps and back. ReadLayout checks the headers against the length
 * of the file and throws before a pixel is touched; DecodePixels then reads palette and rows
 * without bounds checks, so its Layout must come from ReadLayout for the same file. DecodeBmp runs
 * both at once, while LazyBmp runs the first now and leaves the second to the picture. EncodeBmp
 * lays its rows out by the same RowBytes.
 */
#include "Bmp.h"

#include <algorithm>

namespace vcl {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr int kMaxSide = 4096; // far above any picture of the game

// Little-endian and without a bounds check: the caller sees to it that at + 3 lies inside d. Each
// byte is widened before its shift, so the top one cannot run into the sign bit of an int.
std::uint32_t ReadU32(std::span<const std::uint8_t> d, std::size_t at) {
    return std::uint32_t(d[at]) | std::uint32_t(d[at + 1]) << 8 | std::uint32_t(d[at + 2]) << 16 |
           std::uint32_t(d[at + 3]) << 24;
}
std::uint16_t ReadU16(std::span<const std::uint8_t> d, std::size_t at) {
    return std::uint16_t(d[at] | d[at + 1] << 8);
}
void WriteU32(std::vector<std::uint8_t>& d, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        d.push_back(std::uint8_t(v >> (8 * i)));
}
void WriteU16(std::vector<std::uint8_t>& d, std::uint16_t v) {
    d.push_back(std::uint8_t(v));
    d.push_back(std::uint8_t(v >> 8));
}

// Rounds a row up to whole 32-bit words: 10 pixels of 4 bits are 40 bits, (40 + 31) / 32 = 2
// words, so 8 bytes.
std::size_t RowBytes(int width, int bits) {
    return ((std::size_t(width) * std::size_t(bits) + 31) / 32) * 4;
}

// What the headers say, checked against the length of the file.
struct Layout {
    int Width, Height, Bits;
    std::uint32_t ColorsUsed, DataOffset;
    std::size_t RowBytes;
};

BmpError Failure(const std::string& name, const std::string& why) {
    return BmpError("picture " + name + ": " + why);
}

// head holds at least the file's first bytes up to the end of the headers
// (all of it will do); size is the length of the whole file.
Layout ReadLayout(std::span<const std::uint8_t> head, std::size_t size, const std::string& name) {
    auto fail = [&](const std::string& why) { return Failure(name, why); };
    // The header fields below are read from head unchecked, so it must hold all 54 bytes. Palette
    // and pixels may lie beyond head and are measured against size alone.
    if (size < kFileHeaderSize + kInfoHeaderSize || head.size() < kFileHeaderSize + kInfoHeaderSize)
        throw fail("truncated header");
    const std::span<const std::uint8_t> file = head;
    if (file[0] != 'B' || file[1] != 'M') throw fail("not a BMP file");
    const std::uint32_t dataOffset = ReadU32(file, 10);
    const std::uint32_t headerSize = ReadU32(file, 14);
    if (headerSize != kInfoHeaderSize)
        throw fail("header size " + std::to_string(headerSize) + ", expected 40");
    // Both sides are signed in the file; a negative height marks rows stored from the top down,
    // refused below.
    const auto width = std::int32_t(ReadU32(file, 18));
    const auto rawHeight = std::int32_t(ReadU32(file, 22));
    const int bits = ReadU16(file, 28);
    const std::uint32_t compression = ReadU32(file, 30);
    std::uint32_t colorsUsed = ReadU32(file, 46);
    if (bits != 1 && bits != 4 && bits != 8)
        throw fail("unsupported depth of " + std::to_string(bits) + " bits");
    if (compression != 0) throw fail("compressed data is not supported");
    if (rawHeight < 0) throw fail("top-down rows are not supported");
    if (width <= 0 || rawHeight == 0 || width > kMaxSide || rawHeight > kMaxSide)
        throw fail("absurd size " + std::to_string(width) + " x " + std::to_string(rawHeight));
    const std::uint32_t maxColors = 1u << bits;
    // Zero stands for a full palette: a 4-bit file with 0 here has 16 colours.
    if (colorsUsed == 0) colorsUsed = maxColors;
    if (colorsUsed > maxColors) throw fail("palette of " + std::to_string(colorsUsed) + " colours");

    const std::size_t paletteAt = kFileHeaderSize + kInfoHeaderSize;
    if (size < paletteAt + 4 * std::size_t(colorsUsed)) throw fail("truncated palette");
    const std::size_t rowBytes = RowBytes(width, bits);
    // The offset is compared with size before the subtraction, which is unsigned and would
    // otherwise wrap round to a huge length.
    if (dataOffset < paletteAt || dataOffset > size || size - dataOffset < rowBytes * std::size_t(rawHeight))
        throw fail("truncated pixel data");
    return {width, rawHeight, bits, colorsUsed, dataOffset, rowBytes};
}

Bitmap DecodePixels(std::span<const std::uint8_t> file, const std::string& name, const Layout& l) {
    Bitmap bmp;
    bmp.Name = name;
    bmp.Width = l.Width;
    bmp.Height = l.Height;
    bmp.BitsPerPixel = l.Bits;
    // Sized for every index the depth can hold, not only for the colours in the file; the rest
    // stay black.
    bmp.Palette.resize(std::size_t(1) << l.Bits, clBlack);
    const std::size_t paletteAt = kFileHeaderSize + kInfoHeaderSize;
    for (std::uint32_t i = 0; i < l.ColorsUsed; ++i) {
        const std::size_t at = paletteAt + 4 * std::size_t(i);
        bmp.Palette[i] = RGBColor(file[at + 2], file[at + 1], file[at]);
    }

    bmp.Index.resize(std::size_t(l.Width) * std::size_t(l.Height));
    // Rows lie bottom-up, pixels left to right from the top bits of each
    // byte. Each depth has its own plain loop: a room's pictures are decoded
    // as it is first shown, before anything of it can be drawn.
    for (int row = 0; row < l.Height; ++row) {
        // Turns the picture the right way up: of 100 rows, row 0 comes from stored row 99.
        const std::uint8_t* src = file.data() + l.DataOffset + l.RowBytes * std::size_t(l.Height - 1 - row);
        std::uint8_t* dst = bmp.Index.data() + std::size_t(row) * std::size_t(l.Width);
        if (l.Bits == 8) {
            std::copy(src, src + l.Width, dst);
        } else if (l.Bits == 4) {
            // The left pixel of a pair is in the high half of the byte. With a width of 5 the loop
            // fills x = 0 to 3, and the line after it takes x = 4 from the high half of byte 2.
            for (int x = 0; x + 1 < l.Width; x += 2) {
                dst[x] = std::uint8_t(src[x >> 1] >> 4);
                dst[x + 1] = std::uint8_t(src[x >> 1] & 0x0F);
            }
            if (l.Width % 2 != 0) dst[l.Width - 1] = std::uint8_t(src[l.Width >> 1] >> 4);
        } else {
            // Pixel x = 10 is bit 7 - 2 = 5 of byte 1.
            for (int x = 0; x < l.Width; ++x)
                dst[x] = std::uint8_t((src[x >> 3] >> (7 - (x & 7))) & 1);
        }
    }
    // A short palette: every pixel must name one of its colours.
    if (l.ColorsUsed < (1u << l.Bits) && !bmp.Index.empty() &&
        *std::max_element(bmp.Index.begin(), bmp.Index.end()) >= l.ColorsUsed)
        throw Failure(name, "pixel index outside the palette");
    return bmp;
}

} // namespace

Bitmap DecodeBmp(std::span<const std::uint8_t> file, const std::string& name) {
    return DecodePixels(file, name, ReadLayout(file, file.size(), name));
}

TPicture LazyBmp(std::span<const std::uint8_t> file, const std::string& name,
                 std::span<const std::uint8_t> head) {
    const Layout layout = ReadLayout(head.empty() ? file : head, file.size(), name);
    return TPicture(name, layout.Width, layout.Height,
                    [file, name, layout] { return DecodePixels(file, name, layout); });
}

// The depth must be 1, 4 or 8, and no index may need more bits than that, or it would spill into
// its neighbour when the row is packed.
std::vector<std::uint8_t> EncodeBmp(const Bitmap& bmp) {
    const int bits = bmp.BitsPerPixel;
    const std::size_t colors = std::size_t(1) << bits;
    const std::size_t rowBytes = RowBytes(bmp.Width, bits);
    const std::size_t dataOffset = kFileHeaderSize + kInfoHeaderSize + 4 * colors;
    const std::size_t imageSize = rowBytes * std::size_t(bmp.Height);

    std::vector<std::uint8_t> out;
    out.reserve(dataOffset + imageSize);
    out.push_back('B');
    out.push_back('M');
    WriteU32(out, std::uint32_t(dataOffset + imageSize));
    WriteU32(out, 0);
    WriteU32(out, std::uint32_t(dataOffset));
    WriteU32(out, kInfoHeaderSize);
    WriteU32(out, std::uint32_t(bmp.Width));
    WriteU32(out, std::uint32_t(bmp.Height));
    WriteU16(out, 1);
    WriteU16(out, std::uint16_t(bits));
    WriteU32(out, 0); // no compression
    WriteU32(out, std::uint32_t(imageSize));
    WriteU32(out, 3780); // 96 pixels per inch
    WriteU32(out, 3780);
    WriteU32(out, std::uint32_t(colors));
    WriteU32(out, 0);
    for (std::size_t i = 0; i < colors; ++i) {
        // A palette shorter than the depth allows is filled up with black, so that the colour
        // count and data offset written above hold.
        const TColor c = i < bmp.Palette.size() ? bmp.Palette[i] : clBlack;
        out.push_back(std::uint8_t(BlueOf(c)));
        out.push_back(std::uint8_t(GreenOf(c)));
        out.push_back(std::uint8_t(RedOf(c)));
        out.push_back(0);
    }
    const int perByte = 8 / bits;
    for (int row = bmp.Height - 1; row >= 0; --row) {
        // Starts as zeros, because the pixels are ORed in and the padding is never written.
        std::vector<std::uint8_t> line(rowBytes, 0);
        for (int x = 0; x < bmp.Width; ++x) {
            // The leftmost pixel takes the top bits, as DecodePixels expects: with 4 bits, x = 0
            // is shifted by 8 - 4 = 4 and x = 1 by 0.
            const int shift = 8 - bits * (x % perByte + 1);
            line[std::size_t(x / perByte)] |= std::uint8_t(bmp.At(x, row) << shift);
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

} // namespace vcl
