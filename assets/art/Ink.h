// The 1-bit pieces inked by hand rather than shaded by a pattern: solid
// black shadow shapes, bare lit faces, stipple only in the narrow bands
// where one meets the other, cracks and chips as lines placed on purpose.
#pragma once

#include "assets/art/Canvas.h"

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

namespace art {

// Whether a stipple covering `share` (0 to 1) of an area blacks the pixel
// (x, y) of a picture: dots spread evenly but on no grid, single and apart
// while few, running into one another only as they grow dense.
bool StippleIsBlack(int x, int y, qreal share);

// That stipple over a shape (in the painter's frame), black on bare.
void InkStipple(Canvas& c, const QPainterPath& area, qreal share);

// A flat 1-bit stain over a shape: a sparse stipple of `share`, dense in a
// band `tide` pixels wide inside its edge where it dried, in a black
// contour one pixel wide.
void InkedStain(Canvas& c, const QPainterPath& area, qreal share, int tide);

// How a 1-bit stone is inked.
struct StoneInk {
    int Dark = 0;     // 0 a pale stone, 1 grey, 2 dark: more of it in the black
    qreal Squash = 1; // how high it is against how wide
    int Edge = 2;     // its black contour
    qreal Cast = 0;   // its solid shadow, this far to the lower right
    int Cracks = 1;   // cracks run in from its rim
    int Chips = 2;    // chips knocked out of its lit edge
    qreal Lit = 0;    // the stipple's share over the planes facing the light
};

// A 1-bit stone about `radius` across, its outline irregular and worn round
// at the corners (`seed` picks it), lit from the upper left and cut into
// planes: those facing the light bare, those half turned from it in a
// sparse stipple, those turned away solid black, and a narrow band of
// stipple along the edge of the shadow. The light thrown
// back off the ground rims its dark side in a bare line, and a bare gap
// round its contour parts it from the stones behind.
void InkedStone(Canvas& c, QPointF centre, qreal radius, int seed, const StoneInk& ink = {});

// How a 1-bit block of stone is inked.
struct BlockInk {
    qreal Face = 0.2; // the stipple's share over its front
    int Edge = 2;     // its black contour
    int Foot = 3;     // the dense band at the foot of its front, where it sits
    int LitStrip = 3; // the bare strip inside its front's upper and left edges
    bool Gap = false; // a bare joint round it, parting it from the blocks it is laid on
};

// A 1-bit block of stone in the one oblique projection: `front` is its face
// towards us (any outline), its top and right-hand side recede by `depth`.
// The top bare, the front in a sparse stipple with a bare lit strip inside
// its upper and left edges and a denser band at its foot, the side solid
// black but for the light the ground throws back along its outer edge; a
// black ridge where the faces meet, and the black contour.
void InkedBlock(Canvas& c, const QPolygonF& front, qreal depth, const BlockInk& ink = {});

} // namespace art
