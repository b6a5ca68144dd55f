// Indexed bitmaps: what a picture control holds.
#pragma once

#include "Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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

// A picture as a control holds it. Copies share the immutable pixels. A
// picture may be made from its size alone and decode its pixels the first
// time they are asked for, so that pictures no shown window needs cost
// nothing.
class TPicture {
  public:
    using TDecoder = std::function<Bitmap()>;

    TPicture() = default;
    explicit TPicture(std::shared_ptr<const Bitmap> bitmap);
    TPicture(std::string name, int width, int height, TDecoder decode);

    bool Empty() const { return !shared_ || shared_->Width <= 0 || shared_->Height <= 0; }
    int Width() const { return shared_ ? shared_->Width : 0; }
    int Height() const { return shared_ ? shared_->Height : 0; }
    // The pixels, decoded on the first call and kept; nullptr for no picture.
    const Bitmap* Data() const;
    // The pixels for one use: those kept if any, else decoded afresh and
    // dropped by the caller, so that a picture costs memory only while
    // it is being scaled.
    std::shared_ptr<const Bitmap> Pixels() const;
    std::string Name() const { return shared_ ? shared_->Name : std::string(); }
    // Whether the pixels have been decoded yet.
    bool Decoded() const { return shared_ && shared_->Pixels; }

    bool SameAs(const TPicture& o) const { return shared_ == o.shared_; }

  private:
    struct Shared {
        std::string Name;
        int Width = 0, Height = 0;
        TDecoder Decode; // dropped once used
        std::once_flag Once;
        std::shared_ptr<const vcl::Bitmap> Pixels;
    };
    std::shared_ptr<Shared> shared_;
};

} // namespace vcl
