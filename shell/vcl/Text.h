// Text measuring and drawing, provided by the host's toolkit.
#pragma once

#include "Raster.h"
#include "Types.h"

#include <string_view>

namespace vcl {

enum class TTextAlign { TopLeft, Center };

class ITextRenderer {
  public:
    virtual ~ITextRenderer() = default;
    // Size of the text's box; a line break starts a new line.
    virtual TSize Measure(const TFont& font, std::string_view text) = 0;
    // Draws the text in box (top-left or centred), clipped to clip.
    virtual void Draw(TRaster& target, const TRect& clip, const TRect& box, const TFont& font, TColor color,
                      std::string_view text, TTextAlign align) = 0;
};

// Fixed metrics and solid boxes instead of glyphs: for headless runs,
// where pixels of text must not depend on installed fonts.
class TBlockTextRenderer : public ITextRenderer {
  public:
    static constexpr int kCharWidth = 6;
    static constexpr int kLineHeight = 13;
    TSize Measure(const TFont& font, std::string_view text) override;
    void Draw(TRaster& target, const TRect& clip, const TRect& box, const TFont& font, TColor color,
              std::string_view text, TTextAlign align) override;
};

} // namespace vcl
