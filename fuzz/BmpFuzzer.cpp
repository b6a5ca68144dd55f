// Any bytes as a picture file: refused with a BmpError or decoded into a
// bitmap that holds together and survives writing and reading again.
#include "shell/vcl/Bmp.h"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

void CheckBitmap(const vcl::Bitmap& b) {
    Require(b.Width > 0 && b.Height > 0);
    Require(b.Palette.size() == std::size_t(1) << b.BitsPerPixel);
    Require(b.Index.size() == std::size_t(b.Width) * std::size_t(b.Height));
    for (std::uint8_t i : b.Index)
        Require(i < b.Palette.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    try {
        const vcl::Bitmap b = vcl::DecodeBmp(file, "fuzz");
        CheckBitmap(b);
        const vcl::Bitmap again = vcl::DecodeBmp(vcl::EncodeBmp(b), "again");
        Require(again.Width == b.Width && again.Height == b.Height && again.Index == b.Index);
    } catch (const vcl::BmpError&) {
    }
    // The lazy path: headers now, pixels when first drawn.
    try {
        const vcl::TPicture picture = vcl::LazyBmp(file, "fuzz");
        if (const vcl::Bitmap* b = picture.Data()) CheckBitmap(*b);
    } catch (const vcl::BmpError&) {
    }
    return 0;
}
