// The clearing after the beer, the dump and its wrecks, the spare-parts shop,
// the robot shop and the snack bar's goods: P29 … P56.
#include "assets/art/Drawers.h"
#include "assets/art/Ink.h"
#include "assets/art/Surfaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

namespace art {
namespace {

QPainterPath EllipsePath(QRectF bounds) {
    QPainterPath path;
    path.addEllipse(bounds);
    return path;
}

QPainterPath Area(const QPolygonF& points) {
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

// A cylinder along the x axis from -length/2 to +length/2, its right-hand end
// turned towards the viewer; place it with Turned. Parts between two
// fractions of its length give the bands and rims of cans and batteries.
class Cylinder {
  public:
    Cylinder(qreal length, qreal thickness)
        : half_(length / 2), radius_(thickness / 2), end_(thickness / 5) {}

    QPainterPath Part(qreal from, qreal to) const {
        const qreal x0 = At(from), x1 = At(to);
        QPainterPath band;
        band.addRect(QRectF(x0, -radius_, x1 - x0, 2 * radius_));
        return band.united(Ring(x0)).subtracted(Ring(x1)).simplified();
    }
    QPainterPath End() const { return Ring(half_); }
    QPainterPath Body() const { return Part(0, 1).united(End()).simplified(); }
    qreal At(qreal fraction) const { return -half_ + 2 * half_ * fraction; }
    qreal Radius() const { return radius_; }

  private:
    QPainterPath Ring(qreal x) const {
        return EllipsePath(QRectF(x - end_, -radius_, 2 * end_, 2 * radius_));
    }

    qreal half_, radius_, end_;
};

// The red-and-green can the men drink from, lying or held at `degrees`:
// red, with a green wave swept round it and silver rims at both ends (so
// that it is a can, not a battery), its lid turned to us with the dark
// mouth and the ring pull.
void DrinkCan(Canvas& c, QPointF centre, qreal degrees, qreal length, qreal thickness) {
    const Turned frame(c, centre, degrees);
    const Cylinder can(length, thickness);
    const qreal r = can.Radius();
    // Each part lit along the top, its dark partner along the underside.
    const QPainterPath under = Area(QRectF(-length, r * 0.4, 2 * length, r));
    c.Path(can.Body(), Red, Black);
    c.Path(can.Part(0, 1).intersected(under), Maroon, std::nullopt);
    const QPainterPath wave =
        Area(QPolygonF{{can.At(0.3), -r}, {can.At(0.58), -r}, {can.At(0.7), r}, {can.At(0.42), r}})
            .intersected(can.Part(0, 1));
    c.Path(wave, Lime, std::nullopt);
    c.Path(wave.intersected(under), Green, std::nullopt);
    c.Outline(wave, Black, 1);
    for (auto [from, to] : {std::pair{0.0, 0.07}, std::pair{0.92, 1.0}}) {
        c.Path(can.Part(from, to), Silver, Black, 1);
        c.Path(can.Part(from, to).intersected(under), Grey, std::nullopt);
    }
    c.Line(QPointF(can.At(0.1), -r * 0.55).toPoint(), QPointF(can.At(0.88), -r * 0.55).toPoint(), Silver, 2);
    c.Outline(can.Body(), Black, 2);
    c.Path(can.End(), Silver, Black);
    const qreal e = can.At(1);
    c.Path(EllipsePath(QRectF(e - r * 0.3, -r * 0.72, r * 0.42, r * 0.5)), Black, std::nullopt); // the mouth
    c.Path(EllipsePath(QRectF(e - r * 0.24, -r * 0.05, r * 0.38, r * 0.45)), Grey, Black, 1); // the ring pull
}

// Rubble: dithered round lumps drawn back to front, lit from the upper left.
struct Lump {
    QRect Bounds;
    Tone Shade;
};

// A stone of the black heap as a ball in the one light, in clean bands: a
// silver cap where the light falls at its upper left, grey, a narrow
// checkered step into the solid black of its core shadow, and a grey rim
// of light thrown back along its lower right; a crack across its lit side.
// `dark` turns it further from the light.
void HeapStone(Canvas& c, const QPainterPath& shape, QPointF centre, qreal radius, int dark, int seed) {
    const QRect box = shape.boundingRect().toAlignedRect() & c.Area();
    const qreal shift = 0.14 * dark;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QPointF at(x + 0.5, y + 0.5);
            if (!shape.contains(at)) continue;
            const QPointF d = (at - centre) / radius;
            const qreal light = -(d.x() + 1.2 * d.y()) / 1.56 - shift;
            QRgb colour = Black;
            if (light > 0.42)
                colour = Silver;
            else if (light > 0.05)
                colour = Grey;
            else if (light > -0.12)
                colour = (x + y) % 2 ? Grey : Black;
            c.Pixel(x, y, colour);
        }
    // Light thrown back off the ground into the lower right of its rim.
    QPainterPath rim = shape.subtracted(shape.translated(-2, -2));
    rim = rim.intersected(Area(
        QPolygonF{centre + QPointF(radius * 0.1, radius * 0.1), centre + QPointF(radius * 2, -radius * 0.2),
                  centre + QPointF(radius * 2, radius * 2), centre + QPointF(-radius * 0.2, radius * 2)}));
    c.Path(rim, Grey, std::nullopt);
    c.Outline(shape, Black, 2);
    // A crack from the edge into the lit cap, its lower lip catching the light.
    const qreal a = -2.2 + (seed % 3) * 0.35;
    const QPointF from = centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.8;
    const QPointF bend = centre + QPointF(std::cos(a + 0.5), std::sin(a + 0.5)) * radius * 0.45;
    const QPointF to = centre + QPointF(-0.05, 0.05) * radius;
    c.Polyline({from.toPoint(), bend.toPoint(), to.toPoint()}, Black, 1);
    c.Polyline({(from + QPointF(0, 1)).toPoint(), (bend + QPointF(0, 1)).toPoint()}, Silver, 1);
}

// Each lump a stone of the heap; a blob reaches a little short of its
// radius, so neighbours overlap.
void Rubble(Canvas& c, std::span<const Lump> lumps) {
    const QRectF inside = QRectF(c.Area()).adjusted(1, 1, -1, -1);
    int seed = 0;
    for (const Lump& lump : lumps) {
        const QRectF b(lump.Bounds);
        const qreal r = b.width() * 0.6;
        const QPainterPath blob = Boulder(b.center(), r, seed, b.height() / b.width());
        // Moved back inside the picture where it reaches out, so that no
        // lump is cut off straight by the picture's edge.
        const QRectF box = blob.boundingRect();
        const QPointF in(
            std::max(0.0, inside.left() - box.left()) - std::max(0.0, box.right() - inside.right()),
            std::max(0.0, inside.top() - box.top()) - std::max(0.0, box.bottom() - inside.bottom()));
        HeapStone(c, blob.translated(in), b.center() + in, r, (int(lump.Shade) - 10) / 2, seed);
        ++seed;
    }
}

// A bank of black rubble under a wreck, filling `area`: a taller back row of
// lumps and a lower front row set between them, in the ordered pattern that
// shades the hulls, so that heap and wreck are one picture.
void RubbleBank(Canvas& c, QRect area, int across) {
    std::vector<Lump> lumps;
    const int h = area.height(), w = area.width() * 5 / (4 * across + 1);
    const int step = (area.width() - w) / (across - 1);
    for (int i = 0; i < across; ++i) {
        const int rise = (i % 3) * h / 10;
        lumps.push_back({QRect(area.left() + i * step, area.top() + rise, w, h - rise),
                         i % 2 ? Tone::Dark : Tone::Darker});
    }
    for (int i = 0; i + 1 < across; ++i)
        lumps.push_back(
            {QRect(area.left() + i * step + step / 2, area.top() + h * 2 / 5, w * 4 / 5, h * 3 / 5),
             i % 2 ? Tone::Darker : Tone::Dark});
    Rubble(c, lumps);
}

// One battery of the 1-bit pile seen end-on, as logs are stacked: its round
// end towards us, its body receding up and to the right by the one depth
// shift. The body is bare where the light falls on its top and in solid
// shade where it turns away; the end is a bare disc in a black rim, the
// rim thicker towards its lower right where it turns from the light, and
// the dark spot of the terminal, which holds a bare glint.
void CellBody(Canvas& c, QPointF centre, qreal radius, qreal depth) {
    const QPointF back = DepthShift(depth);
    QPainterPath end;
    end.addEllipse(centre, radius, radius);
    const QPointF across = QPointF(-back.y(), back.x()) / std::hypot(back.x(), back.y()); // down the right
    QPainterPath side;
    side.addPolygon(QPolygonF{centre - across * radius, centre - across * radius + back,
                              centre + across * radius + back, centre + across * radius});
    side.closeSubpath();
    const QPainterPath body = side.united(end.translated(back)).united(end).simplified();
    c.Path(body, White, std::nullopt);
    // The side turned from the light in solid shade, a hatched strip where
    // it turns, the top bare.
    const QPainterPath shade = body.intersected(
        Area(QPolygonF{centre + across * 2 - back * 2, centre + across * 2 + back * 3,
                       centre + across * 3 * radius + back * 3, centre + across * 3 * radius - back * 2}));
    c.Path(shade, Black, std::nullopt);
    c.Line((centre - across * 0.5).toPoint(), (centre - across * 0.5 + back * 1.5).toPoint(), Black, 1);
    c.Outline(body, Black, 2);
}

void CellEnd(Canvas& c, QPointF centre, qreal radius, int which) {
    QPainterPath end;
    end.addEllipse(centre, radius, radius);
    c.Path(end, White, std::nullopt);
    c.Path(end.subtracted(end.translated(-1.5, -1.5)), Black, std::nullopt);
    c.Outline(end, Black, 2);
    // The terminal: a round spot of five by five pixels with its glint.
    const int x = int(std::lround(centre.x() + (which % 3 == 1 ? 0.5 : 0))), y = int(std::lround(centre.y()));
    c.Rect(QRect(x - 1, y - 2, 3, 5), Black, std::nullopt);
    c.Rect(QRect(x - 2, y - 1, 5, 3), Black, std::nullopt);
    c.Pixel(x - 1, y - 1, White);
}

// The drift of grime a pile lies on: a solid black shadow where the cells
// press into it, fraying into a narrow stipple at its rim.
void Drift(Canvas& c, QPointF centre, qreal radius) {
    InkStipple(c, Blob(centre + QPointF(2, 0), radius * 0.9, 3, 0.2), 0.3);
    c.Path(Blob(centre + QPointF(3, -1), radius * 0.8, 4, 0.16), Black, std::nullopt);
}

// Cells stacked like logs, given from the top row down: the bodies from
// the bottom row up and each row from the left, as the eye sees them from
// above and to the right, then every end, all in the front plane.
void StackedCells(Canvas& c, std::span<const QPointF> ends, qreal radius, qreal depth) {
    std::vector<QPointF> order(ends.begin(), ends.end());
    std::sort(order.begin(), order.end(),
              [](QPointF a, QPointF b) { return a.y() != b.y() ? a.y() > b.y() : a.x() < b.x(); });
    for (QPointF at : order)
        CellBody(c, at, radius, depth);
    int which = 0;
    for (QPointF at : order)
        CellEnd(c, at, radius, which++);
}

// Repeatable scatter for speckles, so every build draws the same picture.
class Scatter {
  public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    int Next(int below) {
        state_ = state_ * 1664525u + 1013904223u;
        return int((state_ >> 8) % std::uint32_t(below));
    }

