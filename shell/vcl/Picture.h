// Indexed bitmaps: what a picture control holds.
#pragma once

#include "Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vcl {

// An immutable indexed bitmap of 1, 4 or 8 bits per pixel.
struct Bitmap {
    std::string Name; // identifier, for messages
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 4;
    std::vector<TColor> Palette;     // 2, 16 or 256 entries
    std::vector<std::uint8_t> Index; // one palette index per pixel, rows top-down

    std::uint8_t At(int x, int y) const {
        return Index[std::size_t(y) * std::size_t(Width) + std::size_t(x)];
    }
    TColor ColorAt(int x, int y) const { return Palette[At(x, y)]; }
    // The colour that a transparent picture leaves undrawn.
    TColor TransparentColor() const;
};

// The standard palettes pictures use.
const std::vector<TColor>& MonoPalette();
const std::vector<TColor>& SixteenColorPalette();
const std::vector<TColor>& ColorCubePalette();

// A picture as a control holds it. Copies share the immutable pixels.
class TPicture {
  public:
    TPicture() = default;
    explicit TPicture(std::shared_ptr<const Bitmap> bitmap) : bitmap_(std::move(bitmap)) {}

    bool Empty() const { return !bitmap_ || bitmap_->Width <= 0 || bitmap_->Height <= 0; }
    int Width() const { return bitmap_ ? bitmap_->Width : 0; }
    int Height() const { return bitmap_ ? bitmap_->Height : 0; }
    const Bitmap* Data() const { return bitmap_.get(); }
    std::string Name() const { return bitmap_ ? bitmap_->Name : std::string(); }

    bool SameAs(const TPicture& o) const { return bitmap_ == o.bitmap_; }

  private:
    std::shared_ptr<const Bitmap> bitmap_;
};

} // namespace vcl
