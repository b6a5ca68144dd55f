/*
 * Paints the finish of flat and rounded faces onto a Canvas. One group of functions works in
 * shares of a face from 0 to 1, which OnFace turns into picture points, and lays fills, seams and
 * edges in layers, so later strokes cover earlier ones. The other group goes through EachPixel and
 * decides pixel by pixel; ShiftTones, FormSeam and SoftenSteps read back what is already painted,
 * so bands and black edges must be drawn before them. Nothing is kept between calls: the irregular
 * marks come from the caller's seed, so equal arguments give equal marks.
 */
#include "assets/art/Surfaces.h"

#include "assets/art/Style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace art {
namespace {

// One tone of a face: a colour alone, or two checkered, or the first with
// a quarter of its pixels in the second.
struct Tint {
    // Equal colours mean a solid fill. Fill tests for that first, so Sparse matters only where A
    // and B differ.
    QRgb A, B;
    bool Sparse = false;
};

void Fill(Canvas& c, const QPainterPath& area, Tint t) {
    if (t.A == t.B)
        c.Path(area, t.A, std::nullopt);
    else if (t.Sparse)
        Stipple(c, area, t.A, t.B);
    else
        Checker(c, area, t.A, t.B);
}

// The three tones of an end wall out of the light, lightest first: the sky
// still reaches its upper part, the ground and the eaves darken the rest.
std::array<Tint, 3> EndTones(QRgb front, QRgb side) {
    // A side paint unlike the front's is laid solid at the top, and only the lower tones mix in
    // its groove: a quarter of the pixels, then half.
    if (side != front) return {{{side, side}, {side, GrooveOf(side), true}, {side, GrooveOf(side)}}};
    if (ShadedOf(side) != side)
        return {{{side, ShadedOf(side)}, {ShadedOf(side), ShadedOf(side)}, {ShadedOf(side), Black}}};
    // Only a paint without a darker partner gets this far, so CoolShadeOf gives a neighbour from
    // its table or Black. With Black the first two tones would be the same checker and the third
    // solid black, hence the fallback below.
    if (const QRgb cool = CoolShadeOf(side); cool != side && cool != Teal && cool != Black)
        return {{{side, cool}, {side, Black}, {cool, Black}}};
    // Black takes a quarter, then half, then three quarters of the pixels; in the last tone the
    // paint itself supplies the dots.
    return {{{side, Black, true}, {side, Black}, {Black, side, true}}};
}

// A number from 0 to 1 that only `a`, `b` and `seed` decide.
qreal Hash(int a, int b, int seed) {
    // Unsigned on purpose: the products wrap modulo 2^32, where signed overflow would be
    // undefined, and negative inputs convert cleanly.
    std::uint32_t h =
        std::uint32_t(a) * 374761393u + std::uint32_t(b) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits over 65535 include both ends, so a result of exactly 1 is possible:
    // int(Hash(...) * 6) gives 0 to 5, and 6 on that one value.
    return qreal((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

} // namespace

void Stipple(Canvas& c, const QPainterPath& area, QRgb colour, QRgb dots) {
    QImage cell(4, 4, QImage::Format_RGB32);
    cell.fill(colour);
    // One dot in each row of four, shifted by two from row to row: 4 of 16 pixels, without lining
    // up in solid columns.
    for (QPoint p : {QPoint(0, 0), QPoint(2, 1), QPoint(0, 2), QPoint(2, 3)})
        cell.setPixel(p, dots);
    c.Pattern(area, cell);
}

QRgb GrooveOf(QRgb base) {
    // ShadedOf handing back its own argument is the sign that a colour has no darker partner; the
    // same test steers EndTones, HullTonesOf and SoftenSteps.
    return ShadedOf(base) == base ? Black : ShadedOf(base);
}

QRgb LipOf(QRgb base) {
    return LitOf(base) == base ? Silver : LitOf(base);
}

QRgb CoolShadeOf(QRgb base) {
    // Where the palette has a cooler neighbour the shade shifts towards it.
    constexpr std::array<std::pair<QRgb, QRgb>, 4> kCooler{
        {{Olive, Green}, {Lime, Teal}, {Green, Teal}, {Purple, Navy}}};
    // A single step, not a chain: Olive gives Green and does not go on to Teal.
    for (auto [colour, cooler] : kCooler)
        if (colour == base) return cooler;
    return GrooveOf(base);
}

void LitFace(Canvas& c, const QPolygonF& face, QRgb base, qreal fade, int strip) {
    const QRectF box = face.boundingRect();
    // The strip is `strip` + 2 pixels, capped at a fifth of the face. With strip 2, a face 100
    // high gets 0.04, or 4 pixels; one 10 high would get 0.4 and is held to 0.2, or 2 pixels.
    const qreal down = std::min(0.2, (strip + 2.0) / box.height()),
                across = std::min(0.2, (strip + 2.0) / box.width());
    // Nothing here coats the part above `fade`, so whatever the caller painted there shows
    // through. The lit strips come after the stipple because the left one runs down over it.
    Stipple(c, AreaOf(OnFace(face, QRectF(0, fade, 1, 1 - fade))), base, CoolShadeOf(base));
    c.Polygon(OnFace(face, QRectF(0, 0, 1, down)), LipOf(base), std::nullopt);
    c.Polygon(OnFace(face, QRectF(0, 0, across, 1)), LipOf(base), std::nullopt);
}

void Cladding(Canvas& c, const QPolygonF& face, int across, int down, QRgb base, int seam, bool rivets) {
    const QRgb groove = GrooveOf(base), lip = LipOf(base);
    const QRectF box = face.boundingRect();
    const QPointF lipDown(0, seam), lipRight(seam, 0);
    // Starts at 1 and stops short of `across`, so seams fall only between panels and the face's
    // own edges stay free.
    for (int i = 1; i < across; ++i) {
        const qreal u = qreal(i) / across;
        const QPoint top = OnFace(face, QPointF(u, 0)), foot = OnFace(face, QPointF(u, 1));
        c.Line(top, foot, groove, seam);
        c.Line(top + lipRight.toPoint(), foot + lipRight.toPoint(), lip, 1);
    }
    for (int j = 1; j < down; ++j) {
        const qreal v = qreal(j) / down;
        const QPoint left = OnFace(face, QPointF(0, v)), right = OnFace(face, QPointF(1, v));
        c.Line(left, right, groove, seam);
        if (across > 1)
            c.Line(left + lipDown.toPoint(), right + lipDown.toPoint(), lip, 1);
        else // siding: a softer lip, every other pixel
            Checker(c, Band(QPolygon({left + lipDown.toPoint(), right + lipDown.toPoint()}), 1), lip, base);
    }
    if (!rivets) return;
    // Rivets sit 4 pixels in from a panel's corner, but at most 0.3 of the panel, so opposite ones
    // cannot cross. Four panels on a face 200 wide: min(0.075, 0.02) is 4 pixels; on one 40 wide,
    // min(0.075, 0.1) is 3 pixels of a 10-pixel panel.
    const qreal du = std::min(0.3 / across, 4.0 / box.width()), dv = std::min(0.3 / down, 4.0 / box.height());
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < down; ++j)
            for (QPointF corner :
                 {QPointF(du, dv), QPointF(1.0 / across - du, dv), QPointF(du, 1.0 / down - dv),
                  QPointF(1.0 / across - du, 1.0 / down - dv)}) {
                const QPoint r = OnFace(face, QPointF(qreal(i) / across, qreal(j) / down) + corner);
                c.Rect(QRect(r.x() - 1, r.y() - 1, 3, 3), groove, std::nullopt);
                c.Pixel(r.x() - 1, r.y() - 1, lip);
            }
}

HullTones HullTonesOf(QRgb base) {
    // A base without a darker partner takes its cool shade instead, so Shade still differs from it
    // where the table or Black offers something else. Lit has no such fallback and may equal Base.
    const QRgb shade = ShadedOf(base) != base ? ShadedOf(base) : CoolShadeOf(base);
    constexpr std::array<std::pair<QRgb, QRgb>, 6> kDeeper{
        {{Maroon, Purple}, {Olive, Green}, {Green, Teal}, {Teal, Navy}, {Purple, Navy}, {Grey, Navy}}};
    // The groove is only the default; a shade found in the table overrides it, so Maroon deepens
    // to Purple.
    QRgb deep = GrooveOf(shade);
    for (auto [colour, deeper] : kDeeper)
        if (colour == shade) deep = deeper;
    return {LitOf(base), base, shade, deep};
}

void PaintedNumber(Canvas& c, QPoint at, const char* digits, int cell, QRgb paint, QRgb shadow) {
    constexpr std::array<std::array<const char*, 5>, 10> kFigures{{
        {"###", "#.#", "#.#", "#.#", "###"},
        {".#.", "##.", ".#.", ".#.", "###"},
        {"###", "..#", "###", "#..", "###"},
        {"###", "..#", ".##", "..#", "###"},
        {"#.#", "#.#", "###", "..#", "..#"},
        {"###", "#..", "###", "..#", "###"},
        {"###", "#..", "###", "#.#", "###"},
        {"###", "..#", ".#.", ".#.", ".#."},
        {"###", "#.#", "###", "#.#", "###"},
        {"###", "#.#", "###", "..#", "###"},
    }};
    // The whole number is drawn first as shadow, one pixel down and right, then again as paint. In
    // a single pass the shadow of one cell would cover paint already laid in its neighbours.
    for (int pass = 0; pass < 2; ++pass) {
        const QPoint shift = pass ? QPoint(0, 0) : QPoint(1, 1);
        int x = at.x();
        // Each character advances three cells plus a gap, so with cell 3 from x = 10 the figures
        // start at 10, 22 and 34. The step sits in the loop header, so a character that is no
        // digit still leaves a blank of that width. `digits` must end in a null character.
        for (const char* d = digits; *d; ++d, x += 4 * cell) {
            if (*d < '0' || *d > '9') continue;
            const auto& figure = kFigures[std::size_t(*d - '0')];
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (figure[std::size_t(row)][col] == '#')
                        c.Rect(QRect(QPoint(x + col * cell, at.y() + row * cell) + shift, QSize(cell, cell)),
                               pass ? paint : shadow, std::nullopt);
        }
    }
}

void Lamp(Canvas& c, QPoint centre, QRgb lens) {
    c.Rect(QRect(centre - QPoint(2, 2), QSize(5, 5)), lens, Black, 1);
    c.Rect(QRect(centre - QPoint(1, 1), QSize(1, 1)), Silver, std::nullopt);
}

void EndWall(Canvas& c, const QPolygonF& side, QRgb front, QRgb paint, int edge, int courses, bool seams) {
    const std::array<Tint, 3> tones = EndTones(front, paint);
    // The eaves' band is 4 + 2 * edge pixels, at most a tenth of the wall: with edge 2, a wall 160
    // high gets 0.05 and one 60 high is capped at 0.1.
    const qreal h = side.boundingRect().height(), eave = std::min(0.1, (4.0 + 2 * edge) / h);
    // Each fill overlaps the one before and runs to the foot, so no gap can open between tones;
    // the eaves' band goes last, over the top of the first.
    Fill(c, AreaOf(side.toPolygon()), tones[0]);
    Fill(c, AreaOf(OnFace(side, QRectF(0, 0.48, 1, 0.52))), tones[1]);
    Fill(c, AreaOf(OnFace(side, QRectF(0, 0.84, 1, 0.16))), tones[2]);
    Fill(c, AreaOf(OnFace(side, QRectF(0, 0, 1, eave))), tones[2]);
    // On a solid upper tone the lip needs the lighter partner. On a checkered one the plain paint,
    // tones[0].A, already stands out from its mix with a darker colour.
    const QRgb lip = tones[0].A == tones[0].B ? LipOf(paint) : tones[0].A;
    if (courses > 1) {
        for (int k = 1; k < courses; ++k) {
            const qreal v = qreal(k) / courses;
            // Courses that would fall in the dark band under the eaves are left out: with 12
            // courses and an eave of 0.1, the first, at 0.083, is skipped.
            if (v < eave) continue;
            const QPoint near = OnFace(side, QPointF(0, v)), far = OnFace(side, QPointF(1, v));
            c.Line(near, far, Black, 1);
            c.Line(near + QPoint(0, 1), far + QPoint(0, 1), lip, 1);
        }
    } else if (seams) {
        const int seam = std::max(1, edge / 2);
        for (qreal v : {0.25, 0.5, 0.75}) {
            const QPoint near = OnFace(side, QPointF(0, v)), far = OnFace(side, QPointF(1, v));
            c.Line(near, far, Black, seam);
            c.Line(near + QPoint(0, seam), far + QPoint(0, seam), lip, 1);
        }
        const QPoint top = OnFace(side, QPointF(0.5, eave)), foot = OnFace(side, QPointF(0.5, 1));
        c.Line(top, foot, Black, seam);
        c.Line(top + QPoint(seam, 0), foot + QPoint(seam, 0), lip, 1);
    }
    // The lit edge down the near corner.
    const int corner = std::max(2, edge / 2);
    // QRect's two corners are both inclusive, hence the - 1: with edge 4 the strip is 2 wide and
    // fills columns 4 and 5, just inside the outline. Drawn after the seams, it covers their near
    // ends.
    c.Rect(QRect(OnFace(side, QPointF(0, eave)) + QPoint(edge, 0),
                 OnFace(side, QPointF(0, 0.98)) + QPoint(edge + corner - 1, 0)),
           lip, std::nullopt);
    c.Outline(side.toPolygon(), Black, edge);
}

namespace {

// The height of a left-to-right polyline at `x`, held level past its ends.
qreal HeightAt(const QPolygonF& line, qreal x) {
    if (line.isEmpty()) return 0;
    if (x <= line.first().x()) return line.first().y();
    // The first point at or past `x` closes the segment to interpolate, which relies on the points
    // running left to right. From (0, 10) to (20, 30), x = 5 gives 15.
    for (qsizetype i = 1; i < line.size(); ++i)
        if (x <= line[i].x()) {
            const QPointF a = line[i - 1], b = line[i];
            return b.x() == a.x() ? b.y() : a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
        }
    return line.last().y();
}

// Calls `paint` with every picture pixel whose centre lies within `area` as
// the painter draws it now (its frame and its clip), and the point it is in
// the painter's frame.
template <typename Paint> void EachPixel(Canvas& c, const QPainterPath& area, Paint paint) {
    QPainter& p = c.Painter();
    const QTransform frame = p.transform();
    bool invertible = false;
    const QTransform back = frame.inverted(&invertible);
    // A frame squashed flat has no way back from pixels to points, so nothing is painted.
    if (!invertible) return;
    // QPainter gives the clip in the painter's own frame, so it is tested against `at`, not
    // against x and y. Without clipping the path is empty and would contain nothing, hence the
    // separate hasClipping test.
    const QPainterPath clip = p.hasClipping() ? p.clipPath() : QPainterPath();
    // Mapped bounds grown by a pixel against rounding, then cut to the canvas; the exact test is
    // made per pixel.
    const QRect box = frame.map(area).boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1) & c.Area();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QPointF at = back.map(QPointF(x + 0.5, y + 0.5));
            if (!area.contains(at) || (p.hasClipping() && !clip.contains(at))) continue;
            paint(x, y, at);
        }
}

QImage* ImageOf(Canvas& c) {
    // Null when the painter draws on something other than a QImage; ShiftTones and SoftenSteps
    // then leave the picture as it is.
    return dynamic_cast<QImage*>(c.Painter().device());
}

} // namespace