  private:
    std::uint32_t state_;
};

// ---- Hulls of the dump -------------------------------------------------

// A wedge-shaped hull, nose to the right, in a 246 x 187 frame, in the
// one light: the deck along its sloping top lit, the long side face in
// bands of its paint rolling under into shade towards the keel, a silver
// glint along the deck's edge. Two engine bells stand out of the stern, a glazed cockpit sits on
// the deck over the front of the window panel, which is ruled in light blue.
struct HullLook {
    QRgb Base;
    QRgb Panel = Blue;
    QRgb Rules = Aqua;
    const char* Number = "36"; // painted by the stern: each wreck was a ship of its own; none if empty
};

// The keel sweeps up into a sharp nose.
const QPolygonF kHullSide{{22, 42}, {244, 120}, {164, 152}, {30, 166}};
const QPolygonF kHullDeck{{22, 42}, {54, 18}, {245, 114}, {244, 120}};
const QPolygonF kHullPanel{{40, 58}, {150, 97}, {144, 121}, {36, 84}};
const QPolygonF kCockpit{{112, 74}, {128, 60}, {168, 80}, {176, 96}};
constexpr std::array<int, 2> kBellHeights{74, 128};

QPainterPath HullSilhouette();

QPainterPath BellsArea() {
    QPainterPath bells;
    for (int y : kBellHeights)
        bells.addRect(QRectF(0, y - 18, 30, 36));
    return bells;
}

// The lines the side's bands follow: the deck's near edge, and the keel
// sweeping up to meet it at the nose.
Across HullAcross() {
    return Across(QPolygonF{{22, 42}, {244, 120}}, QPolygonF{{30, 166}, {164, 152}, {244, 120}});
}

// Where the side's bands end, as shares of the way down it: a thin lit
// edge under the deck, the paint over its upper half, then rolling under
// through the shade and the deep tone to the keel, a light thrown back
// along it.
constexpr std::array<qreal, 5> kHullEnds{0.03, 0.58, 0.8, 0.92, 0.97};

// The deck's near edge at `x`.
qreal DeckEdgeAt(qreal x) {
    return 42 + (x - 22) * 78 / 222;
}

// The side in the one light, in solid bands that follow the hull's lines
// to the nose; plates framed across it, each frame a groove a tone darker
// than the band it crosses with a lip a tone lighter, the seam under the
// window riveted, vents by the stern.
void HullFlank(Canvas& c, const std::array<QRgb, 6>& tones) {
    const auto ramp = std::span(tones).first(5);
    c.Polygon(kHullSide.toPolygon(), tones[1], Black, 2);
    FormBands(c, Area(kHullSide), HullAcross(), tones, kHullEnds);
    for (int x : {62, 104, 146, 188})
        FormSeam(c, QPointF(x, DeckEdgeAt(x) + 2).toPoint(), {x - 8, 172}, ramp);
    const QPoint seamFrom(20, 104), seamTo(246, 122);
    ShiftTones(c, Band(QPolygon({seamFrom, seamTo}), 2), ramp, 1);
    for (int i = 1; i < 12; ++i) { // rivets: a dark head, lit at its upper left
        const QPoint r =
            (QPointF(seamFrom) + QPointF(seamTo - seamFrom) * (i / 12.0)).toPoint() + QPoint(0, -5);
        ShiftTones(c, Area(QRectF(r.x() - 1, r.y() - 1, 3, 3)), ramp, 1);
        ShiftTones(c, Area(QRectF(r.x() - 1, r.y() - 1, 1, 1)), ramp, -2);
    }
    for (int i = 0; i < 3; ++i) { // vents: dark slots, their lower lips catching the light
        const QRect slot(40, 120 + 6 * i, 18, 3);
        c.Rect(slot, Black, std::nullopt);
        ShiftTones(c, Area(QRectF(slot.left() + 1, slot.bottom() + 1, slot.width() - 1, 1)), ramp, -1);
    }
    c.Outline(kHullSide.toPolygon(), Black, 2);
}

// The cockpit: a glazed canopy in a black frame, the glass lit along its
// top and dark at its foot, a strut across it and a glint.
void Cockpit(Canvas& c, QRgb glass) {
    c.Polygon(kCockpit.toPolygon(), GrooveOf(glass), Black, 3);
    c.Polygon(OnFace(kCockpit, QRectF(0, 0, 1, 0.55)), glass, std::nullopt);
    c.Polygon(OnFace(kCockpit, QRectF(0, 0, 1, 0.14)), LipOf(glass), std::nullopt);
    c.Outline(kCockpit.toPolygon(), Black, 3);
    c.Line(OnFace(kCockpit, QPointF(0.45, 0)), OnFace(kCockpit, QPointF(0.5, 1)), Black, 2);
    {
        // The sky mirrored in the glass: a broad light band slanting across
        // it beside a hard glint, a thin one after them.
        QPainter& p = c.Painter();
        p.save();
        p.setClipPath(Area(kCockpit), Qt::IntersectClip);
        c.Line(OnFace(kCockpit, QPointF(0.2, 0.7)), OnFace(kCockpit, QPointF(0.42, 0.12)), Aqua, 4);
        c.Line(OnFace(kCockpit, QPointF(0.62, 0.72)), OnFace(kCockpit, QPointF(0.78, 0.16)), Aqua, 1);
        p.restore();
    }
    c.Line(OnFace(kCockpit, QPointF(0.12, 0.62)), OnFace(kCockpit, QPointF(0.36, 0.22)), Silver, 2);
    const QPoint glint = OnFace(kCockpit, QPointF(0.7, 0.3));
    c.Rect(QRect(glint.x() - 1, glint.y() - 1, 3, 3), Silver, std::nullopt);
}

// What stands on the deck behind the cockpit: a whip aerial on a grey
// foot, lit down its left, a lamp at its tip.
void Aerial(Canvas& c) {
    const QPoint foot(80, 32), top(88, 6);
    c.Line(foot, top, Black, 3);
    c.Line(foot + QPoint(-1, -2), top + QPoint(-1, 2), Silver, 1);
    c.Polygon({foot + QPoint(-5, 3), foot + QPoint(-3, -2), foot + QPoint(4, -2), foot + QPoint(6, 3)}, Grey,
              Black, 1);
    Lamp(c, top, Lime);
}

// The engine bells at the stern, a collar where each leaves it; a ship
// ready to fly shows a `glow` in their mouths.
void Engines(Canvas& c, std::optional<QRgb> glow = std::nullopt) {
    for (int y : kBellHeights) {
        EngineBell(c, {27, qreal(y)}, {6, qreal(y)}, 9, 15, 2, Grey, Grey, glow, Aqua);
        c.Rect(QRect(18, y - 11, 5, 22), Grey, Black, 2);
        c.Line({19, y - 9}, {19, y + 8}, Silver, 1);
    }
}

// The gloss on the deck: the light along its ridge, and a streak of
// sheen down its middle, broken where the plates meet.
void DeckSheen(Canvas& c) {
    c.Line({57, 22}, {236, 112}, Silver, 2);
    for (auto [from, to] :
         std::array<std::pair<qreal, qreal>, 3>{{{0.06, 0.26}, {0.31, 0.5}, {0.55, 0.62}}}) {
        const QPointF a = kHullDeck[1] + (kHullDeck[2] - kHullDeck[1]) * from + QPointF(-6, 8);
        const QPointF b = kHullDeck[1] + (kHullDeck[2] - kHullDeck[1]) * to + QPointF(-6, 8);
        c.Line(a.toPoint(), b.toPoint(), Silver, 1);
    }
}

// The deck's plates, seamed across it: a groove and a lit lip.
void DeckSeams(Canvas& c, QRgb lit) {
    for (qreal u : {0.28, 0.52, 0.74}) {
        const QPointF near = kHullDeck[0] + (kHullDeck[3] - kHullDeck[0]) * u;
        const QPointF far = kHullDeck[1] + (kHullDeck[2] - kHullDeck[1]) * u;
        c.Line(near.toPoint() + QPoint(2, -2), far.toPoint() + QPoint(0, 2), GrooveOf(lit), 1);
        c.Line(near.toPoint() + QPoint(3, -1), far.toPoint() + QPoint(1, 3), LipOf(lit), 1);
    }
}

// The window panel ruled in its rules: the glass lit along its top,
// darker at its foot, the sky slanting across it; the flank's lit lip
// along its foot.
void HullWindow(Canvas& c, const HullLook& look) {
    c.Polygon(kHullPanel.toPolygon(), look.Panel, Black, 2);
    c.Polygon(OnFace(kHullPanel, QRectF(0, 0.66, 1, 0.34)), GrooveOf(look.Panel), std::nullopt);
    c.Polygon(OnFace(kHullPanel, QRectF(0, 0, 1, 0.1)), LipOf(look.Panel), std::nullopt);
    c.Line(OnFace(kHullPanel, QPointF(0.55, 0.9)), OnFace(kHullPanel, QPointF(0.68, 0.1)), Silver, 3);
    c.Line(OnFace(kHullPanel, QPointF(0.66, 0.9)), OnFace(kHullPanel, QPointF(0.74, 0.1)), Silver, 1);
    for (qreal u : {0.2, 0.4, 0.6, 0.8})
        c.Line(OnFace(kHullPanel, QPointF(u, 0.08)), OnFace(kHullPanel, QPointF(u, 0.92)), look.Rules, 2);
    c.Line(OnFace(kHullPanel, QPointF(0.03, 0.5)), OnFace(kHullPanel, QPointF(0.97, 0.5)), look.Rules, 2);
    c.Outline(kHullPanel.toPolygon(), Black, 2);
}

void Hull(Canvas& c, const HullLook& look) {
    const HullTones t = HullTonesOf(look.Base);
    const std::array<QRgb, 6> tones = FlankTonesOf({t.Lit, t.Base, t.Shade, t.Deep});
    Engines(c);
    // The deck, lit.
    c.Polygon(kHullDeck.toPolygon(), t.Lit, Black, 2);
    DeckSeams(c, t.Lit);
    HullFlank(c, tones);
    DeckSheen(c);
    c.Line({26, 42}, {52, 22}, Silver, 2); // and along the stern's top edge
    // A hatch towards the nose, lit along its lower lip, riveted at its
    // corners, and the hull's number painted by the stern.
    const QPolygonF hatch(OnFace(kHullSide, QRectF(0.6, 0.42, 0.1, 0.2)));
    c.Polygon(hatch.toPolygon(), t.Shade, Black, 2);
    c.Line(OnFace(hatch, QPointF(0.1, 1.08)), OnFace(hatch, QPointF(1, 1.08)), LipOf(t.Shade), 1);
    for (QPointF corner : {QPointF(0.2, 0.2), QPointF(0.75, 0.2), QPointF(0.2, 0.78), QPointF(0.75, 0.78)})
        c.Rect(QRect(OnFace(hatch, corner), QSize(2, 2)), GrooveOf(t.Shade), std::nullopt);
    if (*look.Number) PaintedNumber(c, {68, 119}, look.Number, 2, Silver, Black);
    Aerial(c);
    HullWindow(c, look);
    Cockpit(c, look.Panel);
    // A glint where the light strikes the deck's edge near the nose.
    const QPoint glint(196, 98);
    c.Rect(QRect(glint + QPoint(-3, 0), QSize(7, 1)), Silver, std::nullopt);
    c.Rect(QRect(glint + QPoint(0, -2), QSize(1, 5)), Silver, std::nullopt);
    SoftenSteps(c, HullSilhouette());
}

const HullLook kRedHull{Red};

// A torn cable hanging from a wreck, its bare metal end at the bottom.
void Cable(Canvas& c, QPointF from, QPointF bend, QPointF to, QRgb colour) {
    QPainterPath centre;
    centre.moveTo(from);
    centre.quadTo(bend, to);
    const QPainterPath cable = Band(centre, 6);
    FigureShaded(c, cable, colour, 2, 1); // round: lit or shaded along one side
    c.Rect(QRect(int(to.x()) - 3, int(to.y()), 7, 6), Silver, Black);
    c.Line({int(to.x()) + 1, int(to.y()) + 1}, {int(to.x()) + 1, int(to.y()) + 4}, Grey, 2);
    c.Line({int(to.x()) - 2, int(to.y()) + 7}, {int(to.x()) - 4, int(to.y()) + 11}, Grey, 1);
    c.Line({int(to.x()) + 2, int(to.y()) + 7}, {int(to.x()) + 4, int(to.y()) + 11}, Grey, 1);
}

QPainterPath HullSilhouette() {
    return Area(kHullSide).united(Area(kHullDeck)).united(BellsArea());
}

// Soot scorched round a torn `edge` in a ragged band over what lies
// `within`, darkening the `paint` (its tones lit first) and the glass a
// tone, and the paint a tone further nearest the edge.
void Scorch(Canvas& c, const QPolygon& edge, const QPainterPath& within, std::span<const QRgb> paint) {
    QPainterPath soot, scorch;
    for (int i = 0; i < edge.size(); ++i) {
        const QPointF at = edge.point(i);
        const qreal r = 3 + (i * 5 + 3) % 7;
        soot.addEllipse(at, r * 1.3, r);
        scorch.addEllipse(at, r * 0.6, r * 0.5);
    }
    constexpr std::array<QRgb, 4> glass{Aqua, Blue, Navy, Navy};
    ShiftTones(c, soot.intersected(within), glass, 1);
    for (const QPainterPath& band : {soot, scorch})
        ShiftTones(c, band.intersected(within), paint, 1);
}

// A jagged tear across a face, between two points given in the face's
// unit coordinates, `width` thick in those units: soot in a narrow band
// round it, the dark inside crossed by the hull's grey ribs, the plating
// along its upper edge bent in as lit teeth of metal, its lower lip
// catching the light.
void Tear(Canvas& c, const QPolygonF& face, QPointF from, QPointF to, qreal width, int teeth) {
    QPolygon upper, lower;
    for (int i = 0; i <= teeth; ++i) {
        const QPointF at = from + (to - from) * (qreal(i) / teeth);
        // Two ragged edges that never repeat in step.
        constexpr std::array<qreal, 7> ups{0.55, 0.1, 0.7, 0.25, 0.05, 0.6, 0.3};
        constexpr std::array<qreal, 8> downs{0.2, 0.6, 0.1, 0.5, 0.35, 0.75, 0.15, 0.45};
        const qreal up = width * ups[std::size_t(i) % ups.size()];
        const qreal down = width * downs[std::size_t(i) % downs.size()];
        upper << OnFace(face, at - QPointF(0, up));
        lower.prepend(OnFace(face, at + QPointF(0, down)));
    }
    const QPolygon hole = upper + lower;
    const QPainterPath gash = AreaOf(hole);
    constexpr std::array<QRgb, 3> paint{Red, Maroon, Black};
    Scorch(c, hole, HullSilhouette().subtracted(gash), paint);
    c.Path(gash, Black, std::nullopt);
    {
        QPainter& p = c.Painter();
        p.save();
        p.setClipPath(gash, Qt::IntersectClip);
        for (qreal u : {0.16, 0.42, 0.68, 0.94}) { // the ribs inside, lit on their left
            const QPoint top = OnFace(face, QPointF(u, 0)), foot = OnFace(face, QPointF(u - 0.03, 1.2));
            c.Line(top, foot, Grey, 4);
            c.Line(top + QPoint(-1, 0), foot + QPoint(-1, 0), Silver, 1);
        }
        p.restore();
    }
    for (int i = 2; i + 1 < upper.size(); i += 4) { // a few strips of plating bent into the hole
        const QPoint a = upper[i], b = (upper[i] + upper[i + 1]) / 2, tip = (a + b) / 2 + QPoint(1, 6);
        c.Polygon({a, b, tip}, Grey, Black, 1);
        c.Line(a + QPoint(1, 1), tip + QPoint(0, -1), Silver, 1);
    }
    c.Polyline(lower.translated(0, 1), LipOf(Red), 1);
    c.Outline(hole, Black, 1);
}

// A hull broken off: only what `keep` covers is drawn, and the break, a
// jagged line across it, shows dark; where its teeth face the light, the
// torn plating's thickness shows lit along them when `lit` is set.
void BrokenHull(Canvas& c, const HullLook& look, const QPolygonF& keep, const QPolygonF& brk,
                bool lit = false) {
    QPainter& p = c.Painter();
    p.save();
    p.setClipPath(Area(keep), Qt::IntersectClip);
    Hull(c, look);
    p.setClipPath(HullSilhouette(), Qt::IntersectClip);
    c.Polyline(brk.toPolygon(), Black, 7);
    for (qsizetype i = 0; lit && i + 1 < brk.size(); ++i) {
        const QPointF a = brk[i], b = brk[i + 1], along = b - a;
        QPointF in = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
        if (!Area(keep).contains((a + b) / 2 + in * 10)) in = -in;
        if (in.x() + in.y() <= 0) continue; // the face looks away from the upper left
        c.Line((a + in * 5).toPoint(), (b + in * 5).toPoint(), LipOf(look.Base), 2);
    }
    p.restore();
}

// ---- The shop figures ----------------------------------------------------

// The shadow a figure standing in a shop casts on its floor: black dots
// over the see-through ground, so that it darkens whatever floor it is on.
void FloorShadow(Canvas& c, QRectF under) {
    QPainterPath shadow;
    shadow.addEllipse(under);
    Checker(c, shadow, Black, White);
}

// A leather briefcase hanging from a fist at `grip`: olive lit from the upper
// left, a stitched seam round its flap, silver clasps.
void Briefcase(Canvas& c, QPoint grip) {
    const QPoint at = grip + QPoint(0, 13); // the middle of its top
    c.Polyline({at + QPoint(-6, 1), at + QPoint(-5, -10), at + QPoint(5, -10), at + QPoint(6, 1)}, Black, 3);
    QPainterPath bag;
    bag.addRoundedRect(QRectF(at.x() - 13, at.y(), 27, 23), 3, 3);
    FigureToned(c, bag, Olive, 2, 2);
    c.Line(at + QPoint(-11, 8), at + QPoint(12, 8), Black, 1); // the flap's edge
    for (int x = -10; x <= 10; x += 3)                         // its stitches
        c.Rect(QRect(at.x() + x, at.y() + 6, 1, 1), Yellow, std::nullopt);
    for (int side : {-8, 6})
        c.Rect(QRect(at.x() + side, at.y() + 7, 3, 4), Silver, Black, 1);
}

// The robot shop's customer, in an 88 x 303 frame: the round head, a
// narrow jacket with rounded shoulders, a shirt front and a tie, pocket
// flaps and creases, sleeves hanging a little bent, trousers with a crease
// and cuffs; arms hanging or flung up. It is drawn in a light colour and its
// dark partner only (with black, grey and silver), so that P50 can recolour it.
void Customer(Canvas& c, QRgb colour, bool flung = false) {
    constexpr int limb = 12;
    const QRgb dark = ShadedOf(colour);
    // The jacket: square-cut but for its rounded shoulders, a little
    // narrower at the waist, flaring to its hem.
    QPainterPath jacket;
    jacket.moveTo(30, 62);
    jacket.lineTo(58, 62);
    jacket.quadTo(67, 63, 67, 74);
    jacket.lineTo(63, 128);
    jacket.lineTo(65, 172);
    jacket.lineTo(23, 172);
    jacket.lineTo(25, 128);
    jacket.lineTo(21, 74);
    jacket.quadTo(21, 63, 30, 62);
    jacket.closeSubpath();
    if (!flung) FloorShadow(c, QRectF(8, 282, 74, 12));
    Figure figure(limb);
    if (flung) // legs kicked apart
        figure.Limb({{36, 168}, {24, 228}, {8, 278}})
            .Foot({7, 280}, {-7, 274})
            .Limb({{52, 168}, {70, 224}, {84, 274}})
            .Foot({85, 276}, {99, 268});
    else // his weight on the one leg, the other eased at the knee
        figure.Limb({{36, 168}, {35, 282}})
            .Foot({34, 284}, {19, 289})
            .Limb({{52, 168}, {58, 226}, {56, 280}})
            .Foot({57, 282}, {72, 288});
    figure.Front().Limb({{44, 46}, {44, 66}}, 10).Part(jacket).Under({44, 29}, 26).Front();
    if (flung) // arms thrown up
        figure.Limb({{26, 72}, {10, 40}, {5, 8}})
            .Hand({5, 5}, 7, {1, 0})
            .Limb({{62, 72}, {80, 42}, {88, 10}})
            .Hand({88, 7}, 7, {-1, 0});
    else // one arm hanging with the briefcase, the other raised to look at his watch
        figure.Limb({{25, 74}, {15, 118}, {44, 116}})
            .Hand({49, 114}, 7, {0, -1})
            .Limb({{63, 74}, {74, 120}, {73, 162}})
            .Hand({73, 166}, 7, {-1, 0});
    // The jacket goes on between the legs and the arms: drawn as layers.
    figure.Draw(c, colour);
    // The shirt front and tie in the collar's V, the lapels beside it.
    c.Polygon(QPolygon({{35, 63}, {53, 63}, {44, 90}}), Silver, Black, 2);
    c.Polygon(QPolygon({{42, 66}, {46, 66}, {48, 84}, {44, 92}, {40, 84}}), dark, Black, 1);
    c.Polyline({{33, 64}, {39, 82}, {44, 92}}, Black, 2);
    c.Polyline({{55, 64}, {49, 82}, {44, 92}}, Black, 2);
    // Where the jacket closes: a seam with buttons, pocket flaps below.
    c.Line({44, 94}, {44, 170}, Black, 1);
    for (int y : flung ? std::array{106, 126} : std::array{96, 128}) // clear of the raised hand
        c.Rect(QRect(45, y, 4, 4), Silver, Black);
    c.Rect(QRect(27, 142, 12, 4), dark, Black, 1);
    c.Rect(QRect(50, 142, 12, 4), dark, Black, 1);
    // A handkerchief peaking out of the breast pocket.
    c.Polygon(QPolygon({{50, 96}, {52, 90}, {54, 94}, {56, 89}, {58, 96}}), Silver, Black, 1);
    c.Line({49, 97}, {60, 97}, dark, 2);
    // Creases: under the arms, at the waist, across the sleeves at the
    // elbows and down the trouser legs.
    for (auto [from, to] : std::array<std::pair<QPoint, QPoint>, 4>{
             {{{31, 84}, {35, 102}}, {{57, 84}, {54, 100}}, {{30, 130}, {36, 126}}, {{58, 130}, {52, 126}}}})
        c.Line(from, to, dark, 2);
    if (!flung) {
        c.Polyline({{70, 118}, {74, 121}, {78, 117}}, dark, 2);
        c.Line({35, 180}, {35, 274}, dark, 1);
        c.Polyline({{54, 180}, {58, 226}, {56, 274}}, dark, 1);
        c.Polyline({{53, 222}, {58, 228}, {62, 224}}, dark, 2); // the eased knee
        c.Rect(QRect(29, 270, 13, 4), dark, Black, 1);          // the cuffs
        c.Rect(QRect(50, 270, 13, 4), dark, Black, 1);
        c.Rect(QRect(67, 153, 13, 4), dark, Black, 1); // the sleeve's cuff
        // The watch on the raised wrist: a strap and a silver face.
        c.Rect(QRect(38, 109, 4, 14), Black, std::nullopt);
        c.Rect(QRect(36, 112, 7, 7), Silver, Black, 1);
        c.Line({39, 115}, {39, 113}, Black, 1);
        c.Line({39, 115}, {41, 115}, Black, 1);
        Briefcase(c, {73, 166});
        Figure(limb).Hand({73, 166}, 7, {-1, 0}).Draw(c, colour); // the fist round its handle
    }
    FigureHead(c, {44, 29}, 26, colour,
               {.Facing = flung ? 0 : -1,
                .Degrees = flung ? 0.0 : -14.0,
                .Feeling = flung ? Mood::Wince : Mood::Calm});
}

} // namespace

// The dark red man sprawled on his back where the beer laid him out, seen
// from above: one arm crooked lazily behind his head, the other flopped
// out with the tipped can still in its hand, the beer running out of it;
// legs spread, loose at the knees. Heavy lids, a red nose, a broad grin and
// a hiccup's bubbles say drunk and happy, not hurt.
void DrawP29(Canvas& c) {
    const QPainterPath puddle = Blob({132, 104}, 18, 3, 0.4).united(Blob({116, 107}, 8, 5, 0.6));
    FigureToned(c, puddle.simplified(), Yellow, 2);
    c.Line({124, 101}, {134, 99}, Silver, 2); // the wet shine
    c.Line({140, 102}, {144, 102}, Silver, 2);
    Figure sprawled;
    sprawled
        .Curved({{96, 58}, {122, 28}, {146, 44}}, -2, 11) // legs spread, one knee flopped out
        .Foot({147, 45}, {160, 42})
        .Curved({{96, 66}, {124, 80}, {148, 92}}, 2, 11)
        .Foot({149, 93}, {162, 96})
        .Torso({98, 62}, {44, 60}, 17, 20)
        .Curved({{52, 53}, {44, 22}, {26, 28}}, -1.5) // the arm crooked behind his head
        .Hand({23, 32}, 6)
        .Curved({{52, 68}, {68, 90}, {88, 94}}, 2); // the arm flopped out to the can
    // He lies flat: his shadow falls on the grass just beside him.
    Figure(sprawled).Under({25, 58}, 21).DrawShadow(c, {2, 3}, Green);
    sprawled.Draw(c, Maroon);
    FigureHead(c, {25, 58}, 21, Maroon, {.Facing = 0, .Degrees = -20, .Feeling = Mood::Drunk});
    // The can tipped in his loose grip, its mouth to the puddle.
    DrinkCan(c, {102, 97}, 8, 30, 17);
    Figure().Hand({92, 96}, 7, {1, -1}).Draw(c, Maroon);
    c.Polyline({{117, 99}, {120, 102}, {122, 104}}, Yellow, 3); // the beer running out
    // A hiccup: bubbles rising from the grin.
    for (auto [x, y, r] : std::array<std::array<int, 3>, 3>{{{24, 89, 4}, {15, 98, 3}, {9, 106, 2}}})
        c.Ellipse(QRect(x - r, y - r, 2 * r + 1, 2 * r + 1), Silver, Black, 1);
}

// The blue man reclining on his back, propped on one elbow, one leg
// stretched out and the other drawn up with its foot planted, so that he
// bends clearly at the hips and the knee. His head is tipped back with the mouth wide open; the other
// arm holds the can up over his face and tips it, and the beer falls from
// its mouth into his in a clear stream.
void DrawP30(Canvas& c) {
    GroundShadow(c, QRectF(34, 80, 176, 9), Green);
    Figure()
        .Limb({{128, 76}, {90, 73}, {54, 79}}) // far leg stretched out, the knee eased
        .Foot({53, 81}, {42, 72})
        .Limb({{178, 54}, {166, 80}, {190, 82}}, 9) // far arm, propped on its elbow
        .Hand({192, 82}, 6, {1, 0})
        .Front()
        .Torso({128, 74}, {176, 52}, 15, 18)
        .Limb({{130, 76}, {104, 42}, {86, 78}}) // near leg, the knee drawn up, the foot planted
        .Foot({85, 80}, {72, 82})
        .Draw(c, Blue);
    const HeadLook tippedBack{.Facing = -1, .Degrees = 70, .Feeling = Mood::Content};
    FigureHead(c, {195, 44}, 18, Blue, tippedBack);
    {
        const Turned face(c, {195, 44}, tippedBack.Degrees);
        c.Ellipse(QRect(-11, 2, 12, 10), Black, std::nullopt); // wide open for the beer
    }
    // The drinking arm in front of it all, the elbow out and the can high.
    Figure().Curved({{172, 56}, {140, 46}, {148, 22}}, 2).Draw(c, Blue);
    DrinkCan(c, {156, 16}, 35, 26, 15);
    // The beer pouring from the can's mouth in an arc into his.
    const QPolygon stream({{170, 23}, {177, 24}, {182, 28}, {185, 33}, {186, 38}});
    c.Polyline(stream, Black, 5);
    c.Polyline(stream, Yellow, 3);
    // The fist round the can's middle, the knuckles across it.
    Figure().Hand({149, 17}, 7, {1, -1}).Draw(c, Blue);
    for (int k : {0, 1, 2}) // the fingers curled round it, parted by dark grooves
        c.Line(QPoint(143 + 3 * k, 15 + 3 * k), QPoint(147 + 3 * k, 10 + 3 * k), Black, 1);
}

// The can left behind, lying on its side.
// It lies in the last of its beer: a shadow dithered on the ground under
// it, a little puddle run out of its mouth with a glint on it.
void DrawP31(Canvas& c) {
    Checker(c, EllipsePath(QRectF(4, 25, 38, 10)), Black, White);
    const QPainterPath puddle = EllipsePath(QRectF(27, 29, 12, 5))
                                    .united(EllipsePath(QRectF(33, 30, 13, 5)))
                                    .united(EllipsePath(QRectF(31, 27, 9, 4)))
                                    .simplified();
    c.Path(puddle, Yellow, Black, 1);
    c.Path(ShadedRim(puddle, 2), Olive, std::nullopt);
    c.Outline(puddle, Black, 1);
    DrinkCan(c, {23, 19}, -14, 36, 20);
    {
        // Where it lies pressed on the ground the red turns darkest, cooled
        // to purple, in a band over the light thrown back.
        const Turned frame(c, {23, 19}, -14);
        const Cylinder can(36, 20);
        const qreal r = can.Radius();
        const QPainterPath core = can.Part(0.08, 0.91).intersected(Area(QRectF(-36, r * 0.58, 72, r * 0.24)));
        const QPainterPath wave =
            Area(QPolygonF{{can.At(0.3), -r}, {can.At(0.58), -r}, {can.At(0.7), r}, {can.At(0.42), r}});
        c.Path(core.subtracted(wave), Purple, std::nullopt);
    }
    c.Rect(QRect(39, 30, 4, 1), Silver, std::nullopt);
}

// The battery pile: six spent cells stacked like logs, three, two and one,
// their round ends towards us with the dark spots of their terminals, on a
// dithered drift of grime.
void DrawP32(Canvas& c) {
    Drift(c, {27, 50}, 26);
    constexpr qreal r = 7.5, depth = 7;
    const std::array<QPointF, 6> ends{{{22, 17}, {15, 30}, {30, 30}, {8, 43}, {23, 43}, {38, 43}}};
    StackedCells(c, ends, r, depth);
}

namespace {

// A cell lying along a tilted axis, seen a little from its capped end,
// shaded pixel by pixel: `u` runs along it towards the cap, `v` across it,
// downwards; `n` is v as a share of the radius, the cylinder's turn from
// the light.
struct TiltedCell {
    QPointF Centre;
    qreal Degrees, Radius, Back, Cap, Face;
    // How far a ring round the body bows towards the capped end at `n`.
    qreal Bow(qreal n) const { return Face * std::sqrt(std::max(0.0, 1 - n * n)); }
    QPointF Local(QPointF at) const {
        const qreal a = Degrees * M_PI / 180, d = at.x() - Centre.x(), e = at.y() - Centre.y();
        return {d * std::cos(a) + e * std::sin(a), -d * std::sin(a) + e * std::cos(a)};
    }
};

// The tone of a round body at `n`: a lit band, a specular streak, the
// colour, its core shadow, the darkest turn and light thrown back off the
// ground under it.
QRgb RoundTone(qreal n, bool streak, QRgb lit, QRgb base, QRgb core, QRgb deep) {
    if (n < -0.7) return base;
    if (n < -0.42) return streak ? lit : base;
    if (n < 0.28) return base;
    if (n < 0.6) return core;
    if (n < 0.84) return deep;
    return core;
}

} // namespace

// A dead battery lying tilted: a red cell shaded round in the one light (a
// silver streak, red, a dark red core shadow, light thrown back under it),
// a cyan band round its minus end and a cyan "+" by the cap, the bands
// bowing round the body; the grey cap crimped, its end face turned to us
// with the terminal nub; a soft shadow on the ground under it.
void DrawP33(Canvas& c) {
    const TiltedCell cell{{20, 16}, -14, 7, -17, 6, 2.2};
    const qreal capEnd = cell.Cap + 7, nubEnd = capEnd + 4, nubRadius = 2.5;
    enum class Part { None, Body, Band, Cap, CapFace, Nub, NubFace };
    auto partAt = [&](QPointF at) {
        const QPointF l = cell.Local(at);
        const qreal u = l.x(), n = l.y() / cell.Radius;
        const qreal nn = l.y() / nubRadius;
        if (std::abs(nn) <= 1) {
            const qreal bow = cell.Face * 0.4 * std::sqrt(1 - nn * nn);
            if (u >= capEnd && u <= nubEnd - bow) return Part::Nub;
            if (u > nubEnd - bow && u <= nubEnd + bow) return Part::NubFace;
        }
        if (std::abs(n) > 1) return Part::None;
        const qreal bow = cell.Bow(n);
        if (u < cell.Back - bow || u > capEnd + bow) return Part::None;
        if (u >= capEnd - bow) return Part::CapFace;
        if (u >= cell.Cap + bow) return Part::Cap;
        if (u >= cell.Back + 3 + bow && u < cell.Back + 7 + bow) return Part::Band;
        return Part::Body;
    };
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const QPointF at(x + 0.5, y + 0.5);
            const Part part = partAt(at);
            if (part == Part::None) continue;
            const QPointF l = cell.Local(at);
            const qreal u = l.x(), n = l.y() / cell.Radius;
            // The streak brightest towards the lit end, gone by the cap.
            const bool streak = u > cell.Back + 1 && u < cell.Cap - 5;
            QRgb colour = Black;
            switch (part) {
            case Part::Body:
                colour = RoundTone(n, streak, Silver, Red, Maroon, Purple);
                break;
            case Part::Band:
                colour = RoundTone(n, false, Silver, Aqua, Teal, Teal);
                break;
            case Part::Cap: {
                colour = n < -0.25 ? Silver : n < 0.8 ? Grey : Black;
                // A crimped rib: a groove with the light on its lip.
                const qreal along = u - cell.Cap - cell.Bow(n);
                if (along >= 3 && along < 4) colour = n < -0.25 ? Grey : Black;
                break;
            }
            case Part::CapFace:
                // Turned from the light, grey, but for the lip of its rim.
                colour = u < capEnd - cell.Bow(n) + 1.2 && n < -0.2 ? Silver : Grey;
                break;
            case Part::Nub:
                colour = l.y() < -0.5 ? Silver : Grey;
                break;
            case Part::NubFace:
                colour = l.y() < -1 ? Silver : Grey;
                break;
            case Part::None:
                break;
            }
            // Seams between the parts, in the colour's dark rather than black.
            const Part left = partAt(
                at - QPointF(std::cos(cell.Degrees * M_PI / 180), std::sin(cell.Degrees * M_PI / 180)));
            if (left != part && left != Part::None) {
                if (part == Part::Cap) colour = Black;
                if (part == Part::Band || (part == Part::Body && left == Part::Band))
                    colour = n < 0.28 ? Maroon : Black;
                if (part == Part::CapFace || part == Part::NubFace) colour = Black;
            }
            c.Pixel(x, y, colour);
        }
    // The "+" printed by the cap, upright so that it stays crisp shrunk, in
    // the cell's shade where it turns away.
    QTransform local;
    local.translate(cell.Centre.x(), cell.Centre.y());
    local.rotate(cell.Degrees);
    const QPoint plus = local.map(QPointF(3, -1)).toPoint();
    for (QPoint d : {QPoint(0, 0), QPoint(-2, 0), QPoint(-1, 0), QPoint(1, 0), QPoint(2, 0), QPoint(0, -2),
                     QPoint(0, -1), QPoint(0, 1), QPoint(0, 2)})
        c.Pixel(plus.x() + d.x(), plus.y() + d.y(), d.y() > 0 ? Teal : Aqua);
    c.Pixel(plus.x() + 1, plus.y() + 1, Maroon); // the print's shadow
    // A glint where the streak is brightest.
    const QPoint glint = local.map(QPointF(-9, -5)).toPoint();
    c.Pixel(glint.x(), glint.y(), Silver);
    c.EdgeSilhouette(1);
    // The shadow on the ground under it: a solid line where it presses in,
    // fading in dots further out.
    std::vector<QPoint> shadow;
    auto onCell = [&](int x, int y) { return c.At(x, y) != White; };
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (!onCell(x, y) && (onCell(x - 1, y - 1) || (onCell(x - 1, y - 3) && (x + y) % 2 == 0)))
                shadow.push_back({x, y});
    for (QPoint at : shadow)
        c.Pixel(at.x(), at.y(), Black);
}

