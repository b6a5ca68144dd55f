#include "assets/art/Style.h"

#include "assets/art/Surfaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace art {
namespace {

// Each pair: the dark colour and its light partner.
constexpr std::array<std::pair<QRgb, QRgb>, 7> kPairs{{{Maroon, Red},
                                                       {Green, Lime},
                                                       {Olive, Yellow},
                                                       {Navy, Blue},
                                                       {Purple, Fuchsia},
                                                       {Teal, Aqua},
                                                       {Grey, Silver}}};

QImage CheckerCell(QRgb a, QRgb b) {
    QImage cell(2, 2, QImage::Format_RGB32);
    cell.setPixel(0, 0, a);
    cell.setPixel(1, 1, a);
    cell.setPixel(1, 0, b);
    cell.setPixel(0, 1, b);
    return cell;
}

bool IsLight(QRgb colour) {
    for (auto [dark, light] : kPairs)
        if (colour == light) return true;
    return false;
}

} // namespace

QRgb LitOf(QRgb colour) {
    for (auto [dark, light] : kPairs)
        if (colour == dark) return light;
    return colour;
}

QRgb ShadedOf(QRgb colour) {
    for (auto [dark, light] : kPairs)
        if (colour == light) return dark;
    return colour;
}

namespace {
// The nine corners of a lump: how far each reaches, as a share of the radius.
QPolygonF LumpCorners(QPointF centre, qreal radius, int seed, qreal squash) {
    constexpr std::array<qreal, 13> kReach{1.0,  0.78, 0.95, 0.7, 1.05, 0.84, 0.92,
                                           0.74, 1.0,  0.88, 0.8, 0.97, 0.72};
    constexpr int kCorners = 9;
    QPolygonF corners;
    for (int i = 0; i < kCorners; ++i) {
        const qreal a = 2 * M_PI * i / kCorners + seed * 0.7;
        const qreal r = radius * kReach[std::size_t(seed * 5 + i) % kReach.size()];
        corners << centre + QPointF(r * std::cos(a), r * squash * std::sin(a));
    }
    return corners;
}
} // namespace

QPainterPath Boulder(QPointF centre, qreal radius, int seed, qreal squash) {
    QPainterPath boulder;
    boulder.addPolygon(LumpCorners(centre, radius, seed, squash));
    boulder.closeSubpath();
    return boulder;
}

QPainterPath Blob(QPointF centre, qreal radius, int seed, qreal squash) {
    const QPolygonF corners = LumpCorners(centre, radius, seed, squash);
    // Rounded through the corners: curves from one edge's middle to the next.
    QPainterPath blob;
    blob.moveTo((corners.last() + corners.first()) / 2);
    for (qsizetype i = 0; i < corners.size(); ++i)
        blob.quadTo(corners[i], (corners[i] + corners[(i + 1) % corners.size()]) / 2);
    blob.closeSubpath();
    return blob;
}

QPainterPath LitRim(const QPainterPath& shape, qreal rim) {
    return shape.subtracted(shape.translated(rim, rim)).simplified();
}

QPainterPath ShadedRim(const QPainterPath& shape, qreal rim) {
    return shape.subtracted(shape.translated(-rim, -rim)).simplified();
}

void Checker(Canvas& c, const QPainterPath& area, QRgb colour, std::optional<QRgb> other) {
    c.Pattern(area,
              CheckerCell(colour, other.value_or(ShadedOf(colour) == colour ? Black : ShadedOf(colour))));
}

void Shaded(Canvas& c, const QPainterPath& shape, QRgb base, int rim, int edge) {
    c.Path(shape, base, std::nullopt);
    if (rim > 0) {
        if (!IsLight(base)) c.Path(LitRim(shape, rim), LitOf(base), std::nullopt);
        const QPainterPath shadow = ShadedRim(shape, rim);
        if (IsLight(base))
            c.Path(shadow, ShadedOf(base), std::nullopt);
        else
            Checker(c, shadow, base, Black);
    }
    if (edge > 0) c.Outline(shape, Black, edge);
}

void BallDither(Canvas& c, const QPainterPath& shape, QPointF centre, qreal radius, int dark, int edge,
                QRgb litBare, QRgb bare) {
    // Worked out pixel by pixel on the picture, so the pattern keeps its grid.
    const QTransform to = c.Painter().worldTransform();
    const QPainterPath onPicture = to.map(shape);
    const QPointF glow = to.map(centre + QPointF(-0.4, -0.45) * radius);
    const qreal reach = 1.45 * radius * std::sqrt(std::abs(to.determinant()));
    // The plain patterns only (dots, checker, their inverses): the ones
    // between read as cross-hatching and make a heap busy.
    constexpr std::array<Tone, 7> tones{Tone::Light,  Tone::Half,   Tone::Half,  Tone::Dark,
                                        Tone::Darker, Tone::Shadow, Tone::Shadow};
    const QRect box = onPicture.boundingRect().toAlignedRect() & c.Area();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!onPicture.contains(QPointF(x + 0.5, y + 0.5))) continue;
            const qreal d = std::hypot(x - glow.x(), y - glow.y()) / reach;
            const std::size_t band = std::min<std::size_t>(4, std::size_t(std::max(0.0, (d - 0.02) / 0.2)));
            const Tone tone = tones[std::size_t(std::clamp(int(band) + dark, 0, int(tones.size()) - 1))];
            c.Pixel(x, y,
                    DitherIsBlack(x, y, tone) ? Black
                    : band < 2                ? litBare
                                              : bare); // the picture's own pixels
        }
    if (edge > 0) c.Outline(shape, Black, edge);
}