qreal Across::operator()(QPointF at) const {
    const qreal top = HeightAt(upper_, at.x()), foot = HeightAt(lower_, at.x());
    // Where the edges come within half a pixel, or cross, the share is 1, which avoids dividing by
    // almost nothing. Otherwise it is not clamped: between 10 and 30, y = 15 gives 0.25 and y = 5
    // gives -0.25.
    return foot - top <= 0.5 ? 1 : (at.y() - top) / (foot - top);
}

QPainterPath Across::Strip(qreal from, qreal to) const {
    // The x of every point on both edges, so the strip bends wherever either does. The outline
    // then runs right along `from` and back left along `to`.
    std::vector<qreal> xs;
    for (const QPolygonF* line : {&upper_, &lower_})
        for (QPointF p : *line)
            xs.push_back(p.x());
    std::sort(xs.begin(), xs.end());
    QPolygonF strip;
    auto at = [&](qreal x, qreal share) {
        const qreal top = HeightAt(upper_, x);
        return QPointF(x, top + (HeightAt(lower_, x) - top) * share);
    };
    for (qreal x : xs)
        strip << at(x, from);
    for (auto x = xs.rbegin(); x != xs.rend(); ++x)
        strip << at(*x, to);
    QPainterPath path;
    path.addPolygon(strip);
    path.closeSubpath();
    return path;
}

