// The snack bar's counter, the armoury, the restricted zone, the hangar and
// the dock: P57 … P83, and the program's icon.
#include "assets/art/Catalog.h"
#include "assets/art/Drawers.h"
#include "assets/art/Surfaces.h"

#include <array>
#include <cmath>

namespace art {
namespace {

using Plane = QPolygonF;

QPolygon Points(std::initializer_list<QPoint> points) {
    return QPolygon(QList<QPoint>(points));
}

// A thick limb, a body or a gun barrel: a bar along the points, edged in black.
void Stroke(Canvas& c, std::initializer_list<QPoint> points, QRgb colour, int width) {
    c.Bar(Points(points), colour, width);
}

// A black rifle from its butt to its muzzle, `thick` pixels through its
// body: a stock deeper at the butt, a pistol grip and a magazine on its
// under side, a thin barrel with a sight, and grey light along its upper
// edges so that it reads on a dark ground. A rifle hanging muzzle down is
// `turnedOver`, so that the light still falls on the edge towards the upper left.
void Rifle(Canvas& c, QPointF butt, QPointF muzzle, qreal thick, bool turnedOver = false) {
    const QPointF along = muzzle - butt;
    const qreal l = std::hypot(along.x(), along.y()), t = thick;
    const Turned frame(c, butt, std::atan2(along.y(), along.x()) * 180 / M_PI, {1, turnedOver ? -1.0 : 1.0});
    auto part = [&](std::initializer_list<QPointF> points) {
        QPolygonF poly;
        for (QPointF p : points)
            poly << QPointF(p.x() * l, p.y() * t);
        return poly.toPolygon();
    };
    c.Polygon(part({{0.46, 0.3}, {0.55, 0.3}, {0.58, 1.5}, {0.49, 1.55}}), Black, Black, 1); // magazine
    c.Polygon(part({{0.31, 0.3}, {0.38, 0.3}, {0.35, 1.15}, {0.28, 1.1}}), Black, Black, 1); // grip
    c.Polygon(part({{0, -0.45}, {0.3, -0.5}, {0.3, 0.4}, {0, 0.95}}), Black, Black, 1);      // stock
    c.Polygon(part({{0.28, -0.5}, {0.7, -0.5}, {0.7, 0.4}, {0.28, 0.4}}), Black, Black, 1);  // body
    c.Polygon(part({{0.68, -0.18}, {1, -0.18}, {1, 0.16}, {0.68, 0.16}}), Black, Black, 1);  // barrel
    c.Polygon(part({{0.9, -0.5}, {0.94, -0.5}, {0.94, -0.15}, {0.9, -0.15}}), Black, std::nullopt);
    const int lit = t >= 10 ? 2 : 1;
    c.Polyline(part({{0.03, -0.3}, {0.3, -0.34}}), Grey, lit);
    c.Polyline(part({{0.32, -0.34}, {0.68, -0.34}}), Grey, lit);
    c.Polyline(part({{0.7, -0.06}, {0.98, -0.06}}), Grey, 1);
    c.Polyline(part({{0.4, -0.2}, {0.5, -0.2}}), Silver, 1); // a glint on the receiver
}

// A five-pointed star, yellow and edged, as a dazed man sees them.
void DizzyStar(Canvas& c, QPointF at, qreal radius, qreal turn = 0) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal a = (turn - 90 + i * 36) * M_PI / 180, r = i % 2 ? radius * 0.45 : radius;
        star << at + QPointF(r * std::cos(a), r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    FigureShaded(c, path, Yellow, 2, 2);
}

// Colours of a wedge-shaped ship seen from the side.
struct Livery {
    QRgb Body;
    QRgb Nose;
    QRgb Panel;
    QRgb Rules;                      // lines ruled across the window panel
    std::optional<QRgb> Marks;       // slanted stripes at the stern
    std::optional<QRgb> HullRules{}; // lines ruled along the whole hull
    QRgb Edge = Silver;              // the light along its upper edges
    const char* Tail = "80";         // the number on its fin, read in the mirror too
};

// The wedge's outline on a 326 × 187 grid, nose to the right: a swept fin at
// the stern, a flat top, the keel rising to the nose tip.
constexpr int kWedgeGrid = 326;
constexpr std::array<QPoint, 5> kHull{{{20, 26}, {250, 26}, {322, 64}, {40, 176}, {20, 156}}};
constexpr std::array<QPoint, 4> kFin{{{26, 27}, {80, 27}, {50, 4}, {26, 4}}};
constexpr std::array<QPoint, 3> kNose{{{250, 26}, {322, 64}, {230, 99}}};
constexpr std::array<QPoint, 4> kPanel{{{84, 38}, {240, 38}, {228, 80}, {84, 80}}};
// Where a word is lettered on the flank, below the panel and clear of the keel;
// the olive ship's name sits near the stern, which the dock leaves uncovered.
constexpr std::array<QPointF, 4> kFlank{{{100, 86}, {206, 84}, {206, 106}, {100, 114}}};
constexpr std::array<QPointF, 4> kStern{{{36, 92}, {150, 88}, {148, 116}, {38, 128}}};

template <std::size_t N> QPolygon OnWedge(const std::array<QPoint, N>& points, int width) {
    QPolygon out;
    for (QPoint p : points)
        out << QPoint(p.x() * width / kWedgeGrid, p.y());
    return out;
}

QPolygonF OnWedge(const std::array<QPointF, 4>& corners, int width) {
    QPolygonF quad;
    for (QPointF p : corners)
        quad << QPointF(p.x() * width / kWedgeGrid, p.y());
    return quad;
}

// A name painted on a flank, a black shadow under it down and to the right.
void HandLettered(Canvas& c, const QString& name, const QPolygonF& quad, QRgb paint) {
    c.TextInQuad(name, quad.translated(2, 2), Black, Black, 1, Face::Block);
    c.TextInQuad(name, quad, paint, Black, 1, Face::Block);
}

// The keel's height at `x`.
qreal WedgeKeelAt(int w, qreal x) {
    const qreal x40 = 40.0 * w / kWedgeGrid, tip = 322.0 * w / kWedgeGrid;
    return x <= x40 ? 176 : 176 + (x - x40) * (64 - 176) / (tip - x40);
}

// The lines the flank's bands follow: the crease under the deck, running
// on down the nose's upper edge, and the keel, both meeting at the tip.
Across WedgeAcross(int w) {
    auto x = [&](int gridX) { return qreal(gridX * w / kWedgeGrid); };
    return Across(QPolygonF{{0, 35}, {x(250), 35}, {x(322), 64}},
                  QPolygonF{{0, 176}, {x(40), 176}, {x(322), 64}});
}

// Where each band of a flank ends, as a share of the way down it: a thin
// lit edge under the crease, the paint, its shade, the deep tone where it
// rolls under, the deepest along the keel and a thin light thrown back up.
constexpr std::array<qreal, 5> kFlankEnds{0.03, 0.52, 0.7, 0.85, 0.95};

// The nose cone's tones: a step lighter than its paint on the lit side.
std::array<QRgb, 6> NoseTones(QRgb nose, QRgb lit) {
    const QRgb shade = nose == lit ? GrooveOf(nose) : nose;
    const HullTones t{lit, lit, shade, shade == Black ? Black : CoolShadeOf(shade)};
    std::array<QRgb, 6> tones = FlankTonesOf(t);
    tones[0] = Silver;
    return tones;
}

// The nose cone, shaded in the flank's bands so that they run on across the
// join into it, round to its tip: the join a black groove with the cone's
// lip lit beside it and the hull's edge a tone darker, and a hard glint
// near the tip on its lit band.
void WedgeNose(Canvas& c, QRgb nose, QRgb lit) {
    const int w = c.Width();
    const QPolygon cone = OnWedge(kNose, w);
    const std::array<QRgb, 6> tones = NoseTones(nose, lit);
    c.Polygon(cone, nose, Black, 2);
    FormBands(c, AreaOf(cone), WedgeAcross(w), tones, kFlankEnds);
    const QPoint rootTop = cone.point(0), rootFoot = cone.point(2);
    c.Line(rootTop, rootFoot, Black, 2);
    ShiftTones(c, Band(QPolygon({rootTop + QPoint(3, 2), rootFoot + QPoint(2, -1)}), 1),
               std::span(tones).first(5), -1);
    // A band of the cone's paint a little aft of the tip, where the tip's
    // cap of bare metal is fitted: a seam round it.
    const QPoint tip = cone.point(1);
    const QPoint capTop = tip + QPoint(-w * 30 / kWedgeGrid, -16),
                 capFoot = tip + QPoint(-w * 28 / kWedgeGrid, 11);
    FormSeam(c, capTop, capFoot, std::span(tones).first(5), {1, 0}, 1);
    const QPoint glint = tip + QPoint(-w * 46 / kWedgeGrid, -19);
    c.Rect(QRect(glint, QSize(5, 1)), Silver, std::nullopt);
    c.Rect(QRect(glint + QPoint(2, -1), QSize(1, 3)), Silver, std::nullopt);
    c.Outline(cone, Black, 2);
}

QRgb NoseLitOf(QRgb nose) {
    return nose == Black ? Grey : LitOf(nose);
}

// Louvres by the stern where the flank rolls under: dark slots running
// with its bands, their lower lips catching the light a tone lighter than
// the band in `ramp` they lie in.
void Louvres(Canvas& c, std::span<const QRgb> ramp) {
    const int w = c.Width();
    auto x = [&](int gridX) { return gridX * w / kWedgeGrid; };
    const Across across = WedgeAcross(w);
    for (int i = 0; i < 4; ++i) {
        const QPainterPath slot = AreaOf(QPolygon(QRect(x(50 + 12 * i), 0, x(9), c.Height())));
        c.Path(across.Strip(0.77, 0.795).intersected(slot), Black, std::nullopt);
        ShiftTones(c, across.Strip(0.8, 0.81).intersected(slot), ramp, -1);
    }
}

// The flank in the one light, in clean bands that follow the hull's lines
// from the crease under the deck to the keel, converging on the nose: lit
// under the crease, the paint, then rolling under through its shade into
// the deepest tone, a line of light thrown back along the keel. Frames
// cross it as grooves a tone darker than each band, lipped a tone lighter;
// the seam under the window carries rivets.
void WedgeFlank(Canvas& c, const QPolygon& hull, const HullTones& t) {
    const int w = c.Width();
    auto x = [&](int gridX) { return gridX * w / kWedgeGrid; };
    const std::array<QRgb, 6> tones = FlankTonesOf(t);
    const auto ramp = std::span(tones).first(5);
    QPainter& p = c.Painter();
    p.save();
    p.setClipPath(AreaOf(hull));
    // A paint with no lighter partner lets the deck catch the light in silver.
    const QRgb deck = t.Lit == t.Base ? Silver : t.Lit;
    c.Rect(QRect(0, 0, w, 35), deck, std::nullopt);
    c.Line({0, 28}, {w, 28}, deck == Silver ? LipOf(deck) : Silver, 1);
    FormBands(c, AreaOf(hull).subtracted(AreaOf(QPolygon(QRect(0, 0, w, 35)))), WedgeAcross(w), tones,
              kFlankEnds);
    c.Line({0, 34}, {w, 34}, t.Shade, 1); // the crease under the deck
    for (int frame : {112, 160, 204})
        FormSeam(c, {x(frame), 36}, {x(frame - 10), 190}, ramp);
    Louvres(c, ramp);
    // The seam under the window, a groove with a lit lip, riveted.
    const QPoint from(x(20), 87), to(x(240), 85);
    ShiftTones(c, Band(QPolygon({from, to}), 2), ramp, 1);
    for (int i = 1; i < 14; ++i) {
        const QPoint r = (QPointF(from) + QPointF(to - from) * (i / 14.0)).toPoint() + QPoint(0, -5);
        c.Rect(QRect(r.x() - 1, r.y() - 1, 3, 3), t.Shade, std::nullopt);
        c.Pixel(r.x() - 1, r.y() - 1, LipOf(t.Base));
    }
    p.restore();
    c.Outline(hull, Black, 2);
}

// A black hull, its form spelt out by light on its edges: the deck a grey
// plane with a silver streak, the flank in bands that follow its lines,
// a grey sheen under the crease, black paint, and a line of navy thrown
// back along the keel. Rules stand proud of it as ribs in `rule`, along
// its bands and across them, each lit in red along its upper or left edge
// and riveted in grey.
void DarkFlank(Canvas& c, const QPolygon& hull, QRgb rule) {
    const int w = c.Width();
    auto x = [&](int gridX) { return gridX * w / kWedgeGrid; };
    QPainter& p = c.Painter();
    p.save();
    p.setClipPath(AreaOf(hull));
    c.Rect(QRect(0, 26, w, 8), Grey, std::nullopt);
    c.Line({0, 28}, {w, 28}, Silver, 1);
    c.Line({0, 34}, {w, 34}, Black, 2);
    constexpr std::array<QRgb, 6> tones{Silver, Grey, Black, Black, Black, Navy};
    constexpr std::array<qreal, 5> ends{0.03, 0.12, 0.6, 0.85, 0.94};
    const Across across = WedgeAcross(w);
    FormBands(c, AreaOf(hull).subtracted(AreaOf(QPolygon(QRect(0, 0, w, 36)))), across, tones, ends);
    const QPainterPath body = AreaOf(hull).subtracted(AreaOf(OnWedge(kNose, w)));
    // Narrow checkered steps where the sheen meets the black, and the black
    // the light thrown back from below.
    Checker(c, across.Strip(0.12, 0.18).intersected(body), Grey, Black);
    Checker(c, across.Strip(0.88, 0.94).intersected(body), Navy, Black);
    for (qreal share : {0.36, 0.62, 0.84}) { // along the bands
        c.Path(across.Strip(share, share + 0.02).intersected(body), rule, std::nullopt);
        c.Path(across.Strip(share - 0.008, share).intersected(body), Red, std::nullopt);
    }
    for (int frame : {110, 164, 212}) { // across them
        c.Line({x(frame), 38}, {x(frame - 10), 186}, rule, 2);
        c.Line({x(frame) + 2, 38}, {x(frame - 10) + 2, 186}, Red, 1); // lit on the left once mirrored
    }
    for (qreal share : {0.36, 0.62, 0.84}) // rivets in a row under each rib
        for (int i = 1; i < 12; ++i) {
            const qreal rx = x(14 + 20 * i), ry = 35 + (share + 0.04) * (WedgeKeelAt(w, rx) - 35);
            if (body.contains(QPointF(rx + 1, ry + 1)))
                c.Rect(QRect(int(rx), int(ry), 2, 2), Grey, std::nullopt);
        }
    p.restore();
}

// A line of livery painted along the flank where it turns from the light,
// running with its bands of shade, edged in black: in one paint, or in
// squares of it and `chequer` in two rows.
void FlankLine(Canvas& c, QRgb paint, std::optional<QRgb> chequer = std::nullopt) {
    const int w = c.Width();
    const qreal from = 0.62, to = chequer ? 0.7 : 0.67;
    const QPolygon hull = OnWedge(kHull, w);
    const QPainterPath body = AreaOf(hull).subtracted(AreaOf(OnWedge(kNose, w)));
    const Across across = WedgeAcross(w);
    const QPainterPath line = across.Strip(from, to).intersected(body);
    c.Path(line, paint, std::nullopt);
    if (chequer) {
        const QRect box = line.boundingRect().toAlignedRect() & c.Area();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                if (!line.contains(QPointF(x + 0.5, y + 0.5))) continue;
                const qreal share = (across(QPointF(x + 0.5, y + 0.5)) - from) / (to - from);
                const int square = int(std::floor(x / 6.0)) + (share < 0.5 ? 0 : 1);
                if (square % 2 == 0) c.Pixel(x, y, *chequer);
            }
    }
    c.Outline(line, Black, 1);
}

// What stands on the deck: a sensor dome lit at its upper left and a whip
// aerial with a lamp at its tip, lit down its left.
void DeckFittings(Canvas& c, QRgb lamp) {
    const int w = c.Width();
    auto x = [&](int gridX) { return gridX * w / kWedgeGrid; };
    const QRect dome(x(150), 19, x(22), 14);
    c.Painter().save();
    c.Painter().setClipRect(QRect(0, 0, w, 27));
    c.Ellipse(dome, Grey, Black, 2);
    c.Ellipse(dome.adjusted(3, 2, -x(8), -6), Silver, std::nullopt);
    c.Painter().restore();
    c.Line({dome.left(), 26}, {dome.right(), 26}, Black, 2);
    const QPoint foot(x(206), 26), top(x(212), 6);
    c.Line(foot, top, Black, 3);
    c.Line(foot + QPoint(-1, -1), top + QPoint(-1, 2), Silver, 1);
    c.Rect(QRect(foot.x() - 4, 23, 9, 3), Grey, Black, 1);
    Lamp(c, top, lamp);
}

// A landing leg standing down from the keel at `x` to the dock floor: a
// grey strut lit down its left, a silver piston out of its foot, a broad
// pad on the floor and under it a shadow of black dots on the floor.
void LandingLeg(Canvas& c, int x) {
    const int w = c.Width(), top = int(WedgeKeelAt(w, x)) - 6, floor = 184, knee = (top + floor) / 2 + 4;
    QPainterPath shadow;
    shadow.addEllipse(QRectF(x - 16, floor - 1, 34, 4));
    Checker(c, shadow, Black, White);
    c.Rect(QRect(x - 4, top, 9, knee - top), Grey, Black, 2);
    c.Line({x - 2, top + 1}, {x - 2, knee - 2}, Silver, 1);
    c.Rect(QRect(x - 2, knee, 5, floor - 4 - knee), Silver, Black, 1);
    c.Line({x + 1, knee + 1}, {x + 1, floor - 6}, Grey, 1);
    c.Polygon({{x - 10, floor}, {x - 7, floor - 5}, {x + 7, floor - 5}, {x + 10, floor}}, Grey, Black, 2);
    c.Line({x - 6, floor - 4}, {x + 5, floor - 4}, Silver, 1);
}

void WedgeShip(Canvas& c, const Livery& look) {
    const int w = c.Width();
    for (int gridX : {92, 204}) // standing on its legs, behind the hull
        LandingLeg(c, gridX * w / kWedgeGrid);
    const QPolygon hull = OnWedge(kHull, w);
    const HullTones t = HullTonesOf(look.Body);
    auto x = [&](int gridX) { return gridX * w / kWedgeGrid; };
    // Engine bells at the stern, behind the hull, idling blue; collars
    // where they leave it.
    for (int y : {58, 118}) {
        EngineBell(c, {qreal(x(24)), qreal(y)}, {3, qreal(y)}, 9, 15, 2, Grey, Silver, Blue, Aqua);
        c.Rect(QRect(x(20) - 4, y - 10, 5, 20), Grey, Black, 2);
        c.Line({x(20) - 3, y - 8}, {x(20) - 3, y + 7}, Silver, 1);
    }
    c.Polygon(OnWedge(kFin, w), look.Body, Black, 2);
    if (!look.HullRules) { // the fin's trailing edge turned from the light
        const QPolygon fin = OnWedge(kFin, w);
        c.Polygon(QPolygon({fin.point(1), fin.point(2), fin.point(2) + QPoint(-5, 0),
                            fin.point(1) + QPoint(-7, 0)}),
                  t.Shade, std::nullopt);
        c.Outline(fin, Black, 2);
    }
    c.Polygon(hull, look.Body, Black, 2);
    if (look.HullRules)
        DarkFlank(c, hull, *look.HullRules);
    else {
        WedgeFlank(c, hull, t);
    }
    WedgeNose(c, look.Nose, NoseLitOf(look.Nose));
    if (look.HullRules) { // the nose's underside rimmed as the keel is
        const QPolygon nose = OnWedge(kNose, w);
        c.Painter().save();
        c.Painter().setClipPath(AreaOf(nose));
        c.Path(AreaOf(nose).subtracted(AreaOf(nose.translated(0, -6))), Navy, std::nullopt);
        c.Path(AreaOf(nose.translated(0, -2)).subtracted(AreaOf(nose.translated(0, -3))), Blue, std::nullopt);
        c.Painter().restore();
        c.Outline(nose, Black, 2);
    }
    const QPolygon panel = OnWedge(kPanel, w);
    c.Polygon(panel, look.Panel, Black, 2);
    c.Painter().save();
    c.Painter().setClipPath(AreaOf(panel));
    // The glass lit at its top, darker towards its foot, a glint slanting across it.
    if (LitOf(look.Panel) != look.Panel) c.Rect(QRect(0, 38, w, 10), LitOf(look.Panel), std::nullopt);
    c.Rect(QRect(0, 68, w, 13), GrooveOf(look.Panel), std::nullopt);
    for (int gx : {130, 146})
        c.Line({gx * w / kWedgeGrid, 78}, {gx * w / kWedgeGrid + 26, 40}, Silver, gx == 130 ? 4 : 2);
    for (int y = 49; y < 80; y += 11)
        c.Line({0, y}, {w, y}, look.Rules, 1);
    for (int rx = 84 * w / kWedgeGrid + 22; rx < 240 * w / kWedgeGrid; rx += 26)
        c.Line({rx, 38}, {rx - 4, 80}, look.Rules, 1);
    c.Painter().restore();
    c.Outline(panel, Black, 2);
    if (!look.Marks && !look.HullRules) {
        // Where no stripes are painted, an access hatch by the stern: a
        // plate seamed round, a rivet at each corner, a recessed handle.
        const QRect hatch(x(30), 38, x(46), 40);
        c.Rect(hatch, t.Base, t.Shade, 2);
        c.Line(hatch.bottomLeft() + QPoint(1, 1), hatch.bottomRight() + QPoint(1, 1), LipOf(t.Base), 1);
        c.Line(hatch.topRight() + QPoint(1, 1), hatch.bottomRight() + QPoint(1, 1), LipOf(t.Base), 1);
        for (QPoint r : {hatch.topLeft() + QPoint(4, 4), hatch.topRight() + QPoint(-5, 4),
                         hatch.bottomLeft() + QPoint(4, -5), hatch.bottomRight() + QPoint(-5, -5)}) {
            c.Rect(QRect(r, QSize(2, 2)), t.Shade, std::nullopt);
            c.Pixel(r.x(), r.y(), LipOf(t.Base));
        }
        const QRect grip(hatch.center().x() - 8, hatch.center().y() - 2, 16, 5);
        c.Rect(grip, Black, std::nullopt);
        c.Line(grip.bottomLeft() + QPoint(0, 1), grip.bottomRight() + QPoint(0, 1), LipOf(t.Base), 1);
    }
    const QPolygon fin = OnWedge(kFin, w);
    if (look.HullRules) { // a black fin: a navy face, lit along its swept edge, black at the stern
        c.Polygon(fin, Navy, Black, 2);
        c.Polygon(QPolygon({fin.point(1), fin.point(2), fin.point(2) + QPoint(-5, 0),
                            fin.point(1) + QPoint(-8, 0)}),
                  Grey, std::nullopt);
        c.Rect(QRect(fin.point(3), fin.point(0) + QPoint(5, 0)), Black, std::nullopt);
        c.Outline(fin, Black, 2);
    }
    // The light along the upper edges: the fin's leading edge, the top, the nose.
    c.Line(fin.point(3) + QPoint(2, 3), fin.point(2) + QPoint(1, 3), look.Edge, 3);
    c.Polyline({fin.point(1) + QPoint(2, 3), hull.point(1) + QPoint(0, 3), hull.point(2) + QPoint(-5, 0)},
               look.Edge, 3);
    c.Line(panel.point(0) + QPoint(3, 3), panel.point(1) + QPoint(-3, 3), look.Edge, 2); // on the glass
    const QRgb figures = look.HullRules ? Red : Black, figureShadow = look.HullRules ? Black : t.Shade;
    PaintedNumber(c, {x(31), 11}, look.Tail, 2, figures, figureShadow);
    Lamp(c, fin.point(2) + QPoint(-3, 4), Red); // the stern light on the fin's tip
    DeckFittings(c, Lime);
    if (look.Marks)
        for (int mx : {34, 52, 70}) { // each stripe's right-hand edge in its shade
            c.Polygon(Points({{mx, 40}, {mx + 9, 40}, {mx + 25, 96}, {mx + 16, 96}}), *look.Marks, Black);
            c.Line({mx + 8, 42}, {mx + 23, 94}, GrooveOf(*look.Marks), 2);
        }
    SoftenSteps(c, AreaOf(QPolygon(c.Area())));
}

// A ship standing on its tail at the back of the dock, nose up.
struct EndOnLook {
    QRgb Wings;
    QRgb Body;
    QRgb Cones;
};

// The dock draws these at two thirds of their size, so edges are three
// pixels wide. The light comes from the upper left: the near wing and the
// body's left half lit, the far wing and the right half in shade, the round
// body turning from the light in bands of cooler shade. A pointed body with
// a glazed cockpit under its nose; two swept wings rising from its sides in
// a V, each a slab with its thickness showing, their roots shading the body;
// two engine cones under it, their mouths ringed in navy.
void EndOnShip(Canvas& c, const EndOnLook& look) {
    constexpr int edge = 3;
    const int m = c.Width() / 2, s = (c.Width() - 135) / 2; // wider pictures spread the wings
    const HullTones wing = HullTonesOf(look.Wings), hull = HullTonesOf(look.Body);
    for (int side : {-1, 1}) {
        const bool near = side < 0;
        auto at = [&](int dx, int y) { return QPoint(m + side * dx, y); };
        const QPolygon face({at(16, 66), at(62 + s, 26), at(64 + s, 70), at(16, 142)});
        // The slab's under side, its thickness below the trailing edge.
        const QPolygon under({at(16, 142), at(64 + s, 70), at(64 + s, 78), at(16, 152)});
        c.Polygon(under, near ? wing.Deep : Black, Black, edge);
        // The face in clean bands from its lit leading edge back to its
        // trailing edge, turned from the light; the far wing a tone further
        // from it (a dark paint with no shade but black keeps its paint).
        const QPolygonF flat(face);
        QPolygonF lead{flat[0], flat[1]}, trail{flat[3], flat[2]};
        if (lead[0].x() > lead[1].x()) {
            std::swap(lead[0], lead[1]);
            std::swap(trail[0], trail[1]);
        }
        const std::array<QRgb, 6> ramp = FlankTonesOf(wing);
        const std::array<QRgb, 4> tones =
            near ? std::array<QRgb, 4>{ramp[0], ramp[1], ramp[2], ramp[3]}
                 : std::array<QRgb, 4>{ramp[1], ramp[2] == Black ? ramp[1] : ramp[2], ramp[3], ramp[4]};
        constexpr std::array<qreal, 3> ends{0.16, 0.56, 0.84};
        c.Polygon(face, tones[1], Black, edge);
        FormBands(c, AreaOf(face), Across(lead, trail), tones, ends);
        if (near) // a glint along the lit edge
            c.Line(OnFace(flat, QPointF(0.3, 0.06)), OnFace(flat, QPointF(0.8, 0.06)), Silver, 2);
        // Spars across the wing, each a groove with a lit lip towards the
        // root, and a rivet head on each in every band.
        for (qreal u : {0.36, 0.7}) {
            FormSeam(c, OnFace(flat, QPointF(u, 0.02)), OnFace(flat, QPointF(u, 0.98)), tones, {-side, 0});
            for (qreal v : {0.3, 0.7}) {
                const QPoint r = OnFace(flat, QPointF(u, v)) + QPoint(side * 3, 0);
                ShiftTones(c, AreaOf(QPolygon(QRect(r, QSize(2, 2)))), tones, 1);
                ShiftTones(c, AreaOf(QPolygon(QRect(r, QSize(1, 1)))), tones, -1);
            }
        }
        // A stripe of the cones' paint along the wing, darker on the far one.
        c.Polygon(QPolygon({at(16, 96), at(62 + s, 48), at(63 + s, 54), at(16, 104)}),
                  near ? look.Cones : GrooveOf(look.Cones), Black, 2);
        // The tip's thickness, lit on the near side.
        c.Polygon(QPolygon({at(59 + s, 30), at(64 + s, 26), at(64 + s, 78), at(59 + s, 80)}),
                  near ? wing.Lit : wing.Deep, std::nullopt);
        c.Outline(face, Black, edge);
        c.Outline(under, Black, edge);
        const QPoint tip = at(60 + s, 32);
        c.Rect(QRect(tip.x() - 3, tip.y() - 2, 7, 7), near ? Red : Lime, Black, 2);
    }
    for (int side : {-1, 1}) {
        const QPointF root(m + side * 11, 136), mouth(m + side * 17, 172);
        EngineBell(c, root, mouth, 6, 12, edge, look.Cones, Navy, Blue, Aqua);
        // The cone round: its right-hand half out of the light, a glint down
        // its left; the far cone deeper in the body's shade.
        const QPolygonF shade{root + QPointF(1, 0), root + QPointF(5, 0), mouth + QPointF(10, -4),
                              mouth + QPointF(2, -4)};
        c.Polygon(shade.toPolygon(), GrooveOf(look.Cones), std::nullopt);
        if (side > 0)
            c.Polygon(QPolygonF{root + QPointF(4, 0), root + QPointF(6, 0), mouth + QPointF(11, -4),
                                mouth + QPointF(8, -4)}
                          .toPolygon(),
                      GrooveOf(look.Cones), std::nullopt);
        c.Line((root + QPointF(-3, 2)).toPoint(), (mouth + QPointF(-7, -5)).toPoint(),
               side < 0 ? Silver : look.Cones, 2);
        // Idling fire under the mouth: a rounded tongue of blue edged in
        // navy round an aqua heart, hottest (silver) where it leaves.
        const QPoint jet = (mouth + QPointF(0, 3)).toPoint();
        c.Polygon({jet + QPoint(-7, 0), jet + QPoint(7, 0), jet + QPoint(5, 3), jet + QPoint(1, 6),
                   jet + QPoint(-1, 6), jet + QPoint(-5, 3)},
                  Blue, Navy, 1);
        c.Polygon({jet + QPoint(-4, 0), jet + QPoint(4, 0), jet + QPoint(1, 4), jet + QPoint(-1, 4)}, Aqua,
                  std::nullopt);
        c.Rect(QRect(jet + QPoint(-1, 0), QSize(3, 1)), Silver, std::nullopt);
    }
    QPainterPath body;
    body.moveTo(m - 22, 140);
    body.lineTo(m - 22, 84);
    body.cubicTo(m - 22, 46, m - 8, 18, m, 6);
    body.cubicTo(m + 8, 18, m + 22, 46, m + 22, 84);
    body.lineTo(m + 22, 140);
    body.closeSubpath();
    c.Path(body, look.Body, std::nullopt);
    // The round body in clean bands across the light that narrow with it
    // into the nose: lit at its left (where the paint has a lighter
    // partner) with a glint a third of the way in, the paint, then its
    // shade and the deep tone at the right-hand edge. The bands are laid in
    // a frame turned on its side, where the body's edges run left to right.
    c.Painter().save();
    c.Painter().setClipPath(body);
    {
        QPolygonF left, right;
        for (auto [y, in] : std::array<std::pair<qreal, qreal>, 7>{
                 {{6, 22}, {12, 18}, {24, 12}, {40, 6}, {60, 2}, {84, 0}, {150, 0}}}) {
            left << QPointF(y, m - 22 + in);
            right << QPointF(y, m + 22 - in);
        }
        const Across across(left, right);
        const QRgb lit = hull.Lit != look.Body ? hull.Lit : look.Body;
        const std::array<QRgb, 5> tones{look.Body, lit, look.Body, hull.Shade, hull.Deep};
        constexpr std::array<qreal, 4> ends{0.07, 0.3, 0.57, 0.8};
        const QTransform onSide(0, 1, 1, 0, 0, 0);
        c.Painter().setTransform(onSide, true);
        FormBands(c, onSide.map(body), across, tones, ends);
        c.Path(across.Strip(0.16, 0.22).intersected(AreaOf(QPolygon(QRect(40, 0, 62, 200)))), Silver,
               std::nullopt);
        c.Path(across.Strip(0.16, 0.22).intersected(AreaOf(QPolygon(QRect(108, 0, 6, 200)))), Silver,
               std::nullopt);
        // Light thrown back off the far wing along the body's shaded edge.
        c.Path(across.Strip(0.9, 0.95).intersected(AreaOf(QPolygon(QRect(84, 0, 56, 200)))), hull.Shade,
               std::nullopt);
        c.Painter().setTransform(onSide, true); // and back upright
    }
    // Where the wings meet the body their roots throw a wedge of shade down
    // and to the right across it.
    c.Polygon(QPolygon({{m - 23, 62}, {m - 11, 74}, {m - 11, 79}, {m - 23, 76}}), hull.Shade, std::nullopt);
    c.Polygon(QPolygon({{m + 13, 64}, {m + 23, 64}, {m + 23, 78}}), Black, std::nullopt);
    // A seam round the body, its lip lit only where the light reaches, and
    // a band of the dark paint near the foot, lit at its left.
    c.Line({m - 24, 104}, {m + 24, 104}, Black, 2);
    c.Line({m - 24, 106}, {m + 2, 106}, LipOf(look.Body), 1);
    c.Line({m + 2, 106}, {m + 24, 106}, hull.Shade, 1);
    c.Rect(QRect(m - 24, 116, 48, 10), hull.Shade, Black, 2);
    c.Rect(QRect(m - 19, 118, 12, 2), look.Body, std::nullopt);
    c.Rect(QRect(m + 9, 118, 15, 7), hull.Deep, std::nullopt);
    c.Painter().restore();
    // A silver tip on the nose, lit at its left.
    QPainterPath tip;
    tip.moveTo(m - 6, 20);
    tip.cubicTo(m - 4, 14, m - 2, 9, m, 6);
    tip.cubicTo(m + 2, 9, m + 4, 14, m + 6, 20);
    tip.closeSubpath();
    c.Path(tip, Silver, Black, 2);
    c.Painter().save();
    c.Painter().setClipPath(tip);
    c.Rect(QRect(m + 1, 0, 8, 22), Grey, std::nullopt);
    c.Painter().restore();
    c.Outline(tip, Black, 2);
    // The cockpit under it: a pointed visor of glass, deeper at its lower
    // right, a glint slanting across its upper left.
    const QPolygon visor({{m - 12, 32}, {m - 5, 22}, {m + 5, 22}, {m + 12, 32}, {m + 8, 36}, {m - 8, 36}});
    c.Polygon(visor, Teal, Black, 2);
    c.Painter().save();
    c.Painter().setClipPath(AreaOf(visor));
    c.Polygon(QPolygon({{m - 12, 22}, {m + 2, 22}, {m - 6, 36}, {m - 14, 36}}), Aqua, std::nullopt);
    c.Line({m - 8, 33}, {m - 2, 23}, Silver, 2);
    c.Line({m - 3, 33}, {m, 28}, Silver, 1);
    c.Painter().restore();
    c.Outline(visor, Black, 2);
    // A column of portholes down the body, each glass deeper to the lower
    // right with a glint at its upper left.
    for (int y : {42, 62, 82}) {
        c.Ellipse(QRect(m - 7, y, 14, 14), Aqua, Black, 2);
        c.Ellipse(QRect(m - 3, y + 4, 9, 9), Teal, std::nullopt);
        c.Ellipse(QRect(m - 5, y + 2, 8, 8), Aqua, std::nullopt);
        c.Rect(QRect(m - 4, y + 3, 3, 3), Silver, std::nullopt);
        c.Line({m + 6, y + 3}, {m + 6, y + 11}, Black, 1); // the rim's shade on the body
    }
    c.Outline(body, Black, edge);
    SoftenSteps(c, AreaOf(QPolygon(c.Area())));
}

// A box in one-point perspective: world x across, y up, z away from the viewer.
struct View {
    QPointF Centre; // where the line of sight meets the picture
    qreal Focal;
    qreal Distance; // from the eye to the front plane z = 0
    qreal Eye;      // height of the eye above the floor