// The pile once the battery is taken: the bottom row of three and one cell
// left lying on it, the gap of the others showing.
void DrawP34(Canvas& c) {
    Drift(c, {27, 34}, 26);
    constexpr qreal r = 7.5, depth = 7;
    const std::array<QPointF, 4> ends{{{15, 14}, {8, 27}, {23, 27}, {38, 27}}};
    StackedCells(c, ends, r, depth);
}

// A big cluster of dark rubble lumps heaped into a mound, the farthest at
// the top: one great lump near the peak and one in the middle, the others
// smaller towards the edges and the foot, so that it reads as one heap
// with a skyline rather than a grid of like stones; a black core behind
// them shows as the deep crevices between.
void DrawP35(Canvas& c) {
    QPainterPath core;
    core.addEllipse(QPointF(126, 116), 98, 78);
    c.Path(core, Black, std::nullopt);
    const std::array<Lump, 14> lumps{{
        {{66, 10, 62, 54}, Tone::Deep},
        {{196, 40, 48, 46}, Tone::Deep},
        {{118, 0, 86, 74}, Tone::Dark},
        {{8, 60, 72, 68}, Tone::Dark},
        {{166, 72, 78, 72}, Tone::Dark},
        {{70, 48, 100, 94}, Tone::Darker},
        {{0, 132, 58, 58}, Tone::Deep},
        {{186, 132, 60, 62}, Tone::Darker},
        {{44, 118, 86, 84}, Tone::Dark},
        {{124, 128, 74, 78}, Tone::Deep},
        {{28, 184, 30, 28}, Tone::Deep},
        {{100, 186, 34, 28}, Tone::Dark},
        {{196, 188, 26, 24}, Tone::Deep},
        {{222, 190, 24, 22}, Tone::Dark},
    }};
    int seed = 20;
    const QRectF inside = QRectF(c.Area()).adjusted(1, 1, -1, -1);
    for (const Lump& lump : lumps) {
        const QRectF b(lump.Bounds);
        const qreal r = b.width() * 0.6, squash = b.height() / b.width();
        // Moved back inside the picture where it reaches out, so that no
        // stone is cut off straight by the picture's edge.
        const QRectF box = Boulder(b.center(), r, seed, squash).boundingRect();
        const QPointF in(
            std::max(0.0, inside.left() - box.left()) - std::max(0.0, box.right() - inside.right()),
            std::max(0.0, inside.top() - box.top()) - std::max(0.0, box.bottom() - inside.bottom()));
        InkedStone(
            c, b.center() + in, r, seed++,
            {.Dark = std::clamp((int(lump.Shade) - 8) / 2, 1, 2), .Squash = squash, .Cast = 4, .Lit = 0.08});
    }
}

