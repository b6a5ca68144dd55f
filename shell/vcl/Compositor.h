// Draws a window's scene from the current properties of its controls.
#pragma once

#include "Form.h"
#include "Raster.h"

#include <cstdint>
#include <vector>

namespace vcl {

// A picture scaled to its destination size. A drawn pixel keeps the opaque
// top byte every pixel has; a see-through one is all zero. Each row is
// drawn either as its run of drawn pixels or, where see-through pixels
// break it into several (dithers, ragged outlines), pixel by pixel on that
// top byte.
struct TSprite {
    TPicture Source; // held, so a cached sprite never outlives its picture
    int Width = 0, Height = 0;
    bool Transparent = true;
    std::vector<TPixel> Pixels;
    struct Run {
        int From, To; // [From, To) within the row
    };
    std::vector<Run> Runs;
    std::vector<std::uint32_t> RowStart; // Height + 1 offsets into Runs
    std::vector<bool> PerPixel;          // per row: drawn pixel by pixel, not by runs
};

// Scales the picture to width x height by the drawing rules: nearest pixel,
// black winning when a one-bit picture is drawn smaller, and the picture's
// see-through colour left out.
std::shared_ptr<const TSprite> MakeSprite(const TPicture& picture, int width, int height, bool transparent);

// Draws the whole client area of the form into target, which is resized
// to the client size when it differs.
void PaintForm(const TForm& form, TRaster& target);
// Draws only area of the client area; the rest of target stays. The pixels
// are those a whole paint gives there.
void PaintArea(const TForm& form, TRaster& target, const TRect& area);
// Brings target up to date with what changed since the last repaint: the
// form's dirty area, or the whole form when target is not of its size.
void RepaintForm(TForm& form, TRaster& target);

// The pieces, each clipped to the control's rectangle and to clip.
void DrawImage(TRaster& target, const TImage& image, const TRect& clip);
void DrawShape(TRaster& target, const TShape& shape, const TRect& clip);
void DrawBevel(TRaster& target, const TBevel& bevel, const TRect& clip);

// The red cross glyph of an abort button, 18 x 18, drawn at (x, y).
void DrawAbortGlyph(TRaster& target, int x, int y, const TRect& clip);

} // namespace vcl
