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
    // Text drawn once over some pixels is the same next time over the same
    // pixels: a repaint copies it instead of asking the canvas again.
    struct Drawn {
        std::vector<vcl::TPixel> Under, Over;
    };
    std::map<std::pair<std::string, std::string>, vcl::TSize, std::less<>> measured_;
    std::map<std::string, Drawn, std::less<>> drawn_;
    std::vector<vcl::TPixel> scratch_; // the pixels under the text
};

} // namespace webhost