namespace {
// The stones' chips and pits, from their seed.
Picks StonePicks(int seed) {
    return Picks(std::uint32_t(seed) * 2654435761u + 12345u);
}

// Which part of a stone a pixel shows.
enum Facet : std::uint8_t { Outside, Front, Top, Side };

// Which face of a block in the one projection each pixel of `Area` (on the
// picture) shows: its front, its top or its right-hand side.
struct FaceMap {
    QRect Area;
    QImage Mask;
    QRectF FrontBox;
    Facet At(int x, int y) const { // in the map's own frame
        if (!QRect(QPoint(), Area.size()).contains(x, y)) return Outside;
        return Facet(Mask.constScanLine(y)[x]);
    }
};

FaceMap FacesOf(Canvas& c, const QPolygonF& frontFace, qreal depth) {
    // Worked out pixel by pixel on the picture, so the faces meet exactly.
    const QPolygonF front = c.Painter().worldTransform().map(frontFace);
    const QPointF shift = DepthShift(depth);
    FaceMap map;
    map.FrontBox = front.boundingRect();
    map.Area =
        map.FrontBox.united(map.FrontBox.translated(shift)).toAlignedRect().adjusted(-1, -1, 1, 1) & c.Area();
    if (map.Area.isEmpty()) return map;
    map.Mask = QImage(map.Area.size(), QImage::Format_Grayscale8);
    map.Mask.fill(Outside);
    {
        QPainter m(&map.Mask);
        m.translate(-map.Area.topLeft());
        m.setPen(Qt::NoPen);
        const int steps = std::max(1, int(std::ceil(depth)));
        m.setBrush(QColor(Side, Side, Side));
        for (int k = 1; k <= steps; ++k)
            m.drawPolygon(front.translated(shift * (qreal(k) / steps)));
        m.setBrush(QColor(Front, Front, Front));
        m.drawPolygon(front);
    }
    // Top and side part along the shift through the front's upper right corner.
    const QPointF corner = *std::max_element(
        front.begin(), front.end(), [](QPointF a, QPointF b) { return a.x() - a.y() < b.x() - b.y(); });
    for (int y = 0; y < map.Area.height(); ++y)
        for (int x = 0; x < map.Area.width(); ++x)
            if (map.At(x, y) == Side) {
                const QPointF d = QPointF(map.Area.left() + x, map.Area.top() + y) - corner;
                if (d.x() * shift.y() - d.y() * shift.x() > 0) map.Mask.scanLine(y)[x] = Top;
            }
    return map;
}
} // namespace

QPolygonF ChippedFront(QRectF r, int seed, qreal round) {
    Picks pick = StonePicks(seed);
    const qreal side = std::min(r.width(), r.height());
    auto cut = [&] { return side * (0.06 + 0.2 * round + 0.2 * pick.Next()); };
    const qreal c0 = cut(), c1 = cut(), c2 = cut(), c3 = cut();
    // The upper edge rises or sags a little between its corners.
    const qreal bump = side * (0.12 * pick.Next() - 0.06);
    const qreal notch = side * 0.1 * pick.Next();
    return {{r.left() + c0, r.top()},
            {r.center().x(), r.top() - bump},
            {r.right() - c1, r.top()},
            {r.right(), r.top() + c1 * 0.8},
            {r.right() - notch, r.center().y()},
            {r.right(), r.bottom() - c2},
            {r.right() - c2 * 0.7, r.bottom()},
            {r.left() + c3, r.bottom()},
            {r.left(), r.bottom() - c3 * 0.8},
            {r.left(), r.top() + c0 * 0.8}};
}

QPainterPath WornOutline(QPointF centre, qreal radius, int seed, qreal squash) {
    // The corners of a boulder, each worn round over a third of its edges.
    QPolygonF corners = Boulder(centre, radius, seed, squash).toFillPolygon();
    if (corners.size() > 1 && corners.first() == corners.last()) corners.removeLast();
    QPainterPath stone;
    if (corners.size() < 3) return stone;
    const qsizetype n = corners.size();
    auto towards = [](QPointF a, QPointF b, qreal share) { return a + (b - a) * share; };
    stone.moveTo(towards(corners[0], corners[1], 0.3));
    for (qsizetype i = 1; i <= n; ++i) {
        const QPointF corner = corners[i % n], before = corners[i - 1], after = corners[(i + 1) % n];
        stone.lineTo(towards(corner, before, 0.3));
        stone.quadTo(corner, towards(corner, after, 0.3));
    }
    stone.closeSubpath();
    return stone;
}

