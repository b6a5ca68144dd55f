#include "assets/art/Canvas.h"

#include <QFont>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace art {
namespace {

// Ordered-dither thresholds: a tone of n sixteenths blacks the cells below n,
// which gives a checkerboard at one half.
constexpr std::array<std::array<int, 4>, 4> kBayer{
    {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};

QImage DitherCell(Tone tone) {
    QImage cell(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            cell.setPixel(x, y, DitherIsBlack(x, y, tone) ? Black : White);
    return cell;
}

QPen PenOf(std::optional<QRgb> outline, int width) {
    if (!outline) return Qt::NoPen;
    QPen pen{QColor::fromRgb(*outline)};
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

QRgb ToRgb(vcl::TColor c) {
    return qRgb(vcl::RedOf(c), vcl::GreenOf(c), vcl::BlueOf(c));
}

int Distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

} // namespace

bool DitherIsBlack(int x, int y, Tone tone) {
    return kBayer[std::size_t(y & 3)][std::size_t(x & 3)] < int(tone);
}

Canvas::Canvas(int width, int height)
    : Canvas([&] {
          QImage image(width, height, QImage::Format_RGB32);
          image.fill(White);
          return image;
      }()) {}

Canvas::Canvas(QImage image) : image_(image.convertToFormat(QImage::Format_RGB32)), painter_(&image_) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void Canvas::Pixel(int x, int y, QRgb colour) {
    if (image_.rect().contains(x, y)) image_.setPixel(x, y, colour);
}

void Canvas::Line(QPoint from, QPoint to, QRgb colour, int width) {
    painter_.setPen(PenOf(colour, width));
    painter_.drawLine(from, to);
}

void Canvas::Polyline(std::initializer_list<QPoint> points, QRgb colour, int width) {
    Polyline(QPolygon(QList<QPoint>(points)), colour, width);
}

void Canvas::Polyline(const QPolygon& points, QRgb colour, int width) {
    painter_.setPen(PenOf(colour, width));
    painter_.drawPolyline(points);
}

void Canvas::Rect(QRect r, QRgb fill, std::optional<QRgb> outline, int width) {
    painter_.fillRect(r, QColor::fromRgb(fill));
    if (outline) Frame(r, *outline, width);
}

void Canvas::Polygon(std::initializer_list<QPoint> points, QRgb fill, std::optional<QRgb> outline,
                     int width) {
    Polygon(QPolygon(QList<QPoint>(points)), fill, outline, width);
}

void Canvas::Polygon(const QPolygon& points, QRgb fill, std::optional<QRgb> outline, int width) {
    painter_.setPen(PenOf(outline, width));
    painter_.setBrush(QColor::fromRgb(fill));
    painter_.drawPolygon(points);
}

void Canvas::Ellipse(QRect bounds, QRgb fill, std::optional<QRgb> outline, int width) {
    painter_.setPen(PenOf(outline, width));
    painter_.setBrush(QColor::fromRgb(fill));
    painter_.drawEllipse(bounds);
}

void Canvas::Path(const QPainterPath& path, QRgb fill, std::optional<QRgb> outline, int width) {
    painter_.setPen(PenOf(outline, width));
    painter_.setBrush(QColor::fromRgb(fill));
    painter_.drawPath(path);
}

void Canvas::Bar(const QPolygon& centre, QRgb fill, int width, std::optional<QRgb> outline) {
    Path(Band(centre, width, Qt::RoundCap), fill, outline);
}

void Canvas::Frame(QRect r, QRgb colour, int width) {
    // Inside the rectangle, like a frame of `width` pixels.
    for (int i = 0; i < width && r.width() > 2 * i && r.height() > 2 * i; ++i) {
        const QRect ring = r.adjusted(i, i, -i, -i);
        painter_.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), QColor::fromRgb(colour));
        painter_.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), QColor::fromRgb(colour));
        painter_.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), QColor::fromRgb(colour));
        painter_.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), QColor::fromRgb(colour));
    }
}

void Canvas::Outline(const QPolygon& points, QRgb colour, int width) {
    painter_.setPen(PenOf(colour, width));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolygon(points);
}

void Canvas::Outline(const QPainterPath& path, QRgb colour, int width) {
    painter_.setPen(PenOf(colour, width));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

void Canvas::Ring(QRect bounds, QRgb colour, int width) {
    painter_.setPen(PenOf(colour, width));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(bounds);
}

namespace {
bool Drawn(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && (image.pixel(x, y) | 0xFF000000u) != White;
}

// Whether a drawn pixel of `image` lies within `reach` of (x, y).
bool NearDrawn(const QImage& image, int x, int y, int reach) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= reach * reach + 1 && Drawn(image, x + dx, y + dy)) return true;
    return false;
}
} // namespace

void Canvas::EdgeSilhouette(int width) {
    const QImage before = image_.copy();
    for (int y = 0; y < image_.height(); ++y)
        for (int x = 0; x < image_.width(); ++x)
            if (!Drawn(before, x, y) && NearDrawn(before, x, y, width)) image_.setPixel(x, y, Black);
}

void Canvas::DropShadow(QPoint offset) {
    const QImage before = image_.copy();
    for (int y = 0; y < image_.height(); ++y)
        for (int x = 0; x < image_.width(); ++x)
            if (!Drawn(before, x, y) && Drawn(before, x - offset.x(), y - offset.y()))
                image_.setPixel(x, y, Black);
}

