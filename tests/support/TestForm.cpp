/*
 * Builds a small palette bitmap in memory from rows of text and hands it over as a picture.
 */
#include "TestForm.h"

namespace testing_host {

vcl::TPicture MakePicture(const std::string& name, int bits, const std::vector<std::string>& rows) {
    auto bmp = std::make_shared<vcl::Bitmap>();
    bmp->Name = name;
    bmp->BitsPerPixel = bits;
    bmp->Height = int(rows.size());
    // The first row alone sets the width, so the other rows must be as long.
    bmp->Width = rows.empty() ? 0 : int(rows[0].size());
    bmp->Palette = bits == 1   ? vcl::MonoPalette()
                   : bits == 4 ? vcl::SixteenColorPalette()
                               : vcl::ColorCubePalette();
    // Row by row from the top: '7' gives 7, 'c' gives 2 + 10 = 12.
    for (const std::string& row : rows)
        for (char c : row)
            bmp->Index.push_back(std::uint8_t(c <= '9' ? c - '0' : c - 'a' + 10));
    return vcl::TPicture(std::move(bmp));
}

} // namespace testing_host