void WornStone(Canvas& c, QPointF centre, qreal radius, int seed, int dark, qreal squash, int edge,
               qreal cast) {
    QPolygonF corners = Boulder(centre, radius, seed, squash).toFillPolygon();
    if (corners.size() > 1 && corners.first() == corners.last()) corners.removeLast();
    if (corners.size() < 3) return;
    const qsizetype n = corners.size();
    const QPainterPath stone = WornOutline(centre, radius, seed, squash);
    if (cast > 0) c.Path(stone.translated(cast, cast * 0.7), Black, std::nullopt);
    // Worked out pixel by pixel on the picture, so every pattern keeps its grid.
    const QTransform to = c.Painter().worldTransform();
    const QPainterPath shape = to.map(stone);
    const qreal scale = std::sqrt(std::abs(to.determinant()));
    const QPointF glow = to.map(centre + QPointF(-0.42 * radius, -0.5 * radius * squash));
    const QPointF core = to.map(centre + QPointF(0.3 * radius, 0.35 * radius * squash));
    const qreal reach = 1.5 * radius * scale;
    const QRect box = shape.boundingRect().toAlignedRect() & c.Area();
    constexpr std::array<Tone, 5> kTones{Tone::Faint, Tone::Light, Tone::Half, Tone::Dark, Tone::Shadow};
    // Where the ground throws light back: a band inside the lower right.
    const QPainterPath bounce = ShadedRim(shape, 3.5);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QPointF at(x + 0.5, y + 0.5);
            if (!shape.contains(at)) continue;
            const qreal d = std::hypot(at.x() - glow.x(), at.y() - glow.y()) / reach;
            int step = d < 0.22 ? -1 : d < 0.38 ? 0 : d < 0.52 ? 1 : d < 0.64 ? 2 : d < 0.74 ? 3 : 4;
            if (step == 4 && bounce.contains(at) &&
                std::hypot(at.x() - core.x(), at.y() - core.y()) > 0.3 * radius * scale)
                step = 2;
            step = std::min(step + dark, int(kTones.size()) - 1);
            c.Pixel(x, y, step >= 0 && DitherIsBlack(x, y, kTones[std::size_t(step)]) ? Black : White);
        }
    QPainter& p = c.Painter();
    p.save();
    p.resetTransform();
    // The lit rim: bare just inside the contour where it faces the light.
    c.Path(LitRim(shape, 3).subtracted(LitRim(shape, 1.6)), White, std::nullopt);
    // A crack from the rim towards the middle, a bare lip along its lit side.
    Picks pick = StonePicks(seed + 3);
    const QPointF start = to.map(corners[qsizetype(pick.Next() * qreal(n)) % n]);
    const QPointF mid = to.map(centre), toward = mid - start;
    const QPointF kink =
        start + toward * 0.28 + QPointF(-toward.y(), toward.x()) * (0.24 * pick.Next() - 0.12);
    const QPointF finish = start + toward * (0.45 + 0.15 * pick.Next());
    if (radius * scale > 12) {
        c.Polyline({(start + QPointF(1, 1)).toPoint(), (kink + QPointF(1, 1)).toPoint(),
                    (finish + QPointF(1, 1)).toPoint()},
                   White, 1);
        c.Polyline({start.toPoint(), kink.toPoint(), finish.toPoint()}, Black, 1);
    }
    c.Outline(shape, Black, edge);
    p.restore();
}

void HewnBlock(Canvas& c, const QPolygonF& frontFace, qreal depth, Tone face, int edge) {
    const FaceMap faces = FacesOf(c, frontFace, depth);
    const QRect area = faces.Area;
    if (area.isEmpty()) return;
    auto at = [&](int x, int y) -> int { return faces.At(x, y); };
    // The clean patterns, palest first.
    constexpr std::array<Tone, 5> kTones{Tone::Faint, Tone::Light, Tone::Half, Tone::Dark, Tone::Shadow};
    const int base =
        int(std::find_if(kTones.begin(), kTones.end(), [&](Tone t) { return t >= face; }) - kTones.begin());
    const QRectF box = faces.FrontBox;
    const int footFrom = int(box.top() + box.height() * 0.75) - area.top(), band = edge + 3;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const int f = at(x, y);
            if (f == Outside) continue;
            int step = f == Top ? 0 : f == Side ? 4 : base;
            if (f == Front && y >= footFrom) step = std::min(3, base + 1);
            if (f == Front && (at(x - band, y) != Front || at(x, y - band) != Front) &&
                at(x - band, y) != Top && at(x, y - band) != Side)
                step = std::max(0, base - 2);
            const int px = area.left() + x, py = area.top() + y;
            c.Pixel(px, py, step == 4 || DitherIsBlack(px, py, kTones[std::size_t(step)]) ? Black : White);
        }
    // The contour, and a ridge where the front meets the top and the side.
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const int f = at(x, y);
            if (f == Outside) continue;
            bool contour = false, ridge = false;
            for (int dy = -edge + 1; dy < edge; ++dy)
                for (int dx = -edge + 1; dx < edge; ++dx) {
                    contour = contour || at(x + dx, y + dy) == Outside;
                    ridge = ridge ||
                            (f == Front && at(x + dx, y + dy) != Front && std::abs(dx) + std::abs(dy) <= 1);
                }
            if (contour || ridge) c.Pixel(area.left() + x, area.top() + y, Black);
        }
}

QPointF DepthShift(qreal depth) {
    return {depth, -depth * 0.6};
}