    QPoint operator()(qreal x, qreal y, qreal z) const {
        const qreal s = Focal / (z + Distance);
        return QPoint(int(std::lround(Centre.x() + x * s)), int(std::lround(Centre.y() + (Eye - y) * s)));
    }
};

// Blotches of camouflage in the palette's field colours, clipped to an area.
// Woodland colours: khaki cloth, leaf green, bark brown and loam, the
// blotches drawn out sideways as the pattern is printed.
constexpr QRgb kKhaki = qRgb(128, 128, 64), kLeaf = qRgb(64, 96, 0), kBark = qRgb(96, 64, 0),
               kLoam = qRgb(32, 32, 0);

void Camouflage(Canvas& c, const QPainterPath& area) {
    c.Painter().save();
    c.Painter().setClipPath(area);
    c.Path(area, kKhaki, std::nullopt);
    struct Blotch {
        QPoint At;
        qreal Radius;
        QRgb Colour;
    };
    const std::array<Blotch, 15> blotches{{
        {{14, 14}, 10, kLeaf},
        {{50, 12}, 9, kBark},
        {{12, 48}, 12, kLeaf},
        {{38, 40}, 10, kBark},
        {{58, 50}, 10, kLeaf},
        {{24, 68}, 10, kBark},
        {{50, 68}, 12, kLeaf},
        {{8, 84}, 10, kBark},
        {{36, 86}, 10, kLeaf},
        {{62, 86}, 9, kBark},
        {{24, 28}, 6, kLoam},
        {{56, 30}, 6, kLoam},
        {{6, 64}, 5, kLoam},
        {{42, 58}, 5, kLoam},
        {{30, 50}, 5, kLoam},
    }};
    int seed = 1;
    for (const Blotch& b : blotches)
        c.Path(Blob(b.At, b.Radius * 1.15, seed++, 0.6), b.Colour, std::nullopt);
    c.Painter().restore();
}

// Cloth turning from the light, in the 256-colour pictures: every colour
// already there in `area` a step or two darker in the colour cube, so the
// camouflage keeps its blotches and the shade stays a clean tone.
void ShadeOver(Canvas& c, const QPainterPath& area, bool deep) {
    auto darker = [&](int v, int levels) {
        constexpr std::array<int, 8> kRedGreen{0, 32, 64, 96, 128, 160, 192, 255};
        int at = 0;
        for (int i = 0; i < 8; ++i)
            if (std::abs(kRedGreen[std::size_t(i)] - v) < std::abs(kRedGreen[std::size_t(at)] - v)) at = i;
        return kRedGreen[std::size_t(std::max(0, at - levels))];
    };
    const int steps = deep ? 2 : 1;
    const QRect box = area.boundingRect().toAlignedRect().intersected(c.Area());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!area.contains(QPointF(x + 0.5, y + 0.5))) continue;
            const QRgb was = c.At(x, y);
            if (was == White || was == Black) continue;
            const int blue = qBlue(was) >= 128 ? qBlue(was) - 64 : std::max(0, qBlue(was) - 64 * (steps - 1));
            c.Pixel(x, y, qRgb(darker(qRed(was), steps), darker(qGreen(was), steps), blue));
        }
}

} // namespace