void FormBands(Canvas& c, const QPainterPath& area, const Across& across, std::span<const QRgb> tones,
               std::span<const qreal> ends) {
    if (tones.empty()) return;
    EachPixel(c, area, [&](int x, int y, QPointF at) {
        const qreal share = across(at);
        std::size_t band = 0;
        // `ends` must rise, and a share equal to an end belongs to the next band: with ends 0.3
        // and 0.7, 0.3 takes the second tone. When the ends run out the band stays put, so
        // reaching the last tone takes one end fewer than there are tones.
        while (band + 1 < tones.size() && band < ends.size() && share >= ends[band])
            ++band;
        c.Pixel(x, y, tones[band]);
    });
}

void ShiftTones(Canvas& c, const QPainterPath& area, std::span<const QRgb> tones, int steps) {
    const QImage* image = ImageOf(c);
    if (!image || tones.empty()) return;
    std::vector<std::pair<QPoint, QRgb>> changes; // read all before writing any
    EachPixel(c, area, [&](int x, int y, QPointF) {
        const QRgb was = image->pixel(x, y);
        // Colours must match exactly, so pixels in a colour outside `tones` stay untouched. A tone
        // listed twice is found at its first place: the closing Deep of FlankTonesOf moves as the
        // fourth tone, not the sixth.
        const auto it = std::find(tones.begin(), tones.end(), was);
        if (it == tones.end()) return;
        const int to = std::clamp(int(it - tones.begin()) + steps, 0, int(tones.size()) - 1);
        changes.push_back({{x, y}, tones[std::size_t(to)]});
    });
    for (auto [at, colour] : changes)
        c.Pixel(at.x(), at.y(), colour);
}

