// The 1-bit pieces inked by hand rather than shaded by a pattern: solid
// black shadow shapes, bare lit faces, stipple only in the narrow bands
// where one meets the other, cracks and chips as lines placed on purpose.
#pragma once

#include "assets/art/Canvas.h"

#include <QPainterPath>
#include <QPointF>

namespace art {

// Whether a stipple covering `share` (0 to 1) of an area blacks the pixel
// (x, y) of a picture: dots spread evenly but on no grid, single and apart
// while few, running into one another only as they grow dense.
bool StippleIsBlack(int x, int y, qreal share);

// How a 1-bit stone is inked.
struct StoneInk {
    int Dark = 0;     // 0 a pale stone, 1 grey, 2 dark: more of it in the black
    qreal Squash = 1; // how high it is against how wide
    int Edge = 2;     // its black contour
    qreal Cast = 0;   // its solid shadow, this far to the lower right
    int Cracks = 1;   // cracks run in from its rim
    int Chips = 2;    // chips knocked out of its lit edge
};

// A 1-bit stone about `radius` across, its outline irregular and worn round
// at the corners (`seed` picks it), lit from the upper left and cut into
// planes: those facing the light bare, those turned away solid black, a
// narrow band of stipple along the edge of the shadow. The light thrown
// back off the ground rims its dark side in a bare line, and a bare gap
// round its contour parts it from the stones behind.
void InkedStone(Canvas& c, QPointF centre, qreal radius, int seed, const StoneInk& ink = {});

} // namespace art
