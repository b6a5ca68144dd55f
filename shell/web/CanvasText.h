// Text measured and drawn by the page's canvas, in the fonts the page
// ships (DejaVu Sans for "MS Sans Serif", Liberation Sans Narrow for
// "Arial Narrow", as on the desktop).
#pragma once

#include "shell/vcl/Text.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace webhost {

// The CSS font for a font of the scenes.
std::string CssFont(const vcl::TFont& font);

class CanvasText : public vcl::ITextRenderer {
  public:
    vcl::TSize Measure(const vcl::TFont& font, std::string_view text) override;
    void Draw(vcl::TRaster& target, const vcl::TRect& clip, const vcl::TRect& box, const vcl::TFont& font,
              vcl::TColor color, std::string_view text, vcl::TTextAlign align) override;

  private:
    std::map<std::pair<std::string, std::string>, vcl::TSize, std::less<>> measured_;
    std::vector<std::uint32_t> scratch_; // the pixels under the text, as the canvas holds them
};

// Raster pixels (0xFFRRGGBB) to the canvas's byte order (R, G, B, A) and back.
constexpr std::uint32_t ToCanvas(std::uint32_t p) {
    return (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
}
constexpr std::uint32_t FromCanvas(std::uint32_t p) {
    return 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

} // namespace webhost