std::array<QRgb, 6> FlankTonesOf(const HullTones& t) {
    constexpr std::array<std::pair<QRgb, QRgb>, 5> kDeeper{
        {{Green, Teal}, {Teal, Navy}, {Purple, Navy}, {Olive, Green}, {Navy, Black}}};
    QRgb deeper = Black;
    for (auto [colour, next] : kDeeper)
        if (colour == t.Deep) deeper = next;
    // Six tones, so FormBands needs five ends to reach the closing one.
    return {LipOf(t.Base), t.Base, t.Shade, t.Deep, deeper, t.Deep};
}

void FormSeam(Canvas& c, QPoint from, QPoint to, std::span<const QRgb> tones, QPoint lipSide, int width) {
    // Works on the tones already in the picture, so the bands must be painted first, and drawing
    // the same seam twice shifts them twice.
    ShiftTones(c, Band(QPolygon({from, to}), width), tones, 1);
    // Half the groove plus one pixel, 2 for a width of 2, with `lipSide` as a one-pixel step. If
    // the lip fell on the groove, its step back would undo the groove's step down.
    const QPoint lip = lipSide * (width / 2 + 1);
    ShiftTones(c, Band(QPolygon({from + lip, to + lip}), 1), tones, -1);
}

void SoftenSteps(Canvas& c, const QPainterPath& area) {
    const QImage* image = ImageOf(c);
    if (!image) return;
    // Edges are judged on a copy, so a pixel darkened here cannot count as part of an edge for the
    // next one. Places outside the picture count as not black.
    const QImage was = image->copy();
    auto black = [&](int x, int y) { return was.rect().contains(x, y) && was.pixel(x, y) == Black; };
    EachPixel(c, area, [&](int x, int y, QPointF) {
        const QRgb colour = was.pixel(x, y);
        if (colour == Black || colour == White || ShadedOf(colour) == colour) return;
        bool step = false;
        for (int dy : {-1, 1})
            for (int dx : {-1, 1}) {
                // Black beside and above (or below): an inner corner. A
                // stair runs on from it one way only, a corner of a box
                // both ways, a 45-degree line neither.
                if (!black(x + dx, y) || !black(x, y + dy)) continue;
                // Say the lower run covers x - 3 to x at y + 1 and the upper run x + 1 to x + 4 at
                // y. The lower goes on to x - 1 but nothing lies above x + 1, so the two differ
                // and this pixel is softened.
                if (black(x - dx, y + dy) != black(x + dx, y - dy)) step = true;
            }
        if (step) c.Pixel(x, y, ShadedOf(colour));
    });
}

