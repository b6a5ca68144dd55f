#include "assets/art/IconFile.h"

#include <stdexcept>

namespace art {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v);
    Put16(out, v >> 16);
}

} // namespace

std::vector<std::uint8_t> EncodeIcon(const vcl::Bitmap& image) {
    if (image.BitsPerPixel != 4 || image.Width > 255 || image.Height > 255)
        throw std::invalid_argument("an icon is a 4-bit image of at most 255 pixels a side");
    const auto w = std::uint32_t(image.Width), h = std::uint32_t(image.Height);
    const std::uint32_t colourRow = (w * 4 + 31) / 32 * 4, maskRow = (w + 31) / 32 * 4;
    const std::uint32_t imageBytes = 40 + 16 * 4 + (colourRow + maskRow) * h;
    const std::uint8_t white = 15;

    std::vector<std::uint8_t> out;
    // Directory with one entry.
    Put16(out, 0);
    Put16(out, 1); // icon
    Put16(out, 1);
    out.push_back(std::uint8_t(w));
    out.push_back(std::uint8_t(h));
    out.push_back(16); // colours
    out.push_back(0);
    Put16(out, 1); // planes
    Put16(out, 4); // bits
    Put32(out, imageBytes);
    Put32(out, 6 + 16);
    // The image: an information header whose height counts colours and mask.
    Put32(out, 40);
    Put32(out, w);
    Put32(out, 2 * h);
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, 0);
    Put32(out, (colourRow + maskRow) * h);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 16);
    Put32(out, 0);
    for (vcl::TColor c : image.Palette) {
        out.push_back(std::uint8_t(vcl::BlueOf(c)));
        out.push_back(std::uint8_t(vcl::GreenOf(c)));
        out.push_back(std::uint8_t(vcl::RedOf(c)));
        out.push_back(0);
    }
    // Colours bottom-up; see-through pixels are black under a set mask bit.
    for (int y = image.Height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(colourRow, 0);
        for (int x = 0; x < image.Width; ++x) {
            const std::uint8_t index = image.At(x, y) == white ? 0 : image.At(x, y);
            row[std::size_t(x / 2)] |= std::uint8_t(x % 2 ? index : index << 4);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = image.Height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRow, 0);
        for (int x = 0; x < image.Width; ++x)
            if (image.At(x, y) == white) row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace art