// A dark red tray in the one oblique projection, seen a little from above:
// its lit rim all round, the inside of its far wall in shadow, its front
// and end with the wood's grooves; heaped inside it seven plump green
// lumps, each lit from the upper left with a glint, the front rim passing
// over the feet of the front row, so the food sits in the tray.
void DrawP57(Canvas& c) {
    const QRectF front(2, 42, 50, 11);
    const BoxFaces tray = ObliqueBox(front, 16);
    c.Polygon(tray.Top.toPolygon(), Maroon, Black, 2); // the rim all round, lit at its front
    const QPolygonF inside{{6, 41}, {49, 41}, {62, 34}, {19, 34}};
    c.Polygon(inside.toPolygon(), Maroon, Black, 1);
    c.Polygon(OnFace(inside, QRectF(0, 0, 1, 0.6)), Purple, std::nullopt); // the far wall in shadow
    struct Lump {
        qreal X, Y, Radius;
        QRgb Light;
    };
    constexpr std::array<Lump, 7> lumps{{
        {24, 29, 7.5, Lime},
        {39, 27, 8, Yellow},
        {53, 31, 6.5, Lime},
        {32, 17, 8, Lime},
        {15, 37, 7.5, Lime},
        {30, 37, 8.5, Yellow},
        {45, 38, 7.5, Lime},
    }};
    for (const Lump& l : lumps) {
        const QPointF mid(l.X, l.Y);
        QPainterPath lump;
        lump.addEllipse(mid, l.Radius, l.Radius * 0.88);
        // Lit from the upper left in clean tones: the light colour, the
        // green, a dark core shadow and light thrown back under it.
        c.Path(lump, Green, std::nullopt);
        c.Path(ShadedRim(lump, 3.5), Black, std::nullopt);
        c.Path(ShadedRim(lump, 3.5).intersected(ShadedRim(lump, 1.5).translated(-1, -1)), Green,
               std::nullopt);
        c.Path(LitRim(lump, 3.5), l.Light, std::nullopt);
        c.Rect(QRect(int(l.X - l.Radius / 2), int(l.Y - l.Radius / 2), 3, 2), Silver, std::nullopt);
        c.Outline(lump, Black, 2);
    }
    // Stalks on the topmost, each with a leaf.
    for (QPoint stalk : {QPoint(33, 9), QPoint(40, 19)}) {
        c.Line(stalk, stalk + QPoint(1, -3), Olive, 1);
        c.Rect(QRect(stalk.x() + 2, stalk.y() - 4, 2, 2), Lime, std::nullopt);
    }
    // The tray's front and end over the lumps' feet, with the wood's grooves.
    c.Polygon(front.toRect(), Maroon, Black, 2);
    c.Rect(QRect(4, 44, 47, 2), Red, std::nullopt); // light along the front's top edge
    for (int x : {19, 36})
        c.Line({x, 46}, {x, 51}, Black, 1);
    // The grain of each plank in a darker, cooler red, and a nail at each end.
    for (int x : {4, 21, 38}) {
        c.Line({x + 2, 48}, {x + 8, 48}, Purple, 1);
        c.Line({x + 6, 50}, {x + 12, 50}, Purple, 1);
        c.Pixel(x + 1, 47, Silver);
        c.Pixel(x + 13, 47, Silver);
    }
    c.Polygon(tray.Side.toPolygon(), Purple, std::nullopt); // the end in shade, cooled
    c.Outline(tray.Side.toPolygon(), Black, 2);
    c.Outline(front.toRect(), Black, 2);
    c.EdgeSilhouette(1);
    c.DropShadow();
}

// A grey box with an angry face, a coin slot under it.
void DrawP58(Canvas& c) {
    const BoxFaces box = DrawObliqueBox(c, QRectF(3, 22, 47, 75), 15, Grey);
    c.Polygon(OnFace(box.Front, QRectF(0, 0.6, 1, 0.4)), Grey, std::nullopt); // plain paint at its foot
    c.Polygon(OnFace(box.Front, QRectF(0, 0.6, 0.07, 0.4)), Silver, std::nullopt);
    c.Outline(box.Front.toPolygon(), Black, 2);
    EndWall(c, box.Side, Grey, Grey, 2, 0, false);
    // A dent in its side, lit on its lower lip, and an alarm lamp on its
    // top, lit red: it is in a temper.
    c.Polyline({OnFace(box.Side, QPointF(0.3, 0.55)), OnFace(box.Side, QPointF(0.55, 0.62)),
                OnFace(box.Side, QPointF(0.7, 0.58))},
               Black, 1);
    c.Polyline({OnFace(box.Side, QPointF(0.3, 0.57)) + QPoint(0, 1),
                OnFace(box.Side, QPointF(0.55, 0.64)) + QPoint(0, 1)},
               Silver, 1);
    c.Rect(QRect(26, 12, 14, 5), Grey, Black, 1);
    QPainterPath dome;
    dome.moveTo(28, 12);
    dome.cubicTo(28, 2, 38, 2, 38, 12);
    dome.closeSubpath();
    Shaded(c, dome, Red, 1, 1);
    c.Rect(QRect(30, 6, 2, 2), Silver, std::nullopt);
    // A face plate standing proud of the front: lit along its top and left.
    c.Rect(QRect(6, 30, 41, 62), Grey, Black, 1);
    c.Rect(QRect(7, 31, 39, 2), Silver, std::nullopt);
    c.Rect(QRect(7, 31, 2, 60), Silver, std::nullopt);
    // Rust run down from the plate's upper screws: it is an old till.
    for (int x : {9, 43}) {
        c.Line({x, 33}, {x, 40 + x % 5}, Maroon, 1);
        c.Line({x + 1, 33}, {x + 1, 36}, Olive, 1);
    }
    // Brows slant down towards the nose; the eyes are red wedges under them.
    c.Line({8, 36}, {23, 45}, Black, 4);
    c.Line({45, 36}, {30, 45}, Black, 4);
    c.Polygon({{9, 45}, {22, 51}, {12, 58}}, Red, Black);
    c.Polygon({{44, 45}, {31, 51}, {41, 58}}, Red, Black);
    for (int x : {14, 38}) { // glaring pupils, a glint in each
        c.Rect(QRect(x - 1, 49, 3, 4), Black, std::nullopt);
        c.Pixel(x - 1, 49, Silver);
    }
    c.Line({12, 56}, {20, 52}, Maroon, 1);
    c.Line({41, 56}, {33, 52}, Maroon, 1);
    for (QPoint r : {QPoint(7, 27), QPoint(45, 27), QPoint(7, 91), QPoint(45, 91)}) { // screws
        c.Rect(QRect(r.x() - 1, r.y() - 1, 3, 3), Black, std::nullopt);
        c.Pixel(r.x() - 1, r.y() - 1, Silver);
    }
    // A frowning grille of a mouth, its teeth lit.
    c.Polygon({{11, 85}, {17, 75}, {36, 75}, {42, 85}, {36, 81}, {17, 81}}, Black, Black, 1);
    for (int x = 19; x < 35; x += 4)
        c.Rect(QRect(x, 77, 2, 3), Silver, std::nullopt);
    c.Line({26, 58}, {26, 66}, Black, 2);
    // A coin slot under the frown: it is the snack bar's till.
    c.Rect(QRect(15, 88, 23, 6), Silver, Black, 1);
    c.Rect(QRect(18, 90, 17, 2), Black, std::nullopt);
    // A coin stuck half way into it, lit on its rim.
    c.Ellipse(QRect(23, 83, 8, 8), Yellow, Black, 1);
    c.Rect(QRect(18, 90, 17, 2), Black, std::nullopt);
    c.Rect(QRect(15, 91, 23, 3), Silver, std::nullopt);
    c.Frame(QRect(15, 88, 23, 6), Black, 1);
    c.Pixel(25, 85, Silver);
}

