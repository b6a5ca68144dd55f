// The look every picture shares: light from the upper left, the palette's
// light and dark pairs, one oblique projection for boxes, one figure style.
#pragma once

#include "assets/art/Canvas.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace art {

// Edges: one pixel on pictures drawn at their size, two on those the rooms
// draw much smaller and on the items, which THINGS stretches to 36 x 36.
inline constexpr int kEdge = 1;
inline constexpr int kSmallEdge = 2;

// Repeatable small numbers for chips, pits and stipple, the same on every
// build. Each drawer starts the sequence from a state of its own making, so
// that its pictures stay as they are when another drawer changes.
class Picks {
  public:
    explicit Picks(std::uint32_t state) : state_(state) {}
    qreal Next() { // 0 <= value < 1
        state_ = state_ * 1664525u + 1013904223u;
        return qreal(state_ >> 8) / qreal(1u << 24);
    }

  private:
    std::uint32_t state_;
};

// The palette's pairs: maroon/red, green/lime, olive/yellow, navy/blue,
// purple/fuchsia, teal/aqua, grey/silver. A lit face takes the light one, a
// face in shadow the dark one; colours without a partner stay as they are.
QRgb LitOf(QRgb colour);
QRgb ShadedOf(QRgb colour);

// A rounded or irregular shape lit from the upper left: the base colour with
// a lit rim along its upper-left edge and a shaded one along its lower
// right, `rim` pixels deep, then the black edge.
void Shaded(Canvas& c, const QPainterPath& shape, QRgb base, int rim, int edge = kEdge);
// The two rims alone, for dithers and for shapes already filled.
QPainterPath LitRim(const QPainterPath& shape, qreal rim);
QPainterPath ShadedRim(const QPainterPath& shape, qreal rim);

// An irregular lump about `radius` across its middle, `squash` times as high
// as wide; `seed` picks its shape, the same on every build.
QPainterPath Blob(QPointF centre, qreal radius, int seed, qreal squash = 1);

// The same lump with straight edges between its corners: a stone.
QPainterPath Boulder(QPointF centre, qreal radius, int seed, qreal squash = 1);

// A 1-bit lump shaded as a ball in the one light: pale at its upper left,
// through the ordered tones, to dense at its lower right (`dark` shifts
// every tone that many steps darker), in a black contour. `centre`
// and `radius` give the ball the shading follows; `shape` is its outline.
// In a coloured picture the bare pixels take colours of their own (white
// would be see-through): `litBare` in the lit half, `bare` in the rest.
void BallDither(Canvas& c, const QPainterPath& shape, QPointF centre, qreal radius, int dark = 0,
                int edge = 2, QRgb litBare = White, QRgb bare = White);

// The outline of that stone with its corners worn round.
QPainterPath WornOutline(QPointF centre, qreal radius, int seed, qreal squash = 1);

// A 1-bit stone about `radius` across, `squash` times as high as wide: an
// irregular outline with its corners worn round, shaded as a ball in the
// one light in clean bands (bare, dots, checker, dense dots) into a solid
// black core shadow towards its lower right, light thrown back off the
// ground in a checkered band under that, a bare lit rim inside its upper
// left contour and a crack picked by `seed`; `dark` shifts the bands. It
// casts a solid black shadow `cast` pixels to its lower right first, over
// whatever lies behind it.
void WornStone(Canvas& c, QPointF centre, qreal radius, int seed, int dark = 0, qreal squash = 1,
               int edge = 2, qreal cast = 0);

// A 1-bit block of stone in the one oblique projection, in clean patterns
// only: the top bare but for sparse dots, the front in `face` with a paler
// band along its lit upper and left edges and a step darker at its foot,
// the right-hand side solid black, a black contour. `front` is its face
// towards us (any outline); the top and side recede by `depth`.
void HewnBlock(Canvas& c, const QPolygonF& front, qreal depth, Tone face = Tone::Half, int edge = 2);

// A chipped front face filling `bounds`, its corners cut the deeper the
// rounder (0 to 1) it is.
QPolygonF ChippedFront(QRectF bounds, int seed, qreal round = 0);

// A large flat field broken up by a checkerboard of two colours (by default
// a colour and its dark partner).
void Checker(Canvas& c, const QPainterPath& area, QRgb colour, std::optional<QRgb> other = std::nullopt);

// A box in the one oblique projection: the front square on, the top and the
// right-hand side receding up and to the right by the same shift.
struct BoxFaces {
    QPolygonF Front, Side, Top;
};
// The shift for a box `depth` pixels deep.
QPointF DepthShift(qreal depth);
BoxFaces ObliqueBox(QRectF front, qreal depth);
// Drawn lit from the upper left: top light, front in the base colour, side
// dark (a dark base with no darker partner is shaded with a black checker).
BoxFaces DrawObliqueBox(Canvas& c, QRectF front, qreal depth, QRgb base, int edge = 2);
// A face in shadow: the colour's dark partner, or the colour checkered with black.
void InShadow(Canvas& c, const QPolygonF& face, QRgb base, int edge = 2);

