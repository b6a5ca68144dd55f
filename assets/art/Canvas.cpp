/*
 * Draws pictures pixel by pixel on an RGB32 QImage through a QPainter without smoothing, then
 * reduces them to indexed bitmaps. A Canvas paints in the order of the calls until Finish closes
 * the painter and gives out the image, which ToBitmap matches to a palette. White doubles as
 * "nothing drawn": the silhouette, shadow and cutout steps tell figure from ground by it, so their
 * result depends on what was painted before them. Text becomes a path, from the glyph table or
 * from a font, and is stretched onto a four-cornered area.
 */
#include "assets/art/Canvas.h"

#include <QFont>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace art {
namespace {

// Ordered-dither thresholds: a tone of n sixteenths blacks the cells below n,
// which gives a checkerboard at one half.
constexpr std::array<std::array<int, 4>, 4> kBayer{
    {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};

// The tile is four pixels square because DitherIsBlack repeats every four pixels, so copies laid
// side by side join without a seam.
QImage DitherCell(Tone tone) {
    QImage cell(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            cell.setPixel(x, y, DitherIsBlack(x, y, tone) ? Black : White);
    return cell;
}

// Without an outline colour the shape is only filled. Mitred joins keep corners sharp, and square
// caps carry a line half its width beyond its end points.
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

// The squared distance, which is enough for comparing. Its largest value, 3 * 255 * 255 = 195075,
// fits an int easily.
int Distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

// The block face: each glyph five cells wide on a grid of nine rows (capitals
// in rows 0-6, the small letters from row 2, descenders to row 8). A cell is
// full (#), empty, or half filled towards one corner (◢◣◤◥), which rounds the
// bowls and makes the diagonals of К, Ж, И, Х, Я one even stroke.
struct BlockGlyph {
    char16_t letter;
    int top; // the row its first line fills
    // Counted down from `top`; empty lines draw nothing. The small р starts at row 2 and uses all
    // seven lines, so its stem ends in row 8.
    std::array<std::u16string_view, 7> rows;
};

// Every glyph advances by this width plus one empty column, the space included.
constexpr int kBlockWidth = 5;

// clang-format off
constexpr std::array kBlockGlyphs{
    BlockGlyph{u'А', 0, {u"◢###◣", u"#   #", u"#   #", u"#####", u"#   #", u"#   #", u"#   #"}},
    BlockGlyph{u'A', 0, {u"◢###◣", u"#   #", u"#   #", u"#####", u"#   #", u"#   #", u"#   #"}},
    BlockGlyph{u'Б', 0, {u"#####", u"#    ", u"#    ", u"####◣", u"#   #", u"#   #", u"####◤"}},
    BlockGlyph{u'В', 0, {u"####◣", u"#   #", u"#   #", u"####◤", u"#   #", u"#   #", u"####◤"}},
    BlockGlyph{u'Д', 0, {u" ◢###", u" #  #", u" #  #", u" #  #", u" #  #", u"#####", u"#   #"}},
    BlockGlyph{u'З', 0, {u"◢###◣", u"◥   #", u"    #", u" ###◤", u"    #", u"◢   #", u"◥###◤"}},
    BlockGlyph{u'И', 0, {u"#   #", u"#  ◢#", u"# ◢##", u"#◢#◤#", u"##◤ #", u"#◤  #", u"#   #"}},
    BlockGlyph{u'К', 0, {u"#  ◢#", u"# ◢#◤", u"#◢#◤ ", u"##◤  ", u"#◥#◣ ", u"# ◥#◣", u"#  ◥#"}},
    BlockGlyph{u'Н', 0, {u"#   #", u"#   #", u"#   #", u"#####", u"#   #", u"#   #", u"#   #"}},
    BlockGlyph{u'О', 0, {u"◢###◣", u"#   #", u"#   #", u"#   #", u"#   #", u"#   #", u"◥###◤"}},
    BlockGlyph{u'П', 0, {u"#####", u"#   #", u"#   #", u"#   #", u"#   #", u"#   #", u"#   #"}},
    BlockGlyph{u'Р', 0, {u"####◣", u"#   #", u"#   #", u"####◤", u"#    ", u"#    ", u"#    "}},
    BlockGlyph{u'R', 0, {u"####◣", u"#   #", u"#   #", u"####◤", u"#◥#◣ ", u"# ◥#◣", u"#  ◥#"}},
    BlockGlyph{u'С', 0, {u"◢###◣", u"#   #", u"#    ", u"#    ", u"#    ", u"#   #", u"◥###◤"}},
    BlockGlyph{u'Т', 0, {u"#####", u"  #  ", u"  #  ", u"  #  ", u"  #  ", u"  #  ", u"  #  "}},
    BlockGlyph{u'У', 0, {u"#   #", u"#   #", u"#   #", u"◥####", u"    #", u"    #", u" ###◤"}},
    BlockGlyph{u'Х', 0, {u"#   #", u"#◣ ◢#", u"◥#▲#◤", u" ▶#◀ ", u"◢#▼#◣", u"#◤ ◥#", u"#   #"}},
    BlockGlyph{u'Ч', 0, {u"#   #", u"#   #", u"#   #", u"◥####", u"    #", u"    #", u"    #"}},
    BlockGlyph{u'Ы', 0, {u"#   #", u"#   #", u"#   #", u"##◣ #", u"# # #", u"# # #", u"##◤ #"}},
    BlockGlyph{u'Я', 0, {u"◢####", u"#   #", u"#   #", u"◥####", u" ◢#◤#", u"◢#◤ #", u"#◤  #"}},
    BlockGlyph{u'W', 0, {u"#   #", u"#   #", u"#   #", u"#   #", u"# # #", u"#▲#▲#", u"◥#▼#◤"}},
    BlockGlyph{u'6', 0, {u" ◢## ", u"◢#◤  ", u"#◤   ", u"####◣", u"#   #", u"#   #", u"◥###◤"}},
    BlockGlyph{u'$', 0, {u"  #  ", u"◢####", u"# #  ", u"◥###◣", u"  # #", u"####◤", u"  #  "}},
    BlockGlyph{u'а', 2, {u"####◣", u"    #", u"◢####", u"#   #", u"◥####", u"", u""}},
    BlockGlyph{u'б', 2, {u"◢####", u"#    ", u"#    ", u"####◣", u"#   #", u"#   #", u"◥###◤"}},
    BlockGlyph{u'е', 2, {u"◢###◣", u"#   #", u"#####", u"#    ", u"◥####", u"", u""}},
    BlockGlyph{u'к', 2, {u"# ◢# ", u"#◢#◤ ", u"##◀  ", u"#◥#◣ ", u"# ◥# ", u"", u""}},
    BlockGlyph{u'м', 2, {u"#◣ ◢#", u"##▲##", u"#◥#◤#", u"#   #", u"#   #", u"", u""}},
    BlockGlyph{u'о', 2, {u"◢###◣", u"#   #", u"#   #", u"#   #", u"◥###◤", u"", u""}},
    BlockGlyph{u'р', 2, {u"####◣", u"#   #", u"#   #", u"#   #", u"####◤", u"#    ", u"#    "}},
    BlockGlyph{u'с', 2, {u"◢####", u"#    ", u"#    ", u"#    ", u"◥####", u"", u""}},
    BlockGlyph{u'т', 2, {u"#####", u"  #  ", u"  #  ", u"  #  ", u"  #  ", u"", u""}},
    BlockGlyph{u' ', 0, {u"", u"", u"", u"", u"", u"", u""}},
};
// clang-format on

const BlockGlyph* FindBlockGlyph(QChar letter) {
    // Compares UTF-16 units, so letters that look alike in two alphabets need an entry each, as
    // the Cyrillic and the Latin A have.
    for (const BlockGlyph& g : kBlockGlyphs)
        if (g.letter == letter.unicode()) return &g;
    return nullptr;
}

// The shapes of one cell of a glyph at (x, y) of the grid. A half cell
// stops short of its diagonal, so that at one pixel to a cell it stays empty
// and the full cells alone draw the glyph; larger, the half cells on both
// sides of a step make a diagonal stroke as thick as an upright one.
std::vector<QPolygonF> BlockCell(char16_t kind, qreal x, qreal y) {
    // How far the slanted edge stays off the diagonal. In lowerRight the edge runs where the
    // offsets from (x, y) add up to 1.3, while the cell's centre adds up to 0.5 + 0.5 = 1.0; a
    // pixel tested at that centre is therefore missed. The two straight sides are 0.7 long.
    constexpr qreal e = 0.3;
    const QPolygonF lowerRight{{x + 1, y + e}, {x + 1, y + 1}, {x + e, y + 1}};
    const QPolygonF lowerLeft{{x, y + e}, {x + 1 - e, y + 1}, {x, y + 1}};
    const QPolygonF upperLeft{{x, y}, {x + 1 - e, y}, {x, y + 1 - e}};
    const QPolygonF upperRight{{x + e, y}, {x + 1, y}, {x + 1, y + 1 - e}};
    switch (kind) {
    case u'#':
        return {{{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}};
    case u'◢':
        return {lowerRight};
    case u'◣':
        return {lowerLeft};
    case u'◤':
        return {upperLeft};
    case u'◥':
        return {upperRight};
    case u'▲':
        return {lowerLeft, lowerRight}; // where two diagonals meet
    case u'▼':
        return {upperLeft, upperRight};
    case u'◀':
        return {upperLeft, lowerLeft};
    case u'▶':
        return {upperRight, lowerRight};
    // A blank in a glyph's row, or any other character, adds no shape.
    default:
        return {};
    }
}

// The cells of `text` set on the grid, one empty column between glyphs, and
// the box they fill: the full advance across, the rows the glyphs use down.
std::pair<QPainterPath, QRectF> BlockText(const QString& text) {
    QPainterPath cells;
    // Overlapping cells add up under this rule; with the odd-even rule the overlap of the two
    // triangles of ▲ would be a hole.
    cells.setFillRule(Qt::WindingFill);
    // Start values that any real row replaces; lastRow still at -1 after the loops means that
    // nothing was drawn.
    int firstRow = std::numeric_limits<int>::max(), lastRow = -1;
    qreal x = 0;
    for (QChar letter : text) {
        const BlockGlyph* glyph = FindBlockGlyph(letter);
        // Callers can ask BlockFaceHas first. A space passes, since it has an entry with empty
        // rows, and just moves x on.
        if (!glyph)
            throw std::invalid_argument("the block face has no glyph for U+" +
                                        QString::number(letter.unicode(), 16).toStdString());
        for (int r = 0; r < int(glyph->rows.size()); ++r) {
            const std::u16string_view row = glyph->rows[std::size_t(r)];
            for (int col = 0; col < int(row.size()); ++col) {
                for (QPolygonF cell : BlockCell(row[std::size_t(col)], x + col, glyph->top + r)) {
                    firstRow = std::min(firstRow, glyph->top + r);
                    lastRow = std::max(lastRow, glyph->top + r);
                    // One winding for every cell, so that the union has no holes.
                    qreal area = 0;
                    // The shoelace sum gives twice the signed area, and its sign tells the
                    // direction. A full cell at (0, 0) gives 0 + 1 + 1 + 0 = 2, so its points stay
                    // in order; a negative sum would have them reversed.
                    for (qsizetype i = 0; i < cell.size(); ++i) {
                        const QPointF a = cell[i], b = cell[(i + 1) % cell.size()];
                        area += a.x() * b.y() - b.x() * a.y();
                    }
                    if (area < 0) std::reverse(cell.begin(), cell.end());
                    cells.addPolygon(cell);
                    cells.closeSubpath();
                }
            }
        }
        x += kBlockWidth + 1;
    }
    // Empty text, or spaces alone: the empty box makes TextPath return an empty path.
    if (lastRow < 0) return {};
    // x - 1 takes off the gap after the last glyph: two glyphs leave x at 12 and a box 11 wide.
    // Capitals fill rows 0 to 6, a height of 7. Merging the cells leaves only the outer contours,
    // so an outline pen does not trace the grid inside a letter.
    return {cells.simplified(), QRectF(0, firstRow, x - 1, lastRow + 1 - firstRow)};
}
} // namespace

// The masks repeat the table in both directions, also for negative coordinates: -1 & 3 is 3. With
// a tone of 8, (0, 0) has threshold 0 and is black, while (1, 0) has threshold 8 and stays white.
bool DitherIsBlack(int x, int y, Tone tone) {
    return kBayer[std::size_t(y & 3)][std::size_t(x & 3)] < int(tone);
}

// A new QImage holds undefined pixels, so it is filled before the other constructor opens a
// painter on the canvas.
Canvas::Canvas(int width, int height)
    : Canvas([&] {
          QImage image(width, height, QImage::Format_RGB32);
          image.fill(White);
          return image;
      }()) {}

// The painter is opened on image_ itself, so image_ has to be constructed first.
Canvas::Canvas(QImage image) : image_(image.convertToFormat(QImage::Format_RGB32)), painter_(&image_) {
    // With smoothing, edge pixels would take blended colours: Drawn would count them as figure,
    // and ToBitmap would match them to palette entries nobody chose.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// Outside the image everything reads as White, that is, as ground. The alpha byte is forced to FF
// so that the result compares equal to opaque colours.
QRgb Canvas::At(int x, int y) const {
    return image_.rect().contains(x, y) ? image_.pixel(x, y) | 0xFF000000 : White;
}

// Writes to the image directly, so a transform set on the painter does not move the point. Points
// outside are ignored.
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

// Fills exactly r and puts the frame inside it, so the size is the same with or without an
// outline; QPainter::drawRect with a pen would reach one pixel further right and down.
void Canvas::Rect(QRect r, QRgb fill, std::optional<QRgb> outline, int width) {
    painter_.fillRect(r, QColor::fromRgb(fill));
    if (outline) Frame(r, *outline, width);
}

void Canvas::Polygon(std::initializer_list<QPoint> points, QRgb fill, std::optional<QRgb> outline,
                     int width) {
    Polygon(QPolygon(QList<QPoint>(points)), fill, outline, width);
}

// The pen runs centred on the edge, so a wide outline covers some of the fill and also grows
// outwards. The last point is joined to the first.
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

// The centre line is widened into an area first, so that the outline goes round the whole bar, its
// round ends included.
void Canvas::Bar(const QPolygon& centre, QRgb fill, int width, std::optional<QRgb> outline) {
    Path(Band(centre, width, Qt::RoundCap), fill, outline);
}

// Draws nested rings one pixel thick and stops when no room is left: a 5 by 5 rectangle with a
// width of 10 gets the rings 0, 1 and 2 and ends up solid.
void Canvas::Frame(QRect r, QRgb colour, int width) {
    // Inside the rectangle, like a frame of `width` pixels.
    for (int i = 0; i < width && r.width() > 2 * i && r.height() > 2 * i; ++i) {
        // QRect's right and bottom are the last column and row inside it, so all four strips stay
        // within the ring.
        const QRect ring = r.adjusted(i, i, -i, -i);
        painter_.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), QColor::fromRgb(colour));
        painter_.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), QColor::fromRgb(colour));
        painter_.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), QColor::fromRgb(colour));
        painter_.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), QColor::fromRgb(colour));
    }
}