// A window pane in perspective: cyan glass scratched grey, in a black-and-white frame.
void DrawP59(Canvas& c) {
    const Plane pane{QPointF(4, 4), QPointF(110, 24), QPointF(110, 110), QPointF(4, 130)};
    const QRectF opening(0.12, 0.1, 0.76, 0.8);
    const Plane glass = QPolygonF(OnFace(pane, opening));
    // The frame's four bevelled sides, lit from the upper left: the top and
    // the left in white-grey light, the right and the foot in shade.
    auto side = [&](QPointF a, QPointF b, QPointF ia, QPointF ib) {
        return QPolygon{OnFace(pane, a), OnFace(pane, b), OnFace(pane, ib), OnFace(pane, ia)};
    };
    const QPointF tl(opening.left(), opening.top()), tr(opening.right(), opening.top()),
        br(opening.right(), opening.bottom()), bl(opening.left(), opening.bottom());
    c.Polygon(side({0, 0}, {1, 0}, tl, tr), Silver, Black, 1);
    c.Polygon(side({0, 0}, {0, 1}, tl, bl), Silver, Black, 1);
    c.Polygon(side({1, 0}, {1, 1}, tr, br), Grey, Black, 1);
    c.Polygon(side({0, 1}, {1, 1}, bl, br), Grey, Black, 1);
    // A groove along the middle of each side of the frame, lit on its lip.
    for (auto [a, b] :
         {std::pair{QPointF(0.06, 0.05), QPointF(0.94, 0.05)}, {QPointF(0.06, 0.05), QPointF(0.06, 0.95)}}) {
        c.Line(OnFace(pane, a), OnFace(pane, b), Grey, 1);
    }
    for (auto [a, b] :
         {std::pair{QPointF(0.94, 0.05), QPointF(0.94, 0.95)}, {QPointF(0.06, 0.95), QPointF(0.94, 0.95)}}) {
        c.Line(OnFace(pane, a), OnFace(pane, b), Black, 1);
    }
    // The glass: lighter high up, a band of shade to its foot, two glints
    // slanting across it side by side, as on every window.
    c.Polygon(glass.toPolygon(), Aqua, Black, 2);
    c.Painter().save();
    c.Painter().setClipPath(AreaOf(glass.toPolygon()));
    // A far row of towers, dim in the haze, behind the nearer roofs.
    for (auto [u0, u1, v] : std::array<std::array<qreal, 3>, 5>{
             {{0.04, 0.12, 0.42}, {0.2, 0.26, 0.5}, {0.4, 0.47, 0.36}, {0.6, 0.7, 0.46}, {0.8, 0.86, 0.4}}})
        c.Polygon(OnFace(glass, QRectF(u0, v, u1 - u0, 1 - v)), Teal, std::nullopt);
    // The town's roofs seen through it, dark against the sky, some windows lit.
    for (auto [u0, u1, v] : std::array<std::array<qreal, 3>, 5>{{{0.0, 0.16, 0.7},
                                                                 {0.14, 0.34, 0.6},
                                                                 {0.34, 0.5, 0.76},
                                                                 {0.5, 0.72, 0.64},
                                                                 {0.72, 1.0, 0.72}}}) {
        c.Polygon(OnFace(glass, QRectF(u0, v, u1 - u0, 1 - v)), Navy, std::nullopt);
        c.Line(OnFace(glass, QPointF(u0, v)), OnFace(glass, QPointF(u1, v)), Blue, 1); // the roofs' lit edges
        int lit = 0;
        for (qreal wu = u0 + 0.04; wu < u1 - 0.04; wu += 0.07)
            c.Polygon(OnFace(glass, QRectF(wu, v + 0.06, 0.03, 0.05)), ++lit % 2 == 0 ? Yellow : Aqua,
                      std::nullopt);
    }
    // The frame's shadow thrown on the glass along its top and left.
    c.Polygon(OnFace(glass, QRectF(0, 0, 1, 0.07)), Teal, std::nullopt);
    c.Polygon(OnFace(glass, QRectF(0, 0, 0.06, 1)), Teal, std::nullopt);
    for (auto [u, width] : std::array<std::pair<qreal, int>, 2>{{{0.18, 8}, {0.42, 3}}})
        c.Line(OnFace(glass, QPointF(u, 1.05)), OnFace(glass, QPointF(u + 0.45, -0.05)), Silver, width);
    // A scuffed patch low on the right: short grey scratches dragged one way.
    for (auto [u0, v0, u1, v1] : std::array<std::array<qreal, 4>, 4>{{{0.58, 0.48, 0.74, 0.56},
                                                                      {0.62, 0.54, 0.86, 0.64},
                                                                      {0.6, 0.61, 0.74, 0.67},
                                                                      {0.7, 0.7, 0.84, 0.76}}})
        c.Line(OnFace(glass, QPointF(u0, v0)), OnFace(glass, QPointF(u1, v1)), Grey, 2);
    c.Painter().restore();
    c.Outline(glass.toPolygon(), Black, 2);
    // Mitred corners, a grey bead of putty round the glass and a screw in each corner.
    for (auto [outer, inner] :
         {std::pair{QPointF(0, 0), tl}, {QPointF(1, 0), tr}, {QPointF(1, 1), br}, {QPointF(0, 1), bl}})
        c.Line(OnFace(pane, outer), OnFace(pane, inner), Black, 1);
    c.Outline(OnFace(pane, opening.adjusted(-0.02, -0.02, 0.02, 0.02)), Grey, 1);
    for (QPointF at : {QPointF(0.06, 0.05), QPointF(0.94, 0.05), QPointF(0.94, 0.95), QPointF(0.06, 0.95)}) {
        const QPoint screw = OnFace(pane, at);
        c.Rect(QRect(screw.x() - 1, screw.y() - 1, 3, 3), Black, std::nullopt);
        c.Pixel(screw.x() - 1, screw.y() - 1, Silver);
    }
    c.Outline(pane.toPolygon(), Black, 3);
}

// A navy U-shaped shop counter in the one oblique projection: a worktop
// slab with a silver front edge overhangs the front, and two arms of the
// same worktop run back from its ends; the left arm's grey inner wall faces
// the open back, where the salesman stands, drawn under the counter. A till
// stands on the worktop. The counter runs off the bottom of the room.
void DrawP60(Canvas& c) {
    // A point on the front plane moved `depth` back.
    auto at = [](qreal x, qreal y, qreal depth) { return (QPointF(x, y) + DepthShift(depth)).toPoint(); };
    auto face = [&](std::initializer_list<std::array<qreal, 3>> corners) {
        QPolygon p;
        for (auto [x, y, depth] : corners)
            p << at(x, y, depth);
        return p;
    };
    constexpr qreal left = 14, right = 258, top = 128, foot = 262, slab = 9, over = 6;
    constexpr qreal arm = 46, front = 14, back = 92;
    constexpr qreal work = top - slab; // the worktop's upper face
    // The left arm's inner wall, from the back of the front worktop to the
    // arm's end, standing on the floor.
    c.Polygon(face({{left + arm, top, front},
                    {left + arm, top, back},
                    {left + arm, foot, back},
                    {left + arm, foot, front}}),
              Grey, Black, 2);
    // The right arm's end and outer side, in shadow.
    InShadow(c, QPolygonF(face({{right, top, 0}, {right, top, back}, {right, foot, back}, {right, foot, 0}})),
             Navy);
    // The worktops: the two arms, then the front, each with its silver edge.
    for (qreal x0 : {left, right - arm}) {
        const qreal x1 = x0 + arm;
        c.Polygon(face({{x0 - over, work, -over},
                        {x0 - over, work, back},
                        {x1 + over, work, back},
                        {x1 + over, work, -over}}),
                  Blue, Black, 2);
        // The far end of the arm a step darker, so the top recedes.
        const QPolygon far = face({{x0 - over + 2, work, back * 0.62},
                                   {x0 - over + 2, work, back - 2},
                                   {x1 + over - 2, work, back - 2},
                                   {x1 + over - 2, work, back * 0.62}});
        Stipple(c, AreaOf(far), Blue, Navy);
        c.Polygon(face({{x1 + over, work, back},
                        {x1 + over, top, back},
                        {x1 + over, top, -over},
                        {x1 + over, work, -over}}),
                  Silver, Black, 2);
    }
    c.Polygon(face({{left - over, work, -over},
                    {left - over, work, front},
                    {right + over, work, front},
                    {right + over, work, -over}}),
              Blue, Black, 2);
    c.Polygon(face({{right - arm - over, work, front},
                    {right - arm - over, work, back},
                    {right + over, work, back},
                    {right + over, work, front}}),
              Blue, Black, 2);
    c.Polygon(face({{left - over, work, -over},
                    {right + over, work, -over},
                    {right + over, top, -over},
                    {left - over, top, -over}}),
              Silver, Black, 2);
    // The window behind throws its light across the polished tops: a pale
    // frame of panes lying along each arm, and the odd scratch.
    for (qreal x0 : {left, right - arm}) {
        const qreal x1 = x0 + arm;
        const QPolygonF armTop(face({{x0 - over, work, front},
                                     {x0 - over, work, back},
                                     {x1 + over, work, back},
                                     {x1 + over, work, front}}));
        for (auto [v0, v1] : {std::pair{0.18, 0.44}, std::pair{0.52, 0.78}}) {
            const QPolygon pane = OnFace(armTop, QRectF(0.14, v0, 0.7, v1 - v0));
            Checker(c, AreaOf(pane), Blue, Aqua);
            c.Polyline(QPolygon({pane.at(3), pane.at(0), pane.at(1)}), Aqua, 1);
        }
        c.Painter().save();
        c.Painter().setClipRegion(QRegion(OnFace(armTop, QRectF(0.05, 0.05, 0.9, 0.9))));
        Scuffs(c, OnFace(armTop, QRectF(0.35, 0.3, 0.3, 0.4)).boundingRect(), 6, Aqua, Navy, int(x0));
        c.Painter().restore();
    }
    // The front: navy, darker in the overhang's shadow, three raised panels
    // lit along their upper and left edges, a black kick recess at the foot.
    c.Polygon(face({{left, top, 0}, {right, top, 0}, {right, foot, 0}, {left, foot, 0}}), Navy, Black, 2);
    Checker(c, AreaOf(face({{left, top, 0}, {right, top, 0}, {right, top + 8, 0}, {left, top + 8, 0}})), Navy,
            Black);
    constexpr qreal panelTop = top + 18, panelFoot = foot - 30, gap = 10;
    const qreal panelWidth = (right - left - 4 * gap) / 3;
    for (int i = 0; i < 3; ++i) {
        const qreal x0 = left + gap + i * (panelWidth + gap), x1 = x0 + panelWidth;
        c.Polygon(face({{x0, panelTop, 0}, {x1, panelTop, 0}, {x1, panelFoot, 0}, {x0, panelFoot, 0}}), Navy,
                  Black, 2);
        c.Polygon(face({{x0 + 2, panelTop + 2, 0},
                        {x1 - 2, panelTop + 2, 0},
                        {x1 - 6, panelTop + 6, 0},
                        {x0 + 6, panelTop + 6, 0},
                        {x0 + 6, panelFoot - 6, 0},
                        {x0 + 2, panelFoot - 2, 0}}),
                  Blue, std::nullopt);
        c.Polygon(face({{x0 + 8, panelTop + 8, 0},
                        {x1 - 8, panelTop + 8, 0},
                        {x1 - 8, panelFoot - 8, 0},
                        {x0 + 8, panelFoot - 8, 0}}),
                  Navy, Black, 1);
        Checker(c,
                AreaOf(face({{x0 + 10, panelFoot - 22, 0},
                             {x1 - 10, panelFoot - 22, 0},
                             {x1 - 10, panelFoot - 10, 0},
                             {x0 + 10, panelFoot - 10, 0}})),
                Navy, Black);
        for (qreal sx : {x0 + 4, x1 - 6})
            for (qreal sy : {panelTop + 3, panelFoot - 5}) {
                const QPoint screw = at(sx, sy, 0);
                c.Rect(QRect(screw.x(), screw.y(), 2, 2), Silver, std::nullopt);
            }
        // The sunk field lit along its foot and right where its rim turns to
        // the light, shaded under its upper rim.
        c.Line(at(x0 + 9, panelFoot - 9, 0), at(x1 - 9, panelFoot - 9, 0), Blue, 1);
        c.Line(at(x1 - 9, panelTop + 9, 0), at(x1 - 9, panelFoot - 9, 0), Blue, 1);
        c.Rect(QRect(at(x0 + 9, panelTop + 9, 0), at(x1 - 10, panelTop + 11, 0)), Black, std::nullopt);
        // Boots have scuffed the foot of every panel.
        Scuffs(c, QRect(at(x0 + 10, panelFoot - 20, 0), at(x1 - 14, panelFoot - 12, 0)), 4, Silver, Black,
               i + 3);
    }
    // Two bullet holes in the right-hand panel, the steel bright round them,
    // and a dent in the left.
    for (QPoint hole : {at(left + 208, top + 54, 0), at(left + 196, top + 70, 0)}) {
        c.Ellipse(QRect(hole.x() - 3, hole.y() - 3, 7, 7), Silver, std::nullopt);
        c.Rect(QRect(hole.x() - 1, hole.y() - 1, 3, 3), Black, std::nullopt);
        c.Pixel(hole.x() + 2, hole.y() + 2, Grey);
        c.Line(hole + QPoint(3, -3), hole + QPoint(7, -6), Silver, 1);
    }
    {
        const QPoint dent = at(left + 40, top + 70, 0);
        c.Ellipse(QRect(dent.x() - 6, dent.y() - 4, 12, 8), Black, std::nullopt);
        c.Ellipse(QRect(dent.x() - 5, dent.y() - 3, 11, 7), Blue, std::nullopt);
        c.Ellipse(QRect(dent.x() - 6, dent.y() - 4, 10, 6), Navy, std::nullopt);
    }
    // The armoury's badge on the middle panel: a shield with two crossed rifles.
    {
        const QPoint mid = at((left + right) / 2, (panelTop + panelFoot) / 2 - 6, 0);
        const QPolygon shield({mid + QPoint(-16, -18), mid + QPoint(16, -18), mid + QPoint(16, 2),
                               mid + QPoint(0, 18), mid + QPoint(-16, 2)});
        c.Polygon(shield.translated(3, 3), Black, std::nullopt);
        c.Polygon(shield, Yellow, Black, 2);
        c.Polygon({mid + QPoint(2, -16), mid + QPoint(14, -16), mid + QPoint(14, 2), mid + QPoint(0, 15)},
                  Olive, std::nullopt);
        c.Outline(shield, Black, 2);
        for (int side : {-1, 1}) {
            c.Line(mid + QPoint(-10 * side, -11), mid + QPoint(10 * side, 9), Black, 3);
            c.Line(mid + QPoint(-10 * side, -11), mid + QPoint(-6 * side, -7), Maroon, 3);
        }
    }
    // The shaded side: a panel pressed into it and its own kick recess.
    const QPolygon sidePanel = face({{right, panelTop, 14},
                                     {right, panelTop, back - 14},
                                     {right, panelFoot, back - 14},
                                     {right, panelFoot, 14}});
    c.Polygon(sidePanel, Navy, Black, 2);
    c.Line(sidePanel.at(3) + QPoint(-2, -2), sidePanel.at(2) + QPoint(-2, -2), Blue, 1);
    c.Line(sidePanel.at(1) + QPoint(-2, 2), sidePanel.at(2) + QPoint(-2, -2), Blue, 1);
    Checker(c, AreaOf(OnFace(QPolygonF(sidePanel), QRectF(0.04, 0.04, 0.92, 0.1))), Navy, Black);
    for (qreal v : {0.3, 0.5, 0.7}) // louvres for the air under the counter
        c.Line(OnFace(QPolygonF(sidePanel), QPointF(0.2, v)), OnFace(QPolygonF(sidePanel), QPointF(0.8, v)),
               Black, 2);
    c.Polygon(face({{right, foot - 19, 4}, {right, foot - 19, back}, {right, foot, back}, {right, foot, 4}}),
              Black, std::nullopt);
    // Glints across the worktops and a paper lying on the right arm.
    for (qreal x : {34.0, 150.0, 200.0})
        c.Line(at(x, work, 2), at(x + 14, work, front - 2), Silver, 2);
    c.Polygon(
        face({{right - 36, work, 44}, {right - 12, work, 40}, {right - 8, work, 66}, {right - 32, work, 70}}),
        Silver, Black, 1);
    for (qreal d : {50.0, 56.0, 62.0})
        c.Line(at(right - 30, work, d), at(right - 14, work, d - 3), Grey, 1);
    // A silver trim over the kick recess, which lies in black shadow.
    c.Polygon(
        face({{left, foot - 24, 0}, {right, foot - 24, 0}, {right, foot - 20, 0}, {left, foot - 20, 0}}),
        Silver, Black, 1);
    c.Polygon(
        face(
            {{left + 4, foot - 19, 0}, {right - 4, foot - 19, 0}, {right - 4, foot, 0}, {left + 4, foot, 0}}),
        Black, std::nullopt);
    // The till near the left end: a grey box, its keys on a sloping face,
    // a small aqua display on a stalk, clear of the salesman.
    constexpr qreal tx = 70, tw = 46, th = 18, td = 12;
    // What stands on the worktop throws its shadow to the right.
    Checker(c,
            AreaOf(face({{tx + tw, work, 0},
                         {tx + tw + 16, work, 0},
                         {tx + tw + 16, work, td + 6},
                         {tx + tw, work, td + 6}})),
            Blue, Navy);
    for (auto [x, w] : {std::pair{150.0, 10.0}, std::pair{208.0, 14.0}}) {
        const QPoint base = at(x, work, 6);
        c.Ellipse(QRect(base.x(), base.y() - 5, int(w) + 4, 6), Navy, std::nullopt);
    }
    c.Polygon(face({{tx, work - th, 0}, {tx + tw, work - th, 0}, {tx + tw, work, 0}, {tx, work, 0}}), Grey,
              Black, 2);
    const QPolygon keys = face({{tx, work - th - 10, td},
                                {tx + tw, work - th - 10, td},
                                {tx + tw, work - th, 0},
                                {tx, work - th, 0}});
    c.Polygon(keys, Silver, Black, 2);
    c.Polygon(face({{tx + tw, work - th, 0},
                    {tx + tw, work - th - 10, td},
                    {tx + tw, work, td},
                    {tx + tw, work, 0}}),
              Black, Black, 1);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col) {
            const QPoint k = OnFace(QPolygonF(keys), QPointF(0.17 + col * 0.22, 0.3 + row * 0.42));
            c.Rect(QRect(k.x() - 2, k.y() - 1, 4, 3), Black, std::nullopt);
        }
    const QPoint stalk = at(tx + tw / 2, work - th - 10, td);
    c.Line(stalk, stalk - QPoint(0, 10), Black, 3);
    c.Rect(QRect(stalk.x() - 14, stalk.y() - 24, 28, 14), Aqua, Black, 2);
    c.Line(stalk - QPoint(11, 21), stalk - QPoint(2, 21), Silver, 1); // a glint on the display
    // On the worktop: a mug left by the till and a bell to ring for service.
    const QPoint mug = at(150, work, 6);
    c.Rect(QRect(mug.x() - 5, mug.y() - 11, 10, 11), Red, Black, 1);
    c.Rect(QRect(mug.x() + 1, mug.y() - 10, 3, 9), Maroon, std::nullopt);
    c.Rect(QRect(mug.x() - 4, mug.y() - 10, 1, 8), Silver, std::nullopt);
    c.Ring(QRect(mug.x() + 4, mug.y() - 9, 6, 6), Black, 2);
    c.Line(mug - QPoint(4, 11), mug - QPoint(-4, 11), Maroon, 1);
    const QPoint bell = at(208, work, 6);
    c.Rect(QRect(bell.x() - 9, bell.y() - 3, 18, 4), Black, Black, 1);
    c.Ellipse(QRect(bell.x() - 7, bell.y() - 11, 14, 14), Silver, Black, 1);
    c.Rect(QRect(bell.x() - 8, bell.y() - 3, 16, 3), Grey, std::nullopt);
    c.Line(bell - QPoint(8, 3), bell + QPoint(8, -3), Black, 1);
    c.Rect(QRect(bell.x() - 1, bell.y() - 14, 3, 3), Black, std::nullopt);
    QPainterPath dome;
    dome.addEllipse(QRectF(bell.x() - 6, bell.y() - 10, 12, 12));
    c.Path(ShadedRim(dome, 2).intersected(AreaOf(QPolygon(QRect(bell.x() - 8, bell.y() - 12, 16, 9)))), Grey,
           std::nullopt);
    SoftenSteps(c, AreaOf(QPolygon(c.Area()))); // hand-placed smoothing on the long edges
}

