#include "assets/art/Style.h"

#include <array>
#include <cmath>
#include <utility>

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

QBrush CheckerBrush(QRgb a, QRgb b) {
    QImage cell(2, 2, QImage::Format_RGB32);
    cell.setPixel(0, 0, a);
    cell.setPixel(1, 1, a);
    cell.setPixel(1, 0, b);
    cell.setPixel(0, 1, b);
    return QBrush(cell);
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
    QPainter& p = c.Painter();
    p.save();
    p.setBrushOrigin(0, 0);
    p.fillPath(area,
               CheckerBrush(colour, other.value_or(ShadedOf(colour) == colour ? Black : ShadedOf(colour))));
    p.restore();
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

void ShadedDither(Canvas& c, const QPainterPath& shape, qreal rim, int edge, Tone light, Tone mid,
                  Tone dark) {
    c.Grain(shape, mid);
    c.Grain(LitRim(shape, rim), light);
    c.Grain(ShadedRim(shape, rim), dark);
    if (edge > 0) c.Outline(shape, Black, edge);
}

void DitheredLump(Canvas& c, QRect bounds, Tone body, int seed, int edge) {
    const QPointF centre = QRectF(bounds).center();
    const qreal radius = bounds.width() / 2.0, squash = qreal(bounds.height()) / bounds.width();
    const QPainterPath lump = Boulder(centre, radius, seed, squash);
    const int tone = int(body);
    ShadedDither(c, lump, std::max(3, bounds.width() / 6), edge, Tone(std::max(2, tone - 2)), body,
                 Tone(std::min(16, tone + 4)));
    // A ridge between the lit face and the shaded one makes it a stone.
    const QPolygonF corners = LumpCorners(centre, radius, seed, squash);
    const auto top =
        std::min_element(corners.begin(), corners.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    const auto right = std::max_element(corners.begin(), corners.end(),
                                        [](QPointF a, QPointF b) { return a.x() + a.y() < b.x() + b.y(); });
    const QPointF middle = centre + QPointF(radius * 0.12, radius * squash * 0.12);
    c.Polyline({((*top + middle) / 2).toPoint(), middle.toPoint(), ((*right + middle) / 2).toPoint()}, Black,
               std::max(1, edge));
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
    InShadow(c, box.Side, base, edge);
    c.Polygon(box.Front.toPolygon(), base, Black, edge);
    return box;
}

Figure& Figure::Limb(std::initializer_list<QPoint> points, int width) {
    shape_ = shape_.united(Band(QPolygon(QList<QPoint>(points)), width > 0 ? width : limb_, Qt::RoundCap));
    return *this;
}

Figure& Figure::Hand(QPoint at, qreal radius) {
    const qreal r = radius > 0 ? radius : limb_ * 0.8;
    QPainterPath hand;
    hand.addEllipse(QPointF(at), r, r);
    shape_ = shape_.united(hand);
    return *this;
}

Figure& Figure::Foot(QPoint heel, int facing) {
    return Limb({heel, heel + QPoint(facing * limb_ * 2, 0)});
}

void Figure::Draw(Canvas& c, QRgb colour, int edge) const {
    c.Path(shape_.simplified(), colour, Black, edge);
}

void FigureHead(Canvas& c, QPoint centre, int radius, QRgb colour, HeadLook look, int edge) {
    QPainter& p = c.Painter();
    p.save();
    p.translate(centre);
    p.rotate(look.Degrees);
    QPainterPath disc;
    disc.addEllipse(QPointF(0, 0), radius, radius);
    Shaded(c, disc, colour, look.Lit ? std::max(2, radius / 7) : 0, edge);
    const int eye = std::max(2, radius / 6), eyeY = -radius / 5;
    const std::array<int, 2> eyes =
        look.Facing == 0 ? std::array<int, 2>{-radius / 3, radius / 3}
                         : std::array<int, 2>{look.Facing * radius / 6, look.Facing * (radius / 2 + 1)};
    for (int x : eyes)
        c.Rect(QRect(x - eye / 2, eyeY - eye / 2, eye, eye + 1), Black, std::nullopt);
    const int mouthX = look.Facing * radius / 3, mouthY = radius * 2 / 5, half = std::max(2, radius / 5);
    c.Line({mouthX - half, mouthY}, {mouthX + half, mouthY}, Black, 2);
    p.restore();
}

} // namespace art