void Canvas::Outline(const QPolygon& points, QRgb colour, int width) {
    painter_.setPen(PenOf(colour, width));
    // The painter keeps the brush of the last filled shape, which would otherwise fill this one
    // too.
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
// White paint cannot be told from untouched ground, and points outside the image count as not
// drawn. The alpha byte is set before comparing because RGB32 gives it no meaning.
bool Drawn(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && (image.pixel(x, y) | 0xFF000000u) != White;
}

// Whether a drawn pixel of `image` lies within `reach` of (x, y).
bool NearDrawn(const QImage& image, int x, int y, int reach) {
    // The extra 1 in the limit rounds the disc out. For a reach of 1 the corners pass, as 1 + 1 <=
    // 2, and the whole 3 by 3 square counts; for 2 the limit is 5, so (1, 2) counts and (2, 2), at
    // 8, does not.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= reach * reach + 1 && Drawn(image, x + dx, y + dy)) return true;
    return false;
}
} // namespace

void Canvas::EdgeSilhouette(int width) {
    // Tests run against a copy. Reading image_ while writing it would take fresh black pixels for
    // figure, and the edge would spread across the ground.
    const QImage before = image_.copy();
    for (int y = 0; y < image_.height(); ++y)
        for (int x = 0; x < image_.width(); ++x)
            if (!Drawn(before, x, y) && NearDrawn(before, x, y, width)) image_.setPixel(x, y, Black);
}

