/*
 * Works out window corners by plain arithmetic: PlaceFrame picks between centring and the stored
 * place.
 */
#include "Placement.h"

#include <algorithm>

namespace app {

constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 768;

TPoint PlaceWindow(TPoint stored, vcl::TSize frame, vcl::TRect screen, vcl::TRect available) {
    // On a 1920 x 1080 screen the offsets are 448 and 156; on a smaller one 0, not negative.
    TPoint p{stored.X + screen.Left + std::max(0, (screen.Width() - kDesignWidth) / 2),
             stored.Y + screen.Top + std::max(0, (screen.Height() - kDesignHeight) / 2)};
    // The left and top limits are applied last, so a frame larger than the area keeps its top-left
    // corner in view.
    p.X = std::max(available.Left, std::min(p.X, available.Right - frame.Width));
    p.Y = std::max(available.Top, std::min(p.Y, available.Bottom - frame.Height));
    return p;
}

TPoint CentreWindow(vcl::TSize frame, vcl::TRect available) {
    return {available.Left + std::max(0, (available.Width() - frame.Width) / 2),
            available.Top + std::max(0, (available.Height() - frame.Height) / 2)};
}

TPoint PlaceFrame(const vcl::TWindowSpec& desc, vcl::TSize frame, vcl::TRect screen, vcl::TRect available) {
    if (desc.Position == vcl::TPosition::poScreenCenter) return CentreWindow(frame, available);
    return PlaceWindow({desc.Left, desc.Top}, frame, screen, available);
}

} // namespace app