void GrimeFoot(Canvas& c, const QPolygonF& face, QRgb grime, qreal rise, int seed) {
    const QRectF box = face.boundingRect();
    // About one point for every 3 pixels of width, and at least 8: a face 90 wide gets 30 steps.
    const int steps = std::max(8, int(box.width() / 3));
    const qreal ph1 = seed * 1.7, ph2 = seed * 2.9;
    // The tide line: two slow waves and a little roughness, in face units.
    auto tide = [&](qreal u) {
        // The terms add up to at most 0.875 either way, so the line strays by no more than about
        // 31% of `rise`: for 0.2, between roughly 0.14 and 0.26 above the foot.
        const qreal wave = 0.45 * std::sin(u * 7.0 + ph1) + 0.3 * std::sin(u * 17.0 + ph2) +
                           0.25 * (Hash(int(u * steps), 0, seed) - 0.5);
        return 1 - rise * (1 + 0.35 * wave);
    };
    QPolygon stain;
    for (int i = 0; i <= steps; ++i) {
        const qreal u = qreal(i) / steps;
        stain << OnFace(face, QPointF(u, tide(u)));
    }
    // Closes the stain through the face's two lower corners.
    stain << OnFace(face, QPointF(1, 1)) << OnFace(face, QPointF(0, 1));
    c.Polygon(stain, grime, std::nullopt);
    // Splashes above the line: 2 x 1 clusters, thinning as they climb.
    const int h = int(box.height() * rise * 0.9) + 4;
    for (int i = 0; i <= steps; ++i) {
        const qreal u = qreal(i) / steps;
        const QPoint at = OnFace(face, QPointF(u, tide(u)));
        for (int k = 0; k < 3; ++k) {
            // The second argument keeps the draws apart: 0 for the tide line, 1 to 3 for height, 7
            // to 9 for the sideways shift.
            const qreal r = Hash(i, k + 1, seed);
            if (r > 0.55) continue;
            // Squaring r crowds the splashes near the line. With h = 22 the highest draw kept,
            // 0.55, gives 2 + 5 = 7 pixels; those below 22 / 4 = 5 are two pixels wide, the rest
            // one.
            const int up = 2 + int(h * r * r * 0.9);
            const QPoint dot = at + QPoint(int(Hash(i, k + 7, seed) * 3), -up);
            // The shift to the right can carry a splash past the face's edge, so such dots are
            // dropped.
            if (!face.containsPoint(dot, Qt::OddEvenFill)) continue;
            c.Rect(QRect(dot, QSize(up < h / 4 ? 2 : 1, 1)), grime, std::nullopt);
        }
    }
}

