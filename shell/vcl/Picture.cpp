/*
 * Holds pictures either as ready pixels or as a decoder run on demand, and supplies the fixed
 * palettes. The name and size are known without decoding; Data decodes once and keeps the result,
 * while Pixels leaves nothing behind.
 */
#include "Picture.h"

namespace vcl {

TPicture::TPicture(std::shared_ptr<const vcl::Bitmap> bitmap) {
    if (!bitmap) return;
    shared_ = std::make_shared<Shared>();
    shared_->Name = bitmap->Name;
    shared_->Width = bitmap->Width;
    shared_->Height = bitmap->Height;
    // Moved last, since the lines above still read from bitmap.
    shared_->Pixels = std::move(bitmap);
}

TPicture::TPicture(std::string name, int width, int height, TDecoder decode)
    : shared_(std::make_shared<Shared>()) {
    shared_->Name = std::move(name);
    shared_->Width = width;
    shared_->Height = height;
    shared_->Decode = std::move(decode);
}

// Null for an empty picture. If the decoder throws, call_once does not count the call and the
// decoder is still there, so the next call tries again.
const Bitmap* TPicture::Data() const {
    if (!shared_) return nullptr;
    Shared& s = *shared_;
    std::call_once(s.Once, [&s] {
        if (s.Pixels || !s.Decode) return;
        s.Pixels = std::make_shared<const vcl::Bitmap>(s.Decode());
        s.Decode = nullptr;
    });
    return s.Pixels.get();
}

// Until Data has kept the pixels, each call decodes afresh and the caller holds the only copy.
std::shared_ptr<const Bitmap> TPicture::Pixels() const {
    if (!shared_) return nullptr;
    if (shared_->Pixels || !shared_->Decode) return shared_->Pixels;
    return std::make_shared<const vcl::Bitmap>(shared_->Decode());
}

TColor Bitmap::TransparentColor() const {
    if (BitsPerPixel == 1 || Width <= 0 || Height <= 0) return clWhite;
    return ColorAt(0, Height - 1);
}

const std::vector<TColor>& MonoPalette() {
    static const std::vector<TColor> palette{clBlack, clWhite};
    return palette;
}

const std::vector<TColor>& SixteenColorPalette() {
    static const std::vector<TColor> palette{
        RGBColor(0, 0, 0),       RGBColor(128, 0, 0),   RGBColor(0, 128, 0),   RGBColor(128, 128, 0),
        RGBColor(0, 0, 128),     RGBColor(128, 0, 128), RGBColor(0, 128, 128), RGBColor(192, 192, 192),
        RGBColor(128, 128, 128), RGBColor(255, 0, 0),   RGBColor(0, 255, 0),   RGBColor(255, 255, 0),
        RGBColor(0, 0, 255),     RGBColor(255, 0, 255), RGBColor(0, 255, 255), RGBColor(255, 255, 255)};
    return palette;
}

// An index holds three bits of red, three of green and two of blue: 229 is 111 001 01, giving
// rg[7], rg[1] and b[1], the colour (255, 32, 64).
const std::vector<TColor>& ColorCubePalette() {
    static const std::vector<TColor> palette = [] {
        const int rg[8] = {0, 32, 64, 96, 128, 160, 192, 255};
        const int b[4] = {0, 64, 128, 255};
        std::vector<TColor> p(256);
        for (int i = 0; i < 256; ++i)
            p[std::size_t(i)] = RGBColor(rg[i >> 5], rg[(i >> 2) & 7], b[i & 3]);
        return p;
    }();
    return palette;
}

} // namespace vcl
