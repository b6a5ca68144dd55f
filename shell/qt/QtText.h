// Text through Qt's fonts, drawn straight into our rasters.
#pragma once

#include "shell/vcl/Text.h"

#include <QFont>

namespace qthost {

// The fonts the scenes ask for and what stands in for them here; both
// cover Cyrillic.
void InstallFontSubstitutes();
QFont ToQFont(const vcl::TFont& font);

class QtTextRenderer : public vcl::ITextRenderer {
  public:
    vcl::TSize Measure(const vcl::TFont& font, std::string_view text) override;
    void Draw(vcl::TRaster& target, const vcl::TRect& clip, const vcl::TRect& box, const vcl::TFont& font,
              vcl::TColor color, std::string_view text, vcl::TTextAlign align) override;
};

} // namespace qthost