BoxFaces ObliqueBox(QRectF front, qreal depth) {
    const QPointF s = DepthShift(depth);
    const QPointF tl = front.topLeft(), tr = front.topRight(), br = front.bottomRight(),
                  bl = front.bottomLeft();
    return {{tl, tr, br, bl}, {tr, tr + s, br + s, br}, {tl + s, tr + s, tr, tl}};
}

void InShadow(Canvas& c, const QPolygonF& face, QRgb base, int edge) {
    if (ShadedOf(base) != base)
        c.Polygon(face.toPolygon(), ShadedOf(base), std::nullopt);
    else
        Checker(c, AreaOf(face.toPolygon()), base, Black);
    if (edge > 0) c.Outline(face.toPolygon(), Black, edge);
}

BoxFaces DrawObliqueBox(Canvas& c, QRectF front, qreal depth, QRgb base, int edge) {
    const BoxFaces box = ObliqueBox(front, depth);
    c.Polygon(box.Top.toPolygon(), LitOf(base), Black, edge);
    // The top's back half a step darker, so the lit face has a near edge.
    if (depth >= 12 && front.width() > 16)
        Stipple(c, AreaOf(OnFace(box.Top, QRectF(0, 0, 1, 0.4))), LitOf(base),
                base == LitOf(base) ? Grey : base);
    c.Outline(box.Top.toPolygon(), Black, edge);
    InShadow(c, box.Side, base, edge);
    c.Polygon(box.Front.toPolygon(), base, Black, edge);
    // Light along the front's upper and left edges, falling off towards its foot.
    if (front.width() > 16 && front.height() > 16) LitFace(c, box.Front, base, 0.7, std::max(1, edge / 2));
    c.Outline(box.Front.toPolygon(), Black, edge);
    return box;
}

// A pane of glass in a thick grey frame: the glass darker towards its foot,
// silver glints slanting across it, so an opening of any shape reads as a window.
void Glazing(Canvas& c, const QPolygon& pane, QRgb glass) {
    c.Polygon(pane, Grey, Black, 3);
    const QPointF centre = QPolygonF(pane).boundingRect().center();
    QPolygon inner;
    for (QPoint p : pane)
        inner << (centre + (QPointF(p) - centre) * 0.82).toPoint();
    c.Polygon(inner, glass, Black, 2);
    const QRect box = inner.boundingRect();
    c.Painter().save();
    c.Painter().setClipPath(AreaOf(inner));
    c.Rect(QRect(box.left(), box.top() + box.height() * 2 / 3, box.width(), box.height() / 3 + 1),
           ShadedOf(glass), std::nullopt);
    for (int k : {0, 1}) {
        const int x = box.left() + box.width() * (1 + 2 * k) / 5;
        c.Line({x, box.bottom()}, {x + box.height() / 2, box.top()}, Silver, k ? 3 : 6);
    }
    c.Painter().restore();
}
void EngineBell(Canvas& c, QPointF root, QPointF mouth, qreal rootHalf, qreal mouthHalf, int edge, QRgb metal,
                QRgb ring, std::optional<QRgb> glow, QRgb core) {
    const QPointF along = mouth - root;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF across = QPointF(-along.y(), along.x()) / length;
    QPainterPath bell;
    bell.addPolygon(QPolygonF{root - across * rootHalf, mouth - across * mouthHalf,
                              mouth + across * mouthHalf, root + across * rootHalf});
    bell.closeSubpath();
    FigureShaded(c, bell, metal, 3, edge);
    const Turned frame(c, mouth, std::atan2(along.y(), along.x()) * 180 / M_PI);
    const qreal depth = std::max(3.0, mouthHalf * 0.32);
    c.Ellipse(QRectF(-depth, -mouthHalf, 2 * depth, 2 * mouthHalf).toRect(), Black, Black, edge);
    c.Ring(QRectF(-depth + 1, -mouthHalf + 1, 2 * depth - 2, 2 * mouthHalf - 2).toRect(), ring,
           edge > 2 ? 2 : 1);
    if (glow) { // the fire low in the throat, hottest at its heart
        const qreal inner = mouthHalf * 0.55;
        c.Ellipse(QRectF(-depth / 2, -inner, depth, 2 * inner).toRect(), *glow, std::nullopt);
        c.Ellipse(QRectF(-depth / 4, -inner / 2, depth / 2, inner).toRect(), core, std::nullopt);
    }
}

namespace {
QPointF Unit(QPointF v) {
    const qreal l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF(0, 0);
}

QPainterPath Disc(QPointF centre, qreal radius) {
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    return disc;
}

// A straight piece from `a` to `b`, `wa` wide at one end and `wb` at the other, rounded.
QPainterPath Tapered(QPointF a, QPointF b, qreal wa, qreal wb) {
    const QPointF across = Unit(QPointF(a.y() - b.y(), b.x() - a.x()));
    QPainterPath piece;
    piece.addPolygon(QPolygonF(
        {a + across * (wa / 2), b + across * (wb / 2), b - across * (wb / 2), a - across * (wa / 2)}));
    piece.closeSubpath();
    return piece.united(Disc(a, wa / 2)).united(Disc(b, wb / 2));
}
} // namespace

