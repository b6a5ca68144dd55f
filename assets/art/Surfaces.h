// How the large faces of walls, boxes and hulls are finished in the one
// light from the upper left: light falling off towards the foot, seams of
// cladding with a lit lip, a lit edge where the light meets the face.
#pragma once

#include "assets/art/Canvas.h"

#include <array>
#include <span>
#include <utility>

namespace art {

// A quarter of the pixels of `area` in `dots`, in an ordered pattern: the
// step of shade between a colour and its checker.
void Stipple(Canvas& c, const QPainterPath& area, QRgb colour, QRgb dots);

// The paint of a groove in a face of `base` (its dark partner, or black)
// and of a lit lip (its light partner, or silver where it is light already).
QRgb GrooveOf(QRgb base);
QRgb LipOf(QRgb base);

// The shade falling over a face of `base`: towards a cooler colour where
// the palette has one beside it (olive to green, lime and green to teal,
// purple to navy), else its groove.
QRgb CoolShadeOf(QRgb base);

// The light on a flat face (a quadrilateral: top-left, top-right,
// bottom-right, bottom-left): a lit strip inside its top and left edges and
// a stipple of its cool shade over its lower part, from `fade` (a share of
// its height) down.
void LitFace(Canvas& c, const QPolygonF& face, QRgb base, qreal fade = 0.6, int strip = 2);

// Cladding over a face: `across` by `down` panels, each seam a groove with a
// lit lip under it or to its right, a rivet at the panels' corners when
// `rivets` is set. One panel across makes courses of siding.
void Cladding(Canvas& c, const QPolygonF& face, int across, int down, QRgb base, int seam = 2,
              bool rivets = true);

// The right-hand end of a box out of the light (a quadrilateral: near top,
// far top, far foot, near foot): a dark band under the eaves, the sky's
// light on its upper part, darkening in clean steps to its foot, the
// corner nearest us catching a lit edge. `courses` of siding run round
// onto it from a front in `front`, or, with none, it carries panel seams
// when `seams` is set.
void EndWall(Canvas& c, const QPolygonF& side, QRgb front, QRgb paint, int edge, int courses = 0,
             bool seams = true);

// The end of a piece of furniture out of the light (a quadrilateral: near
// top, far top, far foot, near foot) in clean tones rather than a dither:
// `base` in its upper part, a dark band under the overhang and `dark` over
// its lower part, a lit edge down the corner nearest us.
void FurnitureEnd(Canvas& c, const QPolygonF& side, QRgb lit, QRgb base, QRgb dark, int edge = 2);

// Grain on a face of wood (a quadrilateral): long thin streaks of `streak`
// along its length, broken and staggered, picked by `seed`.
void WoodGrain(Canvas& c, const QPolygonF& face, QRgb streak, int rows, int seed);

// The tones of a hull in the one light, from its lit top to its underside:
// the deck, the flank, the flank's lower part turning from the light and
// the belly, each shade shifted towards a cooler neighbour (red through
// dark red to purple, yellow through olive to green).
struct HullTones {
    QRgb Lit, Base, Shade, Deep;
};
HullTones HullTonesOf(QRgb base);

// Markings on a hull: a number painted in blocky figures, 3 by 5 cells of
// `cell` pixels, with a shadow down and to the right; drawn through the
// painter, so a mirrored hull carries it mirrored as a real one would.
void PaintedNumber(Canvas& c, QPoint at, const char* digits, int cell, QRgb paint, QRgb shadow);

// A lamp: a small square lens edged in black, a glint at its upper left.
void Lamp(Canvas& c, QPoint centre, QRgb lens);

// Grime risen from the ground up the foot of a face (a quadrilateral as
// for LitFace): solid `grime` below a tide line that wanders about `rise`
// (a share of the height) above the foot, and over it a fringe of small
// splashes thinning as they climb; `seed` picks the line, the same on
// every build.
void GrimeFoot(Canvas& c, const QPolygonF& face, QRgb grime, qreal rise, int seed);

// A stain run down a face from `top`, `length` pixels: `width` wide at
// first, narrowing, then breaking into drops.
void RunStreak(Canvas& c, QPoint top, int length, QRgb stain, int width = 2);

// A panel standing proud of its face: a `lip` along its top and left, a
// `groove` band `shade` pixels deep along its foot and right, and, when
// one is given, a short glint in its upper-left corner.
void ProudPanel(Canvas& c, const QPolygon& panel, QRgb base, QRgb lip, QRgb groove, int shade = 2,
                std::optional<QRgb> glint = std::nullopt);

// Small scuffs in a face: short horizontal scratches in `lit` with a dark
// pixel under their start, scattered over `area` by `seed`.
void Scuffs(Canvas& c, QRect area, int count, QRgb lit, QRgb dark, int seed);

// Where a point lies across a face between two of its edges, `upper` and
// `lower` (each a polyline running left to right): 0 on the upper, 1 on the
// lower, so that bands of equal share follow the face's lines wherever the
// edges converge.
class Across {
  public:
    Across(QPolygonF upper, QPolygonF lower) : upper_(std::move(upper)), lower_(std::move(lower)) {}
    qreal operator()(QPointF at) const;
    // The strip of the face between two shares of the way across it, from
    // the edges' left ends to their right ones: a painted line along it.
    QPainterPath Strip(qreal from, qreal to) const;

  private:
    QPolygonF upper_, lower_;
};

// A rounded face shaded in clean solid bands, no dither: each pixel of
// `area` (in the painter's frame, within its clip) takes `tones[i]` where
// its share `across` the face is below `ends[i]`, the lit tone first.
void FormBands(Canvas& c, const QPainterPath& area, const Across& across, std::span<const QRgb> tones,
               std::span<const qreal> ends);

// Every pixel of `area` showing one of `tones` moves `steps` along them
// (darker for a positive step, with the lit tone first), kept within them:
// a seam's groove takes the tone below whatever band it crosses, its lip
// the one above.
void ShiftTones(Canvas& c, const QPainterPath& area, std::span<const QRgb> tones, int steps);

// The tones a hull's flank shades through in bands, from its lit edge
// under the deck: the paint, its shade, the deep tone where it rolls under,
// the deepest along the keel, and last a light thrown back off the ground.
std::array<QRgb, 6> FlankTonesOf(const HullTones& t);

// A seam across a face shaded in `tones`: a groove `width` wide a tone
// darker than each band it crosses, and a lip a tone lighter beside it
// towards `lipSide`.
void FormSeam(Canvas& c, QPoint from, QPoint to, std::span<const QRgb> tones, QPoint lipSide = {1, 0},
              int width = 2);

// Anti-aliasing placed by hand along black edges within `area` (in the
// painter's frame, within its clip): at each step of a black stair at least two pixels long, the
// pixel in its inner corner takes its colour's dark partner, so that long
// shallow diagonals and curves read smooth. Colours without a darker
// partner are left alone.
void SoftenSteps(Canvas& c, const QPainterPath& area);

} // namespace art