// The red wedge-shaped hull.
void DrawP36(Canvas& c) {
    Hull(c, kRedHull);
}

namespace {
// Over P36's hull with its red flank dark red, the number painted out: the
// deck lit in red with its aerial, so that the flank
// reads as the face turned from the light; the window and cockpit in their
// own blue again; blue idling in the engines (it is ready to fly, unlike
// the wrecks); and along the lower flank, running with its bands to the
// nose, one bold red stripe lit along its top and a thin one under it,
// edged in black.
void OverlayP79(Canvas& c) {
    c.Polygon(kHullDeck.toPolygon(), Red, Black, 2);
    DeckSeams(c, Red);
    DeckSheen(c);
    c.Line({26, 42}, {52, 22}, Silver, 2);
    c.Outline(Area(kHullDeck), Black, 2);
    Aerial(c);
    const std::array<QRgb, 6> tones{Silver, Maroon, Maroon, Purple, Navy, Purple};
    FormBands(c, Area(QRectF(66, 117, 24, 14)), HullAcross(), tones, kHullEnds);
    HullWindow(c, kRedHull);
    Cockpit(c, kRedHull.Panel);
    Engines(c, Blue); // ready to fly: idling blue
    QPainter& p = c.Painter();
    p.save();
    // The stripes stop short of the nose, where the bands crowd together.
    p.setClipPath(Area(kHullSide).intersected(Area(QPolygonF{{0, 0}, {214, 0}, {202, 187}, {0, 187}})));
    const Across across = HullAcross();
    for (auto [from, to] : std::array<std::pair<qreal, qreal>, 2>{{{0.62, 0.7}, {0.74, 0.77}}})
        c.Path(across.Strip(from, to), Red, Black, 1);
    c.Path(across.Strip(0.625, 0.64), Silver, std::nullopt);
    p.restore();
    c.Outline(Area(kHullSide), Black, 2);
    SoftenSteps(c, HullSilhouette());
}
} // namespace

Derivation DeriveP79() {
    return {"P36", false, {{Red, Maroon}}, OverlayP79};
}

// The red hull wrecked: torn across its window, three cables hanging out.
void DrawP37(Canvas& c) {
    Hull(c, kRedHull);
    Tear(c, kHullPanel, {-0.08, 0.7}, {1.1, 0.52}, 0.48, 13);
    const std::array<std::pair<qreal, QRgb>, 3> cables{{{0.28, Maroon}, {0.55, Fuchsia}, {0.82, Green}}};
    for (std::size_t i = 0; i < cables.size(); ++i) {
        const auto [u, colour] = cables[i];
        const QPointF from = OnFace(kHullPanel, QPointF(u, 0.7));
        const qreal sway = i % 2 ? 14 : -12;
        Cable(c, from, from + QPointF(sway, 40), from + QPointF(sway / 2, 64 - 10 * qreal(i)), colour);
    }
}

// Darkens what is drawn within `area` by a step, the rubble's grey bare
// pixels into black and its silver ones into grey: the shadow a wreck casts
// where it lies on the heap.
void ContactShadow(Canvas& c, const QPainterPath& area) {
    auto* image = dynamic_cast<QImage*>(c.Painter().device());
    if (!image) return;
    const QRect box = area.boundingRect().toAlignedRect().intersected(c.Area());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!area.contains(QPointF(x + 0.5, y + 0.5))) continue;
            const QRgb was = image->pixel(x, y);
            if (was == Silver)
                c.Pixel(x, y, Grey);
            else if (was == Grey)
                c.Pixel(x, y, Black);
        }
}

// Stones of the heap against a wreck's keel, over its lower edge, each
// casting a hard shade in the hull's `deep` tone on the hull behind it to
// its right, and a black contact line along the keel where it lies on the
// heap, so that the hull sits in the rubble rather than on it. `hull` is
// the wreck as it lies on the picture, `at` points on its keel in the
// hull's frame, which `place` puts there.
void StonesAtKeel(Canvas& c, const QPainterPath& hull, const QTransform& place,
                  std::initializer_list<QPointF> at, qreal size, QRgb deep) {
    c.Path(hull.subtracted(hull.translated(0, -3)), Black, std::nullopt);
    std::vector<Lump> lumps;
    for (QPointF p : at) {
        const QPointF centre = place.map(p);
        const QRectF bounds(centre - QPointF(size / 2, size * 0.3), QSizeF(size, size * 0.7));
        QPainterPath shade;
        shade.addEllipse(bounds.translated(size * 0.35, -size * 0.2));
        c.Path(shade.intersected(hull.translated(0, -3)), deep, std::nullopt);
        lumps.push_back({bounds.toRect(), lumps.size() % 2 ? Tone::Dark : Tone::Darker});
    }
    Rubble(c, lumps);
}

// A yellow hull broken off at the stern, lying on a heap of black rubble:
// the heap first, the wreck's shadow on it, then the wreck over it.
void DrawP38(Canvas& c) {
    RubbleBank(c, QRect(2, 118, 182, 56), 4);
    const QTransform place = QTransform().translate(-6, 6).rotate(6).scale(0.76, 0.76);
    const QPolygonF brk{{44, 0}, {30, 50}, {46, 76}, {26, 104}, {40, 134}, {24, 190}};
    QPolygonF keep = brk;
    keep << QPointF(300, 190) << QPointF(300, 0);
    const QPainterPath wreck = place.map(HullSilhouette().intersected(Area(keep)));
    ContactShadow(c, wreck.translated(3, 9).subtracted(wreck));
    const Turned frame(c, {-6, 6}, 6, {0.76, 0.76});
    BrokenHull(c, {Yellow, Blue, Aqua, ""}, keep, brk, true); // turned and shrunk, figures would blur
    // Rust where the paint has burst: a dark red patch, a pit eaten
    // through at its heart, and streaks of it run down the side.
    for (auto [x, y, r] : std::array<std::array<int, 3>, 3>{{{66, 100, 12}, {188, 124, 10}, {124, 136, 9}}}) {
        for (int i = 0; i < 4; ++i) {
            const int sx = x - r / 2 + i * r / 3, length = r + (x * 7 + i * 13) % (r + 4);
            c.Line({sx, y}, {sx - 1, y + length}, Maroon, i % 2 ? 2 : 3);
        }
        c.Path(Blob(QPointF(x, y), r, x, 0.8), Maroon, std::nullopt);
        c.Path(Boulder(QPointF(x + 1, y), r * 0.45, y, 0.7), Black, std::nullopt);
        c.Rect(QRect(x - 2, y - 3, 2, 1), Silver, std::nullopt); // the pit's torn lip
    }
    c.Painter().resetTransform();
    StonesAtKeel(c, wreck, place, {{70, 164}, {128, 158}, {196, 138}}, 30, HullTonesOf(Yellow).Deep);
}

// A tall stone slab standing on end in the one projection and the one
// light: a pale top, a dark front lit along its left edge and darker at its
// foot, a solid black side. Bedding planes run across it as cracks with a
// bare lip under them, on round onto the side as bare lines; chips bitten
// out of its edges show their dark broken faces, and it stands on a cast
// shadow of its own.
void DrawP39(Canvas& c) {
    const QPolygonF front{{4, 34},   {14, 26},  {30, 30},  {40, 24}, {56, 31}, {58, 92},  {53, 99},
                          {58, 106}, {60, 190}, {48, 194}, {8, 194}, {6, 150}, {11, 141}, {4, 132}};
    c.Path(Area(QPolygonF{{20, 196}, {84, 182}, {90, 190}, {40, 198}}), Black, std::nullopt); // its shadow
    InkedBlock(c, front, 24, {.Face = 0.25, .Edge = 3, .Foot = 5});
    // The front is hewn in two faces: the right one turned from the light
    // is black grained with bare specks, a ridge between them.
    const QPolygonF turned{{38, 20}, {70, 20}, {70, 199}, {40, 199}};
    {
        InkStipple(c, Area(front).intersected(Area(turned)), 0.82);
        c.Line({38, 28}, {41, 193}, Black, 1);
        c.Line({36, 30}, {39, 192}, White, 1);
        c.Outline(front.toPolygon(), Black, 3);
    }
    // The bedding planes, tilted a little, across the front and round the side.
    const QPointF back = DepthShift(24);
    for (const auto& [y0, y1, bend] :
         std::array<std::array<int, 3>, 4>{{{62, 58, 4}, {112, 118, -3}, {150, 146, 3}, {172, 176, -2}}}) {
        const QPolygon crack({{6, y0}, {22, y0 + bend}, {40, (y0 + y1) / 2}, {57, y1}});
        c.Polyline(crack.translated(0, 2), White, 1);
        c.Polyline(crack, Black, 2);
        const QPoint onSide = QPointF(60 + back.x() * 0.5, y1 + back.y() * 0.5).toPoint();
        c.Line({60, y1}, onSide, White, 1);
    }
    // A crack down from the top, forking.
    c.Polyline({{30, 31}, {27, 40}, {32, 50}, {29, 57}}, Black, 2);
    c.Polyline({{32, 50}, {40, 54}}, Black, 1);
    c.Polyline({{31, 41}, {34, 50}, {31, 57}}, White, 1);
    // The chips' broken faces.
    for (const QPolygonF& chip :
         {QPolygonF{{53, 99}, {58, 92}, {58, 106}}, QPolygonF{{4, 132}, {11, 141}, {6, 150}},
          QPolygonF{{40, 24}, {48, 27}, {44, 30}}})
        c.Polygon(chip.toPolygon(), Black, Black, 1);
    // Two stones fallen at its foot.
    InkedStone(c, {13, 188}, 11, 31, {.Squash = 0.75, .Cast = 3});
    InkedStone(c, {78, 186}, 9, 32, {.Squash = 0.75, .Cast = 3});
}

// A long low ridge of dark rubble: a bank in the one projection, its top
// pale and its face dark, and on it a few stones of clearly different
// sizes, the largest a third of the way along, so that the strip has a
// skyline of its own rather than a row of like bumps, and a bent rod of
// scrap sticking out of it.
void DrawP40(Canvas& c) {
    const QPolygonF bank{{2, 36},   {9, 33},   {21, 34},  {30, 31},  {43, 33},  {57, 32},  {70, 35},
                         {83, 32},  {97, 33},  {112, 30}, {125, 32}, {138, 31}, {150, 33}, {163, 31},
                         {175, 32}, {186, 30}, {187, 44}, {150, 46}, {60, 46},  {4, 45}};
    InkedBlock(c, bank, 10, {.Face = 0.8, .Foot = 0, .LitStrip = 1});
    // A bent rod of scrap sticking out of the bank, lit along its upper side.
    c.Polyline({{176, 32}, {182, 10}, {194, 4}}, Black, 5);
    c.Polyline({{175, 30}, {181, 9}, {193, 3}}, White, 1);
    const std::array<Lump, 6> stones{{{{6, 16, 30, 22}, Tone::Half},
                                      {{44, 0, 52, 40}, Tone::Deep},
                                      {{100, 18, 26, 20}, Tone::Dark},
                                      {{128, 8, 38, 32}, Tone::Deep},
                                      {{166, 24, 22, 16}, Tone::Half},
                                      {{86, 30, 16, 12}, Tone::Half}}};
    int seed = 40;
    for (const Lump& stone : stones) {
        const QRectF b(stone.Bounds);
        InkedStone(
            c, b.center(), b.width() * 0.55, seed++,
            {.Dark = std::min(2, (int(stone.Shade) - 6) / 2), .Squash = b.height() / b.width(), .Cast = 3});
    }
}

