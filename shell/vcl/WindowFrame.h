// A window's frame as our own desk draws it: border, title bar with the
// caption, and the boxes the window's description asks for.
#pragma once

#include "Raster.h"
#include "Scene.h"
#include "Text.h"

#include <string>

namespace vcl {

// What the frame offers, by the window's description.
bool HasCloseBox(const TWindowSpec& desc);
bool HasMinimiseBox(const TWindowSpec& desc);
// Tool windows and dialogs accompany the main windows: they stay above them.
bool StaysAboveOthers(const TWindowSpec& desc);

// The frame's widths: the border on the left, right and bottom, and above
// the client area the border, the title bar and a line below it.
struct TFrameMetrics {
    int Border = 4;
    int TitleHeight = 18;
    int Top() const { return Border + TitleHeight + 1; }
    int Width() const { return 2 * Border; }
    int Height() const { return Top() + Border; }
};
TFrameMetrics FrameMetrics(const TWindowSpec& desc);

enum class TFramePart { None, Client, Title, CloseBox, MinimiseBox, Border };

// The frame of one window whose outer top-left corner stands at a point.
class TWindowFrame {
  public:
    TWindowFrame(const TWindowSpec& desc, TPoint corner, TSize client);

    TRect Outer() const { return outer_; }
    TRect Client() const;
    TRect Title() const;
    // Empty where the window has no such box.
    TRect CloseBox() const;
    TRect MinimiseBox() const;
    TFramePart PartAt(int x, int y) const;
    const TFrameMetrics& Metrics() const { return metrics_; }

  private:
    TSize BoxSize() const;
    TFrameMetrics metrics_;
    TRect outer_;
    bool closeBox_, minimiseBox_;
};

// The frame around the client area (which it leaves alone), clipped. The
// active window's title bar is lit; a pressed box is drawn sunk.
void DrawFrame(TRaster& target, const TWindowFrame& frame, const std::string& caption, bool active,
               TFramePart pressed, const TRect& clip, ITextRenderer& text);

// A minimised window: a short raised bar with its caption.
void DrawIcon(TRaster& target, const TRect& icon, const std::string& caption, const TRect& clip,
              ITextRenderer& text);

} // namespace vcl