namespace {
// The guns in natural colours from the 256-colour cube: blued steel, its
// top lit towards a warm grey and its underside falling to a cool dark,
// and brown wood lit towards a warm tan; each in bands, not dithered, so
// that the small pictures stay clean. The cube has no silver: its nearest
// grey-white stands in for glints.
constexpr QRgb kGlint = qRgb(192, 192, 128);
constexpr QRgb kSteelLit = qRgb(160, 160, 128), kSteel = qRgb(96, 96, 128), kSteelDark = qRgb(32, 32, 64);
constexpr QRgb kWoodLit = qRgb(192, 128, 64), kWood = qRgb(160, 96, 0), kWoodDark = qRgb(96, 32, 0);

void Steel(Canvas& c, const QPolygon& part, int rim = 2) {
    const QPainterPath area = AreaOf(part);
    c.Path(area, kSteel, std::nullopt);
    c.Path(LitRim(area, rim), kSteelLit, std::nullopt);
    c.Path(ShadedRim(area, rim), kSteelDark, std::nullopt);
    c.Outline(part, Black, 1);
}

void Wood(Canvas& c, const QPolygon& part, int rim = 2) {
    const QPainterPath area = AreaOf(part);
    c.Path(area, kWood, std::nullopt);
    // The grain: broken dark streaks along the piece, a lit fleck on a few.
    const QRect box = part.boundingRect();
    QPainter& p = c.Painter();
    p.save();
    p.setClipPath(area);
    for (int y = box.top() + 2, k = 0; y < box.bottom(); y += 3, ++k)
        for (int x = box.left() + (k * 5) % 7; x < box.right(); x += 9) {
            c.Line({x, y + (x / 9 + k) % 2}, {x + 5, y + (x / 9 + k + 1) % 2}, kWoodDark, 1);
            if ((x + k) % 4 == 0 && area.contains(QPointF(x + 6.5, y - 0.5))) c.Pixel(x + 6, y - 1, kWoodLit);
        }
    p.restore();
    c.Path(LitRim(area, rim), kWoodLit, std::nullopt);
    c.Path(ShadedRim(area, rim), kWoodDark, std::nullopt);
    c.Outline(part, Black, 1);
}
} // namespace

// A rifle, muzzle to the left: a long thin steel barrel with its front
// sight, a wooden fore-end under it, the steel action with its port and
// rear sight, a curved magazine and the trigger guard under it, and the
// wooden stock sweeping down from the wrist to a broad butt.
void DrawP61(Canvas& c) {
    // The sling, slack between its swivels, behind the rest.
    QPainterPath sling;
    sling.moveTo(26, 17);
    sling.quadTo(52, 31, 80, 23);
    c.Path(Band(sling, 5), Black, std::nullopt);
    c.Path(Band(sling, 3), qRgb(128, 128, 64), std::nullopt);
    c.Path(Band(sling.translated(0, 1), 1), qRgb(64, 64, 0), std::nullopt);
    Steel(c, Points({{2, 9}, {46, 9}, {46, 13}, {2, 13}}), 1); // barrel
    c.Line({4, 10}, {20, 10}, kGlint, 1);
    c.Rect(QRect(2, 10, 2, 2), Black, std::nullopt);           // its bore
    c.Rect(QRect(6, 5, 2, 4), Black, std::nullopt);            // front sight
    Wood(c, Points({{18, 12}, {46, 12}, {46, 18}, {22, 17}})); // fore-end
    c.Line({26, 15}, {42, 15}, kWoodDark, 1);                  // a groove for the fingers
    // The magazine, curving forward as it drops.
    Steel(c, Points({{50, 16}, {57, 16}, {56, 22}, {53, 27}, {47, 25}, {49, 21}}), 1);
    c.Polyline({{58, 16}, {58, 21}, {61, 23}, {66, 21}, {66, 17}}, Black, 3); // trigger guard
    c.Polyline({{58, 17}, {58, 21}, {61, 22}, {65, 21}, {65, 17}}, kSteel, 1);
    c.Line({62, 16}, {61, 20}, Black, 2);                     // the trigger
    Steel(c, Points({{44, 6}, {66, 6}, {66, 17}, {44, 17}})); // action
    c.Rect(QRect(51, 9, 8, 3), Black, std::nullopt);          // the ejection port
    c.Line({51, 12}, {58, 12}, kGlint, 1);
    Steel(c, Points({{58, 3}, {63, 3}, {63, 6}, {58, 6}}), 1); // rear sight
    // The stock: a narrow wrist behind the action widening to the butt.
    Wood(c, Points({{65, 7}, {74, 9}, {86, 6}, {86, 24}, {81, 25}, {72, 19}, {65, 17}}));
    c.Line({70, 12}, {83, 10}, kWoodDark, 1); // the grain
    c.Line({75, 17}, {83, 18}, kWoodDark, 1);
    c.Rect(QRect(86, 6, 3, 19), Black, std::nullopt); // butt plate
    c.Line({87, 8}, {87, 22}, kSteel, 1);
    c.EdgeSilhouette(1);
    c.DropShadow();
}

// A pistol, muzzle to the left: a grey slide lit along its top with
// grip serrations at the back, the frame under it in darker steel with an
// open trigger guard, the hammer cocked at its back, a wooden grip panel
// checkered for the hand, held by a screw, and the magazine's base plate.
void DrawP62(Canvas& c) {
    const QPolygon grip = Points({{31, 17}, {47, 17}, {52, 38}, {38, 39}});
    c.Polygon(grip, kSteelDark, Black, 1); // the frame round the panel
    c.Line({32, 18}, {38, 38}, kSteel, 1);
    const QPolygon panel = Points({{34, 19}, {46, 19}, {50, 36}, {40, 37}});
    Wood(c, panel, 2);
    Checker(c, AreaOf(Points({{37, 23}, {44, 23}, {46, 32}, {40, 33}})), kWood, kWoodDark);
    c.Rect(QRect(41, 27, 2, 2), kGlint, std::nullopt);             // the screw
    Steel(c, Points({{37, 37}, {50, 36}, {50, 40}, {37, 41}}), 1); // the magazine's base plate
    // The trigger guard, open: the floor shows through it.
    c.Polyline({{21, 18}, {20, 25}, {23, 29}, {32, 29}, {33, 21}}, Black, 4);
    c.Polyline({{21, 19}, {20, 25}, {23, 28}, {31, 28}, {32, 21}}, kSteelDark, 2);
    c.Line({21, 20}, {21, 25}, kSteel, 1);
    c.Polyline({{27, 18}, {28, 22}, {26, 26}}, Black, 3); // the trigger
    c.Polyline({{27, 19}, {28, 22}, {26, 25}}, kSteel, 1);
    // The frame under the slide.
    Steel(c, Points({{12, 17}, {50, 17}, {50, 21}, {33, 21}, {31, 19}, {22, 19}, {20, 21}, {12, 21}}), 1);
    // The hammer, cocked.
    Steel(c, Points({{49, 9}, {53, 6}, {55, 8}, {52, 14}, {49, 14}}), 1);
    Steel(c, Points({{3, 7}, {50, 7}, {50, 18}, {3, 18}})); // slide
    c.Line({5, 9}, {30, 9}, kGlint, 1);
    for (int x = 38; x < 49; x += 3)
        c.Line({x, 10}, {x, 15}, Black, 1);            // serrations
    c.Rect(QRect(14, 11, 10, 2), Black, std::nullopt); // the ejection port
    c.Line({14, 13}, {23, 13}, kSteelLit, 1);
    c.Rect(QRect(1, 9, 3, 7), Black, Black);        // muzzle
    c.Rect(QRect(6, 4, 3, 3), Black, std::nullopt); // sights
    c.Rect(QRect(44, 4, 4, 3), Black, std::nullopt);
    c.EdgeSilhouette(1);
    c.DropShadow();
}

Derivation DeriveP63() {
    return {"P62", true, {}};
}

// A camouflage vest seen from the front: shoulder straps, a V neck and deep
// armholes edged in dark binding, a band round the waist holding the two
// fronts together, a pocket on each, so it stays one garment when THINGS
// squeezes it.
void DrawP64(Canvas& c) {
    const QPolygon vest = Points({{12, 2},
                                  {24, 2},
                                  {34, 32},
                                  {44, 2},
                                  {56, 2},
                                  {57, 16},
                                  {61, 30},
                                  {67, 40},
                                  {67, 94},
                                  {2, 94},
                                  {2, 40},
                                  {8, 30},
                                  {12, 16}});
    const QPainterPath body = AreaOf(vest);
    Camouflage(c, body);
    // The body under it: each front rounds away towards its outer side and
    // into the armhole, and the cloth sags in a fold above the band.
    const QPainterPath left = AreaOf(Points({{2, 30}, {14, 30}, {10, 80}, {2, 80}})),
                       right = AreaOf(Points({{52, 20}, {68, 20}, {68, 80}, {56, 80}})),
                       neck = AreaOf(Points({{30, 30}, {38, 30}, {37, 80}, {31, 80}}));
    ShadeOver(c, body.intersected(right), true);
    ShadeOver(c, body.intersected(left), false);
    ShadeOver(c, body.intersected(neck), false);
    ShadeOver(c, body.intersected(AreaOf(Points({{2, 72}, {68, 72}, {68, 80}, {2, 80}}))), false);
    c.Painter().save();
    c.Painter().setClipPath(body);
    c.Outline(vest, Black, 6); // the binding
    c.Painter().restore();
    c.Polyline({{14, 6}, {12, 18}, {9, 32}}, Grey, 1); // light on the binding
    c.Polyline({{22, 6}, {32, 34}}, Grey, 1);
    c.Rect(QRect(2, 80, 66, 14), Black, std::nullopt); // the waist band
    c.Line({4, 82}, {66, 82}, Grey, 1);
    for (int x = 5; x < 66; x += 3) // its webbing stitched along the foot
        c.Pixel(x, 91, qRgb(96, 96, 64));
    for (int x : {8, 53}) { // its buckles
        c.Rect(QRect(x, 84, 8, 6), Grey, std::nullopt);
        c.Line({x, 84}, {x + 7, 84}, kGlint, 1);
        c.Rect(QRect(x + 2, 86, 4, 2), Black, std::nullopt);
    }
    c.Line({34, 34}, {34, 80}, Black, 3); // the zip
    c.Line({33, 36}, {33, 78}, Grey, 1);
    c.Rect(QRect(32, 40, 5, 7), Grey, Black); // its pull, lit at the top
    c.Line({33, 41}, {35, 41}, kGlint, 1);
    for (int x : {9, 43}) { // pockets, their flaps lit along the top
        c.Frame(QRect(x, 52, 17, 16), Black, 2);
        c.Rect(QRect(x + 1, 53, 15, 5), qRgb(160, 160, 64), std::nullopt);
        c.Line({x + 2, 53}, {x + 14, 53}, qRgb(192, 192, 128), 1);
        c.Line({x, 58}, {x + 16, 58}, Black, 2);
        c.Rect(QRect(x + 7, 56, 3, 3), Grey, Black);
        for (int k = x + 3; k < x + 15; k += 2) // the stitching round the pocket
            c.Pixel(k, 65, qRgb(192, 192, 128));
        for (int k = 61; k < 65; k += 2) {
            c.Pixel(x + 3, k, qRgb(192, 192, 128));
            c.Pixel(x + 13, k, qRgb(192, 192, 128));
        }
    }
    c.Outline(vest, Black, 2);
    c.EdgeSilhouette(1); // THINGS shrinks it
    c.DropShadow();
}