// Each ground pixel looks back by the offset: with (2, 2), the pixel at (10, 10) turns black if
// (8, 8) was drawn. The figure itself is never painted over.
void Canvas::DropShadow(QPoint offset) {
    const QImage before = image_.copy();
    for (int y = 0; y < image_.height(); ++y)
        for (int x = 0; x < image_.width(); ++x)
            if (!Drawn(before, x, y) && Drawn(before, x - offset.x(), y - offset.y()))
                image_.setPixel(x, y, Black);
}

// Lays `layer` over the canvas, both from the top left corner. Its white pixels let the picture
// below show through, except within `gap` of something drawn, where they clear a white margin
// around the figure. A gap of 0 leaves no margin. White areas inside the figure are see-through
// too, further in than the gap.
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
    // Cancels the painter's own transform for the brush, so that a scaled or turned canvas changes
    // the area but not the cells, which stay pixel for pixel.
    brush.setTransform(painter_.worldTransform().inverted());
    // Saved and restored so that the brush origin does not stay changed for later shapes.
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

// Paints in three layers: the letters, the light along their upper left edges, and a black contour
// last, which covers the seams between the two.
void Canvas::LitTextInQuad(const QString& text, const QPolygonF& quad, QRgb colour, QRgb lit, qreal litWidth,
                           Face face) {
    const QPainterPath glyphs = TextPath(text, quad, face);
    Path(glyphs, colour, std::nullopt);
    // Taking away a copy moved right and down leaves the strip the copy does not cover: for an
    // upright from x = 10 to 20 and a litWidth of 2, the part from 10 to 12.
    Path(glyphs.subtracted(glyphs.translated(litWidth, litWidth)), lit, std::nullopt);
    Outline(glyphs, Black, 1);
}