void Canvas::Cutout(const QImage& layer, int gap) {
    const QImage top = layer.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image_.height(); ++y)
        for (int x = 0; x < image_.width(); ++x) {
            if (Drawn(top, x, y))
                image_.setPixel(x, y, top.pixel(x, y));
            else if (NearDrawn(top, x, y, gap))
                image_.setPixel(x, y, White);
        }
}

void Canvas::Pattern(const QPainterPath& area, const QImage& cell) {
    QBrush brush(cell);
    brush.setTransform(painter_.worldTransform().inverted());
    painter_.save();
    painter_.setBrushOrigin(0, 0); // neighbouring patterns line up
    painter_.fillPath(area, brush);
    painter_.restore();
}

void Canvas::Dither(const QPainterPath& area, Tone tone) {
    Pattern(area, DitherCell(tone));
}

void Canvas::Dither(const QPolygon& area, Tone tone) {
    Dither(AreaOf(area), tone);
}

void Canvas::DitherEllipse(QRect bounds, Tone tone) {
    QPainterPath path;
    path.addEllipse(bounds);
    Dither(path, tone);
}

void Canvas::TextInQuad(const QString& text, const QPolygonF& quad, QRgb colour, Face face) {
    painter_.fillPath(TextPath(text, quad, face), QColor::fromRgb(colour));
}

void Canvas::TextInQuad(const QString& text, const QPolygonF& quad, QRgb colour, QRgb outline, int width,
                        Face face) {
    Path(TextPath(text, quad, face), colour, outline, width);
}

void Canvas::Text(const QString& text, QPoint at, int pixelHeight, QRgb colour, Face face) {
    painter_.setFont(FontOf(face, pixelHeight));
    painter_.setPen(QColor::fromRgb(colour));
    painter_.drawText(QRect(at, QSize(image_.width(), image_.height())), Qt::AlignLeft | Qt::AlignTop, text);
}

QImage Canvas::Finish() {
    if (painter_.isActive()) painter_.end();
    return image_;
}

QPainterPath AreaOf(const QPolygon& points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath TextPath(const QString& text, const QPolygonF& quad, Face face) {
    QPainterPath glyphs;
    glyphs.addText(0, 0, FontOf(face, 200), text);
    const QRectF box = glyphs.boundingRect();
    const QPolygonF from{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    QTransform toQuad;
    if (quad.size() != 4 || !QTransform::quadToQuad(from, quad, toQuad)) return {};
    return toQuad.map(glyphs);
}

QPainterPath Band(const QPainterPath& centre, qreal width, Qt::PenCapStyle cap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centre).simplified();
}

QPainterPath Band(const QPolygon& centre, qreal width, Qt::PenCapStyle cap) {
    QPainterPath path;
    path.addPolygon(QPolygonF(centre));
    return Band(path, width, cap);
}

namespace {
QTransform FaceTransform(const QPolygonF& face) {
    const QPolygonF unit{QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)};
    QTransform t;
    if (face.size() == 4) QTransform::quadToQuad(unit, face, t);
    return t;
}
} // namespace

QPolygon OnFace(const QPolygonF& face, QRectF part) {
    const QTransform t = FaceTransform(face);
    return t.map(QPolygonF{part.topLeft(), part.topRight(), part.bottomRight(), part.bottomLeft()})
        .toPolygon();
}

QPoint OnFace(const QPolygonF& face, QPointF at) {
    return FaceTransform(face).map(at).toPoint();
}

QFont FontOf(Face face, int pixelHeight) {
    const bool narrow = face == Face::Narrow || face == Face::NarrowBold;
    QFont font(narrow ? "Liberation Sans Narrow" : "DejaVu Sans");
    font.setPixelSize(pixelHeight);
    font.setBold(face == Face::SansBold || face == Face::NarrowBold);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QImage Mirror(const QImage& image) {
    return image.mirrored(true, false);
}

QImage Recolour(const QImage& image, const ColourMap& map) {
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            for (const auto& [from, to] : map)
                if (row[x] == from) {
                    row[x] = to;
                    break;
                }
    }
    return out;
}

vcl::Bitmap ToBitmap(const QImage& image, int bits, std::string name) {
    vcl::Bitmap bmp;
    bmp.Name = std::move(name);
    bmp.Width = image.width();
    bmp.Height = image.height();
    bmp.BitsPerPixel = bits;
    bmp.Palette = bits == 1   ? vcl::MonoPalette()
                  : bits == 4 ? vcl::SixteenColorPalette()
                              : vcl::ColorCubePalette();

    std::vector<QRgb> palette;
    for (vcl::TColor c : bmp.Palette)
        palette.push_back(ToRgb(c));
    std::unordered_map<QRgb, std::uint8_t> indexOf;
    auto nearest = [&](QRgb rgb) {
        if (auto it = indexOf.find(rgb); it != indexOf.end()) return it->second;
        std::size_t best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < palette.size(); ++i)
            if (int d = Distance(rgb, palette[i]); d < bestDistance) bestDistance = d, best = i;
        return indexOf[rgb] = std::uint8_t(best);
    };

    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    bmp.Index.resize(std::size_t(bmp.Width) * std::size_t(bmp.Height));
    for (int y = 0; y < bmp.Height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < bmp.Width; ++x)
            bmp.Index[std::size_t(y) * std::size_t(bmp.Width) + std::size_t(x)] =
                nearest(row[x] | 0xFF000000u);
    }
    if (bmp.Width > 0 && bmp.Height > 0)
        bmp.Index[std::size_t(bmp.Height - 1) * std::size_t(bmp.Width)] = std::uint8_t(palette.size() - 1);
    return bmp;
}

} // namespace art