// A green wreck, its front torn off and hoses hanging out of it.
void DrawP41(Canvas& c) {
    const Turned frame(c, {0, 12}, 0, {0.85, 0.85});
    // The torn edge: sharp teeth of plating, no two alike.
    const QPolygonF brk{{210, 70},  {199, 84},  {207, 92},  {192, 101}, {200, 109}, {188, 113}, {197, 123},
                        {183, 130}, {191, 137}, {180, 145}, {190, 153}, {177, 160}, {185, 170}, {175, 184}};
    QPolygonF keep = brk;
    keep << QPointF(-20, 184) << QPointF(-20, 0) << QPointF(210, 0);
    BrokenHull(c, {Green, Blue, Aqua, "52"}, keep, brk);
    // Inside the edge the dark of the open hull, its ribs showing, soot
    // scorched round it; the plating torn in teeth along the hole's rim,
    // and a few strips of it bent outwards, lit on their upper faces.
    constexpr std::array<qreal, 14> bite{34, 16, 40, 14, 32, 18, 42, 16, 36, 12, 38, 20, 32, 16};
    QPolygonF lip;
    for (qsizetype i = 0; i < brk.size(); ++i)
        lip << brk[i] - QPointF(bite[std::size_t(i)], 0);
    QPolygonF rim = brk;
    for (qsizetype i = lip.size() - 1; i >= 0; --i)
        rim << lip[i];
    const QPainterPath hull = HullSilhouette().intersected(Area(keep));
    const QPainterPath hole = Area(rim).intersected(hull);
    {
        QPainter& p = c.Painter();
        p.save();
        p.setClipPath(hull, Qt::IntersectClip);
        // The plating scorched in a ragged band round the hole.
        constexpr std::array<QRgb, 3> paint{Green, Teal, Black};
        Scorch(c, lip.toPolygon(), hull.subtracted(hole), paint);
        c.Path(hole, Black, std::nullopt);
        // The plating's cut edge: the upper face of each tooth, turned to
        // the light, shows its thickness lit; the lower faces stay dark.
        for (qsizetype i = 0; i + 1 < lip.size(); ++i)
            if (lip[i + 1].x() > lip[i].x())
                c.Line((lip[i] + QPointF(-1, 1)).toPoint(), (lip[i + 1] + QPointF(-2, 0)).toPoint(), Lime, 2);
        p.setClipPath(hole, Qt::IntersectClip);
        for (int x : {172, 192}) { // the ribs, lit on their left
            c.Line({x + 10, 60}, {x - 6, 190}, Grey, 3);
            c.Line({x + 9, 60}, {x - 7, 190}, Silver, 1);
        }
        c.Line({150, 120}, {210, 126}, Grey, 2); // a stringer along them
        p.restore();
    }
    for (qsizetype i : {2, 8}) { // strips of plating bent outwards, lit on their upper faces
        const QPointF a = brk[i], b = brk[i + 1], out = (a + b) / 2 + QPointF(12, 4);
        const QPolygon strip = QPolygonF{a, out, b}.toPolygon();
        c.Polygon(strip, Green, Black, 1);
        c.Line((a + QPointF(1, 1)).toPoint(), (out + QPointF(-2, 0)).toPoint(), Lime, 1);
    }
    Cable(c, {192, 108}, {240, 100}, {236, 150}, Teal);
    Cable(c, {190, 122}, {214, 150}, {200, 170}, Olive);
    Cable(c, {186, 136}, {250, 140}, {222, 176}, Red);
    Cable(c, {186, 148}, {150, 176}, {178, 178}, Yellow);
}

// A magenta wreck on black rubble: a crumpled grey star on it, dark red
// blocks piled at its right-hand end.
void DrawP42(Canvas& c) {
    // The heap first, then the shadows of the wreck and the blocks on it,
    // then what lies on it.
    RubbleBank(c, QRect(0, 96, 250, 44), 5);
    // The dark red blocks at the right-hand end: three crates in the one
    // light, two side by side and one on top.
    const std::array<QRect, 3> blocks{{{176, 76, 30, 30}, {206, 78, 28, 28}, {188, 46, 28, 30}}};
    const QTransform place(0.84, 0, 0, 0.56, 6, 14); // sunk a little into the heap
    QPainterPath wreck;
    {
        const QPolygonF brk{{40, 0}, {26, 50}, {40, 90}, {20, 130}, {34, 170}};
        QPolygonF keep = brk;
        keep << QPointF(260, 170) << QPointF(260, 0);
        wreck = place.map(HullSilhouette().intersected(Area(keep)));
        QPainterPath resting = wreck;
        for (const QRect& block : blocks)
            resting.addRect(QRectF(block).adjusted(0, 0, 10, 0));
        ContactShadow(c, resting.translated(3, 7).subtracted(resting));
        const Turned frame(c, {place.dx(), place.dy()}, 0, {place.m11(), place.m22()});
        BrokenHull(c, {Fuchsia, Blue, Aqua, "09"}, keep, brk, true);
    }
    StonesAtKeel(c, wreck, place, {{64, 164}, {126, 160}}, 26, HullTonesOf(Fuchsia).Deep);
    // Each a cargo crate: a frame of boards round its faces and a brace
    // across the front, their lit edges red, their shaded edges black.
    for (const QRect& block : blocks) {
        // Solid faces, no dither: the top lit red, the front dark red, the
        // side in shadow black, its boards picked out in dark red.
        const BoxFaces crate = ObliqueBox(block, 10);
        c.Polygon(crate.Top.toPolygon(), Red, Black, 2);
        c.Polygon(crate.Side.toPolygon(), Black, Black, 2);
        c.Polygon(crate.Front.toPolygon(), Maroon, Black, 2);
        for (qreal v : {0.33, 0.66})
            c.Line(OnFace(crate.Side, QPointF(0.15, v)), OnFace(crate.Side, QPointF(0.85, v)), Maroon, 1);
        const QRect inner = block.adjusted(4, 4, -4, -4);
        c.Frame(inner, Black, 1);
        c.Line(inner.topLeft() - QPoint(1, 1), inner.topRight() + QPoint(1, -1), Red, 1);
        c.Line(inner.topLeft() - QPoint(1, 1), inner.bottomLeft() + QPoint(-1, 1), Red, 1);
        // The boards inside the frame, each seam dark with a lit lip under
        // it, the brace over them lit along its top.
        for (int y = inner.top() + 7; y < inner.bottom() - 3; y += 7) {
            c.Line({inner.left() + 1, y}, {inner.right() - 1, y}, Black, 1);
            c.Line({inner.left() + 1, y + 1}, {inner.right() - 1, y + 1}, Red, 1);
        }
        c.Line(inner.bottomLeft() + QPoint(1, 0), inner.topRight() + QPoint(0, 1), Black, 3);
        c.Line(inner.bottomLeft() + QPoint(1, -2), inner.topRight() + QPoint(-2, 1), Red, 1);
        // Nail heads at the frame's corners, catching the light.
        for (QPoint nail : {block.topLeft() + QPoint(2, 2), block.topRight() + QPoint(-3, 2),
                            block.bottomLeft() + QPoint(2, -3), block.bottomRight() + QPoint(-3, -3)})
            c.Pixel(nail.x(), nail.y(), Silver);
    }
    // The crumpled star, lying flat on the deck where it fell: each point
    // folded along its ridge, the facets turned to the upper left lit
    // silver, those turned away shaded, and its shadow cast on the hull
    // down and to the right, so that it lies on the wreck and is part of it.
    const QPointF mid(92, 42);
    QPolygonF star;
    const std::array<int, 14> reach{24, 9, 20, 8, 26, 11, 18, 8, 22, 10, 17, 7, 23, 9};
    for (std::size_t i = 0; i < reach.size(); ++i) {
        const double a = double(i) * 2 * M_PI / double(reach.size()) - 1.3;
        star << mid + QPointF(reach[i] * std::cos(a) * 1.5, reach[i] * std::sin(a) * 0.72);
    }
    {
        QPainter& p = c.Painter();
        p.save();
        p.setClipPath(place.map(HullSilhouette()));
        c.Path(Area(star.translated(4, 4)), Purple, std::nullopt);
        p.restore();
    }
    for (qsizetype i = 0; i < star.size(); ++i) {
        const QPointF a = star[i], b = star[(i + 1) % star.size()];
        const QPointF out = (a + b) / 2 - mid;
        const qreal light =
            (-out.x() - out.y()) / std::hypot(out.x(), out.y()) / std::sqrt(2.0) + (i % 2 ? -0.35 : 0.35);
        const QPainterPath facet = Area(QPolygonF{mid, a, b});
        if (light > 0.3)
            c.Path(facet, Silver, std::nullopt);
        else if (light > -0.4)
            c.Path(facet, Grey, std::nullopt);
        else
            c.Path(facet, Black, std::nullopt);
    }
    for (qsizetype i = 0; i < star.size(); i += 2) // the ridges of the points, lit where they fold
        c.Line(mid.toPoint(), star[i].toPoint(), Grey, 1);
    c.Outline(Area(star), Black, 2);
}

// The key card, filling its frame so that it reads when shrunk: a thin
// yellow card (its edge a single olive line, so that it reads as a card
// and not a box), a punched slot for a clip, the broad black magnetic
// stripe with its sheen, the holder's photo and printed black stripes of
// text beside it, gloss across its upper left and a shadow under it.
void DrawP43(Canvas& c) {
    QPainterPath card;
    card.addRoundedRect(QRectF(1, 3, 33, 25), 3, 3);
    c.Path(card.translated(1, 1), Olive, std::nullopt); // its thickness
    c.Path(card, Yellow, std::nullopt);
    c.Outline(card.united(card.translated(1, 1)).simplified(), Black, 1);
    // The slot for the clip, punched through, its cut edge showing below.
    c.Rect(QRect(13, 5, 9, 3), Black, std::nullopt);
    c.Rect(QRect(14, 7, 7, 1), Olive, std::nullopt);
    // The magnetic stripe, its sheen along the top.
    c.Rect(QRect(2, 10, 32, 5), Black, std::nullopt);
    c.Rect(QRect(3, 11, 10, 1), Grey, std::nullopt);
    c.Rect(QRect(16, 11, 4, 1), Grey, std::nullopt);
    // The photo: a round green head and shoulders on a teal ground.
    c.Rect(QRect(3, 16, 10, 10), Teal, Black);
    c.Rect(QRect(4, 17, 8, 3), Aqua, std::nullopt);
    static constexpr const char* kPhoto[] = {"..####..", ".#LLLL#.", ".#LSLg#.", ".#LLgg#.",
                                             "..####..", ".#nnnn#.", "#nbnnnn#", "#nnnnnn#"};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const char p = kPhoto[y][x];
            const QRgb ink = p == '#'   ? Black
                             : p == 'L' ? Lime
                             : p == 'S' ? Silver
                             : p == 'g' ? Green
                             : p == 'n' ? Navy
                             : p == 'b' ? Blue
                                        : 0;
            if (ink) c.Pixel(4 + x, 17 + y, ink);
        }
    // The printed stripes of text, the first bolder: a name.
    c.Rect(QRect(15, 17, 16, 2), Black, std::nullopt);
    c.Rect(QRect(15, 21, 12, 1), Black, std::nullopt);
    c.Rect(QRect(15, 23, 9, 1), Black, std::nullopt);
    c.Rect(QRect(27, 22, 4, 3), Olive, Black); // the chip
    // Gloss across the upper left corner.
    c.Line({3, 8}, {7, 4}, Silver, 1);
    c.Line({6, 8}, {10, 4}, Silver, 1);
    c.EdgeSilhouette(1); // THINGS shrinks it
    c.DropShadow();
}