// `at` is the top left corner of the text, not its baseline. The text keeps its natural width, and
// whatever passes the edge of the canvas is cut off.
void Canvas::Text(const QString& text, QPoint at, int pixelHeight, QRgb colour, Face face) {
    painter_.setFont(FontOf(face, pixelHeight));
    painter_.setPen(QColor::fromRgb(colour));
    painter_.drawText(QRect(at, QSize(image_.width(), image_.height())), Qt::AlignLeft | Qt::AlignTop, text);
}

// Ends the painter before the image is handed out, so shapes and text must be drawn before this.
// Calling it again just returns the image.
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

bool BlockFaceHas(QChar letter) {
    return FindBlockGlyph(letter) != nullptr;
}

// Stretches the text to fill the quad, whose corners must come in the order top left, top right,
// bottom right, bottom left. Two block capitals have a box of 11 by 7, so a quad of 110 by 70
// makes each cell 10 pixels square.
QPainterPath TextPath(const QString& text, const QPolygonF& quad, Face face) {
    QPainterPath glyphs;
    QRectF box;
    if (face == Face::Block) {
        std::tie(glyphs, box) = BlockText(text);
    } else {
        // The size only sets the detail of the contours, as the mapping scales them anyway. The
        // box is then the ink alone, whereas the block face counts the full cell width.
        glyphs.addText(0, 0, FontOf(face, 200), text);
        box = glyphs.boundingRect();
    }
    // Text without ink has no box to map from; a quad without four corners, or one with no valid
    // mapping, gives an empty path as well.
    if (box.isEmpty()) return {};
    const QPolygonF from{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    QTransform toQuad;
    if (quad.size() != 4 || !QTransform::quadToQuad(from, quad, toQuad)) return {};
    return toQuad.map(glyphs);
}

// Turns a line into the area that a pen of this width would cover. Merging the overlaps leaves one
// contour, so outlining the band draws no lines across its bends.
QPainterPath Band(const QPainterPath& centre, qreal width, Qt::PenCapStyle cap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centre).simplified();
}