Figure& Figure::Limb(std::initializer_list<QPoint> points, int width) {
    return Curved(points, 0, width);
}

Figure& Figure::Curved(std::initializer_list<QPoint> points, qreal bow, int width) {
    const std::vector<QPointF> p(points.begin(), points.end());
    const qreal w = width > 0 ? width : limb_;
    if (p.size() < 2) return *this;
    // Each bone bowed `bow` pixels at its middle, as a curve through a few steps.
    constexpr int steps = 6;
    std::vector<QPointF> line{p[0]};
    for (size_t i = 1; i < p.size(); ++i) {
        const QPointF d = p[i] - p[i - 1],
                      control = (p[i - 1] + p[i]) / 2 + Unit({-d.y(), d.x()}) * (2 * bow);
        for (int k = 1; k <= (bow == 0 ? 1 : steps); ++k) {
            const qreal t = bow == 0 ? 1 : qreal(k) / steps;
            line.push_back(p[i - 1] * (1 - t) * (1 - t) + control * 2 * t * (1 - t) + p[i] * t * t);
        }
    }
    // The width runs from a little over the weight at the root to a little under it at the end.
    std::vector<qreal> along{0};
    for (size_t i = 1; i < line.size(); ++i)
        along.push_back(along.back() +
                        std::hypot(line[i].x() - line[i - 1].x(), line[i].y() - line[i - 1].y()));
    auto widthAt = [&](size_t i) { return w * (1.15 - 0.3 * along[i] / std::max(1.0, along.back())); };
    QPainterPath limb;
    for (size_t i = 1; i < line.size(); ++i)
        limb = limb.united(Tapered(line[i - 1], line[i], widthAt(i - 1), widthAt(i)));
    const size_t perBone = bow == 0 ? 1 : steps;
    for (size_t j = 1; j + 1 < p.size(); ++j) {
        // The joint: a knob a little proud of the limb, a crease inside the bend.
        const size_t i = j * perBone;
        const QPointF in = Unit(line[i - 1] - line[i]), out = Unit(line[i + 1] - line[i]);
        const qreal half = widthAt(i) / 2;
        limb = limb.united(Disc(line[i], half + std::max(1.0, w * 0.12)));
        const QPointF inside = Unit(in + out);
        if (in.x() * out.x() + in.y() * out.y() > -0.9 && inside != QPointF(0, 0))
            layers_.back().Creases.emplace_back(line[i] + inside * (half + 1),
                                                line[i] + inside * (half * 0.15));
    }
    return Part(limb);
}

Figure& Figure::Torso(QPoint hip, QPoint neck, qreal hipWidth, qreal shoulderWidth) {
    const qreal hips = hipWidth > 0 ? hipWidth : limb_ * 1.35;
    const qreal shoulders = shoulderWidth > 0 ? shoulderWidth : limb_ * 1.7;
    // The shoulders sit a little below the neck, rounded off.
    const QPointF down = Unit(QPointF(hip - neck));
    const QPointF top = QPointF(neck) + down * (shoulders * 0.3);
    return Part(Tapered(hip, top, hips, shoulders));
}

Figure& Figure::Hand(QPoint at, qreal radius, QPoint thumb) {
    const qreal r = radius > 0 ? radius : limb_ * 0.72;
    QPainterPath hand = Disc(at, r);
    if (thumb != QPoint(0, 0))
        hand = hand.united(Disc(QPointF(at) + Unit(thumb) * (r * 0.95), std::max(2.0, r * 0.45)));
    return Part(hand);
}

Figure& Figure::Foot(QPoint ankle, QPoint toe) {
    layers_.back().Shoes.emplace_back(ankle, toe);
    return Part(Band(QPolygon({ankle, toe}), limb_ * 1.25, Qt::RoundCap));
}

Figure& Figure::Part(const QPainterPath& part) {
    layers_.back().Shape = layers_.back().Shape.united(part);
    return *this;
}

Figure& Figure::Front() {
    layers_.emplace_back();
    return *this;
}

namespace {
// The lightest tone on a figure's light colour, for its sheen.
QRgb SheenOf(QRgb colour) {
    constexpr std::array<std::pair<QRgb, QRgb>, 4> kSheen{
        {{Blue, Aqua}, {Lime, Silver}, {Fuchsia, Silver}, {Red, Silver}}};
    for (auto [base, sheen] : kSheen)
        if (base == colour) return sheen;
    return Silver;
}

// The shade a dark colour of a figure turns to: a cooler colour (maroon to
// purple too, on a figure), or black where there is none.
QRgb FigureShadeOf(QRgb colour) {
    return colour == Maroon ? Purple : CoolShadeOf(colour);
}

// A sheen just inside the lit edge of a shape, so that a limb reads as round.
QPainterPath SheenIn(const QPainterPath& shape, qreal rim) {
    const qreal in = std::max(1.5, rim * 0.5);
    const QPainterPath inner = shape.intersected(shape.translated(in, in));
    return LitRim(inner, std::max(1.5, rim * 0.45));
}

// Fills a figure's part and outlines it in the picture's own frame, so the
// light comes from the picture's upper left however the figure is turned;
// `shade` adds the tones between.
template <typename Shade>
void FigurePart(Canvas& c, const QPainterPath& shape, QRgb colour, int edge, Shade shade) {
    QPainter& p = c.Painter();
    const QPainterPath onPicture = p.worldTransform().map(shape);
    p.save();
    p.resetTransform();
    c.Path(onPicture, colour, std::nullopt);
    shade(onPicture);
    if (edge > 0) c.Outline(onPicture, Black, edge);
    p.restore();
}
} // namespace