namespace {

// Scrap in the heap: each piece in a ramp of its material, lit along its
// upper left and shaded along its lower right, edged in black and bedded in
// the heap with a shadow under its lower right.
struct Ramp {
    QRgb Lit, Base, Shade;
};
constexpr Ramp kSteel{Silver, Silver, Grey};
constexpr Ramp kDarkSteel{Silver, Grey, Black};
constexpr Ramp kRedPaint{Yellow, Red, Maroon};
constexpr Ramp kBluePaint{Aqua, Blue, Navy};
constexpr Ramp kGreenPaint{Lime, Green, Teal};

void ScrapPiece(Canvas& c, const QPainterPath& piece, const Ramp& ramp) {
    c.Path(piece.translated(2, 2).subtracted(piece), Black, std::nullopt);
    c.Path(piece, ramp.Base, std::nullopt);
    c.Path(ShadedRim(piece, 2.5), ramp.Shade, std::nullopt);
    c.Path(LitRim(piece, 1.2), ramp.Lit, std::nullopt);
    c.Outline(piece, Black, 1);
}

QPainterPath GearPath(QPointF centre, qreal radius, int teeth) {
    QPolygonF outline;
    for (int i = 0; i < 4 * teeth; ++i) {
        // Each tooth a flat-topped block: two corners out, two in.
        const qreal a = 2 * M_PI * (i + 0.5 * (i % 2)) / (4 * teeth);
        const qreal r = (i / 2) % 2 ? radius * 0.74 : radius;
        outline << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    QPainterPath hole;
    hole.addEllipse(centre, radius * 0.28, radius * 0.28);
    return Area(outline).subtracted(hole);
}

void ScrapGear(Canvas& c, QPointF centre, qreal radius, int teeth, const Ramp& ramp) {
    ScrapPiece(c, GearPath(centre, radius, teeth), ramp);
    // The hub: a raised ring round the dark hole.
    QPainterPath hub;
    hub.addEllipse(centre, radius * 0.5, radius * 0.5);
    c.Outline(hub, ramp.Shade, 1);
    QPainterPath hole;
    hole.addEllipse(centre, radius * 0.28, radius * 0.28);
    c.Path(hole, Black, std::nullopt);
}

} // namespace

// A tall grey mound of scrap with a domed top: gears, bolts, plates and bent
// wire in green, red, blue and silver, some sticking out of its lumpy edge.
void DrawP44(Canvas& c) {
    QPainterPath mound;
    mound.moveTo(10, 210);
    mound.cubicTo(10, 160, 14, 120, 24, 84);
    mound.cubicTo(42, 14, 134, 14, 152, 84);
    mound.cubicTo(164, 124, 172, 170, 172, 210);
    mound.closeSubpath();
    // Lumps along the edge make the outline uneven.
    constexpr std::array<std::array<int, 3>, 9> bulges{{{20, 120, 12},
                                                        {30, 70, 14},
                                                        {60, 36, 15},
                                                        {92, 30, 14},
                                                        {124, 44, 14},
                                                        {148, 80, 13},
                                                        {160, 130, 12},
                                                        {14, 176, 10},
                                                        {166, 182, 10}}};
    for (std::size_t i = 0; i < bulges.size(); ++i) {
        const auto [x, y, r] = bulges[i];
        mound = mound.united(Blob(QPointF(x, y), r, int(i)));
    }
    mound = mound.simplified();
    // A rod sticking out of the top, behind the edge.
    c.Bar(QPolygon({QPoint(100, 30), QPoint(114, 4)}), Silver, 5);
    Shaded(c, mound, Grey, 12, 2);
    // Clods all over it, each lit on its upper left and dark under its lower
    // right; the heap's foot in deeper shade.
    c.Painter().save();
    c.Painter().setClipPath(mound);
    Stipple(c, mound.subtracted(mound.translated(-26, -34)), Grey, Black);
    // The heap settled in three terraces, each ledge lit along its lip and
    // throwing a band of shade on the slope under it.
    for (auto [top, sag] : {std::pair{78.0, 26.0}, std::pair{122.0, 30.0}, std::pair{166.0, 30.0}}) {
        QPolygon ledge, under;
        for (int x = 0; x <= 180; x += 6) {
            const qreal d = (x - 91) / 91.0;
            const int y = int(top + sag * d * d + 2 * std::sin(x * 0.09 + top) + 1.5 * std::sin(x * 0.31));
            ledge << QPoint(x, y);
            under.prepend(QPoint(x, y + 7));
        }
        Stipple(c, AreaOf(ledge + under), Grey, Black);
        c.Polyline(ledge, Black, 2);
        c.Polyline(ledge.translated(0, -2), Silver, 2);
    }
    for (int y = 40, row = 0; y < 212; y += 15, ++row)
        for (int x = 8 + (row % 2) * 9; x < 176; x += 18) {
            if ((x + row) % 3 == 0 && y < 150) continue; // thinner on the lit slopes
            const QPointF at(x + (x * 7 + y * 3) % 7 - 3, y + (x * 5 + y) % 5 - 2);
            const QPainterPath clod = Blob(at, 5 + (x + y) % 4, x + y, 0.75);
            c.Path(ShadedRim(clod, 2), Black, std::nullopt);
            c.Path(LitRim(clod, 1.5), Silver, std::nullopt);
        }
    c.Painter().restore();
    c.Outline(mound, Black, 2);
    // A few pieces one can name, bedded in the heap: a wheel half sunk at
    // its foot, a gear, a circuit board, a length of blue pipe, a bent red
    // panel, a crate, a bolt. The heap's edge crosses those that stick out.
    c.Painter().save();
    c.Painter().setClipPath(mound);
    c.Path(EllipsePath(QRectF(20, 162, 44, 44)), Black, std::nullopt); // the tyre
    for (int i = 0; i < 12; ++i) {                                     // its tread
        const qreal a = M_PI * i / 6 + 0.3;
        c.Line(QPointF(42 + 17 * std::cos(a), 184 + 17 * std::sin(a)).toPoint(),
               QPointF(42 + 20 * std::cos(a), 184 + 20 * std::sin(a)).toPoint(), Grey, 1);
    }
    c.Path(EllipsePath(QRectF(31, 173, 22, 22)), Grey, Black, 2);
    c.Path(EllipsePath(QRectF(33, 175, 10, 10)), Silver, std::nullopt);
    c.Path(EllipsePath(QRectF(38, 180, 8, 8)), Black, std::nullopt);
    ScrapGear(c, {62, 60}, 14, 8, kDarkSteel);
    ScrapPiece(c, Area(QPolygonF{{110, 58}, {146, 52}, {150, 76}, {114, 82}}), kGreenPaint);
    c.Polyline({{118, 62}, {130, 60}, {134, 66}, {144, 64}}, Lime, 1); // its traces
    c.Polyline({{119, 74}, {127, 73}, {130, 77}, {140, 75}}, Lime, 1);
    c.Rect(QRect(122, 65, 7, 5), Black, std::nullopt); // a chip and its legs
    for (int x = 123; x < 129; x += 2) {
        c.Pixel(x, 64, Silver);
        c.Pixel(x, 70, Silver);
    }
    c.Rect(QRect(137, 67, 5, 4), Black, std::nullopt);
    c.Painter().restore();
    ScrapPiece(c, Band(QPolygon({QPoint(112, 150), QPoint(168, 132)}), 12, Qt::FlatCap), kBluePaint);
    c.Line({115, 146}, {164, 130}, Aqua, 1);            // its sheen
    c.Ellipse(QRect(163, 125, 10, 15), Navy, Black, 1); // the open end
    c.Ellipse(QRect(166, 129, 5, 8), Black, std::nullopt);
    ScrapPiece(c, Area(QPolygonF{{70, 96}, {104, 88}, {110, 110}, {84, 122}, {72, 114}}), kRedPaint);
    c.Line({76, 107}, {106, 99}, Maroon, 1); // the bend, lit along its lip
    c.Line({76, 108}, {106, 100}, Yellow, 1);
    for (QPoint rivet : {QPoint(77, 100), QPoint(99, 94), QPoint(88, 115)}) {
        c.Pixel(rivet.x(), rivet.y(), Black);
        c.Pixel(rivet.x() - 1, rivet.y() - 1, Yellow);
    }
    ScrapGear(c, {140, 104}, 9, 6, kRedPaint);
    // A blue crate fallen in, and a big bolt.
    const QRectF crateFront(34, 124, 20, 16);
    const BoxFaces crate = ObliqueBox(crateFront, 8);
    c.Path(Area(crate.Front).united(Area(crate.Top)).united(Area(crate.Side)).translated(2, 2), Black,
           std::nullopt);
    DrawObliqueBox(c, crateFront, 8, Blue, 1);
    c.Line({36, 126}, {51, 137}, Navy, 1); // a brace across its front
    ScrapPiece(c, Band(QPolygon({QPoint(96, 146), QPoint(116, 170)}), 6, Qt::FlatCap), kSteel);
    for (int i = 1; i < 6; ++i) { // the thread
        const QPoint at = QPoint(96, 146) + QPoint(20, 24) * i / 6;
        c.Line(at + QPoint(-2, 2), at + QPoint(2, -2), Grey, 1);
    }
    ScrapPiece(c, Area(QPolygonF{{86, 138}, {94, 134}, {101, 140}, {100, 148}, {92, 152}, {85, 146}}),
               kSteel); // its head
    // A hard glint where the light catches each of the big pieces.
    for (QPoint glint : {QPoint(120, 144), QPoint(73, 99), QPoint(38, 127), QPoint(113, 60), QPoint(90, 139)})
        c.Rect(QRect(glint, QSize(2, 1)), Silver, std::nullopt);
    // Small fragments speckling the rest, each a chip of colour with a dark
    // pixel under its lower right, thinner on the lit crown.
    Scatter scatter(44);
    const std::array<QRgb, 4> chips{Lime, Red, Blue, Silver};
    int placed = 0;
    for (int tries = 0; tries < 800 && placed < 56; ++tries) {
        const QPoint at(14 + scatter.Next(152), 40 + scatter.Next(166));
        if (scatter.Next(180) > at.y() - 20) continue;
        if (std::hypot(at.x() - 42, at.y() - 184) < 26) continue; // not on the tyre
        bool clear = true;
        for (int dy = -2; dy <= 3 && clear; ++dy)
            for (int dx = -2; dx <= 4 && clear; ++dx) {
                const QRgb was = c.At(at.x() + dx, at.y() + dy);
                clear = mound.contains(QPointF(at + QPoint(dx, dy))) &&
                        (was == Grey || was == Silver || was == Black);
            }
        if (!clear) continue;
        const QRgb chip = chips[std::size_t(placed++) % chips.size()];
        const int w = 3;
        c.Rect(QRect(at.x(), at.y(), w, 2), chip, std::nullopt);
        c.Rect(QRect(at.x() + 1, at.y() + 2, w, 1), Black, std::nullopt);
        c.Pixel(at.x() + w, at.y() + 1, Black);
    }
}

// The coder: a purple hand-held box with a cyan display and a keypad.
void DrawP45(Canvas& c) {
    // The aerial stub and its red lamp, behind the case.
    c.Rect(QRect(34, 0, 5, 7), Grey, Black);
    c.Rect(QRect(35, 1, 1, 5), Silver, std::nullopt);
    QPainterPath body;
    body.addRoundedRect(QRectF(4, 4, 40, 50), 5, 5);
    // The case: fuchsia where the light falls, purple, a checker into navy.
    c.Path(body, Purple, std::nullopt);
    c.Path(LitRim(body, 2), Fuchsia, std::nullopt);
    c.Path(ShadedRim(body, 3), Navy, std::nullopt); // the case turning from the light, in a clean band
    c.Outline(body, Black, 2);
    c.Rect(QRect(14, 3, 14, 3), Black, std::nullopt); // the card slot
    c.Rect(QRect(39, 8, 3, 3), Red, Black);           // the lamp, lit
    c.Pixel(39, 8, Silver);
    // The display sunk in a bezel: dark above and left, lit below and right.
    c.Rect(QRect(8, 9, 32, 16), Navy, Black, 1);
    c.Rect(QRect(9, 23, 31, 1), Fuchsia, std::nullopt);
    c.Rect(QRect(38, 10, 1, 14), Fuchsia, std::nullopt);
    c.Rect(QRect(10, 11, 27, 11), Aqua, Black, 1);
    c.Rect(QRect(11, 19, 25, 2), Teal, std::nullopt); // the glass darker at its foot
    c.Polyline({{12, 17}, {17, 14}, {22, 18}, {27, 13}, {31, 16}, {35, 13}}, Navy, 1);
    for (int x = 12; x < 34; x += 4) // the scale along its foot
        c.Pixel(x, 20, Navy);
    c.Line({29, 20}, {34, 12}, Silver, 1); // a glint on the glass
    c.Rect(QRect(12, 12, 8, 1), Silver, std::nullopt);
    // Keys standing out of the case: a lit top edge, the face, a dark step
    // under each and its shadow on the case.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRect key(9 + col * 10, 29 + row * 7, 8, 5);
            const bool enter = col == 2 && row == 2;
            const QRgb face = enter ? Red : Silver;
            c.Rect(key.translated(1, 1), Black, std::nullopt);
            c.Rect(key, face, Black);
            if (enter) c.Rect(QRect(key.left() + 1, key.top() + 1, 3, 1), Silver, std::nullopt);
            c.Rect(QRect(key.left() + 1, key.bottom() - 1, 6, 1), enter ? Maroon : Grey, std::nullopt);
            c.Rect(QRect(key.left() + 3, key.top() + 2, 2, 1), enter ? Maroon : Black,
                   std::nullopt); // its mark
        }
    // The speaker's slots at its foot.
    for (int x : {16, 20, 24, 28})
        c.Line({x, 50}, {x + 2, 50}, Black, 1);
    c.EdgeSilhouette(1); // THINGS shrinks it
    c.DropShadow();
}

// A tall purple cabinet, three grey slats across its magenta top.
void DrawP46(Canvas& c) {
    const BoxFaces box = DrawObliqueBox(c, QRectF(2, 24, 50, 184), 34, Purple);
    c.Polygon(box.Top.toPolygon(), Fuchsia, Black, 2); // a plain lit top, the end in clean tones
    FurnitureEnd(c, box.Side, Fuchsia, Purple, Navy, 2);
    // The front's foot in plain paint too, the lit strip down its left kept.
    c.Polygon(OnFace(box.Front, QRectF(0, 0.6, 1, 0.4)), Purple, std::nullopt);
    c.Polygon(OnFace(box.Front, QRectF(0, 0.6, 0.06, 0.4)), Fuchsia, std::nullopt);
    c.Outline(box.Front.toPolygon(), Black, 2);
    for (qreal v : {0.2, 0.5, 0.8}) { // the slats, each throwing a shadow behind it
        c.Polygon(OnFace(box.Top, QRectF(0.1, v - 0.08, 0.8, 0.16)).translated(3, 2), Purple, std::nullopt);
        c.Polygon(OnFace(box.Top, QRectF(0.1, v - 0.08, 0.8, 0.16)), Silver, Black);
    }
    // Two doors, their handles and a plinth. Each door stands proud, lit
    // along its top and left, in shade along its foot and right; a panel
    // pressed into it the other way about, and hinges down its left.
    c.Line(OnFace(box.Front, QPointF(0, 0.5)), OnFace(box.Front, QPointF(1, 0.5)), Black, 2);
    for (QRect door : {QRect(8, 32, 38, 80), QRect(8, 124, 38, 72)}) {
        c.Rect(door, Purple, Black, 1);
        c.Rect(QRect(door.left() + 1, door.top() + 1, door.width() - 2, 2), Fuchsia, std::nullopt);
        c.Rect(QRect(door.left() + 1, door.top() + 1, 2, door.height() - 2), Fuchsia, std::nullopt);
        c.Rect(QRect(door.left() + 2, door.bottom() - 2, door.width() - 3, 2), Navy, std::nullopt);
        c.Rect(QRect(door.right() - 2, door.top() + 2, 2, door.height() - 3), Navy, std::nullopt);
        const QRect panel = door.adjusted(6, door.height() - 30, -6, -6);
        c.Rect(panel, Purple, Black, 1);
        c.Line(panel.topLeft() + QPoint(1, 1), panel.topRight() + QPoint(-1, 1), Navy, 1);
        c.Line(panel.topLeft() + QPoint(1, 1), panel.bottomLeft() + QPoint(1, -1), Navy, 1);
        c.Line(panel.bottomLeft() + QPoint(2, -1), panel.bottomRight() + QPoint(-1, -1), Fuchsia, 1);
        c.Line(panel.topRight() + QPoint(-1, 2), panel.bottomRight() + QPoint(-1, -1), Fuchsia, 1);
        for (int y : {door.top() + 8, door.bottom() - 12}) {
            c.Rect(QRect(door.left() - 2, y, 4, 8), Black, std::nullopt);
            c.Pixel(door.left() - 1, y + 1, Silver);
        }
    }
    // A sticker on the lower door: a bolt on yellow, for the batteries kept here.
    c.Polygon({{24, 145}, {34, 163}, {14, 163}}, Yellow, Black, 1);
    c.Polygon({{25, 150}, {21, 157}, {24, 157}, {22, 161}, {28, 154}, {25, 154}, {27, 150}}, Black,
              std::nullopt);
    // Scuffs where boots have kicked it shut, each a dark groove with a bright lip.
    for (auto [x, y] : {std::pair{16, 186}, std::pair{22, 190}, std::pair{31, 185}}) {
        c.Line({x + 1, y + 1}, {x + 8, y - 1}, Fuchsia, 1);
        c.Line({x, y}, {x + 7, y - 2}, Black, 1);
    }
    for (int y : {96, 140}) {
        c.Rect(QRect(38, y, 4, 10), Silver, Black);
        c.Rect(QRect(40, y + 2, 1, 6), Grey, std::nullopt);
    }
    // Louvres at the head of each door, each slit lit on its lower lip.
    for (int top : {60, 132})
        for (int k = 0; k < 3; ++k) {
            c.Rect(QRect(16, top + 5 * k, 22, 2), Black, std::nullopt);
            c.Line({16, top + 5 * k + 2}, {37, top + 5 * k + 2}, Fuchsia, 1);
        }
    // A padlock hung on the upper handle: a brass body, a silver shackle.
    c.Ring(QRect(35, 103, 9, 9), Silver, 2);
    c.Rect(QRect(33, 108, 13, 10), Yellow, Black, 1);
    c.Rect(QRect(34, 113, 11, 4), Olive, std::nullopt);
    c.Pixel(35, 109, Silver);
    c.Rect(QRect(39, 111, 1, 3), Black, std::nullopt);
    // A label on the upper door, a vent low on the shaded side.
    c.Rect(QRect(14, 40, 24, 12), Silver, Black);
    for (int y : {43, 47})
        c.Line({17, y}, {34, y}, Grey, 1);
    for (qreal v : {0.7, 0.75, 0.8}) {
        c.Line(OnFace(box.Side, QPointF(0.25, v)), OnFace(box.Side, QPointF(0.75, v)), Black, 2);
        c.Line(OnFace(box.Side, QPointF(0.25, v + 0.012)), OnFace(box.Side, QPointF(0.75, v + 0.012)), Purple,
               1);
    }
    c.Line(box.Front.at(0).toPoint() + QPoint(2, 2), box.Front.at(3).toPoint() + QPoint(2, -12), Fuchsia, 2);
    c.Rect(QRect(2, 198, 51, 10), Black, std::nullopt);
    c.Line({6, 200}, {48, 200}, Purple, 1); // the kick base's lit lip
}

