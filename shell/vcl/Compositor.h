// Draws a window's scene from the current properties of its controls.
#pragma once

#include "Form.h"
#include "Raster.h"

namespace vcl {

// Draws the whole client area of the form into target, which is resized
// to the client size when it differs.
void PaintForm(const TForm& form, TRaster& target);

// The pieces, each clipped to the control's rectangle and to clip.
void DrawImage(TRaster& target, const TImage& image, const TRect& clip);
void DrawShape(TRaster& target, const TShape& shape, const TRect& clip);
void DrawBevel(TRaster& target, const TBevel& bevel, const TRect& clip);

// The red cross glyph of an abort button, 18 x 18, drawn at (x, y).
void DrawAbortGlyph(TRaster& target, int x, int y, const TRect& clip);

} // namespace vcl