void GroundShadow(Canvas& c, QRectF under, QRgb colour) {
    QPainterPath rim, core;
    rim.addEllipse(under);
    const qreal in = std::max(2.0, under.height() / 4);
    core.addEllipse(under.adjusted(in * 2, in, -in * 2, -in));
    Checker(c, rim, colour, White);
    c.Path(core, colour, std::nullopt);
}

void FigureShaded(Canvas& c, const QPainterPath& shape, QRgb colour, qreal rim, int edge) {
    FigurePart(c, shape, colour, edge, [&](const QPainterPath& onPicture) {
        if (IsLight(colour))
            c.Path(ShadedRim(onPicture, rim), ShadedOf(colour), std::nullopt);
        else if (LitOf(colour) != colour) // a thinner rim: the light colour must not take over
            c.Path(LitRim(onPicture, std::max(1.5, rim * 0.7)), LitOf(colour), std::nullopt);
    });
}

namespace {
// The tones inside a figure's part, already in the picture's frame.
void ToneInside(Canvas& c, const QPainterPath& onPicture, QRgb colour, qreal rim, bool sheen) {
    const QRgb dark = ShadedOf(colour) != colour ? ShadedOf(colour) : Black;
    if (IsLight(colour)) {
        // Three tones, as on the items: the colour, a checkered half shade,
        // the dark partner deepest in the lower right.
        Checker(c, ShadedRim(onPicture, rim * 1.6), colour, dark);
        c.Path(ShadedRim(onPicture, rim * 0.8), dark, std::nullopt);
        if (sheen) c.Path(SheenIn(onPicture, rim), SheenOf(colour), std::nullopt);
    } else {
        // A dark colour: lit by its light partner, its shade a narrow
        // checker, so that where one part lies over another its black
        // edge still shows against colour. The light steps in through a
        // checker of the two, so that the part turns from the light.
        if (LitOf(colour) != colour) {
            Checker(c, LitRim(onPicture, std::max(3.0, rim * 1.3)), colour, LitOf(colour));
            c.Path(LitRim(onPicture, std::max(1.5, rim * 0.7)), LitOf(colour), std::nullopt);
        }
        // The shade shifts towards a cooler colour (maroon to purple too,
        // on a figure), or black where there is none.
        Checker(c, ShadedRim(onPicture, rim * 0.7), colour, FigureShadeOf(colour));
    }
}
} // namespace

void FigureToned(Canvas& c, const QPainterPath& shape, QRgb colour, qreal rim, int edge, bool sheen) {
    FigurePart(c, shape, colour, edge,
               [&](const QPainterPath& onPicture) { ToneInside(c, onPicture, colour, rim, sheen); });
}

Figure& Figure::Under(QPoint head, int radius) {
    head_ = {head, radius};
    return *this;
}

namespace {
// The shadow a head casts down and to the right over the neck and shoulders
// below it, on a part already in the picture's frame.
void CastByHead(Canvas& c, const QPainterPath& onPicture, QRgb colour, std::pair<QPoint, int> head,
                const QTransform& toPicture) {
    const qreal r = head.second;
    QPainterPath disc;
    disc.addEllipse(QPointF(head.first), r, r);
    const QPainterPath onHead = toPicture.map(disc);
    const qreal scale = std::sqrt(std::abs(toPicture.determinant()));
    const QPainterPath cast = onHead.translated(r * 0.12 * scale, r * 0.3 * scale).intersected(onPicture);
    if (IsLight(colour))
        c.Path(cast, ShadedOf(colour), std::nullopt);
    else
        Checker(c, cast, colour, FigureShadeOf(colour));
}
} // namespace

void Figure::DrawShadow(Canvas& c, QPointF offset, QRgb colour) const {
    QPainterPath all;
    for (const Layer& layer : layers_) {
        all = all.united(layer.Shape);
        for (auto [ankle, toe] : layer.Shoes)
            all = all.united(Band(QPolygon({ankle, toe}), limb_ * 1.35, Qt::RoundCap));
    }
    if (head_) all = all.united(Disc(head_->first, head_->second));
    c.Path(all.translated(offset).simplified(), colour, std::nullopt);
}