// The shopkeeper's apron, from its bib at the chest to its hem at the knees:
// silver cloth shaded grey, a strap up round the neck, folds falling from
// the waist, a pocket with a pencil in it and the hem's stitching.
void ShopApron(Canvas& c) {
    c.Polyline({{36, 98}, {40, 78}, {44, 76}, {48, 78}, {52, 98}}, Grey, 3); // the neck strap
    QPainterPath apron;
    apron.moveTo(33, 96);
    apron.lineTo(55, 96);
    apron.lineTo(56, 134);
    apron.quadTo(62, 136, 63, 142);
    apron.lineTo(68, 206);
    apron.quadTo(44, 212, 20, 206);
    apron.lineTo(25, 142);
    apron.quadTo(26, 136, 32, 134);
    apron.closeSubpath();
    FigureToned(c, apron, Silver, 4, 2);
    c.Painter().save();
    c.Painter().setClipPath(apron);
    c.Line({24, 137}, {64, 137}, Grey, 2); // the waist, where the strings tie behind
    // Folds fanning out to the hem, each a shaded hollow with a crease down it.
    for (auto [top, foot] : std::array<std::pair<QPoint, QPoint>, 3>{
             {{{34, 166}, {30, 206}}, {{51, 164}, {56, 206}}, {{43, 174}, {43, 208}}}}) {
        Checker(c, Area({QPointF(top), QPointF(foot + QPoint(6, 0)), QPointF(foot - QPoint(1, 0))}), Silver,
                Grey);
        c.Line(top, foot, Grey, 2);
        c.Line(top - QPoint(2, -6), foot - QPoint(2, 0), Silver, 1); // the fold's lit ridge beside it
    }
    // Stitching along the bib's top and down the skirt's sides.
    for (int x = 35; x <= 53; x += 4)
        c.Line({x, 99}, {x + 1, 99}, Grey, 1);
    for (int y = 146; y <= 196; y += 5) {
        c.Line({28 - (y - 146) / 13, y}, {28 - (y - 146) / 13, y + 2}, Grey, 1);
        c.Line({61 + (y - 146) / 13, y}, {61 + (y - 146) / 13, y + 2}, Grey, 1);
    }
    for (int x : {31, 57}) { // the shade the fists throw on the cloth
        QPainterPath under;
        under.addEllipse(QRectF(x - 4, 147, 14, 8));
        Checker(c, under, Silver, Grey);
    }
    for (int x = 24; x <= 64; x += 4) // the hem's stitches
        c.Line({x, 203 + std::abs(x - 44) / 10 - 2}, {x + 2, 203 + std::abs(x - 44) / 10 - 2}, Grey, 1);
    c.Painter().restore();
    // The pocket across the front, a pencil stuck in it.
    c.Polygon(QPolygon({{40, 154}, {41, 140}, {44, 140}, {44, 154}}), Yellow, Black, 1);
    c.Polygon(QPolygon({{41, 140}, {42, 136}, {44, 140}}), Olive, Black, 1);
    c.Rect(QRect(33, 152, 22, 16), Silver, Black, 2);
    c.Line({35, 156}, {53, 156}, Grey, 1);
    c.Line({44, 154}, {44, 167}, Grey, 1);
}

// The green shopkeeper, facing us with his fists on his hips, elbows out,
// feet planted apart, in his shop apron. He is drawn in lime and green only
// (with the apron's greys), so that P49 can make him red.
void DrawP47(Canvas& c) {
    FloorShadow(c, QRectF(4, 262, 82, 12));
    Figure(13)
        .Limb({{39, 164}, {33, 214}, {27, 262}}) // legs, the knees just showing
        .Foot({26, 265}, {10, 270})
        .Limb({{49, 164}, {55, 214}, {61, 262}})
        .Foot({62, 265}, {78, 270})
        .Torso({44, 166}, {44, 74}, 20, 24)
        .Limb({{38, 88}, {11, 114}, {29, 138}}) // arms akimbo, the fists on his hips
        .Limb({{50, 88}, {77, 114}, {59, 138}})
        .Under({44, 40}, 37)
        .Draw(c, Lime);
    ShopApron(c);
    Figure(13).Hand({31, 140}, 8, {-1, -1}).Hand({57, 140}, 8, {1, -1}).Draw(c, Lime);
    FigureHead(c, {44, 40}, 37, Lime, {.Degrees = -4, .Feeling = Mood::Content});
}

void DrawP48(Canvas& c) {
    Customer(c, Fuchsia);
}

namespace {
// The robot shop's keeper works on what he sells: a screwdriver in his
// apron's pocket where the other has a pencil, and oil smudged on the cloth.
void OverlayP49(Canvas& c) {
    c.Rect(QRect(39, 135, 7, 18), Silver, std::nullopt); // the pencil's place, the cloth again
    c.Rect(QRect(39, 138, 6, 15), Blue, Black, 1);       // the handle, out of the pocket
    c.Rect(QRect(40, 136, 4, 3), Blue, Black, 1);
    c.Line({40, 140}, {40, 150}, Aqua, 1);
    c.Line({42, 141}, {42, 150}, Navy, 1); // its ribs
    for (auto [x, y, seed] : std::array<std::array<int, 3>, 3>{{{30, 182, 2}, {55, 190, 5}, {47, 120, 7}}})
        Checker(c, Blob({qreal(x), qreal(y)}, 4, seed, 0.7), Grey, Black);
    // Work goggles pushed up on his forehead: a strap round the head, two
    // round lenses in grey rims with the light on them.
    QPainterPath head;
    head.addEllipse(QPointF(44, 40), 35, 35);
    c.Painter().save();
    c.Painter().setClipPath(head);
    QPainterPath strap;
    strap.moveTo(7, 30);
    strap.quadTo(44, 2, 81, 30);
    c.Outline(strap, Black, 5);
    c.Painter().restore();
    for (int x : {31, 57}) {
        c.Ellipse(QRect(x - 9, 8, 18, 16), Grey, Black, 2);
        c.Ellipse(QRect(x - 6, 11, 12, 10), Teal, Black, 1);
        c.Ellipse(QRect(x - 5, 12, 7, 5), Aqua, std::nullopt);
        c.Rect(QRect(x - 4, 13, 2, 2), Silver, std::nullopt);
    }
    c.Rect(QRect(40, 13, 8, 4), Black, std::nullopt); // the bridge
}

// The second customer in the queue: a striped tie and a red flower in his buttonhole.
void OverlayP50(Canvas& c) {
    QPainterPath tie;
    tie.addPolygon(QPolygonF(QPolygon({{42, 66}, {46, 66}, {48, 84}, {44, 92}, {40, 84}})));
    c.Painter().save();
    c.Painter().setClipPath(tie);
    for (int y = 64; y <= 92; y += 5)
        c.Line({38, y}, {50, y + 6}, Silver, 1);
    c.Painter().restore();
    {
        // Round spectacles on his turned face, an arm back to his ear.
        const Turned face(c, {44, 29}, -14);
        for (int x : {-15, -3})
            c.Ring(QRect(x - 6, -10, 13, 13), Black, 2);
        c.Line({-9, -5}, {-9, -5}, Black, 2); // the bridge
        c.Line({4, -5}, {20, -7}, Black, 2);
    }
    c.Line({31, 86}, {34, 92}, Green, 2); // the stem
    c.Ellipse(QRect(27, 80, 7, 7), Red, Black, 1);
    c.Rect(QRect(29, 82, 2, 2), Yellow, std::nullopt);
}
} // namespace

Derivation DeriveP49() {
    return {"P47", false, {{Lime, Red}, {Green, Maroon}}, OverlayP49};
}

Derivation DeriveP50() {
    return {"P48", false, {{Fuchsia, Blue}, {Purple, Navy}}, OverlayP50};
}

// The wrench: grey, an open jaw at the top, the grip half red, half blue.
void DrawP51(Canvas& c) {
    {
        const Turned frame(c, {27, 30}, -45);
        QPainterPath jaw;
        jaw.addEllipse(QRectF(8, -11, 22, 22));
        jaw = jaw.subtracted(Area({{20, -4}, {34, -6}, {34, 6}, {20, 4}}));
        c.Path(jaw, Grey, Black, 2);
        c.Path(Area({{-6, -4}, {10, -4}, {10, 4}, {-6, 4}}), Grey, Black, 2);
        c.Path(Area({{-20, -6}, {-6, -6}, {-6, 6}, {-20, 6}}), Red, Black, 2);
        c.Rect(QRect(-19, 2, 12, 3), Maroon, std::nullopt);
        QPainterPath end;
        end.addRoundedRect(QRectF(-33, -6, 15, 12), 4, 4);
        c.Path(end, Blue, Black, 2);
        c.Rect(QRect(-31, 2, 12, 3), Navy, std::nullopt);
        // Steel lit along its upper edge and dark along its under edge, a
        // hard glint where the jaw turns; grip ridges on the red sleeve and
        // a hanging hole through the blue end.
        c.Path(Area({{-5, 2}, {9, 2}, {9, 3}, {-5, 3}}), Black, std::nullopt); // its core shadow
        Checker(c, jaw.intersected(Area({{8, 5}, {30, 5}, {30, 12}, {8, 12}})), Grey, Black);
        c.Line({-4, -2}, {9, -2}, Silver, 2);
        c.Line({12, -7}, {20, -9}, Silver, 2);
        c.Rect(QRect(13, -9, 2, 2), Silver, std::nullopt);
        for (int x : {-17, -13, -9})
            c.Line({x, -5}, {x, 4}, Maroon, 1);
        c.Line({-30, -3}, {-22, -3}, Aqua, 1);
        c.Ellipse(QRect(-30, -2, 5, 5), Black, std::nullopt);
        // The adjusting screw in the jaw's throat, knurled.
        c.Rect(QRect(5, -5, 6, 10), Silver, Black);
        for (int x : {7, 9})
            c.Line({x, -4}, {x, 4}, Grey, 1);
        c.Line({6, 2}, {10, 2}, Black, 1);
    }
    c.EdgeSilhouette(1); // THINGS shrinks it
    c.DropShadow();
}

// The wrecked shop: a magenta customer flung head over heels among flying
// tubes, thick washers, a plate, cogs, a tumbling block and his briefcase.
// The debris is sparse and lightly edged, and the figure stands clear of it
// by a see-through gap, so that he is what the eye finds first.
void DrawP52(Canvas& c) {
    const QPointF centre(132, 168);
    // The blast they fly out of: a jagged red star with a yellow heart.
    auto star = [&](qreal outer, qreal inner, int points, qreal turn) {
        QPolygon p;
        for (int i = 0; i < 2 * points; ++i) {
            const qreal a = M_PI * i / points + turn,
                        r = (i % 2 ? inner : outer) * (0.85 + 0.3 * ((i * 7) % 5) / 4);
            p << (centre + QPointF(r * std::cos(a), r * std::sin(a))).toPoint();
        }
        return p;
    };
    // Its rays cool from red to dark red at their tips.
    c.Polygon(star(84, 44, 11, 0.2), Maroon, Black, 2);
    c.Polygon(star(70, 40, 11, 0.2), Red, std::nullopt);
    c.Polygon(star(64, 34, 11, 0.45), Yellow, Black, 1);
    // Speed lines trailing each piece back towards the blast, in a quiet grey.
    auto streaks = [&](QPointF at, qreal size) {
        const QPointF d = (at - centre) / std::hypot(at.x() - centre.x(), at.y() - centre.y());
        const QPointF across(-d.y(), d.x());
        for (int k = -1; k <= 1; k += 2) {
            const QPointF from = at - d * (size + 6) + across * (k * size * 0.4);
            c.Line(from.toPoint(), (from - d * 10).toPoint(), Grey, 2);
        }
    };
    // The debris has a thinner edge than the figure, so that he stands out of it.
    // Rods are tubes: toned round in the light, the open end a dark ring.
    auto rod = [&](QPointF from, QPointF to, QRgb colour) {
        streaks((from + to) / 2, std::hypot(to.x() - from.x(), to.y() - from.y()) * 0.2);
        FigureToned(c, Band(QPolygon({from.toPoint(), to.toPoint()}), 7, Qt::RoundCap), colour, 2, 1);
        const QPointF end = (from - centre).manhattanLength() > (to - centre).manhattanLength() ? from : to;
        c.Ellipse(QRectF(end - QPointF(2, 2), QSizeF(4, 4)).toRect(), Black, std::nullopt);
    };
    // Rings are thick washers seen aslant: the lit face, and inside the
    // hole the far wall in shade, so that they have depth.
    auto ring = [&](QRect bounds, QRgb colour) {
        streaks(QRectF(bounds).center(), bounds.height() * 0.5);
        QPainterPath band, hole;
        band.addEllipse(bounds);
        const QRectF in = QRectF(bounds).adjusted(bounds.width() * 0.28, bounds.height() * 0.28,
                                                  -bounds.width() * 0.28, -bounds.height() * 0.28);
        hole.addEllipse(in);
        const qreal thick = bounds.height() * 0.14;
        const QRgb side = CoolShadeOf(colour);
        c.Path(band.translated(0, thick).subtracted(hole.translated(0, thick)), side, Black, 1);
        FigureToned(c, band.subtracted(hole), colour, 3, 1);
        QPainterPath lower;
        lower.addEllipse(in.translated(0, thick));
        c.Path(hole.subtracted(lower), side, Black, 1);
        c.Outline(hole, Black, 1);
    };
    // A few rods thrown out along the blast's rays, a little turned as they tumble.
    for (auto [degrees, r0, r1, colour] :
         std::array<std::tuple<qreal, qreal, qreal, QRgb>, 5>{{{250, 72, 130, Blue},
                                                               {345, 76, 128, Purple},
                                                               {40, 84, 134, Blue},
                                                               {75, 92, 140, Purple},
                                                               {165, 72, 124, Blue}}}) {
        const qreal a0 = degrees * M_PI / 180, a1 = a0 + 0.18;
        rod(centre + QPointF(r0 * std::cos(a0), r0 * std::sin(a0)),
            centre + QPointF(r1 * std::cos(a1), r1 * std::sin(a1)), colour);
    }
    ring(QRect(196, 210, 64, 32), Purple);
    ring(QRect(52, 8, 58, 30), Purple);
    // A thick blue plate, tumbling edge on: its rim in navy behind the face.
    QPainterPath disc, back;
    disc.addEllipse(QRectF(8, 214, 38, 64));
    back.addEllipse(QRectF(15, 218, 38, 64));
    streaks({28, 247}, 26);
    c.Path(back.united(Band(QPolygon({QPoint(27, 214), QPoint(34, 218)}), 2)), Navy, Black, 1);
    c.Path(Band(QPolygon({QPoint(30, 221), QPoint(46, 240)}), 1), Blue, std::nullopt); // a lit lip on the rim
    FigureToned(c, disc, Blue, 4, 1);
    // The blue block, tumbling.
    streaks({34, 116}, 22);
    {
        const Turned frame(c, {14, 102}, -20);
        DrawObliqueBox(c, QRectF(0, 0, 40, 34), 16, Blue, 1);
    }
    // Cogs out of the works: the shop's robots came apart too.
    auto cog = [&](QPointF at, qreal r, int teeth, qreal turn) {
        streaks(at, r);
        QPolygonF rim;
        // Each tooth: up from the root, across its tip, down to the root again.
        constexpr std::array<std::pair<qreal, qreal>, 4> tooth{
            {{0, 0.76}, {0.15, 1}, {0.45, 1}, {0.6, 0.76}}};
        for (int i = 0; i < teeth; ++i)
            for (auto [along, out] : tooth) {
                const qreal a = 2 * M_PI * (i + along) / teeth + turn;
                rim << at + QPointF(r * out * std::cos(a), r * out * std::sin(a));
            }
        QPainterPath wheel, hub;
        wheel.addPolygon(rim);
        wheel.closeSubpath();
        hub.addEllipse(at, r * 0.3, r * 0.3);
        FigureToned(c, wheel.subtracted(hub), Grey, 2, 1);
        c.Outline(hub, Black, 1);
    };
    cog({247, 26}, 15, 9, 0.2);
    cog({96, 290}, 8, 6, 0.5);
    // His briefcase, knocked out of his hand and tumbling away.
    streaks({250, 286}, 16);
    {
        const Turned frame(c, {250, 270}, 28);
        Briefcase(c, {0, 0});
    }
    // The customer, turning over in the air in front of it all.
    Canvas figure(c.Width(), c.Height());
    {
        const Turned frame(figure, {180, 22}, 38, {0.86, 0.86});
        Customer(figure, Fuchsia, true);
    }
    figure.EdgeSilhouette(2); // a heavier edge than the debris has
    c.Cutout(figure.Finish(), 3);
}

