/*
 * Does the rectangle arithmetic that drawing and repainting rest on: overlaps, unions and a
 * bounded list of areas to repaint.
 */
#include "Types.h"

#include <algorithm>

namespace vcl {

TRect TRect::Intersect(const TRect& o) const {
    TRect r{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
            std::min(Bottom, o.Bottom)};
    // Rectangles that do not meet would give negative sizes; returning the zero rectangle makes
    // all empty results equal.
    if (r.Empty()) return {};
    return r;
}

// Empty rectangles get no special treatment: a zero one stretches the result to the origin.
// AddArea therefore turns empty areas away.
TRect TRect::Union(const TRect& o) const {
    return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right),
            std::max(Bottom, o.Bottom)};
}

TRect Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

void AddArea(std::vector<TRect>& areas, const TRect& area, std::size_t maxPieces) {
    if (area.Empty() ||
        std::any_of(areas.begin(), areas.end(), [&](const TRect& d) { return d.Covers(area); }))
        return;
    std::erase_if(areas, [&](const TRect& d) { return area.Covers(d); });
    areas.push_back(area);
    if (areas.size() <= maxPieces) return;
    TRect all = areas.front();
    for (const TRect& d : areas)
        all = all.Union(d);
    areas.assign(1, all);
}

} // namespace vcl
