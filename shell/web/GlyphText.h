// Text drawn from the letters drawn at build time (GlyphTable.h), in the
// fonts the page stands in for the scenes' ones: DejaVu Sans for
// "MS Sans Serif", Liberation Sans Narrow for "Arial Narrow", as on the
// desktop.
#pragma once

#include "GlyphTable.h"
#include "shell/vcl/Text.h"

namespace webhost {

class GlyphText : public vcl::ITextRenderer {
  public:
    explicit GlyphText(std::span<const TGlyphFace> faces = GlyphFaces()) : faces_(faces) {}

    vcl::TSize Measure(const vcl::TFont& font, std::string_view text) override;
    void Draw(vcl::TRaster& target, const vcl::TRect& clip, const vcl::TRect& box, const vcl::TFont& font,
              vcl::TColor color, std::string_view text, vcl::TTextAlign align) override;

  private:
    const TGlyphFace& FaceOf(const vcl::TFont& font) const;

    std::span<const TGlyphFace> faces_;
};

} // namespace webhost