void Figure::Draw(Canvas& c, QRgb colour, int edge) const {
    const QTransform toPicture = c.Painter().worldTransform();
    for (const Layer& layer : layers_) {
        if (!layer.Shape.isEmpty())
            FigurePart(c, layer.Shape.simplified(), colour, edge, [&](const QPainterPath& onPicture) {
                ToneInside(c, onPicture, colour, std::max(2.0, limb_ * 0.3), true);
                if (head_) CastByHead(c, onPicture, colour, *head_, toPicture);
            });
        // Shoes: black, a grey glint along the top.
        for (auto [ankle, toe] : layer.Shoes) {
            c.Path(Band(QPolygon({ankle, toe}), limb_ * 1.35, Qt::RoundCap), Black, Black, 1);
            const QPoint along = toe - ankle, up(0, -limb_ / 3);
            c.Line(ankle + along / 4 + up, ankle + along * 3 / 4 + up, Grey, 2);
            c.Rect(QRect(ankle + along * 3 / 4 + up + QPoint(along.x() > 0 ? 2 : -3, 0), QSize(2, 2)), Silver,
                   std::nullopt); // the toe cap's shine
        }
        const QRgb crease = IsLight(colour) && ShadedOf(colour) != colour ? ShadedOf(colour) : Black;
        for (auto [from, to] : layer.Creases)
            c.Line(from.toPoint(), to.toPoint(), crease, limb_ >= 14 ? 3 : 2);
    }
}

namespace {
// Eyes and mouth in the head's own frame: centre at the origin, the face
// turned towards `facing`. Open eyes have silver whites with the pupils
// looking the way the face turns; brows above them say the mood.
void FaceOf(Canvas& c, int radius, int facing, Mood mood) {
    const int eye = std::max(3, radius / 6), eyeY = -radius / 6;
    const std::array<int, 2> eyes = facing == 0
                                        ? std::array<int, 2>{-radius / 3, radius / 3}
                                        : std::array<int, 2>{facing * radius / 8, facing * (radius / 2 + 2)};
    const int mouthX = facing * radius / 4, mouthY = radius * 2 / 5, half = std::max(3, radius / 4);
    const int stroke = radius >= 24 ? 3 : 2;
    const int wide = mood == Mood::Afraid ? 2 : 0; // fear opens the eyes wide
    const int whiteW = eye + 3 + wide, whiteH = eye + 5 + wide;
    if (mood == Mood::Drunk) // flushed cheeks under the eyes
        for (int side : {-1, 1})
            c.Ellipse(QRect(side * radius * 3 / 5 - radius / 8, radius / 12, radius / 4, radius / 6), Red,
                      std::nullopt);
    auto openEye = [&](int x, int pupil) {
        c.Ellipse(QRect(x - whiteW / 2, eyeY - whiteH / 2, whiteW, whiteH), Silver, Black, 1);
        const int px = x - pupil / 2 + facing * (whiteW - pupil) / 3;
        c.Rect(QRect(px, eyeY - pupil / 2 + 1, pupil, pupil + 1), Black, std::nullopt);
    };
    // A brow over the eye at `x`: its inner end (towards the nose) `inner`
    // pixels lower than its outer end.
    auto brow = [&](int x, int inner, int lift = 0) {
        const int nose = (eyes[0] + eyes[1]) / 2;
        const int towards = x < nose ? 1 : -1;
        // On a turned face the eyes sit closer: shorter brows keep a gap between them.
        const int y = eyeY - whiteH / 2 - 3 - lift, reach = facing == 0 ? whiteW / 2 + 1 : whiteW / 2;
        c.Line({x - towards * reach, y - inner / 2}, {x + towards * reach, y + inner - inner / 2}, Black,
               stroke);
    };
    for (int x : eyes) {
        switch (mood) {
        case Mood::Calm:
            openEye(x, eye);
            brow(x, 0);
            break;
        case Mood::Content:
            openEye(x, eye);
            brow(x, -1, 1);
            break;
        case Mood::Stern: // a hard look from under lowered brows
            openEye(x, eye);
            brow(x, 4, -1);
            break;
        case Mood::Afraid: // wide, small pupils, brows drawn up at the middle
            openEye(x, std::max(2, eye - 1));
            brow(x, -4, 3);
            break;
        case Mood::Happy: // shut tight with pleasure
            c.Polyline({{x - eye, eyeY + 1}, {x, eyeY - eye / 2 - 1}, {x + eye, eyeY + 1}}, Black, stroke);
            brow(x, -1, 4);
            break;
        case Mood::Drunk: // both half shut under heavy, drooping lids
        {
            QPainterPath lower; // the white below the lid, the pupil sunk to its foot
            lower.moveTo(x - whiteW / 2 - 1, eyeY - 1);
            lower.quadTo(x, eyeY + whiteH, x + whiteW / 2 + 1, eyeY - 1);
            lower.closeSubpath();
            c.Path(lower, Silver, Black, 1);
            c.Rect(QRect(x - eye / 2, eyeY, eye, eye / 2 + 1), Black, std::nullopt);
            c.Line({x - whiteW / 2 - 2, eyeY - 1}, {x + whiteW / 2 + 2, eyeY - 1}, Black, stroke);
            brow(x, -3, 1);
        } break;
        case Mood::Dazed: // crossed out
            c.Line({x - eye + 1, eyeY - eye + 1}, {x + eye - 1, eyeY + eye - 1}, Black, stroke);
            c.Line({x - eye + 1, eyeY + eye - 1}, {x + eye - 1, eyeY - eye + 1}, Black, stroke);
            brow(x, -3, 2);
            break;
        case Mood::Wince: // screwed shut
            c.Polyline({{x - eye, eyeY - eye / 2}, {x + eye, eyeY}, {x - eye, eyeY + eye / 2}}, Black,
                       stroke);
            brow(x, 3);
            break;
        }
    }
    switch (mood) {
    case Mood::Calm:
        c.Line({mouthX - half, mouthY}, {mouthX + half, mouthY}, Black, stroke);
        break;
    case Mood::Stern: // a tight mouth, its corners turned down
        c.Polyline({{mouthX - half, mouthY + 2},
                    {mouthX - half + 2, mouthY},
                    {mouthX + half - 2, mouthY},
                    {mouthX + half, mouthY + 2}},
                   Black, stroke);
        break;
    case Mood::Content:
        c.Polyline({{mouthX - half, mouthY - 2}, {mouthX, mouthY + 2}, {mouthX + half, mouthY - 2}}, Black,
                   stroke);
        break;
    case Mood::Happy: { // an open grin
        QPainterPath grin;
        grin.moveTo(mouthX - half - 1, mouthY - 2);
        grin.lineTo(mouthX + half + 1, mouthY - 2);
        grin.quadTo(mouthX, mouthY + half + 4, mouthX - half - 1, mouthY - 2);
        grin.closeSubpath();
        c.Path(grin, Black, Black, 1);
        c.Line({mouthX - half / 2, mouthY}, {mouthX + half / 2, mouthY}, Silver, 1); // teeth
        break;
    }
    case Mood::Drunk: { // a broad, silly grin under a red nose
        QPainterPath grin;
        grin.moveTo(mouthX - half - 3, mouthY - 3);
        grin.quadTo(mouthX, mouthY + half + 3, mouthX + half + 3, mouthY - 3);
        grin.quadTo(mouthX, mouthY + 1, mouthX - half - 3, mouthY - 3);
        grin.closeSubpath();
        c.Path(grin, Black, Black, 1);
        c.Line({mouthX - half, mouthY - 1}, {mouthX + half, mouthY - 1}, Silver, 2); // teeth
        const int nose = std::max(3, radius / 5);
        c.Ellipse(QRect(mouthX - nose, radius / 8 - nose, 2 * nose + 1, 2 * nose), Red, Black, 1);
        c.Rect(QRect(mouthX - nose / 2, radius / 8 - nose + 2, 2, 2), Silver, std::nullopt);
        break;
    }
    case Mood::Dazed:
        c.Ellipse(QRect(mouthX - half / 2, mouthY - half / 2, half + 1, half + 2), Black, std::nullopt);
        break;
    case Mood::Afraid: // open in a wobbling "o"
        c.Ellipse(QRect(mouthX - half / 2 - 1, mouthY - half / 2, half + 3, half + 4), Black, std::nullopt);
        break;
    case Mood::Wince:
        c.Polyline({{mouthX - half, mouthY},
                    {mouthX - half / 3, mouthY - 2},
                    {mouthX + half / 3, mouthY + 2},
                    {mouthX + half, mouthY}},
                   Black, stroke);
        break;
    }
}
} // namespace

