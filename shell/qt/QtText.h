// Text through Qt's fonts, drawn straight into our rasters, or at device
// pixels on screens that scale.
#pragma once

#include "shell/vcl/Text.h"

#include <QFont>
#include <QImage>

#include <vector>

namespace vcl {
class TForm;
}

namespace qthost {

// The fonts the scenes ask for and what stands in for them here; both
// cover Cyrillic.
void InstallFontSubstitutes();
QFont ToQFont(const vcl::TFont& font);

class ScenePicture;

class QtTextRenderer : public vcl::ITextRenderer {
  public:
    vcl::TSize Measure(const vcl::TFont& font, std::string_view text) override;
    void Draw(vcl::TRaster& target, const vcl::TRect& clip, const vcl::TRect& box, const vcl::TFont& font,
              vcl::TColor color, std::string_view text, vcl::TTextAlign align) override;

  private:
    friend class ScenePicture;
    ScenePicture* drawingAt_ = nullptr; // text goes to this picture's device pixels
};

// What a window shows at the screen's device pixels. At a scale of 1 that
// is the scene's raster itself. At other scales every scene pixel becomes a
// whole block of device pixels (1 or 2 wide at 1.5, 2 x 2 at 2), so the
// pictures keep their hard edges, while text is drawn at device pixels in
// the real font at the scaled size. The device pixel d shows the scene
// pixel floor(d / scale): see ScenePixel.
class ScenePicture {
  public:
    // Brings the form's scene up to date (in raster, at its own pixels: what
    // changed since the last paint) and returns the picture to put on
    // screen, whose device pixel ratio is scale.
    const QImage& Paint(vcl::TForm& form, vcl::TRaster& raster, qreal scale, QtTextRenderer& text);
    const QImage& Image() const { return image_; }
    qreal Scale() const { return scale_; }

  private:
    friend class QtTextRenderer;
    void Resize(int width, int height);
    // Widens into blocks every scene pixel that changed since the last call.
    void Flush(const vcl::TRaster& raster);
    // Draws text at device pixels and leaves marks in the raster where it
    // may lie, so the next flush keeps it unless the scene draws over it.
    void DrawText(vcl::TRaster& raster, const vcl::TRect& clip, const vcl::TRect& box, const vcl::TFont& font,
                  vcl::TColor color, std::string_view text, vcl::TTextAlign align);

    qreal scale_ = 1;
    QImage image_;
    std::vector<int> columnStart_, rowStart_; // device pixel of each scene pixel, and the end
    vcl::TRaster shown_;                      // the scene pixels image_ shows now
};

// The scene pixel that a position in device-independent pixels (a mouse
// event's) lies on, exact at every scale.
int ScenePixel(qreal position);

} // namespace qthost
