// Reading and writing uncompressed device-independent bitmaps.
#pragma once

#include "Picture.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vcl {

class BmpError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Decodes a BMP file (40-byte header, 1, 4 or 8 bits, no compression).
// Throws BmpError naming the picture when the data is malformed.
Bitmap DecodeBmp(std::span<const std::uint8_t> file, const std::string& name);

// A picture of the file's size that decodes its pixels when first drawn.
// The headers and the length of the data are checked now (BmpError);
// only a pixel outside the palette is found late, when first decoded. The
// bytes are read then too, so they must outlive the picture.
// head, when given, is a copy of the file's first bytes (at least its two
// headers), so that the headers of many files kept apart from their bodies
// are read without bringing the bodies into memory.
TPicture LazyBmp(std::span<const std::uint8_t> file, const std::string& name,
                 std::span<const std::uint8_t> head = {});

// Encodes a bitmap as a BMP file: bottom-up rows padded to 4 bytes.
std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap);

} // namespace vcl