void FigureHead(Canvas& c, QPoint centre, int radius, QRgb colour, HeadLook look, int edge) {
    QPainterPath disc;
    disc.addEllipse(QPointF(centre), radius, radius);
    const int rim = std::max(2, radius / 5);
    FigureToned(c, disc, colour, rim, 0, false);
    // The glint, high on the picture's lit side, and the edge.
    QPainter& p = c.Painter();
    const QTransform toPicture = p.worldTransform();
    const qreal scale = std::sqrt(std::abs(toPicture.determinant()));
    const QPointF middle = toPicture.map(QPointF(centre));
    const qreal r = radius * scale;
    p.save();
    p.resetTransform();
    QPainterPath glint;
    // High on the picture's lit side, clear of the eyes when the face turns that way.
    const QPointF high = look.Facing < 0 ? QPointF(r * 0.05, -r * 0.8) : QPointF(-r * 0.55, -r * 0.6);
    glint.addEllipse(middle + high, std::max(1.5, r * 0.16), std::max(1.2, r * 0.11));
    // and a speck beside it further round the rim, so the glint reads as a shine
    const qreal round = (look.Facing < 0 ? -28 : 28) * M_PI / 180; // away from the face
    const QPointF speck = middle + QPointF(high.x() * std::cos(round) + high.y() * std::sin(round),
                                           high.y() * std::cos(round) - high.x() * std::sin(round));
    glint.addEllipse(speck, std::max(1.0, r * 0.06), std::max(1.0, r * 0.06));
    if (IsLight(colour)) { // the sheen only round the lit shoulder of the head
        QPainterPath lit;
        lit.addEllipse(middle - QPointF(r * 0.5, r * 0.5), r * 0.8, r * 0.8);
        c.Path(SheenIn(toPicture.map(disc), rim * scale).intersected(lit), SheenOf(colour), std::nullopt);
    }
    c.Path(glint, Silver, std::nullopt);
    c.Outline(toPicture.map(disc), Black, edge);
    p.restore();
    p.save();
    p.translate(centre);
    p.rotate(look.Degrees);
    // A face turned aside on a small head must not reach past its edge.
    QPainterPath inside;
    inside.addEllipse(QPointF(0, 0), radius - edge / 2.0, radius - edge / 2.0);
    p.setClipPath(inside, Qt::IntersectClip);
    FaceOf(c, radius, look.Facing, look.Feeling);
    p.restore();
}

} // namespace art
