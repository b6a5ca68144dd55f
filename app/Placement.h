// Where the HUD and THINGS go on screens other than the one they were laid
// out for.
#pragma once

#include "shell/vcl/Scene.h"
#include "shell/vcl/Types.h"

namespace app {

using vcl::TPoint;

// The places of the HUD and THINGS assume a 1024 x 768 screen with the
// rooms centred on it. On a larger screen the window keeps its place
// relative to the centred room area; then it is clamped into the
// available area (a smaller screen, or a panel in the way).
TPoint PlaceWindow(TPoint stored, vcl::TSize frame, vcl::TRect screen, vcl::TRect available);

// The top-left corner that centres a window of this size on the screen.
TPoint CentreWindow(vcl::TSize frame, vcl::TRect available);

// Where a window's frame of that outer size goes when it is first shown:
// centred when its description says so, otherwise at its stored place.
TPoint PlaceFrame(const vcl::TWindowSpec& desc, vcl::TSize frame, vcl::TRect screen, vcl::TRect available);

} // namespace app