// A pane of glass in a thick grey frame: the glass darker towards its foot,
// silver glints slanting across it, so an opening of any shape reads as a window.
void Glazing(Canvas& c, const QPolygon& pane, QRgb glass = Aqua);

// A rocket bell seen from the side, from where it leaves the hull to its
// open mouth: metal lit from the upper left, the mouth a dark ring, a
// `glow` of idling fire deep in it, round a hotter `core`, when one is given.
void EngineBell(Canvas& c, QPointF root, QPointF mouth, qreal rootHalf, qreal mouthHalf, int edge = 2,
                QRgb metal = Grey, QRgb ring = Grey, std::optional<QRgb> glow = std::nullopt,
                QRgb core = Yellow);

// The figures: every limb of one weight, joined with its body into one
// silhouette, small round hands and shoes, lit from the upper left (a lit
// rim on a dark colour, a shaded rim on a light one) and edged in black. A
// part that lies in front of another starts a layer of its own, so that
// its edge shows across what it covers.
inline constexpr int kLimb = 10;

class Figure {
  public:
    explicit Figure(int limb = kLimb) : limb_(limb), layers_(1) {}
    // A limb from its root to its end, a little thicker at the root, with a
    // slight knob and a crease on the inside at each bend: elbows and knees.
    Figure& Limb(std::initializer_list<QPoint> points, int width = 0);
    // The same limb with each bone bowed `bow` pixels at its middle, to the
    // right of the way it runs (a negative bow to the left): a slack arm or leg.
    Figure& Curved(std::initializer_list<QPoint> points, qreal bow, int width = 0);
    // A body from the hips to the neck, broader than a limb and broadest at
    // the shoulders, so that arms and legs read as joined to it.
    Figure& Torso(QPoint hip, QPoint neck, qreal hipWidth = 0, qreal shoulderWidth = 0);
    // A mitten, by default a little wider than a limb; a thumb sticks out
    // towards `thumb` (a direction) when one is given.
    Figure& Hand(QPoint at, qreal radius = 0, QPoint thumb = {});
    // A black shoe from the ankle to the toe, a little wider than the leg.
    Figure& Foot(QPoint ankle, QPoint toe);
    Figure& Part(const QPainterPath& part); // a torso or anything else
    Figure& Front();                        // what follows lies over what came before
    // The head that will sit on the figure (drawn after it): it shades the
    // neck and shoulders under it.
    Figure& Under(QPoint head, int radius);
    void Draw(Canvas& c, QRgb colour, int edge = 2) const;
    // The shadow the whole figure casts on the ground it lies on, shifted by
    // `offset` down and to the right of it: drawn before the figure.
    void DrawShadow(Canvas& c, QPointF offset, QRgb colour) const;

  private:
    struct Layer {
        QPainterPath Shape;
        std::vector<std::pair<QPoint, QPoint>> Shoes;     // ankle, toe
        std::vector<std::pair<QPointF, QPointF>> Creases; // drawn over the shade
    };
    int limb_;
    std::vector<Layer> layers_;
    std::optional<std::pair<QPoint, int>> head_;
};

// The shadow a figure casts on the ground under it: a solid core of
// `colour` in a rim of its dots, so that its edge fades into the ground.
void GroundShadow(Canvas& c, QRectF under, QRgb colour);

// The same light on any shape of a figure: a lit rim on a dark colour, a
// shaded rim on a light one, then the black edge.
void FigureShaded(Canvas& c, const QPainterPath& shape, QRgb colour, qreal rim, int edge = 2);

// A figure's part lit as the items are: on a light colour a checkered half
// shade and its dark partner towards the lower right, on a dark one a lit
// rim and a shade checkered with black; then the black edge. A light colour
// takes a `sheen` just inside its lit edge as well, so that limbs read as round.
void FigureToned(Canvas& c, const QPainterPath& shape, QRgb colour, qreal rim, int edge = 2,
                 bool sheen = true);

// How a head looks: turned towards `Facing` (+1 right, -1 left, 0 to the
// front), its face tilted by `Degrees`, with eyes and mouth for the mood.
enum class Mood { Calm, Content, Happy, Drunk, Dazed, Wince, Stern, Afraid };
struct HeadLook {
    int Facing = 0;
    qreal Degrees = 0;
    Mood Feeling = Mood::Calm;
};
// A round head lit from the upper left: a rim of shade or light and a
// silver glint, the face drawn in black.
void FigureHead(Canvas& c, QPoint centre, int radius, QRgb colour, HeadLook look = {}, int edge = 2);

} // namespace art