void RunStreak(Canvas& c, QPoint top, int length, QRgb stain, int width) {
    // For length 20 and width 2: ten rows two wide, five rows one wide, then single drops at rows
    // 15 and 18.
    const int solid = length / 2, thin = length * 3 / 4;
    c.Rect(QRect(top, QSize(width, solid)), stain, std::nullopt);
    if (width > 1) c.Rect(QRect(top + QPoint(0, solid), QSize(width - 1, thin - solid)), stain, std::nullopt);
    for (int y = thin; y < length; y += 3)
        c.Pixel(top.x(), top.y() + y, stain);
}

void ProudPanel(Canvas& c, const QPolygon& panel, QRgb base, QRgb lip, QRgb groove, int shade,
                std::optional<QRgb> glint) {
    const QRect r = panel.boundingRect();
    const QPainterPath area = AreaOf(panel);
    c.Path(area, base, std::nullopt);
    // Taking away a copy moved up and left leaves just the band along the foot and right; the lip
    // does the reverse. The two overlap at the top-right and bottom-left corners, where the lip,
    // drawn later, wins.
    c.Path(area.subtracted(area.translated(-shade, -shade)), groove, std::nullopt);
    c.Path(area.subtracted(area.translated(1, 1)), lip, std::nullopt);
    if (!glint) return;
    // A sixth of the shorter side, at least 3: a panel 60 by 30 gets an arm of 5 across and 5 / 2
    // + 1 = 3 down.
    const int arm = std::max(3, std::min(r.width(), r.height()) / 6);
    c.Rect(QRect(r.left() + 2, r.top() + 2, arm, 1), *glint, std::nullopt);
    c.Rect(QRect(r.left() + 2, r.top() + 2, 1, arm / 2 + 1), *glint, std::nullopt);
}