// The points stay an open line with a cap at both ends, unless the last repeats the first.
QPainterPath Band(const QPolygon& centre, qreal width, Qt::PenCapStyle cap) {
    QPainterPath path;
    path.addPolygon(QPolygonF(centre));
    return Band(path, width, cap);
}

namespace {
// Maps the unit square onto the face, corners in the same order as for TextPath. A face without
// four points leaves the identity, and coordinates come back unscaled.
QTransform FaceTransform(const QPolygonF& face) {
    const QPolygonF unit{QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)};
    QTransform t;
    if (face.size() == 4) QTransform::quadToQuad(unit, face, t);
    return t;
}
} // namespace

// `part` is given in fractions of the face, 0 to 1 each way. All four corners are mapped singly,
// since in perspective the result need not be a rectangle.
QPolygon OnFace(const QPolygonF& face, QRectF part) {
    const QTransform t = FaceTransform(face);
    return t.map(QPolygonF{part.topLeft(), part.topRight(), part.bottomRight(), part.bottomLeft()})
        .toPolygon();
}

// On a flat face from (0, 0) to (100, 50), the point (0.5, 0.5) lands on (50, 25). Results are
// rounded to whole pixels.
QPoint OnFace(const QPolygonF& face, QPointF at) {
    return FaceTransform(face).map(at).toPoint();
}

