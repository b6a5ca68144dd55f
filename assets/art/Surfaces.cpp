#include "assets/art/Surfaces.h"

#include "assets/art/Style.h"

#include <algorithm>
#include <array>

namespace art {

void Stipple(Canvas& c, const QPainterPath& area, QRgb colour, QRgb dots) {
    QImage cell(4, 4, QImage::Format_RGB32);
    cell.fill(colour);
    for (QPoint p : {QPoint(0, 0), QPoint(2, 1), QPoint(0, 2), QPoint(2, 3)})
        cell.setPixel(p, dots);
    c.Pattern(area, cell);
}

QRgb GrooveOf(QRgb base) {
    return ShadedOf(base) == base ? Black : ShadedOf(base);
}

QRgb LipOf(QRgb base) {
    return LitOf(base) == base ? Silver : LitOf(base);
}

QRgb CoolShadeOf(QRgb base) {
    // Where the palette has a cooler neighbour the shade shifts towards it.
    constexpr std::array<std::pair<QRgb, QRgb>, 4> kCooler{
        {{Olive, Green}, {Lime, Teal}, {Green, Teal}, {Purple, Navy}}};
    for (auto [colour, cooler] : kCooler)
        if (colour == base) return cooler;
    return GrooveOf(base);
}

void LitFace(Canvas& c, const QPolygonF& face, QRgb base, qreal fade, int strip) {
    const QRectF box = face.boundingRect();
    const qreal down = std::min(0.2, (strip + 2.0) / box.height()),
                across = std::min(0.2, (strip + 2.0) / box.width());
    Stipple(c, AreaOf(OnFace(face, QRectF(0, fade, 1, 1 - fade))), base, CoolShadeOf(base));
    c.Polygon(OnFace(face, QRectF(0, 0, 1, down)), LipOf(base), std::nullopt);
    c.Polygon(OnFace(face, QRectF(0, 0, across, 1)), LipOf(base), std::nullopt);
}

void Cladding(Canvas& c, const QPolygonF& face, int across, int down, QRgb base, int seam, bool rivets) {
    const QRgb groove = GrooveOf(base), lip = LipOf(base);
    const QRectF box = face.boundingRect();
    const QPointF lipDown(0, seam), lipRight(seam, 0);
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
    const QRgb shade = ShadedOf(base) != base ? ShadedOf(base) : CoolShadeOf(base);
    constexpr std::array<std::pair<QRgb, QRgb>, 6> kDeeper{
        {{Maroon, Purple}, {Olive, Green}, {Green, Teal}, {Teal, Navy}, {Purple, Navy}, {Grey, Navy}}};
    QRgb deep = GrooveOf(shade);
    for (auto [colour, deeper] : kDeeper)
        if (colour == shade) deep = deeper;
    return {LitOf(base), base, shade, deep};
}

} // namespace art