namespace {

// An upright cylinder seen a little from above, its side between the
// centre lines of its top and foot ellipses, `lip` half their height.
struct Upright {
    QRectF Side;
    qreal Lip;
    QRectF TopEllipse() const { return {Side.left(), Side.top() - Lip, Side.width(), 2 * Lip}; }
    QPainterPath SideArea() const {
        QPainterPath side;
        side.addRect(Side);
        return side.united(EllipsePath(QRectF(Side.left(), Side.bottom() - Lip, Side.width(), 2 * Lip)));
    }
    // An upright band of the side, from one fraction of its width to another.
    QPainterPath Band(qreal from, qreal to) const {
        return SideArea().intersected(Area(QRectF(Side.left() + Side.width() * from, Side.top() - 2 * Lip,
                                                  Side.width() * (to - from), Side.height() + 4 * Lip)));
    }
    // A ring round the side at `at` (0 top … 1 foot), curving with it.
    QPainterPath Hoop(qreal at, qreal height) const {
        const qreal y = Side.top() + Side.height() * at;
        QPainterPath hoop;
        hoop.addEllipse(QRectF(Side.left(), y - Lip + height, Side.width(), 2 * Lip));
        QPainterPath above;
        above.addEllipse(QRectF(Side.left(), y - Lip, Side.width(), 2 * Lip));
        QPainterPath band;
        band.addRect(QRectF(Side.left(), y, Side.width(), height));
        return band.united(hoop).subtracted(above).intersected(SideArea()).simplified();
    }
};

// The side of a metal cylinder lit from the upper left, in clean upright
// bands that follow its turn: the base colour, a lit band with a silver
// streak left of the middle, the base again, a core shadow cooled towards
// the palette's neighbour and light thrown back at the right-hand edge.
void ShadeUpright(Canvas& c, const Upright& u, QRgb base) {
    const QRgb lit = LitOf(base);
    const QRgb core = base == Maroon ? Purple : base == Yellow ? Olive : CoolShadeOf(base);
    c.Path(u.SideArea(), base, std::nullopt);
    c.Path(u.Band(0.1, 0.38), lit, std::nullopt);
    c.Path(u.Band(0.2, 0.27), Silver, std::nullopt);
    c.Path(u.Band(0.64, 0.88), core, std::nullopt);
}

// A line of scrawled words round the side at `at` (0 top … 1 foot), curving
// with it: short runs of loops `height` pixels high in `ink`, each with
// its dark shadow a pixel under it.
void ScrawlRound(Canvas& c, const Upright& u, qreal at, qreal height, QRgb ink, int seed) {
    const QRgb shadow = ShadedOf(ink) == ink ? Black : ShadedOf(ink);
    const qreal y0 = u.Side.top() + u.Side.height() * at;
    const qreal left = u.Side.left() + 4, right = u.Side.right() - 4;
    std::vector<QPolygon> words(1);
    int letter = 0;
    for (qreal x = left; x <= right; x += 2, ++letter) {
        if ((letter + seed) % 6 == 5) { // a gap between words
            words.emplace_back();
            continue;
        }
        const qreal across = 2 * (x - u.Side.center().x()) / u.Side.width();
        const qreal curve = u.Lip * std::sqrt(std::max(0.0, 1 - across * across));
        const qreal up = ((letter * 5 + seed) % 7 < 2) ? height + 2 : height;
        words.back() << QPointF(x, y0 + curve - (letter % 2 ? up : 0)).toPoint();
    }
    for (const QPolygon& word : words)
        if (word.size() > 1) {
            c.Polyline(word.translated(0, 1), shadow, 1);
            c.Polyline(word, ink, 1);
        }
}

} // namespace

// The beer: a tall dark red can with a grey rim, a ring pull and green scribbles.
void DrawP53(Canvas& c) {
    // The pressed foot under the side, narrowing to its rim.
    const QPolygonF foot{{3, 47}, {29, 47}, {26, 53}, {6, 53}};
    c.Path(Area(foot).united(EllipsePath(QRectF(6, 50, 20, 6))), Grey, Black, 2);
    c.Path(Area(QPolygonF{{5, 48}, {11, 48}, {11, 53}, {7, 53}}), Silver, std::nullopt);
    const Upright can{QRectF(3, 13, 26, 34), 4};
    ShadeUpright(c, can, Maroon);
    ScrawlRound(c, can, 0.34, 3, Lime, 1);
    ScrawlRound(c, can, 0.6, 3, Lime, 4);
    c.Outline(can.SideArea(), Black, 2);
    // The shoulder narrowing to the rim, the rim and the lid.
    const QPolygonF shoulder{{3, 13}, {6, 6}, {26, 6}, {29, 13}};
    c.Path(Area(shoulder), Grey, Black, 1);
    c.Path(Area(QPolygonF{{4, 13}, {7, 6}, {12, 6}, {10, 13}}), Silver, std::nullopt);
    c.Outline(Area(shoulder), Black, 2);
    const QRectF lid(5, 2, 22, 8);
    c.Path(EllipsePath(lid), Silver, Black, 2);
    c.Path(EllipsePath(lid.adjusted(3, 2, -3, -1)), Grey, std::nullopt);
    c.Rect(QRect(17, 4, 5, 3), Black, std::nullopt); // the opening
    c.Rect(QRect(11, 5, 6, 2), Silver, Black);       // the ring pull
    c.Pixel(13, 5, Black);
    c.EdgeSilhouette(1); // THINGS shrinks it
    c.DropShadow();
}

// A tin: a squat olive cylinder under a yellow lid. On its side a fish
// scrawled in magenta, the one mark that says what is inside, and a line
// of scribbled words under it.
void DrawP54(Canvas& c) {
    const Upright tin{QRectF(3, 17, 55, 28), 7};
    // Tinplate in clean upright bands: a yellow lit band with a silver
    // glint, the olive, the shade cooled to green and darkest at the edge.
    c.Path(tin.SideArea(), Olive, std::nullopt);
    c.Path(tin.Band(0.07, 0.3), Yellow, std::nullopt);
    c.Path(tin.Band(0.14, 0.19), Silver, std::nullopt);
    c.Path(tin.Band(0.3, 0.36), Olive, std::nullopt);
    c.Path(tin.Band(0.68, 0.9), Green, std::nullopt);
    c.Path(tin.Band(0.9, 1), Olive, std::nullopt); // light thrown back off the shelf
    // Beads rolled round the side, each a dark groove over a lip lit in the light.
    for (qreal at : {0.12, 0.86}) {
        c.Path(tin.Hoop(at, 1), Black, std::nullopt);
        c.Path(tin.Hoop(at + 0.04, 1).intersected(tin.Band(0.07, 0.3)), Silver, std::nullopt);
    }
    // The fish: a fat body, a forked tail to the right, an eye and a gill.
    QPainterPath fish;
    fish.moveTo(13, 30);
    fish.cubicTo(18, 22, 32, 22, 38, 30);
    fish.cubicTo(32, 37, 18, 37, 13, 30);
    fish.closeSubpath();
    const QPolygonF tail{{37, 30}, {45, 24}, {43, 30}, {45, 36}};
    for (int pass = 0; pass < 2; ++pass) {
        const QPoint shift = pass ? QPoint(0, 0) : QPoint(1, 1);
        const QRgb ink = pass ? Fuchsia : Purple;
        c.Path(Band(fish.translated(shift), 2), ink, std::nullopt);
        c.Outline(tail.translated(shift).toPolygon(), ink, 2);
        c.Line(QPoint(20, 27) + shift, QPoint(22, 33) + shift, ink, 1); // the gill
    }
    c.Rect(QRect(16, 28, 2, 2), Black, std::nullopt); // the eye
    ScrawlRound(c, tin, 0.72, 3, Fuchsia, 5);
    c.Outline(tin.SideArea(), Black, 2);
    // The lid: a band overhanging the side, its face with a pressed ring.
    const Upright lid{QRectF(2, 12, 57, 5), 7};
    ShadeUpright(c, lid, Yellow);
    c.Outline(lid.SideArea(), Black, 2);
    const QRectF face = lid.TopEllipse();
    c.Path(EllipsePath(face), Yellow, Black, 2);
    c.Outline(EllipsePath(face.adjusted(7, 3, -7, -3)), Olive, 1);
    c.Outline(EllipsePath(face.adjusted(8, 4, -6, -2)), Olive, 1); // the ring pressed in
    c.Line({12, 9}, {24, 7}, Silver, 2);                           // a glint on the lid
    // The ring pull lying flat at the front of the lid, riveted on.
    c.Ring(QRect(34, 11, 11, 6), Black, 3);
    c.Ring(QRect(35, 12, 9, 4), Silver, 1);
    c.Rect(QRect(31, 12, 4, 3), Grey, Black);
    c.EdgeSilhouette(1);
    c.DropShadow();
}

// A see-through cyan pack of blue lumps with red streaks: a pillow of film
// sealed flat at each end, the seal finely crimped along its outer edge.
void DrawP55(Canvas& c) {
    // A pillow of film twisted shut at each end like a sweet's wrapper, the
    // twists fanning out into crimped frills.
    QPainterPath pack;
    pack.moveTo(16, 12);
    pack.cubicTo(30, 6, 38, 6, 52, 12);
    pack.cubicTo(56, 20, 56, 38, 52, 46);
    pack.cubicTo(38, 52, 30, 52, 16, 46);
    pack.cubicTo(12, 38, 12, 20, 16, 12);
    pack.closeSubpath();
    for (int side : {-1, 1}) {
        const qreal pinch = 34 + side * 20, out = 34 + side * 32;
        // A fan from the pinch to a crimped outer edge.
        QPainterPath frill;
        frill.moveTo(pinch, 24);
        frill.lineTo(out + side, 14);
        for (int k = 1; k <= 6; ++k)
            frill.lineTo(out - side * (k % 2 ? 2 : 0), 14 + k * 5);
        frill.lineTo(pinch, 34);
        frill.closeSubpath();
        c.Path(frill, Aqua, std::nullopt);
        c.Path(frill.intersected(EllipsePath(QRectF(out - 20, 29, 40, 30))), Teal, std::nullopt);
        for (qreal y : {18.0, 29.0, 40.0}) // the crimps, in the film's own dark
            c.Line(QPointF(pinch + side * 4, 29 + (y - 29) * 0.2).toPoint(),
                   QPointF(out - side * 2, y).toPoint(), Teal, 1);
        c.Line(QPointF(pinch + side * 5, 27).toPoint(), QPointF(out - side * 3, 15).toPoint(), Silver, 1);
        c.Path(Band(frill, 3), Black, std::nullopt); // round at the sharp corners
    }
    c.Path(pack, Aqua, Black, 2);
    c.Path(ShadedRim(pack, 3), Teal, std::nullopt); // the film turning away from the light
    c.Outline(pack, Black, 2);
    // Three blue balls seen through the film, each with a red streak round it.
    struct Ball {
        QRectF Bounds;
        qreal Streak;
    };
    for (const Ball& l :
         std::array<Ball, 3>{{{{17, 11, 19, 19}, 0.2}, {{33, 12, 18, 18}, -0.2}, {{24, 26, 20, 20}, 0.3}}}) {
        const QRectF& ball = l.Bounds;
        const QPainterPath round = EllipsePath(ball);
        c.Path(round, Blue, std::nullopt);
        c.Path(ShadedRim(round, 4), Navy, std::nullopt);
        c.Outline(round, Black, 2);
        const QPointF mid = ball.center();
        const qreal r = ball.width() / 2.6;
        QPainterPath streak;
        streak.moveTo(mid + QPointF(-r, r * (0.3 + l.Streak)));
        streak.quadTo(mid + QPointF(0, r * 0.1), mid + QPointF(r, -r * 0.5));
        c.Path(Band(streak, 2.5), Red, std::nullopt);
        c.Rect(QRect(int(ball.left()) + 4, int(ball.top()) + 4, 3, 3), Silver, std::nullopt); // a glint
    }
    // Light on the film: glints across its upper bulge, and a line of it
    // running on over the balls, so they are seen through the film.
    c.Line({20, 12}, {30, 9}, Silver, 2);
    c.Line({42, 44}, {50, 42}, Silver, 2);
    c.Path(LitRim(pack, 5).subtracted(LitRim(pack, 4)).intersected(Area(QRectF(14, 14, 24, 30))), Silver,
           std::nullopt);
    c.EdgeSilhouette(1); // THINGS shrinks it
    c.DropShadow();
}

// Two bloodshot eyeballs side by side, to lie on P47's face: round and
// cyan, lit from the upper left, a big blue iris with a black pupil and a
// glint, three red veins creeping in from the rim, each forking once.
// Two bloodshot eyeballs, not a pair of lenses: apart, not quite level,
// each glaring its own way, veins forking in from every side.
void DrawP56(Canvas& c) {
    struct Eye {
        QPointF Mid;
        QPointF Gaze; // where the iris sits, from the middle
    };
    constexpr std::array<Eye, 2> eyes{{{{14, 19}, {2, 1}}, {{42, 21}, {-2.5, -1.5}}}};
    // Each lies on a shadow of its own.
    for (const Eye& e : eyes)
        Checker(c, EllipsePath(QRectF(e.Mid.x() - 8, e.Mid.y() + 6, 21, 8)), Black, White);
    for (const Eye& e : eyes) {
        const qreal r = 12;
        QPainterPath ball;
        ball.addEllipse(e.Mid, r, r);
        c.Path(ball, Aqua, std::nullopt);
        c.Path(ShadedRim(ball, 5), Teal, std::nullopt); // the ball turning from the light
        // Veins creeping in from the back of the ball, forking as they go.
        for (qreal a : {0.0, 1.0, 1.9, 2.7, 3.5, 4.4, 5.3}) {
            auto at = [&](qreal along, qreal bend) {
                return (e.Mid + QPointF(along * std::cos(a + bend), along * std::sin(a + bend))).toPoint();
            };
            c.Polyline({at(r - 0.5, 0), at(r - 3, 0.1)}, Red, 2);
            c.Polyline({at(r - 3, 0.1), at(r - 5.5, 0.02)}, Red, 1);
            c.Line(at(r - 3, 0.1), at(r - 5, 0.35), Maroon, 1);
        }
        c.Outline(ball, Black, 2);
        const QPoint iris = (e.Mid + e.Gaze).toPoint();
        c.Ellipse(QRect(iris.x() - 5, iris.y() - 5, 11, 11), Blue, Black, 1);
        c.Path(ShadedRim(EllipsePath(QRectF(iris.x() - 4, iris.y() - 4, 9, 9)), 2), Navy, std::nullopt);
        c.Ellipse(QRect(iris.x() - 2, iris.y() - 2, 5, 5), Black, Black);
        // The wet shine: a glint on the iris and a bright window on the ball.
        c.Rect(QRect(iris.x() - 3, iris.y() - 3, 2, 2), Silver, std::nullopt);
        c.Rect(QRect(int(e.Mid.x()) - 8, int(e.Mid.y()) - 7, 2, 3), Silver, std::nullopt);
        c.Pixel(int(e.Mid.x()) - 6, int(e.Mid.y()) - 8, Silver);
    }
}

} // namespace art