QFont FontOf(Face face, int pixelHeight) {
    const bool narrow = face == Face::Narrow || face == Face::NarrowBold;
    QFont font(narrow ? "Liberation Sans Narrow" : "DejaVu Sans");
    // In pixels rather than points, so the screen's resolution does not change the size. Qt
    // substitutes another family where the named one is not installed, and widths then differ.
    font.setPixelSize(pixelHeight);
    font.setBold(face == Face::SansBold || face == Face::NarrowBold);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Swaps left and right only.
QImage Mirror(const QImage& image) {
    return image.mirrored(true, false);
}

// The whole 32-bit value is compared, so the colours in the map need an alpha byte of FF to match.
// Where a colour is listed twice, the first entry counts.
QImage Recolour(const QImage& image, const ColourMap& map) {
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        // The non-const scanLine detaches the copy, so the caller's image keeps its colours even
        // when both shared the same pixels.
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            for (const auto& [from, to] : map)
                if (row[x] == from) {
                    row[x] = to;
                    // Without it the new colour would be looked up in turn, and a map that swaps
                    // two colours would turn one back.
                    break;
                }
    }
    return out;
}

// Depths other than 1 and 4 get the colour cube. Indices are single bytes, so a palette may hold
// 256 entries at most.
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
    // Remembers the answer for each colour, so the palette is searched once per distinct colour
    // and not once per pixel.
    std::unordered_map<QRgb, std::uint8_t> indexOf;
    auto nearest = [&](QRgb rgb) {
        if (auto it = indexOf.find(rgb); it != indexOf.end()) return it->second;
        std::size_t best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        // Strictly less, so of two entries equally near the one with the lower index is taken.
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
    // Whatever was drawn there, the bottom left pixel becomes the palette's last entry; in a 4 by
    // 3 image that is index (3 - 1) * 4 = 8. An empty image has no such pixel and is left alone.
    if (bmp.Width > 0 && bmp.Height > 0)
        bmp.Index[std::size_t(bmp.Height - 1) * std::size_t(bmp.Width)] = std::uint8_t(palette.size() - 1);
    return bmp;
}

} // namespace art