// The charger: a navy terminal on a post. Magenta zigzags run on the cyan
// screen in its dark bezel, a row of buttons sits under it, the battery's
// socket is on the post and a cable leaves the foot.
void DrawP65(Canvas& c) {
    // The cable, out of the back of the foot, curling away along the floor.
    QPainterPath cable;
    cable.moveTo(80, 232);
    cable.cubicTo(96, 232, 100, 244, 104, 246);
    c.Path(Band(cable, 4), Black, std::nullopt);
    // The foot: a flat box in the one projection, the post standing in the
    // middle of its top on a collar.
    // Its shadow on the floor, a dither through which the floor shows.
    Checker(c, AreaOf(QPolygon({{16, 248}, {92, 248}, {104, 238}, {96, 232}, {84, 244}})), Black, White);
    const BoxFaces foot = DrawObliqueBox(c, QRectF(10, 232, 70, 12), 16, Navy);
    FurnitureEnd(c, foot.Side, Blue, Navy, Black, 2);
    for (int x : {16, 70}) { // bolts holding it to the floor
        c.Rect(QRect(x, 236, 4, 4), Grey, Black, 1);
        c.Pixel(x + 1, 237, Silver);
    }
    c.Ellipse(QRect(38, 221, 30, 11), Blue, Black, 2);
    c.Line({42, 224}, {52, 223}, Silver, 1);
    // The post, round: lit left, dark right, in two lengths, the upper
    // sliding into the lower through a clamp.
    for (auto [x, w, y0, y1] : {std::array<int, 4>{46, 12, 96, 178}, {44, 16, 178, 226}}) {
        c.Rect(QRect(x, y0, w, y1 - y0), Navy, Black, 2);
        c.Rect(QRect(x + 2, y0 + 2, w / 4, y1 - y0 - 4), Blue, std::nullopt);
        c.Rect(QRect(x + 3, y0 + 2, 1, y1 - y0 - 4), Silver, std::nullopt);
        c.Rect(QRect(x + w - 5, y0 + 2, 3, y1 - y0 - 4), Black, std::nullopt); // its core shadow
    }
    c.Rect(QRect(40, 174, 24, 9), Grey, Black, 2); // the clamp, its screw to the right
    c.Line({42, 176}, {61, 176}, Silver, 1);
    Checker(c, AreaOf(QPolygon(QRect(56, 178, 6, 3))), Grey, Black);
    c.Rect(QRect(64, 175, 5, 7), Silver, Black, 1);
    // The power cable from the socket runs down the post in clips.
    c.Polyline({{62, 166}, {64, 172}, {64, 184}, {62, 190}, {62, 222}}, Black, 3);
    c.Line({63, 192}, {63, 218}, Grey, 1);
    for (int y : {196, 212})
        c.Rect(QRect(58, y, 8, 4), Silver, Black, 1);
    // The socket: a dark bay shaped for the battery, its contact, and over
    // it a yellow plate with a black bolt, fixed to the socket's frame.
    c.Rect(QRect(38, 116, 28, 52), Grey, Black, 2);
    c.Rect(QRect(40, 118, 3, 48), Silver, std::nullopt);
    c.Rect(QRect(42, 119, 20, 13), Yellow, Black, 1);
    c.Polygon({{54, 120}, {47, 126}, {51, 126}, {48, 131}, {56, 124}, {52, 124}}, Black, std::nullopt);
    c.Rect(QRect(43, 136, 18, 28), Black, std::nullopt);
    c.Rect(QRect(49, 133, 6, 4), Silver, Black);
    // The head, lit from the upper left.
    QPainterPath head;
    head.addEllipse(QRectF(3, 3, 100, 100));
    // The round shell turns in clean steps: blue and a lit aqua edge towards
    // the light, navy, a black core shadow and navy again where the floor's
    // light comes back at its rim.
    c.Path(head, Navy, std::nullopt);
    c.Path(LitRim(head, 9), Blue, std::nullopt);
    c.Path(LitRim(head, 4).intersected(AreaOf(QPolygon(QRect(0, 0, 70, 70)))), Aqua, std::nullopt);
    c.Path(ShadedRim(head, 11), Black, std::nullopt);
    c.Path(ShadedRim(head, 11).intersected(ShadedRim(head, 3).translated(-2, -2)), Navy, std::nullopt);
    c.Outline(head, Black, 2);
    QPainterPath bezel;
    bezel.addRoundedRect(QRectF(19, 18, 68, 50), 8, 8);
    c.Path(bezel, Black, Black, 2);
    QPainterPath screen;
    screen.addRoundedRect(QRectF(25, 23, 56, 40), 5, 5);
    c.Path(screen, Aqua, Black, 1);
    c.Painter().save();
    c.Painter().setClipPath(screen);
    c.Rect(QRect(24, 54, 60, 12), Teal, std::nullopt); // the glass dimmer at its foot
    for (int y : {34, 50}) {
        QPolygon zig;
        for (int x = 24; x <= 84; x += 6)
            zig << QPoint(x, y + ((x / 6) % 2 ? -5 : 5));
        c.Polyline(zig, Fuchsia, 2);
    }
    c.Painter().restore();
    c.Line({28, 26}, {40, 26}, Silver, 2); // a glint on the glass
    // Light round the head's rim, and bolts holding the bezel.
    c.Path(LitRim(head, 2).intersected(AreaOf(QPolygon(QRect(0, 0, 60, 60)))), Silver, std::nullopt);
    for (QPoint b : {QPoint(15, 40), QPoint(91, 40)}) {
        c.Rect(QRect(b.x() - 1, b.y() - 1, 3, 3), Black, std::nullopt);
        c.Pixel(b.x() - 1, b.y() - 1, Silver);
    }
    // The buttons under the screen.
    const std::array<QRgb, 4> lights{Red, Yellow, Lime, Silver};
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const QRect button(26 + int(i) * 14, 76, 10, 8);
        c.Rect(button, lights[i], Black, 2);
        c.Rect(QRect(button.left() + 2, button.top() + 2, 3, 1), lights[i] == Silver ? Grey : Silver,
               std::nullopt); // each lit on its upper left
        c.Rect(QRect(button.left() + 2, button.bottom() - 2, 6, 1), ShadedOf(lights[i]), std::nullopt);
    }
    // A speaker's slots under the buttons.
    for (int k = 0; k < 3; ++k) {
        c.Rect(QRect(40, 88 + 4 * k, 26, 2), Black, std::nullopt);
        c.Line({40, 90 + 4 * k}, {65, 90 + 4 * k}, Blue, 1);
    }
}

// A long, low purple cabinet with two panel doors, its top lit.
void DrawP66(Canvas& c) {
    // Its shadow on the floor, a dither through which the floor shows.
    Checker(c, AreaOf(QPolygon({{6, 117}, {300, 117}, {304, 94}, {272, 112}})), Black, White);
    const BoxFaces box = DrawObliqueBox(c, QRectF(3, 26, 268, 88), 32, Purple);
    // The top a plain lit face with the wood's grain along it, the shaded
    // end in clean tones.
    c.Polygon(box.Top.toPolygon(), Fuchsia, Black, 2);
    WoodGrain(c, OnFace(box.Top, QRectF(0.02, 0.1, 0.96, 0.8)), Purple, 4, 1);
    FurnitureEnd(c, box.Side, Fuchsia, Purple, Navy, 2);
    c.Line(OnFace(box.Side, QPointF(0.5, 0.12)), OnFace(box.Side, QPointF(0.5, 0.8)), Black, 2);
    c.Line(OnFace(box.Side, QPointF(0.5, 0.12)) + QPoint(2, 0),
           OnFace(box.Side, QPointF(0.5, 0.8)) + QPoint(2, 0), Purple, 1);
    // Under the doors, in the shade they throw, and the plinth set back under them.
    c.Rect(QRect(5, 86, 265, 18), Purple, std::nullopt);
    c.Rect(QRect(18, 96, 238, 2), Navy, std::nullopt);
    c.Rect(QRect(3, 104, 269, 10), Black, std::nullopt);
    c.Line({5, 105}, {270, 105}, Navy, 1);
    for (int x : {18, 140}) {
        c.Rect(QRect(x, 36, 116, 60), Purple, Black, 2);
        c.Rect(QRect(x + 10, 44, 96, 44), Purple, Black, 1);
        c.Line({x + 11, 45}, {x + 104, 45}, Fuchsia, 1); // light on the panel's upper edge
    }
    for (int x : {18, 140}) {
        // Each door standing proud: lit along its top and left, in shade
        // along its foot and right; its panel pressed in, the other way about.
        c.Line({x + 2, 38}, {x + 113, 38}, Fuchsia, 2);
        c.Line({x + 2, 38}, {x + 2, 93}, Fuchsia, 2);
        c.Line({x + 3, 93}, {x + 113, 93}, Navy, 2);
        c.Line({x + 113, 39}, {x + 113, 93}, Navy, 2);
        c.Line({x + 11, 45}, {x + 104, 45}, Navy, 2);
        c.Line({x + 11, 45}, {x + 11, 87}, Navy, 2);
        c.Line({x + 12, 87}, {x + 105, 87}, Fuchsia, 1);
        c.Line({x + 105, 46}, {x + 105, 87}, Fuchsia, 1);
        // The grain of the panel.
        WoodGrain(c, QPolygonF{{x + 13.0, 48}, {x + 103.0, 48}, {x + 103.0, 86}, {x + 13.0, 86}}, Navy, 4,
                  x / 18);
    }
    for (int x : {112, 158}) { // keyholes
        c.Rect(QRect(x, 50, 3, 3), Black, std::nullopt);
        c.Line({x + 1, 52}, {x + 1, 55}, Black, 1);
    }
    for (int x : {122, 148}) {
        c.Rect(QRect(x, 58, 6, 18), Silver, Black);
        c.Rect(QRect(x + 3, 60, 2, 14), Grey, std::nullopt);
    }
    c.Line(OnFace(box.Top, QPointF(0.03, 0.5)), OnFace(box.Top, QPointF(0.97, 0.5)), Purple, 1);
    // The lit front edge of the top, a seam down the shaded end, and things
    // standing on the cabinet: a box and a lamp.
    c.Line(box.Front.at(0).toPoint() + QPoint(2, 2), box.Front.at(1).toPoint() + QPoint(-2, 2), Fuchsia, 2);
    // The radio and the lamp each throw a shadow back over the top.
    c.Polygon({{74, 28}, {84, 22}, {96, 22}, {86, 28}}, Purple, std::nullopt);
    c.Polygon({{214, 26}, {226, 19}, {240, 19}, {228, 26}}, Purple, std::nullopt);
    // The box is a radio: a speaker grille, a tuning dial and an aerial.
    c.Line({68, 12}, {86, 1}, Black, 2);
    c.Pixel(86, 1, Silver);
    DrawObliqueBox(c, QRectF(40, 10, 34, 18), 10, Grey);
    c.Rect(QRect(44, 13, 12, 4), Silver, std::nullopt);
    for (int y : {19, 22, 25})
        for (int x = 44; x < 56; x += 3)
            c.Rect(QRect(x, y, 2, 2), Black, std::nullopt);
    c.Ellipse(QRect(60, 17, 8, 8), Silver, Black, 1);
    c.Pixel(63, 19, Red);
    // A stack of books between them, each lit along its top, its pages silver.
    for (auto [x, y, w, colour] : std::array<std::array<int, 4>, 3>{
             {{128, 24, 40, int(Red)}, {132, 18, 34, int(Blue)}, {126, 12, 38, int(Green)}}}) {
        const QRgb paint = QRgb(colour) | 0xFF000000;
        c.Rect(QRect(x, y, w, 6), paint, Black, 1);
        c.Line({x + 1, y + 1}, {x + w - 2, y + 1}, LitOf(paint) == paint ? Silver : LitOf(paint), 1);
        c.Rect(QRect(x + w - 6, y + 2, 5, 3), Silver, std::nullopt);
    }
    // A mug left by the books, gone cold: red, shaded round, its handle to the right.
    c.Polygon({{176, 26}, {190, 26}, {196, 22}, {182, 22}}, Purple, std::nullopt); // its shadow
    c.Ring(QRect(182, 15, 7, 7), Black, 3);
    c.Ring(QRect(183, 16, 5, 5), Maroon, 1);
    c.Rect(QRect(173, 13, 11, 12), Red, Black, 1);
    c.Rect(QRect(180, 14, 3, 10), Maroon, std::nullopt);
    c.Rect(QRect(175, 14, 1, 10), Silver, std::nullopt);
    c.Rect(QRect(174, 13, 9, 2), Black, std::nullopt); // the dark of the coffee in it
    c.Rect(QRect(174, 13, 9, 1), Maroon, std::nullopt);
    // A cord from the lamp down behind the cabinet.
    c.Polyline({{214, 24}, {232, 26}, {246, 22}, {262, 18}}, Black, 2);
    c.Polygon({{200, 4}, {222, 4}, {228, 18}, {194, 18}}, Yellow, Black, 2); // the lamp's shade
    c.Rect(QRect(209, 18, 4, 6), Grey, Black);
    c.Rect(QRect(200, 6, 8, 2), Silver, std::nullopt);
}

// The guards' build: legs and arms of one weight, a little heavier than the
// stick men's, the same black shoes lit along their tops, a wide tunic shaded from the upper left with a
// black belt and a silver buckle. The red guard is red and dark red only, so that P68 can make him lime and
// green; the knocked-about guards are posed from the same parts so that they stay the same two men.
constexpr int kGuardLimb = 13;

// The shadow a guard casts on the floor of the zone, which holds him to it.
void GuardShadow(Canvas& c, QRectF under) {
    QPainterPath shadow;
    shadow.addEllipse(under);
    c.Path(shadow, Navy, std::nullopt);
}

// A polygon with its corners rounded off `round` pixels along each edge.
QPainterPath Rounded(const QPolygon& outline, qreal round) {
    QPainterPath path;
    const qsizetype n = outline.size();
    auto toward = [&](qsizetype from, qsizetype to) {
        const QPointF a = outline[from], b = outline[to];
        const QPointF d = b - a;
        const qreal l = std::hypot(d.x(), d.y());
        return a + d * std::min(0.45, round / std::max(1.0, l));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF in = toward(i, (i + n - 1) % n), out = toward(i, (i + 1) % n);
        if (i == 0)
            path.moveTo(in);
        else
            path.lineTo(in);
        path.quadTo(outline[i], out);
    }
    path.closeSubpath();
    return path;
}