void Scuffs(Canvas& c, QRect area, int count, QRgb lit, QRgb dark, int seed) {
    for (int k = 0; k < count; ++k) {
        // Position and length depend only on k, the seed and the area, so raising `count` adds
        // scuffs without moving the earlier ones.
        const QPoint at(area.left() + int(Hash(k, 1, seed) * area.width()),
                        area.top() + int(Hash(k, 2, seed) * area.height()));
        const int length = 3 + int(Hash(k, 3, seed) * 6);
        c.Rect(QRect(at, QSize(length, 1)), lit, std::nullopt);
        c.Pixel(at.x(), at.y() + 1, dark);
    }
}

void FurnitureEnd(Canvas& c, const QPolygonF& side, QRgb lit, QRgb base, QRgb dark, int edge) {
    const qreal h = side.boundingRect().height(), eave = std::min(0.12, (3.0 + edge) / h);
    // The coats overlap as in EndWall: base over all, then dark on the lower 0.45 and under the
    // overhang, with the lit corner and outline on top.
    c.Polygon(side.toPolygon(), base, std::nullopt);
    c.Polygon(OnFace(side, QRectF(0, 0.55, 1, 0.45)), dark, std::nullopt);
    c.Polygon(OnFace(side, QRectF(0, 0, 1, eave)), dark, std::nullopt);
    const int corner = std::max(2, edge / 2);
    c.Rect(QRect(OnFace(side, QPointF(0, eave)) + QPoint(edge, 0),
                 OnFace(side, QPointF(0, 0.98)) + QPoint(edge + corner - 1, 0)),
           lit, std::nullopt);
    c.Outline(side.toPolygon(), Black, edge);
}

void WoodGrain(Canvas& c, const QPolygonF& face, QRgb streak, int rows, int seed) {
    for (int row = 0; row < rows; ++row) {
        // One number drives every choice through its remainders, so `seed` should not be negative.
        // Row 1 with seed 2 gives 13: a start of 0.12, a long streak to 0.60, a short one from
        // 0.72 to 0.94, and a step down since 13 is odd.
        const int pick = row * 7 + seed * 3;
        // Keeps the streak between 0.35 and 0.65 of its row's height, so neighbouring rows cannot
        // run together.
        const qreal v = (row + 0.35 + 0.3 * ((pick % 5) / 4.0)) / rows;
        // Each streak runs long and steps a pixel once along its way, as
        // grain does; a long one and a short one to a row, staggered.
        const qreal start = 0.03 + 0.09 * (pick % 4);
        // The long streak is at most 0.54 and the short one starts 0.6 along, so a gap remains
        // between them.
        for (auto [from, length] :
             {std::pair{start, 0.42 + 0.06 * (pick % 3)}, std::pair{start + 0.6, 0.22}}) {
            const qreal to = std::min(0.97, from + length);
            // Drops a stub left by the cut at 0.97: from the furthest start, 0.30, the short
            // streak would run only from 0.90 to 0.97.
            if (to - from < 0.08) continue;
            const qreal turn = from + (to - from) * (0.35 + 0.1 * (pick % 3));
            const QPoint step(0, pick % 2 ? 1 : -1);
            c.Line(OnFace(face, QPointF(from, v)), OnFace(face, QPointF(turn, v)), streak, 1);
            c.Line(OnFace(face, QPointF(turn, v)) + step, OnFace(face, QPointF(to, v)) + step, streak, 1);
        }
    }
}

} // namespace art