// The tunic: its outline from the left shoulder round, shoulders first,
// its corners rounded; a collar at the neck, a pocket on each breast,
// creases running from the belt at `beltY`.
void Tunic(Canvas& c, const QPolygon& outline, int beltY, QRgb colour) {
    const QPainterPath tunic = Rounded(outline, 9);
    FigureToned(c, tunic, colour, 5, 2);
    const QRgb dark = ShadedOf(colour);
    c.Painter().save();
    c.Painter().setClipPath(tunic);
    const QRect box = outline.boundingRect();
    const int mid = (outline.point(0).x() + outline.point(1).x()) / 2, top = outline.point(0).y();
    const int w = box.width();
    c.Polygon({{mid - w / 5, top - 2}, {mid + w / 5, top - 2}, {mid, top + w / 6}}, dark, Black, 2); // collar
    for (int side : {-1, 1}) {
        const QRect pocket(mid + side * w / 4 - w / 8, top + w / 4, w / 4, w / 6);
        c.Rect(pocket, colour, Black, 2);
        c.Rect(QRect(pocket.left(), pocket.top(), pocket.width(), 5), dark, Black, 2); // its flap
        c.Rect(QRect(pocket.center().x() - 1, pocket.top() + 2, 3, 3), Silver, std::nullopt);
        // Creases gathered by the belt, above and below it.
        const int x = mid + side * w / 5;
        c.Line({x, beltY - 2}, {x + side * w / 14, beltY - w / 7}, dark, 2);
        c.Line({x + side * w / 10, beltY + 12}, {x + side * w / 7, beltY + 12 + w / 9}, dark, 2);
    }
    c.Line({mid, top + w / 6}, {mid, beltY}, dark, 2); // the front's seam
    c.Rect(QRect(box.left(), beltY, box.width(), 10), Black, std::nullopt);
    c.Painter().restore();
    c.Rect(QRect(mid - 7, beltY + 1, 14, 8), Silver, Black, 2);
}

// A corporal's stripes on an upper arm running from `shoulder` to `elbow`:
// two yellow chevrons pointing down the arm at its middle, edged in black.
void Chevrons(Canvas& c, QPointF shoulder, QPointF elbow, qreal half) {
    const QPointF along = elbow - shoulder;
    const QPointF down = along / std::hypot(along.x(), along.y()), across(-down.y(), down.x());
    for (qreal at : {0.38, 0.52}) {
        const QPointF tip = shoulder + along * at;
        const QPolygon v({(tip - down * (half * 0.6) + across * half).toPoint(), tip.toPoint(),
                          (tip - down * (half * 0.6) - across * half).toPoint()});
        c.Polyline(v, Black, 5);
        c.Polyline(v, Yellow, 2);
    }
}

// The green guard's own face: a thick black moustache, bristling at its
// ends, on his upper lip, `half` wide either side of `centre`.
void Moustache(Canvas& c, QPoint centre, int half, int height) {
    QPainterPath m;
    m.moveTo(centre.x() - half, centre.y() + height / 2);
    m.quadTo(centre.x() - half / 2, centre.y() - height, centre.x(), centre.y() - height / 3);
    m.quadTo(centre.x() + half / 2, centre.y() - height, centre.x() + half, centre.y() + height / 2);
    m.quadTo(centre.x(), centre.y() + 1, centre.x() - half, centre.y() + height / 2);
    m.closeSubpath();
    c.Path(m, Black, Black, 1);
    c.Line(centre + QPoint(-half / 2, -height / 2), centre + QPoint(-2, -height / 2), Grey, 1); // its sheen
}

// A guard's head: the round head under a steel helmet in the dark colour,
// a deep dome with a rim standing out all round just over the eyes and a
// chin strap, tilted with the face, and a star badge on its front.
void GuardHead(Canvas& c, QPoint centre, int radius, QRgb colour, HeadLook look, bool badge = true) {
    FigureHead(c, centre, radius, colour, look);
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(look.Degrees);
    const qreal r = radius, brim = -r * 0.6; // clear of the eyes
    QPainterPath dome, above, rim;
    dome.addEllipse(QPointF(0, -4), r + 4, r + 7);
    above.addRect(QRectF(-r - 10, -r - 16, 2 * r + 20, r + 16 + brim));
    rim.addEllipse(QRectF(-r - 8, brim - 4, 2 * r + 16, 8));
    for (int side : {-1, 1}) // the chin strap down each cheek
        c.Line(turn.map(QPointF(side * (r - 3), brim + 2)).toPoint(),
               turn.map(QPointF(side * r * 0.55, r * 0.78)).toPoint(), ShadedOf(colour), 3);
    FigureToned(c, turn.map(dome.intersected(above).united(rim).simplified()), ShadedOf(colour), 3, 2);
    // The rim's lit upper edge and a glint on the dome.
    c.Line(turn.map(QPointF(-r - 3, brim - 3)).toPoint(), turn.map(QPointF(-r * 0.2, brim - 4)).toPoint(),
           colour, 2);
    QPainterPath glint;
    glint.addEllipse(turn.map(QPointF(-r * 0.45, -r * 0.75)), std::max(2.0, r * 0.14),
                     std::max(1.5, r * 0.08));
    c.Path(glint, Silver, std::nullopt);
    // The badge on the helmet's front, over the face.
    if (!badge) return;
    const qreal facing = look.Facing * r * 0.3;
    DizzyStar(c, turn.map(QPointF(facing, brim - r * 0.35)), std::max(4.0, r * 0.22), look.Degrees);
}

// The red guard, facing right, his rifle held slantwise across him at
// port arms: stock low on the left, muzzle high on the right, one fist on
// its grip, the other arm across his chest to its fore-end. His left
// columns stay empty: the green guard, his mirror image, is cut there.
void DrawP67(Canvas& c) {
    GuardShadow(c, QRectF(44, 258, 118, 14));
    Figure(kGuardLimb) // legs planted apart, the knees just showing
        .Limb({{76, 196}, {73, 226}, {72, 254}})
        .Foot({72, 256}, {88, 258})
        .Limb({{118, 196}, {121, 226}, {122, 254}})
        .Foot({122, 256}, {138, 258})
        .Draw(c, Red);
    Figure(16).Limb({{97, 72}, {97, 92}}).Under({97, 48}, 32).Draw(c, Red); // neck
    Tunic(c, Points({{56, 84}, {138, 84}, {150, 104}, {142, 210}, {52, 210}, {44, 104}}), 194, Red);
    GuardHead(c, {97, 48}, 32, Red, {.Facing = 1, .Feeling = Mood::Stern});
    Figure(kGuardLimb)
        .Limb({{140, 100}, {150, 152}}) // the far arm, its forearm rising to the fore-end
        .Front()
        .Limb({{150, 152}, {118, 146}})
        .Draw(c, Red);
    Rifle(c, {34, 222}, {160, 92}, 18);
    Figure(kGuardLimb)
        .Hand({114, 148}, 10, {0, -1})
        .Front()
        .Limb({{56, 100}, {42, 150}, {74, 180}}) // the near arm, to the grip
        .Hand({77, 182}, 10, {1, -1})
        .Draw(c, Red);
    Chevrons(c, {56, 100}, {42, 150}, 5);
    for (QPoint knuckle : {QPoint(74, 176), QPoint(110, 142)}) // fingers curled round the rifle
        c.Line(knuckle, knuckle + QPoint(8, 4), Maroon, 2);
}

const ColourMap kGreenGuard{{Red, Lime}, {Maroon, Green}, {Purple, Teal}};

// The green guard is the red one mirrored, but lit from the same upper left
// as everything else: the red guard drawn again in a mirrored frame, whose
// tones follow the picture's light, laid inside the mirrored outline (which
// it keeps pixel for pixel, so that the two stay one drawing); then his moustache.
void OverlayP68(Canvas& c) {
    Canvas relit(c.Width(), c.Height());
    {
        const Turned mirrored(relit, {qreal(c.Width()), 0}, 0, {-1, 1});
        DrawP67(relit);
    }
    const QImage lit = Recolour(relit.Finish(), kGreenGuard);
    const QImage outline = Recolour(Mirror(Render("P67")), kGreenGuard);
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (outline.pixel(x, y) != White && lit.pixel(x, y) != White) c.Pixel(x, y, lit.pixel(x, y));
    Moustache(c, {57, 54}, 11, 5);
    // A cigar stub clamped in the corner of his mouth, its end glowing.
    c.Polygon({{50, 59}, {43, 62}, {44, 67}, {51, 63}}, Olive, Black, 1);
    c.Line({45, 63}, {49, 61}, Yellow, 1);
    c.Rect(QRect(40, 62, 4, 5), Red, Black, 1);
    c.Pixel(41, 63, Yellow);
}

Derivation DeriveP68() {
    return {"P67", true, kGreenGuard, OverlayP68};
}

// A spark as a pixel artist places it: a twinkle of four long points and
// four short ones round a white-hot centre, `size` 2 or 3 pixels from the
// centre to a tip. Drawn pixel by pixel so that it stays crisp at 1x.
void Twinkle(Canvas& c, QPoint at, int size, QRgb colour) {
    static constexpr const char* kSmall[] = {"..o..", "..o..", "ooCoo", "..o..", "..o.."};
    static constexpr const char* kLarge[] = {"...o...", "...o...", "..oCo..", "ooCCCoo",
                                             "..oCo..", "...o...", "...o..."};
    const bool large = size > 2;
    const int side = large ? 7 : 5, half = side / 2;
    auto cellAt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= side || y >= side) return '.';
        return large ? kLarge[y][x] : kSmall[y][x];
    };
    // Its own black edge first, so that what lies under it keeps its pattern.
    for (int pass = 0; pass < 2; ++pass)
        for (int y = -1; y <= side; ++y)
            for (int x = -1; x <= side; ++x) {
                const char cell = cellAt(x, y);
                const QPoint p(at.x() - half + x, at.y() - half + y);
                if (pass == 1 && cell != '.') c.Pixel(p.x(), p.y(), cell == 'C' ? Silver : colour);
                if (pass == 0 && cell == '.' &&
                    (cellAt(x - 1, y) != '.' || cellAt(x + 1, y) != '.' || cellAt(x, y - 1) != '.' ||
                     cellAt(x, y + 1) != '.'))
                    c.Pixel(p.x(), p.y(), Black);
            }
}

// The battery of P33, charged: sparks of four colours crackle off it, the
// largest flashing on its terminal, one at its other end; each stands clear
// of the battery in its own black edge, which THINGS needs when it shrinks it.
void DrawP69(Canvas& c) {
    DrawP33(c);
    Twinkle(c, {37, 5}, 3, Yellow); // on the terminal
    Twinkle(c, {28, 3}, 2, Aqua);
    Twinkle(c, {38, 27}, 3, Fuchsia);
    Twinkle(c, {5, 5}, 2, Lime); // the minus end
    Twinkle(c, {31, 31}, 2, Yellow);
}

// The firecracker: a yellow tube with a red tip, a blue trail of sparks
// spraying from its tail as a ragged flame, a few loose sparks beyond it.
void DrawP70(Canvas& c) {
    // The trail shows on the blue floor of the guarded zone too, so it is edged.
    c.Polygon({{13, 33},
               {25, 45},
               {21, 46},
               {20, 52},
               {15, 48},
               {10, 55},
               {9, 48},
               {2, 50},
               {6, 43},
               {1, 38},
               {9, 39}},
              Blue, Black, 2);
    c.Polygon({{14, 36},
               {21, 43},
               {17, 45},
               {16, 48},
               {12, 46},
               {10, 50},
               {9, 45},
               {5, 46},
               {7, 42},
               {5, 40},
               {10, 40}},
              Aqua, std::nullopt);
    // Sparks flung off the flame, little crossed stars.
    // The hottest fire at the tail, white-hot where it leaves the tube.
    c.Polygon({{13, 36}, {18, 41}, {15, 43}, {13, 46}, {11, 42}, {8, 41}}, Silver, std::nullopt);
    Twinkle(c, {30, 49}, 3, Yellow);
    Twinkle(c, {7, 30}, 3, Aqua);
    Twinkle(c, {4, 20}, 2, Blue);
    Stroke(c, {{20, 36}, {40, 16}}, Yellow, 16);
    Stroke(c, {{23, 39}, {43, 19}}, Olive, 4);  // the tube turning from the light
    Stroke(c, {{25, 41}, {45, 21}}, Green, 1);  // its core shadow, cooled
    Stroke(c, {{17, 31}, {35, 13}}, Silver, 2); // a glint along the lit side of the tube
    c.Polygon({{34, 10}, {46, 22}, {53, 3}}, Red, Black, 2);
    c.Polygon({{41, 17}, {46, 22}, {53, 3}}, Maroon, std::nullopt); // the tip's shaded flank
    c.Line({38, 10}, {49, 5}, Silver, 1);
    c.Outline(QPolygon({{34, 10}, {46, 22}, {53, 3}}), Black, 2);
    for (QPoint band : {QPoint(25, 31), QPoint(33, 23)})
        c.Line(band - QPoint(5, 5), band + QPoint(5, 5), Red, 2);
    c.EdgeSilhouette(1); // THINGS shrinks it
    c.DropShadow();
}

// The red guard after the bang, reeling: knees knocking and buckling,
// his body leaning, head tilted and eyes crossed out, one hand clapped to
// his crown, the rifle dangling muzzle down from the other, big stars
// about his head.
void DrawP71(Canvas& c) {
    GuardShadow(c, QRectF(6, 242, 90, 12));
    Figure(kGuardLimb)
        .Curved({{36, 170}, {22, 202}, {28, 236}}, 2) // knees buckling, bowed apart as he reels
        .Foot({28, 240}, {14, 238})
        .Curved({{62, 170}, {76, 202}, {78, 236}}, -2)
        .Foot({77, 240}, {88, 242})
        .Draw(c, Red);
    {
        const Turned lean(c, {48, 176}, -6);
        Tunic(c, Points({{-20, -96}, {32, -96}, {40, -74}, {28, 2}, {-26, 2}, {-30, -74}}), -24, Red);
    }
    Rifle(c, {26, 136}, {14, 254}, 15, true);
    Figure(kGuardLimb)
        .Limb({{24, 94}, {10, 124}, {22, 146}}) // the arm the rifle dangles from
        .Hand({24, 148}, 9)
        .Draw(c, Red);
    Chevrons(c, {24, 94}, {10, 124}, 5);
    GuardHead(c, {48, 50}, 27, Red, {.Facing = 1, .Degrees = 18, .Feeling = Mood::Dazed});
    Figure(kGuardLimb)
        .Limb({{70, 92}, {88, 56}, {68, 24}}) // the hand on his head
        .Hand({63, 22}, 9)
        .Draw(c, Red);
    DizzyStar(c, {17, 17}, 16, 10);
    DizzyStar(c, {86, 102}, 12, -12);
    DizzyStar(c, {14, 74}, 13, 24);
}

// The green guard after the bang, taking cover: squatting low and facing
// us, knees wide, his head ducked between his shoulders and both hands
// clapped over his helmet, elbows out; his rifle dropped on the floor at
// his feet, sweat flying. The floor spot at the left stays clear: the spent
// firecracker lies there.
void DrawP72(Canvas& c) {
    constexpr int limb = 12; // he is drawn smaller than the standing guards
    GuardShadow(c, QRectF(56, 100, 116, 12));
    Figure(limb)
        .Limb({{100, 82}, {70, 68}, {76, 94}}, 11) // legs: knees wide, feet under him
        .Foot({76, 98}, {62, 100})
        .Limb({{124, 82}, {154, 68}, {148, 94}}, 11)
        .Foot({148, 98}, {162, 100})
        .Draw(c, Lime);
    Tunic(c, Points({{92, 54}, {132, 54}, {142, 66}, {134, 88}, {90, 88}, {82, 66}}), 76, Lime);
    const bool badge = false; // his hands hide it
    GuardHead(c, {112, 38}, 21, Lime, {.Facing = 0, .Feeling = Mood::Afraid}, badge);
    Moustache(c, {112, 43}, 8, 3);
    Figure(limb)
        .Limb({{92, 60}, {62, 30}, {98, 12}}) // both hands clapped over his helmet, elbows out
        .Hand({101, 12}, 7, {1, -1})
        .Limb({{132, 60}, {162, 30}, {126, 12}})
        .Hand({123, 12}, 7, {-1, -1})
        .Draw(c, Lime);
    Rifle(c, {58, 112}, {172, 109}, 9); // dropped in front of his feet
    // Sweat flying off him and a shiver either side of his knees.
    for (auto [x, y] : std::array<std::pair<int, int>, 4>{{{84, 38}, {78, 48}, {140, 38}, {146, 48}}}) {
        QPainterPath drop;
        drop.moveTo(x, y - 5);
        drop.quadTo(x + 4, y + 1, x, y + 3);
        drop.quadTo(x - 4, y + 1, x, y - 5);
        c.Path(drop, Aqua, Black, 1);
    }
    for (int side : {-1, 1})
        for (int k : {0, 1})
            c.Polyline({{112 + side * (52 + 4 * k), 64 + 8 * k},
                        {112 + side * (56 + 4 * k), 68 + 8 * k},
                        {112 + side * (52 + 4 * k), 72 + 8 * k}},
                       Black, 2);
}

// Window grids along the hangar wall: eight lines across, four down, no frame,
// spaced so that copies 160 pixels apart continue the grid.
void DrawP73(Canvas& c) {
    for (int x = 10; x < c.Width(); x += 20)
        c.Rect(QRect(x - 2, 0, 6, c.Height()), Black, std::nullopt);
    for (int y = 20; y < c.Height(); y += 40)
        c.Rect(QRect(0, y - 2, c.Width(), 6), Black, std::nullopt);
}

// A big bright green box in the one oblique projection: silver roof, lime
// front, its end in shadow; two cyan triangular windows point at each other
// across the front, a small one sits in the end.
void DrawP74(Canvas& c) {
    const BoxFaces box = ObliqueBox(QRectF(8, 66, 246, 238), 84);
    c.Polygon(box.Top.toPolygon(), Silver, Black, 3);
    // Its shadow on the ground, a dither through which the ground shows.
    Checker(c, AreaOf(QPolygon({{12, 309}, {300, 309}, {344, 282}, {338, 250}, {254, 304}})), Black, White);
    Stipple(c, AreaOf(OnFace(box.Top, QRectF(0.02, 0.05, 0.96, 0.5))), Silver,
            Grey); // its far half, weathered
    EndWall(c, box.Side, Lime, Green, 3, 0, false);
    // The end out of the light: two sheets on each side of the hatch, lit
    // lime along their upper left, teal along their foot and right.
    for (auto [u0, u1] : {std::pair{0.06, 0.5}, std::pair{0.5, 0.94}}) {
        const QPolygon sheet = OnFace(box.Side, QRectF(u0, 0.12, u1 - u0, 0.72));
        c.Polygon(sheet, Black, std::nullopt);
        ProudPanel(c, sheet.translated(2, 2), Green, Lime, Teal, 3);
        Checker(c, AreaOf(OnFace(QPolygonF(sheet), QRectF(0.15, 0.62, 0.7, 0.34))), Green, Teal);
    }
    c.Outline(box.Side.toPolygon(), Black, 3);
    c.Polygon(box.Front.toPolygon(), Green, Black, 3);
    // The front: a fascia under the roof, then four by two sheets standing
    // proud, each lit yellow along its upper left where the light falls and
    // shaded green along its foot and right, bellying a little so its lower
    // part turns from the light; the odd one catches a glint.
    c.Polygon(OnFace(box.Front, QRectF(0, 0, 1, 0.1)), Lime, std::nullopt);
    c.Polygon(OnFace(box.Front, QRectF(0, 0.06, 1, 0.04)), Green, std::nullopt);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 4; ++i) {
            const QRect sheet = OnFace(box.Front, QRectF(i * 0.25, 0.1 + j * 0.38, 0.25, 0.38))
                                    .boundingRect()
                                    .adjusted(i ? 2 : 4, 2, i < 3 ? -1 : -3, -1);
            c.Rect(sheet, Black, std::nullopt);
            const QRect face = sheet.adjusted(1, 1, -2, -2);
            ProudPanel(c, QPolygon(face, true), Lime, j ? Lime : Yellow, Green, 3,
                       (i + j) % 3 == 0 ? std::optional<QRgb>(Silver) : std::nullopt);
            Checker(c,
                    AreaOf(QPolygon(QRect(face.left() + 1, face.bottom() - 3 - face.height() / 5,
                                          face.width() - 4, face.height() / 5),
                                    true)),
                    Lime, Green);
            if ((i + j) % 3 == 0) { // the enamel gives back the hangar's lights in a slanting sheen
                c.Painter().save();
                c.Painter().setClipRect(face.adjusted(2, 2, -4, -4 - face.height() / 5));
                const QPoint low(face.left() + 6, face.bottom()), high(face.right(), face.top() + 20);
                Checker(c, Band(QPolygon({low, high}), 6), Lime, Yellow);
                c.Line(low + QPoint(0, 10), high + QPoint(0, 10), Yellow, 1);
                c.Painter().restore();
            }
        }
    // The roof's edge throws a band of shade along the top of the sheets.
    c.Polygon(OnFace(box.Front, QRectF(0.01, 0.105, 0.98, 0.015)), Green, std::nullopt);
    // Dirt and damp risen up the foot, over a dark skirting.
    GrimeFoot(c, QPolygonF(OnFace(box.Front, QRectF(0.01, 0.62, 0.98, 0.24))), Green, 0.28, 6);
    const QPolygon skirt = OnFace(box.Front, QRectF(0, 0.86, 1, 0.14));
    c.Polygon(skirt, Green, Black, 2);
    Checker(c, AreaOf(OnFace(box.Front, QRectF(0.01, 0.93, 0.98, 0.06))), Green, Black);
    c.Line(OnFace(box.Front, QPointF(0.01, 0.87)), OnFace(box.Front, QPointF(0.99, 0.87)), Lime, 1);
    const QPolygon sideSkirt = OnFace(box.Side, QRectF(0, 0.86, 1, 0.14));
    Checker(c, AreaOf(sideSkirt), Green, Black);
    c.Outline(sideSkirt, Black, 2);
    c.Outline(box.Front.toPolygon(), Black, 3);
    auto window = [&](std::initializer_list<QPointF> corners) {
        QPolygon p;
        for (QPointF uv : corners)
            p << OnFace(box.Front, uv);
        Glazing(c, p);
    };
    // Rain run down from the windows' lower corners and from under the fascia.
    for (auto [u, v, length] : {std::array<qreal, 3>{0.08, 0.73, 34},
                                {0.16, 0.69, 28},
                                {0.92, 0.73, 36},
                                {0.84, 0.69, 26},
                                {0.3, 0.59, 30},
                                {0.7, 0.59, 32},
                                {0.13, 0.12, 30},
                                {0.37, 0.12, 22},
                                {0.62, 0.12, 36},
                                {0.88, 0.12, 24}})
        RunStreak(c, OnFace(box.Front, QPointF(u, v)), int(length), Green, 2);
    // The window frames stand proud of the front and shade it below and to the right.
    for (std::initializer_list<QPointF> corners :
         {std::initializer_list<QPointF>{{0.06, 0.24}, {0.44, 0.48}, {0.06, 0.72}},
          {{0.94, 0.24}, {0.56, 0.48}, {0.94, 0.72}}}) {
        QPolygon p;
        for (QPointF uv : corners)
            p << OnFace(box.Front, uv) + QPoint(6, 7);
        c.Polygon(p, Green, std::nullopt);
    }
    window({{0.06, 0.24}, {0.44, 0.48}, {0.06, 0.72}});
    window({{0.94, 0.24}, {0.56, 0.48}, {0.94, 0.72}});
    Glazing(c, OnFace(box.Side, QRectF(0.3, 0.3, 0.4, 0.34)), Teal);
    // Rivets down the seams, the light along the front's upper edge, and
    // plant on the roof: a vent and an aerial.
    for (qreal u : {0.03, 0.22, 0.28, 0.47, 0.53, 0.72, 0.78, 0.97})
        for (qreal v : {0.14, 0.44, 0.52, 0.82})
            if (std::abs(v - 0.48) > 0.2 || u < 0.05 || u > 0.95) { // clear of the windows
                const QPoint r = OnFace(box.Front, QPointF(u, v));
                c.Rect(QRect(r.x() - 1, r.y() - 1, 3, 3), Green, std::nullopt);
                c.Pixel(r.x() - 1, r.y() - 1, Yellow);
            }
    c.Line(box.Front.at(0).toPoint() + QPoint(3, 4), box.Front.at(1).toPoint() + QPoint(-3, 4), Yellow, 2);
    // A stencilled bay number low on the front, half worn away.
    PaintedNumber(c, OnFace(box.Front, QPointF(0.8, 0.76)), "07", 3, Green, Black);
    // A hazard plate between the windows and a vent low on the shaded end.
    const QPolygon plate = OnFace(box.Front, QRectF(0.4, 0.66, 0.2, 0.08));
    c.Polygon(plate, Yellow, std::nullopt);
    for (int k = 0; k < 5; ++k)
        c.Polygon(OnFace(QPolygonF(plate), QRectF(k * 0.2, 0, 0.1, 1)), Black, std::nullopt);
    c.Outline(plate, Black, 2);
    c.Line(plate.at(0) + QPoint(2, 2), plate.at(1) + QPoint(-2, 2), Silver, 1);
    const QPolygonF vent(OnFace(box.Side, QRectF(0.25, 0.7, 0.5, 0.1)));
    c.Polygon(vent.toPolygon(), Grey, Black, 2);
    for (int k = 1; k < 4; ++k)
        c.Line(OnFace(vent, QPointF(0.05, k / 4.0)), OnFace(vent, QPointF(0.95, k / 4.0)), Black, 1);
    // A roof hatch with its hinge side to the back, and the aerial's cable
    // run across the roof to the vent box, clipped down.
    {
        const QPolygon hatch = OnFace(box.Top, QRectF(0.74, 0.5, 0.16, 0.36));
        c.Polygon(hatch.translated(3, 2), Grey, std::nullopt);
        c.Polygon(hatch, Silver, Black, 2);
        c.Polyline(QPolygon({hatch.at(3) + QPoint(2, -2), hatch.at(2) + QPoint(-2, -2)}), Grey, 1);
        c.Rect(QRect(OnFace(box.Top, QPointF(0.8, 0.78)), QSize(6, 2)), Black, std::nullopt); // its handle
    }
    c.Polyline({{219, 40}, {200, 46}, {160, 48}, {122, 44}}, Black, 1);
    for (QPoint clip : {QPoint(200, 46), QPoint(160, 48)})
        c.Rect(QRect(clip - QPoint(1, 1), QSize(3, 3)), Grey, std::nullopt);
    DrawObliqueBox(c, QRectF(70, 30, 50, 22), 20, Grey);
    for (int x : {76, 88, 100, 112})
        c.Line({x, 35}, {x, 48}, Black, 2);
    c.Line({220, 40}, {220, 4}, Black, 2);
    c.Line({212, 12}, {228, 8}, Black, 2);
    c.Ellipse(QRect(215, 0, 9, 7), Red, Black);
    SoftenSteps(c, AreaOf(QPolygon(c.Area()))); // hand-placed smoothing on the long edges
}

// The yellow ship, nose to the right.
void DrawP75(Canvas& c) {
    WedgeShip(c, {Yellow, Green, Fuchsia, Aqua, Red});
}

Derivation DeriveP76() {
    return {"P75", true, {{Yellow, Blue}, {Olive, Navy}, {Green, Navy}, {Lime, Blue}, {Teal, Black}}};
}

// A ship seen end-on: olive wings, yellow body, magenta engine cones.
void DrawP77(Canvas& c) {
    EndOnShip(c, {Olive, Yellow, Fuchsia});
}

void DrawP78(Canvas& c) {
    EndOnShip(c, {Navy, Blue, Fuchsia});
}

// The olive ship the card opens, its name lettered in yellow on its flank.
void DrawP80(Canvas& c) {
    WedgeShip(c, {Olive, Olive, Blue, Aqua, std::nullopt, std::nullopt, Silver, "01"});
    FlankLine(c, Yellow); // her owner's pride
    HandLettered(c, QStringLiteral("Космер"), OnWedge(kStern, c.Width()), Yellow);
}

Derivation DeriveP81() {
    return {"P77", false, {{Olive, Maroon}, {Yellow, Red}, {Green, Purple}, {Teal, Navy}}};
}

// A black ship ruled with dark red lines, nose to the left.
void DrawP82(Canvas& c) {
    c.Painter().translate(c.Width(), 0);
    c.Painter().scale(-1, 1);
    WedgeShip(c, {Black, Black, Navy, Maroon, std::nullopt, Maroon, Silver, "88"});
    c.Painter().resetTransform();
}

namespace {
// The word on a freshly painted board clear of the stern's stripes and
// the plating: lit along its top, edged in black.
void LetterTaxi(Canvas& c) {
    WedgeNose(c, Olive, Yellow); // the taxi's yellow: the nose lit in it
    FlankLine(c, Yellow, Black); // and its chequers
    const QPolygonF board = OnWedge(kFlank, c.Width());
    c.Polygon(board.toPolygon(), Yellow, Black, 2);
    c.Polygon(OnFace(board, QRectF(0, 0.8, 1, 0.2)), Olive, std::nullopt);
    c.Outline(board.toPolygon(), Black, 2);
    c.Line(board.at(0).toPoint() + QPoint(3, 2), board.at(1).toPoint() + QPoint(-3, 2), Silver, 1);
    const QPointF inset(0.06, 0.14);
    HandLettered(c, QStringLiteral("ТАКСИ"),
                 QPolygonF(OnFace(board, QRectF(inset.x(), inset.y(), 1 - 2 * inset.x(), 1 - 2 * inset.y()))),
                 Blue);
}
} // namespace

Derivation DeriveP83() {
    return {"P75",
            false,
            {{Yellow, Green}, {Olive, Teal}, {Green, Navy}, {Teal, Black}, {Red, Yellow}, {Maroon, Olive}},
            LetterTaxi};
}

// The program's icon: a teal disc, a yellow bolt across it, a striped column in front.
void DrawIcon(Canvas& c) {
    c.Ellipse(QRect(1, 1, 29, 29), Teal, Black);
    c.Polygon({{2, 27}, {11, 15}, {9, 14}, {19, 6}, {17, 5}, {29, 2}, {21, 9}, {23, 10}, {13, 19}, {15, 20}},
              Yellow, Black);
    c.Rect(QRect(10, 25, 12, 3), Black, std::nullopt);
    c.Rect(QRect(9, 28, 14, 3), Maroon, Black);
    const std::array<QRgb, 5> stripes{Purple, Yellow, Grey, Purple, Yellow};
    for (std::size_t i = 0; i < stripes.size(); ++i)
        c.Rect(QRect(13, 9 + 3 * int(i), 6, 3), stripes[i], std::nullopt);
    c.Frame(QRect(12, 8, 8, 17), Black);
    c.Rect(QRect(12, 5, 8, 4), Maroon, Black);
}

} // namespace art
