// The street, the cellar, the yard, the waste wall and the clearing: P01 … P28.
#include "assets/art/Drawers.h"
#include "assets/art/Ink.h"
#include "assets/art/Surfaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace art {
namespace {

using Plane = QPolygonF;

Plane Quad(QPointF topLeft, QPointF topRight, QPointF bottomRight, QPointF bottomLeft) {
    return {topLeft, topRight, bottomRight, bottomLeft};
}

// The face as a filled polygon with a black edge.
void Wall(Canvas& c, const Plane& face, QRgb fill, int edge = 2) {
    c.Polygon(face.toPolygon(), fill, Black, edge);
}

// A part of a face, filled and edged.
void Panel(Canvas& c, const Plane& face, QRectF part, QRgb fill, int edge = 1) {
    c.Polygon(OnFace(face, part), fill, Black, edge);
}

// Letters spaced evenly along a band of a face, each stretched to its cell,
// so that a sign keeps one letter height whatever the glyphs; they stand
// out from the face, their dark sides down and to the right.
void Lettering(Canvas& c, const Plane& face, const QString& letters, QRectF band, QRgb fill,
               qreal gap = 0.2) {
    const qreal cell = band.width() / qreal(letters.size());
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const QRectF part(band.left() + cell * qreal(i) + cell * gap / 2, band.top(), cell * (1 - gap),
                          band.height());
        const QPolygonF quad(OnFace(face, part));
        const QPointF depth(std::max(2.0, quad.boundingRect().height() / 24), 0);
        for (qreal d = depth.x(); d > 0; d -= 1)
            c.TextInQuad(letters.mid(i, 1), quad.translated(d, d), GrooveOf(fill), Black, 1, Face::Block);
        // Their faces catch the light along the top and left; blue's lip is aqua, not the sign's silver.
        c.LitTextInQuad(letters.mid(i, 1), quad, fill, fill == Blue ? Aqua : LipOf(fill), depth.x());
    }
}

// A box of a building in the one oblique projection, each face in a paint of
// its own (unlike DrawObliqueBox, whose faces follow the palette's pairs).
BoxFaces DrawBox(Canvas& c, QPoint topLeft, QPoint bottomRight, qreal depth, QRgb front, QRgb side, QRgb roof,
                 int edge = 2, int courses = 0) {
    const BoxFaces box = ObliqueBox(QRectF(topLeft, bottomRight), depth);
    // Its shadow on the ground along the foot of the front and the end, a
    // dither through which the ground shows, where the picture has room.
    if (const int below = std::min(6, c.Height() - 1 - bottomRight.y()); below > 1) {
        const QPointF far = box.Side.at(2);
        Checker(c,
                AreaOf(QPolygon({QPoint(topLeft.x() + 6, bottomRight.y()), bottomRight, far.toPoint(),
                                 far.toPoint() + QPoint(below, below),
                                 QPoint(bottomRight.x() + below, bottomRight.y() + below),
                                 QPoint(topLeft.x() + 6, bottomRight.y() + below)})),
                Black, White);
    }
    Wall(c, box.Top, roof, edge);
    Stipple(c, AreaOf(OnFace(box.Top, QRectF(0, 0, 1, 0.45))), roof, GrooveOf(roof)); // its far half
    // Roofing felt laid in strips along the roof, each lap a grey line with
    // a lit edge, puddle stains where the roof sags; the parapet a grey lip
    // inside its edge.
    for (qreal v : {0.3, 0.5, 0.7}) {
        const QPoint a = OnFace(box.Top, QPointF(0.05, v)), b = OnFace(box.Top, QPointF(0.95, v));
        c.Line(a, b, Grey, 1);
        Checker(c, AreaOf(QPolygon({a + QPoint(0, 1), b + QPoint(0, 1), b + QPoint(0, 2), a + QPoint(0, 2)})),
                Silver, Grey);
    }
    for (auto [u, v] : {std::pair{0.3, 0.6}, std::pair{0.72, 0.4}}) {
        const QPointF at = OnFace(box.Top, QPointF(u, v));
        const qreal r = box.Top.boundingRect().width() * 0.05;
        Stipple(c, Blob(at, r, int(u * 10), 0.35), Silver, Grey);
        c.Path(Blob(at, r * 0.55, int(u * 10) + 2, 0.3), Grey, std::nullopt);
    }
    c.Outline(OnFace(box.Top, QRectF(0.03, 0.12, 0.94, 0.76)), Grey, edge);
    EndWall(c, box.Side, front, side, edge, courses);
    Wall(c, box.Front, front, edge);
    LitFace(c, box.Front, front, 0.62, edge);
    // A silver coping along the top of the front with its shadow under it,
    // and the walls stepping down into a dark footing.
    const qreal height = box.Front.boundingRect().height();
    const qreal coping = (2.0 + edge) / height, shadow = (1.0 + edge) / height;
    Panel(c, box.Front, QRectF(0, 0, 1, coping), Silver, std::max(1, edge / 2));
    const QRgb dark = ShadedOf(front) == front ? Black : ShadedOf(front);
    c.Polygon(OnFace(box.Front, QRectF(0.004, coping, 0.992, shadow)), dark, std::nullopt);
    Panel(c, box.Front, QRectF(0, 1 - 2 * shadow, 1, 2 * shadow), dark, std::max(1, edge / 2));
    c.Outline(box.Side.toPolygon(), Black, edge);
    c.Outline(box.Front.toPolygon(), Black, edge);
    return box;
}

// A sign board in the one light: lit along its top and left, dark along
// its foot and right, a bolt in each corner.
void SignBoard(Canvas& c, QRect board, QRgb paint, int edge) {
    c.Rect(board, paint, Black, edge);
    const QRect inner = board.adjusted(edge, edge, -edge, -edge);
    c.Rect(QRect(inner.left(), inner.top(), inner.width(), 2), LipOf(paint), std::nullopt);
    c.Rect(QRect(inner.left(), inner.top(), 2, inner.height()), LipOf(paint), std::nullopt);
    c.Rect(QRect(inner.left(), inner.bottom() - 2, inner.width(), 3), GrooveOf(paint), std::nullopt);
    c.Rect(QRect(inner.right() - 2, inner.top(), 3, inner.height()), GrooveOf(paint), std::nullopt);
    for (QPoint b : {inner.topLeft() + QPoint(5, 5), inner.topRight() + QPoint(-6, 5),
                     inner.bottomLeft() + QPoint(5, -6), inner.bottomRight() + QPoint(-6, -6)}) {
        c.Rect(QRect(b.x() - 1, b.y() - 1, 3, 3), Black, std::nullopt);
        c.Pixel(b.x() - 1, b.y() - 1, Silver);
    }
}

// A checked band at the foot of a face, from `from` to `to` across it,
// `height` of the face high: it breaks up a large flat wall.
void Plinth(Canvas& c, const Plane& face, qreal from, qreal to, qreal height, QRgb colour) {
    const QPolygon band = OnFace(face, QRectF(from, 1 - height, to - from, height));
    Checker(c, AreaOf(band), colour);
    c.Outline(band, Black, 2);
}

// Plaster broken away from a wall: a ragged hole in which dark red bricks
// show, their mortar black, the broken rim lit along its lower edge.
void Bricks(Canvas& c, const QPolygon& hole, int course) {
    c.Polygon(hole, Maroon, Black, 2);
    c.Painter().save();
    c.Painter().setClipRegion(QRegion(hole));
    const QRect box = hole.boundingRect();
    for (int y = box.top(), row = 0; y < box.bottom(); y += course, ++row) {
        c.Line({box.left(), y}, {box.right(), y}, Black, 1);
        c.Line({box.left(), y + 1}, {box.right(), y + 1}, Red, 1);
        for (int x = box.left() + (row % 2) * course; x < box.right(); x += 2 * course)
            c.Line({x, y}, {x, y + course}, Black, 1);
    }
    c.Painter().restore();
    c.Outline(hole, Black, 2);
}

// Upward lettering set square on the pixels, `cell` pixels to a cell of the
// block face: the word runs up from `foot`, its tops to the left; each letter
// sits `inset` right of the strip's left edge at its height, so the letters
// step along a slanted strip while their strokes stay crisp. Painted in
// `paint` with a `lit` line inside its upper left and a black edge.
template <class Edge>
void UpwardLetters(Canvas& c, const QString& word, int cell, int foot, int inset, Edge leftEdge, QRgb paint,
                   QRgb lit) {
    const int rows = [&] {
        // The rows the word uses: nine with a descender, seven without.
        for (QChar letter : word)
            if (letter == QChar(0x0440)) return 9; // р
        return 7;
    }();
    const int thick = rows * cell, length = (int(word.size()) * 6 - 1) * cell;
    Canvas flat(thick + 4, length + 4);
    flat.LitTextInQuad(word,
                       QPolygonF{QPointF(2, length + 2), QPointF(2, 2), QPointF(thick + 2, 2),
                                 QPointF(thick + 2, length + 2)},
                       paint, lit, 1);
    QImage letters = flat.Finish().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < letters.height(); ++y)
        for (int x = 0; x < letters.width(); ++x)
            if (letters.pixel(x, y) == White) letters.setPixel(x, y, 0);
    const int top = foot - letters.height();
    // Each letter is a run of rows with ink, parted by bare rows.
    int y = 0;
    while (y < letters.height()) {
        auto bare = [&](int row) {
            for (int x = 0; x < letters.width(); ++x)
                if (qAlpha(letters.pixel(x, row))) return false;
            return true;
        };
        while (y < letters.height() && bare(y))
            ++y;
        const int from = y;
        while (y < letters.height() && !bare(y))
            ++y;
        if (y == from) break;
        const int x = int(std::lround(leftEdge(top + (from + y) / 2.0))) + inset;
        c.Painter().drawImage(QPoint(x, top + from), letters.copy(0, from, letters.width(), y - from));
    }
}

// Courses of olive clapboard over `wall`: each board's lower edge catches
// the light and throws a shadow on the board under it; grain runs along
// them, butt joints are staggered with their nail heads, and grime rises
// up from `grimeFrom` to the foot.
void Clapboard(Canvas& c, QRect wall, int courses, int grimeFrom) {
    const int left = wall.left(), right = wall.right(), top = wall.top();
    const qreal pitch = qreal(wall.height()) / courses;
    for (int k = 1; k < courses; ++k) {
        const int y = top + int(k * pitch);
        Checker(c, AreaOf(QPolygon(QRect(left, y - 1, right - left, 1))), Olive, Yellow);
        c.Line({left, y}, {right, y}, Black, 1);
        c.Line({left, y + 1}, {right, y + 1}, Green, 1);
    }
    for (int k = 0; k < courses; ++k) {
        const int y0 = top + int(k * pitch), y1 = top + int((k + 1) * pitch);
        for (int g = 0; g < std::max(1, wall.width() / 140); ++g) { // grain
            const int x = left + 8 + (k * 97 + g * 151) % std::max(1, right - left - 30);
            const int gy = y0 + 4 + (k * 3 + g * 5) % std::max(1, y1 - y0 - 6);
            c.Line({x, gy}, {x + 8 + (k + g) % 3 * 5, gy}, Green, 1);
        }
        const int joint = left + 30 + (k * 131) % std::max(1, right - left - 60); // a butt joint
        c.Line({joint, y0 + 2}, {joint, y1 - 1}, Black, 1);
        c.Pixel(joint + 1, y0 + 3, Yellow);
        c.Pixel(joint - 3, y0 + 4, Black);
        c.Pixel(joint + 3, y0 + 4, Black);
    }
    GrimeFoot(c, QPolygonF(QRectF(left, grimeFrom, right - left, wall.bottom() - 16 - grimeFrom)), Green, 0.5,
              7);
}

// A window on a part of a face.
void Window(Canvas& c, const Plane& face, QRectF part, QRgb glass = Aqua) {
    Glazing(c, OnFace(face, part), glass);
}

// Grid lines across a face: `across` cells left to right, `down` cells top to bottom.
void Grate(Canvas& c, const Plane& face, int across, int down, int width) {
    for (int i = 0; i <= across; ++i) {
        const qreal u = qreal(i) / across;
        c.Line(OnFace(face, QPointF(u, 0)), OnFace(face, QPointF(u, 1)), Black, width);
    }
    for (int j = 0; j <= down; ++j) {
        const qreal v = qreal(j) / down;
        c.Line(OnFace(face, QPointF(0, v)), OnFace(face, QPointF(1, v)), Black, width);
    }
}

// A shop window seen into: a dark back wall, a spotlight's cone from the
// top, the frame's shadow inside its top and left edges.
void ShowWindow(Canvas& c, QRect r) {
    c.Rect(r, Navy, Black, 4);
    const QRect in = r.adjusted(4, 4, -4, -4);
    const int mid = in.center().x();
    c.Painter().save();
    c.Painter().setClipRect(in);
    Checker(c,
            AreaOf(QPolygon({{mid - 12, in.top()},
                             {mid + 12, in.top()},
                             {in.right() - 4, in.bottom()},
                             {in.left() + 4, in.bottom()}})),
            Navy, Blue);
    c.Rect(QRect(mid - 14, in.top(), 28, 4), Aqua, Black, 1);                     // the lamp
    c.Rect(QRect(in.left(), in.bottom() - 8, in.width(), 9), Teal, std::nullopt); // the floor of the window
    Checker(c, AreaOf(QPolygon(QRect(in.left(), in.bottom() - 8, in.width(), 3))), Teal, Navy);
    c.Rect(QRect(in.left(), in.top(), in.width(), 4), Black, std::nullopt);
    c.Rect(QRect(in.left(), in.top(), 4, in.height()), Black, std::nullopt);
    c.Painter().restore();
}

// Streaks of light across the upper right of a pane, over whatever lies behind it.
void GlassGlint(Canvas& c, QRect r) {
    const QRect in = r.adjusted(4, 4, -4, -4);
    c.Painter().save();
    c.Painter().setClipRect(in);
    const QPoint corner = in.topRight();
    c.Line(corner + QPoint(-34, 36), corner + QPoint(-4, 6), Silver, 2);
    c.Line(corner + QPoint(-30, 48), corner + QPoint(-4, 22), Silver, 1);
    c.Painter().restore();
}

// The cyan robot shop, whose sign reads "РОБОТЫ" across two pictures: P02
// shows its left part and P09 the rest, the split running through the
// second O. It is a box in the one oblique projection like every building:
// the silver roof recedes up and to the right, and its shaded end wall
// shows at the right of P09.
constexpr int kRobotShopSplit = 314;
constexpr int kRobotShopEnd = 472;

void RobotShop(Canvas& c, int from) {
    c.Painter().translate(-from, 0);
    // Room 7 draws the shop at under a third of its size: edges are 4 pixels.
    const BoxFaces shop = DrawBox(c, {4, 70}, {kRobotShopEnd, 414}, 50, Aqua, Aqua, Silver, 4);
    const Plane& front = shop.Front;
    // Glass blocks in teal joints: each lit silver along its top and left,
    // shaded teal along its foot and right, with the moulded ridge of its
    // pane sunk inside it (dark above, lit below) and a glint on the odd
    // one; the coping's shadow along the top, grime rising up the foot.
    {
        const QRectF wall = front.boundingRect().adjusted(4, 12, -4, -22);
        c.Rect(wall.toRect(), Teal, std::nullopt);
        constexpr int across = 9, down = 8;
        const qreal w = wall.width() / across, h = wall.height() / down;
        for (int j = 0; j < down; ++j)
            for (int i = 0; i < across; ++i) {
                const QRect block =
                    QRectF(wall.left() + i * w + 2, wall.top() + j * h + 2, w - 3, h - 3).toRect();
                const int tone = (i * 5 + j * 3) % 7;
                ProudPanel(c, QPolygon(block, true), Aqua, Silver, Teal, 3,
                           tone == 2 ? std::optional<QRgb>(Silver) : std::nullopt);
                const QRect ridge = block.adjusted(7, 7, -9, -9);
                c.Polyline(QPolygon({ridge.bottomLeft(), ridge.topLeft(), ridge.topRight()}), Teal, 2);
                c.Polyline(QPolygon({ridge.topRight() + QPoint(1, 1), ridge.bottomRight() + QPoint(1, 1),
                                     ridge.bottomLeft() + QPoint(1, 1)}),
                           Silver, 1);
                if (tone == 5) // one clouded with dirt inside
                    Checker(c, AreaOf(QPolygon(ridge.adjusted(2, 2, -1, -1), true)), Aqua, Teal);
            }
        c.Rect(QRectF(wall.left(), wall.top(), wall.width(), 4).toRect(), Teal, std::nullopt);
        GrimeFoot(c, QPolygonF(QRectF(wall.left(), wall.bottom() - 40, wall.width(), 40)), Teal, 0.6, 8);
        // The blocks run round onto the end out of the light: teal, lit
        // aqua along their upper left, navy along their foot and right,
        // darker towards the ground.
        const QPolygonF end(OnFace(shop.Side, QRectF(0.04, 0.05, 0.92, 0.88)));
        c.Polygon(end.toPolygon(), Black, std::nullopt);
        for (int j = 0; j < down; ++j)
            for (int i = 0; i < 2; ++i) {
                const QPolygon block =
                    OnFace(end, QRectF(i * 0.5 + 0.03, j / qreal(down) + 0.01, 0.44, 1.0 / down - 0.03));
                ProudPanel(c, block, Teal, j < down - 2 ? Aqua : Teal, Navy, 3);
                if (j >= down - 3)
                    Checker(c, AreaOf(OnFace(QPolygonF(block), QRectF(0.2, 0.3, 0.6, 0.5))), Teal, Navy);
            }
        c.Outline(shop.Side.toPolygon(), Black, 4);
    }
    // Sign: large letters on the upper facade, the second O split between the pictures.
    const std::array<int, 6> lefts{102, 164, 226, 288, 350, 412};
    const QString word = QStringLiteral("РОБОТЫ");
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        const qreal u0 = qreal(lefts[i] - 4) / (kRobotShopEnd - 4),
                    u1 = qreal(lefts[i] + 52 - 4) / (kRobotShopEnd - 4);
        // The letters stand off the wall: their shadow falls down and to the right.
        const QPolygonF cell(OnFace(front, QRectF(u0, 0.05, u1 - u0, 0.26)));
        c.TextInQuad(word.mid(qsizetype(i), 1), cell.translated(9, 8), Teal, Face::Block);
        Lettering(c, front, word.mid(qsizetype(i), 1), QRectF(u0, 0.05, u1 - u0, 0.26), Green, 0);
    }
    // A teal band under the sign and a row of lamps over the door, alike on
    // each side of the cut, each casting its shadow on the wall below.
    Checker(c, AreaOf(QPolygon(QRect(4, 196, kRobotShopEnd - 4, 8))), Aqua, Teal);
    c.Rect(QRect(4, 184, kRobotShopEnd - 4, 12), Teal, Black, 2);
    c.Rect(QRect(6, 186, kRobotShopEnd - 8, 2), Aqua, std::nullopt);
    for (int x : {214, 272, 358, 416}) {
        c.Ellipse(QRect(x + 5, 216, 24, 24), Teal, std::nullopt);
        c.Rect(QRect(x + 8, 204, 8, 10), Grey, Black, 2); // its bracket
        c.Ellipse(QRect(x, 212, 24, 24), Yellow, Black, 3);
        c.Ellipse(QRect(x + 12, 224, 9, 9), Olive, std::nullopt);
        c.Rect(QRect(x + 6, 218, 5, 5), Silver, std::nullopt);
    }
    // The sills, and their shadows.
    for (int x : {24, 338}) {
        Checker(c, AreaOf(QPolygon(QRect(x + 4, 382, 132, 6))), Aqua, Teal);
        c.Rect(QRect(x, 374, 132, 8), Silver, Black, 2);
        c.Rect(QRect(x + 2, 379, 128, 2), Grey, std::nullopt);
    }
    // Shop window with a robot for sale in it, on a stand under a spotlight.
    ShowWindow(c, QRect(30, 250, 120, 124));
    DrawObliqueBox(c, QRectF(44, 350, 76, 20), 10, Grey, 2); // the stand
    c.Rect(QRect(56, 344, 70, 4), Black, std::nullopt);      // the robot's shadow on it
    for (int x : {64, 94}) {                                 // legs and feet
        c.Rect(QRect(x, 322, 12, 24), Grey, Black, 2);
        c.Rect(QRect(x + 2, 324, 3, 20), Silver, std::nullopt);
        c.Rect(QRect(x - 3, 342, 18, 7), Black, std::nullopt);
        c.Rect(QRect(x - 1, 343, 8, 2), Grey, std::nullopt);
    }
    for (auto [shoulder, elbow, hand] :
         {std::array<QPoint, 3>{QPoint(58, 296), QPoint(46, 318), QPoint(52, 336)},
          {QPoint(118, 296), QPoint(134, 286), QPoint(136, 268)}}) {
        FigureShaded(c, Band(QPolygon({shoulder, elbow, hand}), 7, Qt::RoundCap), Silver, 2, 2);
        QPainterPath joint;
        joint.addEllipse(QRectF(elbow - QPointF(5, 5), QSizeF(10, 10)));
        FigureShaded(c, joint, Grey, 2, 2);
        const int up = hand.y() < elbow.y() ? -1 : 1; // a two-fingered claw, the raised one waving
        c.Bar(QPolygon({hand, hand + QPoint(-5, 6 * up)}), Grey, 3);
        c.Bar(QPolygon({hand, hand + QPoint(5, 6 * up)}), Grey, 3);
    }
    // A price tag on the stand.
    c.Polygon({{94, 354}, {112, 354}, {112, 366}, {94, 366}, {90, 360}}, Yellow, Black, 1);
    c.Rect(QRect(97, 359, 12, 2), Maroon, std::nullopt);
    DrawObliqueBox(c, QRectF(58, 288, 56, 36), 8, Silver, 2); // the body
    c.Rect(QRect(66, 296, 36, 18), Grey, Black, 2);           // its chest panel
    for (int x : {71, 81, 91})
        c.Rect(QRect(x, 300, 6, 5), x == 81 ? Red : Lime, Black);
    for (int x = 70; x < 100; x += 4)
        c.Line({x, 309}, {x + 2, 309}, Black, 1);             // a speaker grille
    c.Rect(QRect(80, 280, 12, 8), Grey, Black, 2);            // the neck
    DrawObliqueBox(c, QRectF(66, 256, 40, 26), 7, Silver, 2); // the head
    c.Rect(QRect(70, 263, 32, 11), Black, std::nullopt);      // a visor, its eyes lit
    for (int x : {74, 91}) {
        c.Rect(QRect(x, 265, 8, 6), Aqua, std::nullopt);
        c.Rect(QRect(x, 265, 3, 2), Silver, std::nullopt);
    }
    c.Line({94, 251}, {94, 242}, Black, 2); // the aerial
    c.Ellipse(QRect(90, 236, 8, 8), Red, Black);
    c.Rect(QRect(92, 238, 1, 1), Silver, std::nullopt); // through the painter: the frame is moved
    GlassGlint(c, QRect(30, 250, 120, 124));
    // Double door with blue handles.
    c.Rect(QRect(196, 268, 126, 146), Black, std::nullopt);
    c.Rect(QRect(200, 272, 59, 142), Silver, Black);
    c.Rect(QRect(259, 272, 59, 142), Silver, Black);
    for (int x : {200, 259}) { // each leaf shaded at its right, its glass darker at the foot, with a glint
        Checker(c, AreaOf(QPolygon(QRect(x + 50, 273, 8, 140))), Silver, Grey);
        Stipple(c, AreaOf(QPolygon(QRect(x + 1, 360, 57, 53))), Silver, Grey);
        c.Rect(QRect(x + 4, 4 + 272, 51, 40), Aqua, Black);
        c.Rect(QRect(x + 5, 302, 49, 13), Teal, std::nullopt);
        c.Line({x + 10, 310}, {x + 24, 280}, Silver, 3);
        c.Rect(QRect(x + 6, 380, 47, 6), Grey, Black); // a kick plate
        c.Line({x + 7, 381}, {x + 51, 381}, Silver, 1);
        // The frame's shadow inside the leaf's top and left.
        Checker(c, AreaOf(QPolygon(QRect(x + 1, 273, 57, 3))), Silver, Grey);
        Checker(c, AreaOf(QPolygon(QRect(x + 1, 273, 3, 139))), Silver, Grey);
    }
    // A sticker on the left leaf's glass: a robot's head, for the trade.
    c.Rect(QRect(212, 288, 16, 12), Silver, Black, 1);
    c.Rect(QRect(215, 291, 3, 3), Red, std::nullopt);
    c.Rect(QRect(222, 291, 3, 3), Red, std::nullopt);
    c.Line({216, 297}, {224, 297}, Black, 1);
    c.Line({220, 288}, {220, 284}, Black, 1);
    for (int x : {248, 264}) {
        c.Rect(QRect(x, 330, 6, 22), Blue, Black);
        c.Rect(QRect(x + 1, 331, 2, 20), Aqua, std::nullopt);
    }
    // A window with a robot arm along the right-hand end, on a bolted base,
    // a hose along its upper bone.
    ShowWindow(c, QRect(344, 270, 116, 104));
    DrawObliqueBox(c, QRectF(352, 352, 36, 18), 8, Grey, 2);
    for (int x : {357, 380})
        c.Rect(QRect(x, 358, 3, 3), Black, std::nullopt);
    FigureShaded(c, Band(QPolygon({QPoint(370, 352), QPoint(392, 320), QPoint(436, 306)}), 10, Qt::RoundCap),
                 Silver, 3, 2);
    c.Polyline({{374, 344}, {386, 322}, {404, 312}, {430, 302}}, Black, 2);
    QPainterPath joint;
    joint.addEllipse(QRectF(382, 310, 20, 20));
    FigureShaded(c, joint, Grey, 3, 2);
    c.Rect(QRect(390, 318, 4, 4), Black, std::nullopt);
    QPainterPath wrist;
    wrist.addEllipse(QRectF(430, 300, 12, 12));
    FigureShaded(c, wrist, Grey, 2, 2);
    c.Bar(QPolygon({QPoint(438, 304), QPoint(448, 292), QPoint(454, 296)}), Grey, 4);
    c.Bar(QPolygon({QPoint(440, 310), QPoint(452, 316), QPoint(454, 310)}), Grey, 4);
    GlassGlint(c, QRect(344, 270, 116, 104));
    // A checked band at the foot, broken by the door.
    Plinth(c, front, 0, 0.41, 0.06, Aqua);
    Plinth(c, front, 0.68, 1, 0.06, Aqua);
    c.Painter().resetTransform();
    SoftenSteps(c, AreaOf(QPolygon(c.Area()))); // hand-placed smoothing on the long edges
}

} // namespace

// An olive box of a building in the one oblique projection, its small dark
// red door at the left-hand end, where the street's button stands beside it.
// What shows in a lived-in window (by its number, 0 to 5): curtains, a
// plant on the sill, a half-drawn blind, a cat watching the street.
void LivedIn(Canvas& c, const Plane& window, int which) {
    auto part = [&](QRectF r) { return OnFace(window, r); };
    switch (which) {
    case 0: // curtains drawn back to each side
        for (qreal u : {0.12, 0.68}) {
            c.Polygon(part(QRectF(u, 0.12, 0.2, 0.76)), Red, Black, 1);
            c.Polygon(part(QRectF(u + 0.12, 0.14, 0.08, 0.72)), Maroon, std::nullopt);
        }
        break;
    case 2: { // a plant in a pot
        const QPolygon pot = part(QRectF(0.38, 0.64, 0.26, 0.24));
        c.Polygon(pot, Maroon, Black, 1);
        for (auto [u, v, r] : {std::array<qreal, 3>{0.42, 0.5, 0.14}, {0.58, 0.42, 0.16}, {0.5, 0.3, 0.13}}) {
            const QPoint at = OnFace(window, QPointF(u, v));
            const int rx = int(r * window.boundingRect().width());
            c.Ellipse(QRect(at.x() - rx, at.y() - rx + 1, 2 * rx, 2 * rx - 2), Green, Black, 1);
            c.Pixel(at.x() - rx / 2, at.y() - rx / 2, Lime);
        }
        break;
    }
    case 3: // a blind half down, its slats lit along their tops
        c.Polygon(part(QRectF(0.12, 0.12, 0.76, 0.4)), Silver, Black, 1);
        for (qreal v : {0.22, 0.32, 0.42})
            c.Line(OnFace(window, QPointF(0.14, v)), OnFace(window, QPointF(0.86, v)), Grey, 1);
        c.Line(OnFace(window, QPointF(0.5, 0.52)), OnFace(window, QPointF(0.5, 0.62)), Black, 1);
        break;
    case 4: { // a black cat sitting on the sill inside, its tail hanging
        const QPoint foot = OnFace(window, QPointF(0.5, 0.88));
        const int h = int(window.boundingRect().height() * 0.5);
        c.Ellipse(QRect(foot.x() - h / 3, foot.y() - h * 2 / 3, h * 2 / 3, h * 2 / 3), Black, std::nullopt);
        c.Ellipse(QRect(foot.x() - h / 4, foot.y() - h, h / 2, h / 2 - 1), Black, std::nullopt);
        c.Polygon(
            {foot + QPoint(-h / 4, -h + 3), foot + QPoint(-h / 4, -h - 3), foot + QPoint(-h / 8 + 1, -h + 1)},
            Black, std::nullopt);
        c.Polygon(
            {foot + QPoint(h / 4, -h + 3), foot + QPoint(h / 4, -h - 3), foot + QPoint(h / 8 - 1, -h + 1)},
            Black, std::nullopt);
        c.Pixel(foot.x() - 2, foot.y() - h * 3 / 4, Yellow); // its eyes
        c.Pixel(foot.x() + 2, foot.y() - h * 3 / 4, Yellow);
        c.Polyline({foot + QPoint(h / 3, -2), foot + QPoint(h / 2, 2), foot + QPoint(h / 2 - 1, 6)}, Black,
                   2);
        break;
    }
    default:
        break;
    }
}

void DrawP01(Canvas& c) {
    const BoxFaces house = DrawBox(c, {4, 92}, {168, 298}, 56, Olive, Olive, Silver, 2, 16);
    const Plane& front = house.Front;
    Clapboard(c, QRect(6, 92, 160, 206), 16, 262);
    // Windows, two rows of three, and a ledge between the floors.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRectF part(0.1 + 0.3 * col, 0.1 + 0.3 * row, 0.2, 0.17);
            // Each window's shadow falls down and to the right of it.
            Checker(c, AreaOf(OnFace(front, part.adjusted(0.02, 0.02, 0.03, 0.02))), Olive, Black);
            Window(c, front, part);
            LivedIn(c, QPolygonF(OnFace(front, part)), row * 3 + col);
            Checker(c, AreaOf(OnFace(front, QRectF(0.09 + 0.3 * col, 0.295 + 0.3 * row, 0.24, 0.012))), Olive,
                    Black);
            Panel(c, front, QRectF(0.08 + 0.3 * col, 0.27 + 0.3 * row, 0.24, 0.025), Silver, 1); // the sill
        }
    Checker(c, AreaOf(OnFace(front, QRectF(0, 0.7, 1, 0.015))), Olive, Black); // under the ledge
    c.Polygon(OnFace(front, QRectF(0, 0.66, 1, 0.04)), Grey, Black);
    c.Line(OnFace(front, QPointF(0.005, 0.665)), OnFace(front, QPointF(0.995, 0.665)), Silver, 1);
    Window(c, house.Side, QRectF(0.25, 0.12, 0.5, 0.14));
    Window(c, house.Side, QRectF(0.25, 0.42, 0.5, 0.14));
    // Two windows on the ground floor, one with its blind down.
    for (int col : {1, 2}) {
        const QRectF part(0.1 + 0.3 * col, 0.74, 0.2, 0.14);
        Checker(c, AreaOf(OnFace(front, part.adjusted(0.02, 0.02, 0.03, 0.02))), Olive, Black);
        Window(c, front, part);
        LivedIn(c, QPolygonF(OnFace(front, part)), col == 1 ? 3 : 5);
    }
    // A lamp over the door and the house number beside it.
    c.Rect(QRect(OnFace(front, QPointF(0.09, 0.69)) + QPoint(0, -2), QSize(12, 5)), Yellow, Black);
    c.Rect(QRect(OnFace(front, QPointF(0.22, 0.76)), QSize(9, 10)), Navy, Black);
    c.Rect(QRect(OnFace(front, QPointF(0.22, 0.76)) + QPoint(3, 2), QSize(2, 6)), Silver, std::nullopt);
    // The small door, low at the left-hand end.
    Panel(c, front, QRectF(0.04, 0.72, 0.16, 0.28), Maroon, 2);
    c.Rect(QRect(OnFace(front, QPointF(0.06, 0.72)), QSize(22, 3)), Red, std::nullopt); // its lit lintel
    c.Ellipse(QRect(OnFace(front, QPointF(0.15, 0.86)), QSize(5, 5)), Red, Black);
    // A checked band at the foot, a drainpipe down the corner, an aerial on the roof.
    Plinth(c, front, 0.2, 1, 0.08, Olive);
    FigureShaded(c,
                 Band(QPolygon({OnFace(front, QPointF(0.95, 0.02)), OnFace(front, QPointF(0.95, 0.98))}), 7),
                 Grey, 2, 2);
    for (qreal v : {0.15, 0.5, 0.85})
        c.Rect(QRect(OnFace(front, QPointF(0.95, v)) - QPoint(6, 2), QSize(12, 4)), Silver, Black);
    c.Line({140, 64}, {140, 22}, Black, 2);
    c.Line({132, 34}, {148, 28}, Black, 2);
    c.Ellipse(QRect(135, 14, 10, 10), Red, Black);
    // A brick chimney on the roof, its mortar dark and its cap grey.
    const BoxFaces chimney = DrawObliqueBox(c, QRectF(52, 52, 18, 26), 8, Maroon);
    for (int y : {58, 64, 70})
        c.Line({53, y}, {69, y}, Black, 1);
    for (auto [x, y] : {std::pair{60, 53}, std::pair{56, 59}, std::pair{64, 59}, std::pair{60, 65},
                        std::pair{56, 71}, std::pair{64, 71}})
        c.Line({x, y}, {x, y + 4}, Black, 1);
    c.Outline(chimney.Front.toPolygon(), Black, 2);
    DrawObliqueBox(c, QRectF(49, 47, 24, 6), 9, Grey);
    SoftenSteps(c, AreaOf(QPolygon(c.Area()))); // hand-placed smoothing on the long edges
}

void DrawP02(Canvas& c) {
    RobotShop(c, 0);
}

// The spare-parts shop: bright green, the blue sign, a door edged in black.
void DrawP03(Canvas& c) {
    // Room 7 draws the shop at a third of its size: edges are 4 pixels.
    const BoxFaces shop = DrawBox(c, {20, 72}, {300, 318}, 36, Lime, Green, Silver, 4);
    // Glazed bricks in staggered courses in dark joints: each brick lit along
    // its top and left, shaded along its foot and right, a glint on the odd
    // one; some fired darker than the rest, so the bright wall carries a
    // second tone through it. Grime rises up its foot.
    {
        const QRect wall = shop.Front.boundingRect().toRect().adjusted(4, 10, -4, -8);
        c.Rect(wall, Green, std::nullopt);
        for (int y = wall.top(), row = 0; y < wall.bottom(); y += 16, ++row)
            for (int x = wall.left() - (row % 2 ? 20 : 0), n = 0; x < wall.right(); x += 40, ++n) {
                const QRect brick = QRect(x + 2, y + 2, 38, 14).intersected(wall);
                if (brick.width() < 4) continue;
                const int tone = (row * 7 + n * 5) % 11;
                ProudPanel(c, QPolygon(brick, true), Lime, tone == 3 ? Silver : Yellow, Green, 2,
                           tone == 6 ? std::optional<QRgb>(Silver) : std::nullopt);
                if (tone == 1 || tone == 8)
                    Checker(c, AreaOf(QPolygon(brick.adjusted(1, 1, -2, -2), true)), Lime, Green);
            }
        GrimeFoot(c, QPolygonF(QRectF(wall.left(), 248, wall.width(), wall.bottom() - 248)), Green, 0.5, 2);
        // The courses run round onto the shaded end, foreshortened.
        c.Polygon(OnFace(shop.Side, QRectF(0.1, 0.03, 0.84, 0.95)), Green, std::nullopt);
        Checker(c, AreaOf(OnFace(shop.Side, QRectF(0.1, 0.6, 0.84, 0.38))), Green, Black);
        for (int y = wall.top(), row = 0; y < wall.bottom(); y += 16, ++row) {
            const qreal v0 = (y - 72) / 246.0, v1 = (y + 16 - 72) / 246.0;
            c.Line(OnFace(shop.Side, QPointF(0.1, v0)), OnFace(shop.Side, QPointF(0.94, v0)), Black, 2);
            c.Line(OnFace(shop.Side, QPointF(0.1, v0)) + QPoint(0, 2),
                   OnFace(shop.Side, QPointF(0.94, v0)) + QPoint(0, 2), Teal, 1);
            const qreal u = row % 2 ? 0.52 : 0.3;
            c.Line(OnFace(shop.Side, QPointF(u, v0)), OnFace(shop.Side, QPointF(u, std::min(v1, 0.98))),
                   Black, 2);
        }
        c.Outline(shop.Side.toPolygon(), Black, 4);
    }
    // Sign board and the word.
    c.Rect(QRect(36, 156, 260, 6), Green, std::nullopt); // the board's shadow
    SignBoard(c, QRect(30, 86, 260, 70), Silver, 3);
    for (auto [x, length] : {std::pair{44, 22}, std::pair{120, 14}, std::pair{206, 26}, std::pair{282, 18}})
        RunStreak(c, {x, 162}, length, Green, 3); // rust run down from the board's bolts
    Lettering(c, shop.Front, QStringLiteral("ЗАПЧАСТИ"), QRectF(0.05, 0.07, 0.9, 0.2), Blue, 0.14);
    // Show windows with a gear and a bolt.
    // The glass darker at its foot; the gear's teeth and rim lit from the
    // upper left, the bolt's shank round.
    for (QRect pane : {QRect(36, 190, 96, 86), QRect(262, 190, 30, 86)}) {
        c.Rect(pane, Aqua, Black, 3);
        c.Rect(QRect(pane.left() + 3, pane.bottom() - 18, pane.width() - 6, 16), Teal, std::nullopt);
    }
    QPainterPath gear;
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265 / 4;
        const QPoint at(83 + int(std::lround(27 * std::cos(a))), 231 + int(std::lround(27 * std::sin(a))));
        gear.addRect(QRectF(at.x() - 4, at.y() - 4, 8, 8));
    }
    gear = gear.united(AreaOf(QPolygon(QRect(58, 206, 50, 50))).intersected([] {
        QPainterPath disc;
        disc.addEllipse(QRectF(58, 206, 50, 50));
        return disc;
    }()));
    c.Path(gear.translated(4, 4), Teal, std::nullopt); // its shadow on the back of the window
    Shaded(c, gear, Grey, 3, 2);
    for (int i = 4; i <= 7; ++i) { // the teeth towards the light catch it on their faces
        const double a = i * 3.14159265 / 4;
        const QPoint at(83 + int(std::lround(27 * std::cos(a))), 231 + int(std::lround(27 * std::sin(a))));
        c.Rect(QRect(at.x() - 2, at.y() - 2, 3, 2), Silver, std::nullopt);
    }
    c.Ring(QRect(66, 214, 34, 34), Black, 1); // the root of the teeth
    c.Ellipse(QRect(75, 223, 16, 16), Aqua, Black, 2);
    c.Rect(QRect(77, 217, 12, 4), Black, std::nullopt); // a keyway
    c.Line({67, 226}, {70, 219}, Silver, 1);
    c.Line({42, 230}, {60, 196}, Silver, 3); // a glint on the glass
    c.Rect(QRect(270, 206, 14, 10), Grey, Black);
    c.Rect(QRect(271, 207, 12, 2), Silver, std::nullopt);
    c.Rect(QRect(274, 216, 6, 40), Grey, Black);
    c.Rect(QRect(275, 217, 2, 38), Silver, std::nullopt);
    Plinth(c, shop.Front, 0, 0.46, 0.12, Lime);
    Plinth(c, shop.Front, 0.82, 1, 0.12, Lime);
    for (int x : {40, 100, 266, 286}) // rain off the sills
        RunStreak(c, {x, 279}, 12, Green, 2);
    // The door, edged in black, under a striped awning.
    c.Rect(QRect(150, 196, 100, 122), Green, Black, 3);
    const QPolygon awning({{140, 176}, {260, 176}, {270, 194}, {130, 194}});
    c.Polygon(awning, Silver, Black, 3);
    const QPainterPath fold = AreaOf(QPolygon(QRect(128, 187, 144, 8))); // where the canvas curves over
    Checker(c, AreaOf(awning).intersected(fold), Silver, Grey);
    for (int i = 0; i < 7; i += 2) {
        const QPolygon stripe(
            {{140 + i * 17, 176}, {157 + i * 17, 176}, {157 + i * 20 - 7, 194}, {130 + i * 20, 194}});
        c.Polygon(stripe, Blue, std::nullopt);
        Checker(c, AreaOf(stripe).intersected(fold), Blue, Navy);
    }
    c.Outline(awning, Black, 3);
    Checker(c, AreaOf(QPolygon(QRect(156, 196, 92, 8))), Green, Black); // its shadow on the door
    c.Rect(QRect(153, 199, 4, 117), Lime, std::nullopt);                // light down its near edge
    Stipple(c, AreaOf(QPolygon(QRect(157, 280, 90, 36))), Green, Black);
    c.Rect(QRect(166, 210, 68, 36), Aqua, Black, 2);
    c.Rect(QRect(168, 234, 64, 10), Teal, std::nullopt);
    c.Line({176, 242}, {190, 214}, Silver, 3);
    // A sign hung inside the glass on a cord: the shop is open.
    c.Polyline({{186, 213}, {200, 206}, {214, 213}}, Black, 1);
    c.Rect(QRect(176, 213, 50, 17), Yellow, Black, 2);
    c.Line({178, 215}, {223, 215}, Silver, 1);
    // In the narrow face, not the block one: the street shows the shop a
    // little smaller than drawn, and one-pixel block strokes drop out there.
    c.TextInQuad(QStringLiteral("ОТКРЫТО"), QPolygonF{{179, 217}, {223, 217}, {223, 227}, {179, 227}}, Maroon,
                 Face::NarrowBold);
    c.Rect(QRect(166, 258, 68, 40), Green, Black, 2);       // a panel under the glass
    Scuffs(c, QRect(160, 300, 80, 14), 6, Lime, Black, 21); // boots at its foot
    c.Rect(QRect(168, 260, 64, 2), Black, std::nullopt);
    c.Rect(QRect(168, 262, 2, 34), Black, std::nullopt);
    c.Line({168, 296}, {232, 296}, Lime, 1);
    c.Line({232, 260}, {232, 296}, Lime, 1);
    c.Rect(QRect(232, 262, 8, 14), Black, std::nullopt);
    c.Rect(QRect(233, 263, 2, 12), Silver, std::nullopt);
    // Tyres for sale stacked under the window, one leaning on the stack.
    Checker(c, AreaOf(QPolygon({{58, 318}, {118, 318}, {128, 308}, {70, 308}})), Green, Black);
    for (int y : {302, 290, 278}) {
        c.Ellipse(QRect(56, y + 8, 52, 12), Black, std::nullopt);
        c.Rect(QRect(56, y + 6, 52, 8), Black, std::nullopt);
        for (int x = 60; x < 104; x += 6) // the tread, lit on the left
            c.Line({x, y + 9}, {x, y + 14}, x < 80 ? Grey : Navy, 1);
        if (y == 278) { // only the top one shows its face
            c.Ellipse(QRect(56, y, 52, 14), Black, Black, 1);
            c.Ellipse(QRect(66, y + 3, 32, 8), Grey, Black, 1);
            c.Line({62, y + 3}, {76, y + 1}, Grey, 1);
        } else {
            c.Line({58, y + 7}, {106, y + 7}, Grey, 1); // the gap between two
        }
    }
    c.Ellipse(QRect(102, 276, 36, 42), Black, std::nullopt);
    c.Ring(QRect(104, 278, 32, 38), Grey, 1);
    c.Ellipse(QRect(112, 287, 16, 20), Grey, Black, 1);
    c.Rect(QRect(116, 291, 4, 4), Silver, std::nullopt);
    // Roof vents.
    for (int x : {90, 220})
        DrawObliqueBox(c, QRectF(x, 48, 24, 12), 8, Grey);
    SoftenSteps(c, AreaOf(QPolygon(c.Area()))); // hand-placed smoothing on the long edges
}

// A heap of bulging lumps, inked in black and white in the one light, the
// farthest first; two pebbles at its foot, and the heap's shadow lying flat
// on the ground to its lower right.
void DrawP04(Canvas& c) {
    QPainterPath ground;
    ground.addEllipse(QRectF(24, 100, 162, 19));
    c.Path(ground, Black, std::nullopt);
    struct Bulge {
        QRectF Bounds;
        int Dark;
    };
    const std::array<Bulge, 8> bulges{{
        {{28, 10, 62, 56}, 0},
        {{84, 7, 68, 60}, 1},
        {{4, 46, 60, 64}, 0},
        {{122, 40, 58, 66}, 1},
        {{44, 44, 84, 72}, 0},
        {{108, 64, 54, 50}, 1},
        {{3, 97, 24, 20}, 0},
        {{160, 99, 24, 18}, 1},
    }};
    int seed = 1;
    for (const Bulge& b : bulges) {
        const qreal r = b.Bounds.width() * 0.56; // a blob reaches a little short of its radius
        InkedStone(c, b.Bounds.center(), r, seed++,
                   {.Dark = b.Dark, .Squash = b.Bounds.height() / b.Bounds.width(), .Cast = 4});
    }
}

// The thin zigzag of the horizon.
void DrawP05(Canvas& c) {
    const std::array<int, 12> heights{30, 10, 26, 6, 22, 14, 34, 8, 24, 12, 28, 18};
    QPolygon line;
    for (std::size_t i = 0; i < heights.size(); ++i)
        line << QPoint(int(i) * 189 / int(heights.size() - 1), heights[i]);
    c.Polyline(line, Black);
}

// A dark domed mound: worn stones heaped into one dome, the farthest at
// the top, over a black core that shows as deep crevices between them, so
// that the heap reads as one mass with a lumpy silhouette; its stones
// darken towards its foot and its right-hand side.
void DrawP06(Canvas& c) {
    struct Bulge {
        QPointF Centre;
        qreal Radius;
        int Seed;
    };
    const std::array<Bulge, 9> bulges{{
        {{70, 36}, 30, 1},
        {{38, 62}, 30, 2},
        {{104, 60}, 30, 3},
        {{72, 76}, 34, 4},
        {{20, 108}, 24, 5},
        {{122, 106}, 24, 6},
        {{48, 110}, 32, 7},
        {{96, 112}, 32, 8},
        {{72, 126}, 20, 9},
    }};
    QPainterPath core;
    core.addEllipse(QPointF(72, 92), 56, 50);
    c.Path(core.intersected(AreaOf(QPolygon(QRect(0, 0, 144, 134)))), Black, std::nullopt);
    QPainterPath ground; // its shadow flat on the ground
    ground.addEllipse(QRectF(16, 126, 124, 17));
    c.Path(ground, Black, std::nullopt);
    for (const Bulge& b : bulges) {
        const int dark = 1 + std::clamp(int((b.Centre.y() - 30) / 45 + (b.Centre.x() - 50) / 80), 0, 2);
        InkedStone(c, b.Centre, b.Radius * 0.95, b.Seed,
                   {.Dark = std::min(dark, 2), .Squash = 0.92, .Cast = 4});
    }
}

// The end of a wall: a thin outline, ragged on the left.
void DrawP08(Canvas& c) {
    const std::array<int, 15> ragged{30, 14, 26, 8, 22, 12, 28, 6, 20, 10, 26, 16, 8, 24, 12};
    QPolygon shape;
    shape << QPoint(76, 4);
    for (std::size_t i = 0; i < ragged.size(); ++i)
        shape << QPoint(ragged[i], 4 + int(i) * 196 / int(ragged.size() - 1));
    shape << QPoint(76, 200);
    c.Outline(shape, Black);
}

void DrawP09(Canvas& c) {
    RobotShop(c, kRobotShopSplit);
}

// The snack bar: an olive building, its sign and its trapezoid door.
void DrawP07(Canvas& c) {
    const BoxFaces bar = DrawBox(c, {40, 92}, {470, 346}, 48, Olive, Olive, Silver, 2, 18);
    Clapboard(c, QRect(42, 92, 426, 254), 18, 300);

    // Sign board with dark red letters, its shadow under it.
    c.Rect(QRect(60, 182, 398, 5), Black, std::nullopt);
    SignBoard(c, QRect(56, 106, 398, 76), Yellow, 2);
    Lettering(c, bar.Front, QStringLiteral("ЗАКУСОЧНАЯ"), QRectF(0.05, 0.07, 0.9, 0.22), Maroon, 0.12);
    // Big windows with a cup and a plate on the sill.
    Glazing(c, QPolygon(QRect(64, 210, 110, 90)));
    Glazing(c, QPolygon(QRect(330, 210, 110, 90)));
    // Inside: a gingham valance on a brass rod, gathered into folds, and a
    // lamp hanging over the counter.
    for (int x : {64, 330}) {
        c.Line({x + 80, 226}, {x + 80, 238}, Black, 1);
        c.Polygon({{x + 72, 246}, {x + 88, 246}, {x + 84, 238}, {x + 76, 238}}, Red, Black, 1);
        c.Rect(QRect(x + 77, 246, 6, 2), Yellow, std::nullopt);
        c.Rect(QRect(x + 6, 220, 98, 2), Yellow, Black, 1); // the rod
        const QRect curtain(x + 7, 223, 96, 12);
        QImage gingham(4, 4, QImage::Format_RGB32);
        gingham.fill(Silver);
        for (int i = 0; i < 4; ++i) {
            gingham.setPixel(i, 0, Red);
            gingham.setPixel(i, 1, Red);
            gingham.setPixel(0, i, gingham.pixel(0, i) == Red ? Maroon : Red);
            gingham.setPixel(1, i, gingham.pixel(1, i) == Maroon ? Maroon : Red);
        }
        c.Pattern(AreaOf(QPolygon(curtain, true)), gingham);
        for (int fx = curtain.left() + 11; fx < curtain.right(); fx += 12) { // folds
            c.Line({fx, curtain.top() + 1}, {fx, curtain.bottom()}, Maroon, 1);
            c.Line({fx + 1, curtain.top() + 1}, {fx + 1, curtain.bottom()}, Silver, 1);
        }
        c.Line({curtain.left(), curtain.bottom() + 1}, {curtain.right(), curtain.bottom() + 1}, Black, 1);
    }
    c.Rect(QRect(96, 262, 26, 24), Red, Black);
    c.Rect(QRect(99, 265, 4, 16), Silver, std::nullopt);
    c.Ring(QRect(118, 266, 12, 14), Black, 2);
    c.Ellipse(QRect(356, 272, 60, 14), Silver, Black);
    c.Ellipse(QRect(372, 260, 28, 16), Yellow, Black);
    // The trapezoid door with its red handle, lit along its left edge.
    // Its frame, lit along the top and left, and the door set back in it.
    c.Polygon({{200, 218}, {290, 218}, {312, 346}, {178, 346}}, Silver, Black, 2);
    c.Polygon({{288, 220}, {310, 345}, {302, 345}, {282, 226}}, Grey, std::nullopt);
    c.Polygon({{208, 226}, {282, 226}, {302, 346}, {188, 346}}, Maroon, Black, 2);
    Checker(c, AreaOf(QPolygon({{209, 227}, {281, 227}, {281, 232}, {209, 232}})), Maroon, Black);
    c.Line({210, 232}, {192, 342}, Red, 3);
    // Two panels pressed into it, lit along their lower and right edges.
    for (auto [top, foot] : {std::pair{238, 276}, std::pair{292, 336}}) {
        const qreal k = 20.0 / 120; // how far the sides lean per pixel down
        const int l0 = 214 - int((top - 226) * k), r0 = 276 + int((top - 226) * k);
        const int l1 = 214 - int((foot - 226) * k), r1 = 276 + int((foot - 226) * k);
        c.Polygon({{l0, top}, {r0 - 14, top}, {r1 - 14, foot}, {l1, foot}}, Maroon, Black, 2);
        c.Line({l1 + 2, foot - 1}, {r1 - 16, foot - 1}, Red, 1);
        c.Line({r0 - 15, top + 2}, {r1 - 15, foot - 2}, Red, 1);
    }
    c.Rect(QRect(266, 280, 10, 18), Red, Black);
    c.Rect(QRect(267, 281, 3, 16), Silver, std::nullopt);
    Stipple(c, AreaOf(QPolygon({{196, 330}, {294, 330}, {302, 346}, {188, 346}})), Maroon, Black);
    Plinth(c, bar.Front, 0, 0.34, 0.08, Olive);
    Plinth(c, bar.Front, 0.62, 1, 0.08, Olive);
    // Striped awnings over the windows, scalloped along their edge, each
    // throwing a band of shade over the glass and the siding under it.
    for (int x : {56, 322}) {
        Checker(c, AreaOf(QPolygon(QRect(x + 10, 212, 118, 10))), Olive, Black);
        c.Rect(QRect(x + 12, 212, 98, 8), Teal, std::nullopt);
        const QPolygon awning({{x + 6, 194}, {x + 120, 194}, {x + 128, 212}, {x - 2, 212}});
        c.Polygon(awning, Red, std::nullopt);
        c.Painter().save();
        c.Painter().setClipRegion(QRegion(awning));
        // The canvas curves over as it comes down: each stripe a step
        // darker along its lower part.
        for (int k = 0; k < 8; ++k) {
            const QPolygon stripe({{x + 6 + k * 15, 194},
                                   {x + 21 + k * 15, 194},
                                   {x + 15 + k * 16, 212},
                                   {x - 2 + k * 16, 212}});
            const QRgb paint = k % 2 ? Red : Yellow;
            c.Polygon(stripe, paint, std::nullopt);
            Checker(c, AreaOf(stripe).intersected(AreaOf(QPolygon(QRect(x - 2, 205, 132, 8)))), paint,
                    ShadedOf(paint));
        }
        c.Painter().restore();
        c.Line({x + 7, 196}, {x + 119, 196}, Silver, 1);
        c.Outline(awning, Black, 2);
        for (int k = 0; k < 8; ++k) {
            QPainterPath scallop;
            scallop.addEllipse(QRectF(x - 2 + k * 16, 208, 16, 10));
            c.Path(scallop.intersected(AreaOf(QPolygon(QRect(x - 2, 212, 130, 8)))), k % 2 ? Red : Yellow,
                   Black, 1);
        }
    }
    // Steam curling up from the cup, and a menu board chalked by the door.
    c.Polyline({{108, 258}, {104, 250}, {110, 244}, {106, 236}}, Silver, 2);
    c.Polyline({{116, 258}, {113, 251}, {118, 245}}, Silver, 1);
    Checker(c, AreaOf(QPolygon(QRect(308, 258, 20, 40))), Olive, Black);
    c.Rect(QRect(304, 254, 18, 40), Olive, Black, 2);
    c.Rect(QRect(307, 257, 12, 34), Black, std::nullopt);
    for (int y : {261, 267, 273, 281})
        c.Line({309, y}, {y == 273 ? 313 : 316, y}, Silver, 1);
    c.Rect(QRect(309, 285, 4, 3), Yellow, std::nullopt);
    // The kitchen's flue on the roof: a round pipe under a cowl, smoke
    // curling away from it.
    FigureShaded(c, Band(QPolygon({QPoint(404, 84), QPoint(404, 46)}), 12), Grey, 3, 2);
    c.Rect(QRect(397, 60, 14, 4), Silver, Black, 1);
    c.Polygon({{392, 46}, {416, 46}, {410, 36}, {398, 36}}, Grey, Black, 2);
    c.Line({399, 38}, {409, 38}, Silver, 1);
    c.Polyline({{408, 32}, {414, 24}, {410, 16}, {418, 8}}, Silver, 2);
    c.Polyline({{400, 32}, {404, 26}, {400, 20}}, Grey, 2);
    // A round vent on the side.
    QPainterPath vent;
    vent.addEllipse(QRectF(480, 130, 28, 40));
    FigureShaded(c, vent, Grey, 4, 2);
    for (int y : {140, 150, 160})
        c.Line({486, y}, {502, y - 4}, Black, 2);
    SoftenSteps(c, AreaOf(QPolygon(c.Area()))); // hand-placed smoothing on the long edges
}

// A tilted grate, four by four.
void DrawP10(Canvas& c) {
    Grate(c, Quad({8, 30}, {88, 4}, {108, 92}, {22, 116}), 4, 4, 3);
}

void DrawP11(Canvas& c) {
    c.Line({2, 0}, {2, 152}, Black);
    c.Line({7, 0}, {7, 152}, Black);
}

void DrawP12(Canvas& c) {
    c.Line({1, 80}, {46, 1}, Black, 2);
}

// One stroke of the long floor line; nine in a row join end to end.
void DrawP13(Canvas& c) {
    c.Line({0, 1}, {78, 24}, Black, 2);
}

// A grey stain of grime dried flat on the cellar floor, seen as the floor
// is, foreshortened: a splash of round lobes and two thrown arms, each
// ending in a drop, in a sparse stipple, its edge dried to a dense tide
// line inside a thin black contour, a darker pool where the dirt
// gathered, drops splashed beside it, and the black streaks of a rag
// that smeared it.
void DrawP14(Canvas& c) {
    const QPointF centre(37, 52);
    constexpr qreal flat = 0.6; // the floor seen at a slant
    auto lobe = [&](qreal dx, qreal dy, qreal r) {
        QPainterPath p;
        p.addEllipse(centre + QPointF(dx, dy), r, r * flat);
        return p;
    };
    QPainterPath stain = lobe(0, 0, 22);
    for (const auto& [dx, dy, r] : std::array<std::array<qreal, 3>, 5>{
             {{-17, -6, 11}, {12, -10, 12}, {22, 3, 10}, {6, 11, 12}, {-15, 8, 9}}})
        stain = stain.united(lobe(dx, dy, r));
    // The arms, narrowing outwards to a drop.
    for (const auto& [dx, dy, r] : std::array<std::array<qreal, 3>, 2>{{{-32, -14, 3.5}, {33, 15, 4}}}) {
        const QPointF tip = centre + QPointF(dx, dy), root = centre + QPointF(dx * 0.5, dy * 0.5);
        const QPointF across = QPointF(-(tip - root).y(), (tip - root).x()) / QLineF(root, tip).length();
        QPainterPath arm;
        arm.addPolygon(
            QPolygonF{root + across * 6, tip + across * 1.5, tip - across * 1.5, root - across * 6});
        arm.closeSubpath();
        stain = stain.united(arm).united(lobe(dx, dy, r));
    }
    InkedStain(c, stain.simplified(), 0.14, 3);
    InkStipple(c, lobe(5, 3, 9).united(lobe(-3, 5, 6)), 0.3);
    // Drops splashed clear of it: solid, each with a glint.
    for (const auto& [dx, dy, r] :
         std::array<std::array<qreal, 3>, 3>{{{-30, 14, 3}, {30, -14, 2.5}, {-6, -19, 2}}}) {
        QPainterPath drop;
        drop.addEllipse(centre + QPointF(dx, dy), r + 0.5, (r + 0.5) * flat + 0.5);
        c.Path(drop, Black, std::nullopt);
        c.Pixel(int(centre.x() + dx - 1), int(centre.y() + dy - 1), White);
    }
    // The rag's wipe: three streaks dragged side by side in one sweep up
    // across the pool, pressed thick in the middle and lifting thin at the
    // ends, the bare floor it wiped showing under each.
    const QPointF along(0.92, -0.4), across(0.4, 0.92);
    for (const auto& [shift, from, to] :
         std::array<std::array<qreal, 3>, 3>{{{-5, -16, 12}, {0, -20, 16}, {5, -13, 10}}}) {
        auto at = [&](qreal t) {
            const qreal bow = 3 * (1 - (2 * t - 1) * (2 * t - 1)); // bowed a little towards the lower right
            return (centre + QPointF(2, 2) + across * (shift + bow) + along * (from + (to - from) * t))
                .toPoint();
        };
        c.Polyline({at(0), at(0.25)}, Black, 1);
        c.Polyline({at(0.25), at(0.5), at(0.75)}, Black, 2);
        c.Polyline({at(0.75), at(1)}, Black, 1);
        c.Polyline({at(0.2) + QPoint(0, 2), at(0.5) + QPoint(0, 2), at(0.8) + QPoint(0, 2)}, White, 1);
    }
}

// A yellow coin with a dollar sign: its milled edge showing as a dark
// thickness ticked across, the face lit from the upper left with a silver
// glint on its rim and a checkered shade into olive on its lower right, a
// raised ring round the sign and the sign struck in, its olive shadow
// under it. A hard shadow gives it weight when THINGS shrinks it.
void DrawP15(Canvas& c) {
    const QRectF edge(4, 5, 33, 35), face(1, 2, 33, 35);
    c.Ellipse(edge.toRect(), Olive, Black);
    // The milling: ticks across the thickness, round its lower right.
    QPainter& p = c.Painter();
    p.save();
    QPainterPath thickness;
    thickness.addEllipse(edge.adjusted(1, 1, -1, -1));
    QPainterPath faceArea;
    faceArea.addEllipse(face);
    p.setClipPath(thickness.subtracted(faceArea), Qt::IntersectClip);
    for (int a = -40; a <= 130; a += 14) {
        const qreal rad = a * M_PI / 180;
        const QPointF mid = edge.center() + QPointF(std::cos(rad) * 17, std::sin(rad) * 18);
        c.Line((mid - QPointF(std::cos(rad), std::sin(rad)) * 3).toPoint(),
               (mid + QPointF(std::cos(rad), std::sin(rad)) * 2).toPoint(), Black, 1);
    }
    p.restore();
    c.Path(faceArea, Yellow, std::nullopt);
    Checker(c, ShadedRim(faceArea, 3), Yellow, Olive);
    QPainterPath glint;
    glint.arcMoveTo(face.adjusted(2, 2, -2, -2), 115);
    glint.arcTo(face.adjusted(2, 2, -2, -2), 115, 50);
    c.Outline(glint, Silver, 2);
    c.Outline(faceArea, Black, 1);
    c.Ring(QRect(5, 6, 25, 27), Olive);
    const QPolygonF sign(QPolygon({{11, 8}, {24, 8}, {24, 32}, {11, 32}}));
    c.TextInQuad(QStringLiteral("$"), sign.translated(1, 1), Olive, Face::Block);
    c.TextInQuad(QStringLiteral("$"), sign, Black, Face::Block);
    c.EdgeSilhouette(1); // THINGS shrinks it
    c.DropShadow();
}

// A fence lattice: seven upright bars and five across, leaning a little.
void DrawP16(Canvas& c) {
    for (int i = 0; i < 7; ++i) {
        const int x = 8 + i * 24;
        c.Line({x + 6, 3}, {x, 274}, Black, 5);
    }
    for (int j = 0; j < 5; ++j) {
        const int y = 24 + j * 58;
        c.Line({4, y + 8}, {157, y - 4}, Black, 5);
    }
}

// The armoury: a dark green building daubed "WAR", its yellow door.
void DrawP17(Canvas& c) {
    const BoxFaces armoury = DrawBox(c, {8, 84}, {198, 306}, 56, Green, Green, Silver);
    // Cast concrete slabs in dark joints, each lit lime along its top and
    // left and shaded teal along its foot and right, grit in its face; damp
    // run down from the joints, and grime risen up the foot.
    {
        const QRectF wall = armoury.Front.boundingRect().adjusted(2, 8, -2, -10);
        c.Rect(wall.toRect(), Black, std::nullopt);
        const qreal w = wall.width() / 4, h = wall.height() / 5;
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 4; ++i) {
                const QRect slab =
                    QRectF(wall.left() + i * w + 1, wall.top() + j * h + 1, w - 2, h - 2).toRect();
                ProudPanel(c, QPolygon(slab, true), Green, Lime, Teal, 2);
                for (int f = 0; f < 5; ++f) {
                    const int seed = i * 13 + j * 29 + f * 7;
                    c.Rect(QRect(slab.left() + 4 + (seed * 37) % (slab.width() - 8),
                                 slab.top() + 4 + (seed * 53) % (slab.height() - 8), 2, 1),
                           f % 2 ? Teal : Lime, std::nullopt);
                }
            }
        for (int i = 1; i < 4; ++i)
            for (int j = 1; j < 5; j += 2)
                RunStreak(c, QPointF(wall.left() + i * w - 3, wall.top() + j * h + 1).toPoint(), 16 + 6 * i,
                          Teal, 2);
        GrimeFoot(c, QPolygonF(QRectF(wall.left(), wall.bottom() - 40, wall.width(), 40)), Teal, 0.55, 5);
    }
    // Daubed letters with paint running down.
    const QPolygonF daub{QPointF(20, 104), QPointF(186, 96), QPointF(190, 158), QPointF(24, 166)};
    // Sprayed: a haze of overspray round the strokes, the paint thinner
    // (purple) towards their lower right where the can moved off.
    {
        const QPainterPath letters = TextPath(QStringLiteral("WAR"), daub, Face::Block);
        for (int k = 0; k < 140; ++k) {
            const QPointF at(24 + (k * 71) % 166, 100 + (k * 37) % 66);
            if (!letters.contains(at) && letters.intersects(QRectF(at - QPointF(4, 4), QSizeF(8, 8))))
                c.Pixel(at.toPoint().x(), at.toPoint().y(), k % 3 ? Fuchsia : Purple);
        }
        c.TextInQuad(QStringLiteral("WAR"), daub.translated(3, 3), Black, Face::Block);
        c.Path(letters, Fuchsia, std::nullopt);
        c.Path(letters.subtracted(letters.translated(-3, -3)), Purple, std::nullopt);
    }
    for (auto [x, y, len] : std::array<std::array<int, 3>, 7>{{{32, 160, 18},
                                                               {58, 162, 10},
                                                               {92, 160, 24},
                                                               {118, 158, 12},
                                                               {146, 156, 20},
                                                               {168, 154, 8},
                                                               {180, 150, 14}}})
        c.Line({x, y}, {x, y + len}, Fuchsia, 3);
    Bricks(c,
           QPolygon({{22, 200},
                     {30, 196},
                     {34, 190},
                     {44, 192},
                     {52, 188},
                     {58, 195},
                     {66, 196},
                     {64, 203},
                     {72, 210},
                     {68, 218},
                     {60, 222},
                     {58, 230},
                     {47, 226},
                     {40, 231},
                     {34, 226},
                     {26, 224},
                     {24, 216},
                     {18, 210}}),
           8);
    Bricks(c,
           QPolygon({{90, 250},
                     {98, 248},
                     {102, 243},
                     {110, 246},
                     {118, 254},
                     {113, 259},
                     {112, 266},
                     {104, 265},
                     {96, 268},
                     {92, 261},
                     {86, 257}}),
           8);
    // The yellow door and a barred window on the side.
    Plinth(c, armoury.Front, 0, 0.64, 0.07, Green);
    c.Rect(QRect(132, 186, 56, 120), Yellow, Black, 2);
    c.Rect(QRect(176, 186, 10, 118), Olive, std::nullopt); // its shaded edge
    c.Frame(QRect(132, 186, 56, 120), Black, 2);
    c.Rect(QRect(140, 196, 30, 40), Olive, Black, 1);
    // Wired glass in it, a glint across; hinges, a kick plate scuffed along
    // its top, and the handle lit.
    for (int k = 1; k < 4; ++k) {
        c.Line({140 + k * 8, 197}, {140 + k * 8, 234}, Black, 1);
        c.Line({141, 196 + k * 10}, {169, 196 + k * 10}, Black, 1);
    }
    c.Line({144, 226}, {158, 202}, Silver, 2);
    for (int y : {196, 286})
        c.Rect(QRect(132, y, 5, 12), Black, std::nullopt);
    c.Rect(QRect(134, 286, 42, 16), Olive, Black, 1);
    c.Line({135, 287}, {175, 287}, Yellow, 1);
    for (int x : {140, 152, 164})
        c.Line({x, 290}, {x + 6, 290}, Black, 1);
    c.Rect(QRect(166, 240, 6, 14), Black, std::nullopt);
    c.Rect(QRect(167, 241, 2, 4), Silver, std::nullopt);
    // Cracks running out from where the plaster came away, a lit lip under each.
    for (const QPolygon& crack :
         {QPolygon({{72, 208}, {86, 212}, {94, 224}, {106, 228}}),
          QPolygon({{44, 229}, {48, 244}, {42, 256}}), QPolygon({{118, 252}, {126, 246}, {130, 232}})}) {
        c.Polyline(crack.translated(1, 1), Lime, 1);
        c.Polyline(crack, Black, 1);
    }
    // The slabs run round onto the end out of the light: black joints, each
    // slab lit only along its top, darker towards the ground.
    for (int j = 0; j < 5; ++j) {
        const QPolygon slab = OnFace(armoury.Side, QRectF(0.06, 0.04 + j * 0.19, 0.88, 0.18));
        c.Polygon(slab, Black, std::nullopt);
        const QPolygon inner = OnFace(QPolygonF(slab), QRectF(0.04, 0.08, 0.92, 0.84));
        c.Polygon(inner, Green, std::nullopt);
        c.Line(inner.at(0), inner.at(1), Lime, 1);
        Checker(c, AreaOf(OnFace(QPolygonF(inner), QRectF(0, j < 3 ? 0.6 : 0.2, 1, j < 3 ? 0.4 : 0.8))),
                Green, Black);
    }
    c.Outline(armoury.Side.toPolygon(), Black, 2);
    const Plane window = QPolygonF(OnFace(armoury.Side, QRectF(0.25, 0.18, 0.5, 0.22)));
    c.Polygon(window.toPolygon(), Black, Black);
    for (int i = 1; i < 4; ++i)
        c.Line(OnFace(window, QPointF(i / 4.0, 0)), OnFace(window, QPointF(i / 4.0, 1)), Grey, 2);
    // Bullet holes stitched across the wall, each a dark pit lit on its lower
    // lip with a crack or two, and sandbags piled against its foot.
    for (auto [x, y] : {std::pair{36, 178}, std::pair{52, 172}, std::pair{70, 180}, std::pair{104, 186},
                        std::pair{118, 176}}) {
        c.Rect(QRect(x - 2, y - 2, 5, 5), Black, std::nullopt);
        c.Line({x - 1, y + 3}, {x + 3, y + 3}, Lime, 1);
        c.Line({x + 2, y - 2}, {x + 6, y - 6}, Black, 1);
        c.Line({x - 3, y + 1}, {x - 6, y + 4}, Black, 1);
    }
    // Sandbags: hessian bulging between a tied ear at each end, lit yellow
    // along their upper left, shading through olive into a cool green
    // underside, a seam along each; the upper row sits on the lower.
    for (auto [x, y, w] : std::array<std::array<int, 3>, 7>{{{12, 286, 28},
                                                             {38, 288, 28},
                                                             {64, 286, 28},
                                                             {90, 288, 28},
                                                             {24, 270, 28},
                                                             {50, 272, 28},
                                                             {76, 270, 28}}}) {
        QPainterPath bag;
        bag.addRoundedRect(QRectF(x, y, w, 18), 8, 7);
        bag = bag.united(AreaOf(QPolygon({{x - 2, y + 4}, {x + 4, y + 8}, {x - 1, y + 13}})));
        bag = bag.united(AreaOf(QPolygon({{x + w + 2, y + 4}, {x + w - 4, y + 8}, {x + w + 1, y + 13}})));
        c.Path(bag, Olive, std::nullopt);
        c.Path(ShadedRim(bag, 5), Green, std::nullopt);
        Checker(c, ShadedRim(bag, 2), Green, Black);
        Checker(c, LitRim(bag, 3), Olive, Yellow);
        c.Path(LitRim(bag, 1).intersected(AreaOf(QPolygon(QRect(x + 6, y, w - 12, 3)))), Yellow,
               std::nullopt);
        c.Outline(bag, Black, 2);
        for (int sx = x + 7; sx < x + w - 6; sx += 4) // its seam
            c.Pixel(sx, y + 10, Black);
        c.Line({x + 3, y + 6}, {x + 3, y + 11}, Black, 1); // the ties at its ends
        c.Line({x + w - 4, y + 6}, {x + w - 4, y + 11}, Black, 1);
    }
    // Barbed wire coiled along the roof's edge on short posts.
    for (int x : {14, 100, 190})
        c.Line({x, 84}, {x, 70}, Black, 2);
    for (int x = 12; x < 194; x += 9) {
        c.Ring(QRect(x, 68, 12, 12), Black, 1);
        c.Pixel(x + 6, 68, Grey);
    }
    // A small caged lamp over the door, lit on its upper edge.
    c.Rect(QRect(150, 172, 20, 8), Red, Black);
    c.Line({151, 173}, {168, 173}, Yellow, 1);
    for (int x : {155, 160, 165})
        c.Line({x, 172}, {x, 179}, Black, 1);
    SoftenSteps(c, AreaOf(QPolygon(c.Area()))); // hand-placed smoothing on the long edges
}

// A grey metal door seen at a slant, scratched, with ticks along its right edge.
void DrawP18(Canvas& c) {
    const Plane door = Quad({12, 40}, {164, 8}, {164, 276}, {12, 246});
    Wall(c, door, Black, 1);
    const Plane leaf = QPolygonF(OnFace(door, QRectF(0.05, 0.04, 0.9, 0.94)));
    Wall(c, leaf, Grey, 1);
    Stipple(c, AreaOf(OnFace(leaf, QRectF(0, 0.75, 1, 0.25))), Grey, Black); // the foot in shade
    // Light along the leaf's upper and left edges.
    c.Line(OnFace(leaf, QPointF(0.01, 0.01)), OnFace(leaf, QPointF(0.99, 0.01)), Silver, 3);
    c.Line(OnFace(leaf, QPointF(0.01, 0.01)), OnFace(leaf, QPointF(0.01, 0.99)), Silver, 3);
    // Two panels pressed into it, in the leaf's own perspective: the bevel
    // in shade along their upper and left sides, lit along the lower and right.
    for (qreal v : {0.1, 0.55}) {
        const Plane panel = QPolygonF(OnFace(leaf, QRectF(0.15, v, 0.7, 0.3)));
        const Plane inner = QPolygonF(OnFace(panel, QRectF(0.07, 0.07, 0.86, 0.86)));
        Wall(c, panel, Silver, 1);
        const QPolygon shade{panel.at(0).toPoint(), panel.at(1).toPoint(), inner.at(1).toPoint(),
                             inner.at(0).toPoint(), inner.at(3).toPoint(), panel.at(3).toPoint()};
        Checker(c, AreaOf(shade), Grey, Black);
        c.Polygon(inner.toPolygon(), Grey, Black, 1);
        // The steel takes the light in a slanting sheen, brighter at its edge.
        c.Painter().save();
        c.Painter().setClipRegion(QRegion(inner.toPolygon().translated(0, 0)));
        const QPoint from = OnFace(inner, QPointF(0.2, 1.1)), to = OnFace(inner, QPointF(0.55, -0.1));
        Checker(c, Band(QPolygon({from, to}), 10), Grey, Silver);
        c.Line(from + QPoint(7, 0), to + QPoint(7, 0), Silver, 2);
        c.Line(from + QPoint(18, 0), to + QPoint(18, 0), Silver, 1);
        c.Painter().restore();
        c.Outline(inner.toPolygon(), Black, 1);
        c.Outline(panel.toPolygon(), Black, 2);
    }
    // Dents where it has been kicked and rammed: a dark hollow, lit on its lower right.
    for (auto [u, v] : {std::pair{0.3, 0.47}, std::pair{0.62, 0.8}, std::pair{0.22, 0.84}}) {
        const QPoint d = OnFace(leaf, QPointF(u, v));
        c.Ellipse(QRect(d.x() - 5, d.y() - 3, 11, 7), Black, std::nullopt);
        c.Ellipse(QRect(d.x() - 3, d.y() - 1, 9, 5), Silver, std::nullopt);
        c.Ellipse(QRect(d.x() - 4, d.y() - 2, 8, 4), Grey, std::nullopt);
    }
    // Rivets along the edges.
    for (int i = 0; i < 8; ++i)
        for (qreal u : {0.06, 0.94}) {
            const QPoint at = OnFace(leaf, QPointF(u, 0.06 + i * 0.125));
            c.Rect(QRect(at.x() - 1, at.y() - 1, 3, 3), Black, std::nullopt);
            c.Pixel(at.x() - 1, at.y() - 1, Silver);
        }
    // Rust run down from a few rivets, narrowing as it falls.
    for (auto [u, v] :
         {std::pair{0.06, 0.31}, std::pair{0.94, 0.56}, std::pair{0.06, 0.81}, std::pair{0.94, 0.18}}) {
        const QPoint top = OnFace(leaf, QPointF(u, v + 0.02)), foot = OnFace(leaf, QPointF(u, v + 0.12));
        Checker(c, AreaOf(QPolygon({top + QPoint(-2, 0), top + QPoint(3, 0), foot + QPoint(1, 0), foot})),
                Grey, Maroon);
        c.Line(top, (top * 2 + foot) / 3, Maroon, 2);
    }
    // A kick plate across its foot in hazard stripes.
    const QPolygon kick = OnFace(leaf, QRectF(0.04, 0.88, 0.92, 0.08));
    c.Polygon(kick, Yellow, std::nullopt);
    c.Painter().save();
    c.Painter().setClipRegion(QRegion(kick));
    for (int x = -20; x < 180; x += 16)
        c.Polygon({{x, 280}, {x + 8, 280}, {x + 30, 200}, {x + 22, 200}}, Black, std::nullopt);
    c.Painter().restore();
    c.Outline(kick, Black, 2);
    c.Line(kick.at(0) + QPoint(1, 2), kick.at(1) + QPoint(-1, 2), Silver, 1);
    // Scratches in two clusters, each a few strokes dragged side by side
    // one way: a dark groove with a bright lip.
    struct Scratches {
        QPoint From, Along, Apart;
    };
    for (const Scratches& k :
         {Scratches{{50, 166}, {26, 24}, {5, -3}}, Scratches{{88, 60}, {30, 12}, {1, 5}}})
        for (int i = 0; i < 4; ++i) {
            const QPoint from = k.From + k.Apart * i + QPoint(i % 2 * 3, 0),
                         to = from + k.Along * (10 - (i * 3) % 4) / 10;
            c.Line(from + QPoint(1, 1), to + QPoint(1, 1), Silver, 1);
            c.Line(from, to, Black, 1);
        }
    // Soot round the lock where someone has tried to blast it open.
    {
        const QPointF lock = OnFace(leaf, QPointF(0.84, 0.5));
        Stipple(c, Blob(lock, 20, 3, 1.3), Grey, Black);
        Checker(c, Blob(lock + QPointF(2, 2), 11, 5, 1.2), Grey, Black);
    }
    // Heavy hinges down the near edge, each pin lit.
    for (qreal v : {0.12, 0.5, 0.86}) {
        const QPoint h = OnFace(door, QPointF(0.01, v));
        c.Rect(QRect(h.x() - 4, h.y() - 8, 9, 16), Grey, Black, 1);
        c.Line(h + QPoint(-3, -7), h + QPoint(-3, 6), Silver, 1);
        c.Rect(QRect(h.x() - 1, h.y() - 10, 3, 20), Black, std::nullopt);
        c.Pixel(h.x(), h.y() - 9, Silver);
    }
    // The handle plate and its grip.
    const QPoint handle = OnFace(leaf, QPointF(0.8, 0.46));
    c.Rect(QRect(handle, QSize(14, 26)), Silver, Black, 2);
    c.Rect(QRect(handle + QPoint(4, 8), QSize(6, 12)), Black, std::nullopt);
    // Ticks along the right edge: short bolts through the frame, each lit on top.
    for (int y = 16; y < 268; y += 14) {
        c.Rect(QRect(165, y, 6, 4), Black, std::nullopt);
        c.Line({166, y}, {169, y}, Grey, 1);
    }
}

// The card lock: a tall grey column, half way up a panel with two lights,
// a card pictured over an arrow, and the slot the arrow points into.
void DrawP19(Canvas& c) {
    const BoxFaces column = DrawObliqueBox(c, QRectF(6, 16, 36, 226), 16, Grey);
    EndWall(c, column.Side, Grey, Grey, 2, 0, false);
    c.Line({8, 18}, {8, 238}, Silver, 2); // light down the near edge
    c.Line({6, 60}, {42, 60}, Black);
    c.Line({6, 200}, {42, 200}, Black);
    for (int y : {22, 54, 206, 234}) // bolts
        for (int x : {12, 34}) {
            c.Rect(QRect(x, y, 3, 3), Black, std::nullopt);
            c.Pixel(x, y, Silver);
        }
    for (int y : {66, 72, 78}) // a grille over the panel
        c.Line({12, y}, {36, y}, Black, 2);
    // A keypad under the panel for the code that goes with the card, its
    // keys lit on their upper left.
    c.Rect(QRect(10, 174, 28, 24), Black, std::nullopt);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRect key(12 + col * 9, 176 + row * 7, 7, 5);
            c.Rect(key, Silver, std::nullopt);
            c.Line(key.bottomLeft(), key.bottomRight(), Grey, 1);
            c.Line(key.topRight(), key.bottomRight(), Grey, 1);
            if ((row * 3 + col) % 4 == 1) c.Pixel(key.left() + 1, key.top() + 1, Grey); // worn by thumbs
        }
    // Hazard stripes round its foot, where carts knock it.
    const QPolygon band(QRect(7, 214, 34, 26));
    c.Polygon(band, Yellow, std::nullopt);
    c.Painter().save();
    c.Painter().setClipRegion(QRegion(band));
    for (int y = 196; y < 250; y += 12)
        c.Polygon({{6, y}, {6, y + 6}, {42, y + 24}, {42, y + 18}}, Black, std::nullopt);
    c.Painter().restore();
    c.Line({7, 214}, {41, 214}, Black, 2);
    // Chipped where the carts have struck it: bare steel through the paint.
    for (auto [x, y, w] : std::array<std::array<int, 3>, 5>{
             {{10, 220, 4}, {30, 226, 5}, {18, 232, 3}, {36, 218, 2}, {12, 236, 5}}}) {
        c.Rect(QRect(x, y, w, 2), Grey, std::nullopt);
        c.Pixel(x, y, Silver);
    }
    Checker(c, AreaOf(QPolygon({{42, 214}, {58, 204}, {58, 230}, {42, 240}})), Olive, Black);
    c.Outline(column.Side.toPolygon(), Black, 2);
    // The panel sits in a recess: its frame in shade along the top and left
    // inside, lit along the foot and right.
    c.Rect(QRect(8, 88, 32, 82), Navy, Black, 2);
    c.Rect(QRect(10, 90, 28, 2), Black, std::nullopt);
    c.Rect(QRect(10, 90, 2, 78), Black, std::nullopt);
    c.Line({11, 168}, {38, 168}, Blue, 1);
    c.Line({38, 91}, {38, 168}, Blue, 1);
    c.Rect(QRect(12, 92, 9, 7), Lime, Black);
    c.Rect(QRect(27, 92, 9, 7), Red, Black);
    c.Pixel(14, 94, Silver);
    c.Pixel(29, 94, Silver);
    // A big arrow pointing down at the slot, its right-hand side in shade.
    c.Polygon({{19, 104}, {29, 104}, {29, 116}, {35, 116}, {24, 128}, {13, 116}, {19, 116}}, Yellow, Black);
    c.Polygon({{25, 105}, {28, 105}, {28, 117}, {33, 117}, {25, 126}}, Olive, std::nullopt);
    // The slot: a dark slit in a silver frame, a card half pushed into it.
    c.Rect(QRect(10, 134, 28, 12), Silver, Black);
    c.Rect(QRect(13, 139, 22, 4), Black, std::nullopt);
    c.Rect(QRect(15, 141, 18, 22), Yellow, Black, 2);
    c.Rect(QRect(15, 146, 18, 4), Black, std::nullopt); // its stripe
    // Scratches round the slot from cards pushed in blind, and grime down
    // the column from the grille.
    for (auto [x, y, dx, dy] : std::array<std::array<int, 4>, 4>{
             {{9, 131, 6, -2}, {32, 131, 5, 1}, {8, 148, 4, 3}, {36, 147, 3, -2}}}) {
        c.Line({x, y}, {x + dx, y + dy}, Silver, 1);
        c.Pixel(x, y + 1, Black);
    }
    for (int x : {14, 22, 31})
        RunStreak(c, {x, 82}, 6, Grey, 1);
    // A camera eye in the cap watching whoever stands at it.
    c.Rect(QRect(16, 30, 16, 12), Black, std::nullopt);
    c.Ellipse(QRect(19, 32, 9, 8), Navy, Black, 1);
    c.Rect(QRect(21, 34, 2, 2), Aqua, std::nullopt);
    c.Pixel(29, 33, Red);
}

// A long blue wall in the one oblique projection, its silver coping and
// its shaded end going back up to the right; a cyan zigzag along it, a navy
// double door under a lamp, small windows further along.
void DrawP20(Canvas& c) {
    const BoxFaces block = DrawBox(c, {0, 64}, {420, 454}, 52, Blue, Blue, Silver);
    const Plane& wall = block.Front;
    // The end out of the light, clad in the same sheets in navy with black seams.
    for (auto [v0, v1] : {std::pair{0.06, 0.4}, std::pair{0.4, 0.65}, std::pair{0.65, 0.9}})
        for (auto [u0, u1] : {std::pair{0.08, 0.5}, std::pair{0.5, 0.94}}) {
            const QPolygon sheet = OnFace(block.Side, QRectF(u0, v0, u1 - u0, v1 - v0));
            c.Polyline(QPolygon({sheet.at(3), sheet.at(0), sheet.at(1)}), Black, 2);
            ProudPanel(c, sheet.translated(2, 2), Navy, Blue, Black, 2);
            Checker(c, AreaOf(OnFace(QPolygonF(sheet), QRectF(0.1, 0.8, 0.8, 0.12))), Navy, Black);
        }
    c.Outline(block.Side.toPolygon(), Black, 2);
    // Cladding panels standing proud in navy seams, each lit along its top
    // and left in aqua and shaded along its foot and right; the odd panel
    // catches a glint, a replaced one is a shade newer. The seams carry on
    // round the shaded end.
    c.Polygon(OnFace(wall, QRectF(0, 0.02, 1, 0.94)), Navy, std::nullopt);
    constexpr std::array<qreal, 4> rows{0.02, 0.4, 0.65, 0.9};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 10; ++i) {
            const qreal u0 = i / 10.0, u1 = (i + 1) / 10.0;
            if (j > 0 && u1 > 0.3 && u0 < 0.7) continue; // the door's bay
            const QPolygon panel = OnFace(wall, QRectF(u0, rows[j], u1 - u0, rows[j + 1] - rows[j]))
                                       .boundingRect()
                                       .adjusted(2, 2, -1, -1);
            const bool glint = (i * 7 + j * 3) % 5 == 0, replaced = i == 8 && j == 1;
            ProudPanel(c, panel, Blue, replaced ? Silver : Aqua, Navy, 3,
                       glint ? std::optional<QRgb>(Silver) : std::nullopt);
            // Each sheet bellies a little: its lower part turns from the light.
            const QRect r = panel.boundingRect();
            const int fall = r.height() / 5;
            Checker(c, AreaOf(QPolygon(QRect(r.left() + 1, r.bottom() - 2 - fall, r.width() - 4, fall))),
                    Blue, Navy);
            if (glint) { // the enamel gives back the sky in a slanting sheen
                c.Painter().save();
                c.Painter().setClipRect(r.adjusted(2, 2, -4, -4 - fall));
                const QPoint low(r.left() + 4, r.top() + r.width() + 18), high(r.right(), r.top() + 14);
                Checker(c, Band(QPolygon({low, high}), 5), Blue, Aqua);
                c.Line(low + QPoint(0, 8), high + QPoint(0, 8), Aqua, 1);
                c.Painter().restore();
            }
            if (replaced) // its screws still bright, the others dull
                for (QPoint screw : {panel.boundingRect().topLeft() + QPoint(5, 5),
                                     panel.boundingRect().topRight() + QPoint(-6, 5)})
                    c.Rect(QRect(screw, QSize(2, 2)), Silver, std::nullopt);
        }
    {
        // The door's bay above the canopy, one wide panel.
        const QPolygon bay = OnFace(wall, QRectF(0.3, 0.4, 0.4, 0.08)).boundingRect().adjusted(2, 2, -1, -1);
        ProudPanel(c, bay, Blue, Aqua, Navy, 3);
        c.Polygon(OnFace(wall, QRectF(0.3, 0.48, 0.4, 0.42)).boundingRect().adjusted(2, 2, -1, -1), Blue,
                  std::nullopt);
    }
    for (int i = 0; i <= 10; ++i)
        for (qreal v : {0.04, 0.38, 0.42, 0.63, 0.67, 0.88})
            if (qreal u = i / 10.0 + 0.02; u < 0.28 || (u > 0.7 && u < 0.99) || (v < 0.4 && u < 0.99)) {
                const QPoint r = OnFace(wall, QPointF(u, v));
                c.Rect(QRect(r.x() - 1, r.y() - 1, 3, 3), Navy, std::nullopt);
                c.Pixel(r.x() - 1, r.y() - 1, Aqua);
            }
    // Light along the coping's foot and down the near corner; the eave's
    // shadow in a clean band under it.
    c.Line(OnFace(wall, QPointF(0.004, 0.006)), OnFace(wall, QPointF(0.004, 0.9)), Silver, 3);
    c.Polygon(OnFace(wall, QRectF(0.01, 0.018, 0.99, 0.016)), Navy, std::nullopt);
    // Rain has run down from the coping and the rivets: streaks under them.
    for (auto [u, v, length] : std::array<std::array<qreal, 3>, 10>{{{0.07, 0.04, 60},
                                                                     {0.135, 0.04, 34},
                                                                     {0.225, 0.04, 48},
                                                                     {0.44, 0.04, 26},
                                                                     {0.57, 0.04, 40},
                                                                     {0.765, 0.04, 54},
                                                                     {0.84, 0.42, 30},
                                                                     {0.955, 0.04, 38},
                                                                     {0.12, 0.67, 26},
                                                                     {0.235, 0.42, 22}}})
        RunStreak(c, OnFace(wall, QPointF(u, v)) + QPoint(0, 3), int(length), Navy, 2);
    // Damp and grime up the foot of the wall, over the footing.
    GrimeFoot(c, QPolygonF(OnFace(wall, QRectF(0, 0.72, 1, 0.24))), Navy, 0.36, 3);
    Panel(c, wall, QRectF(0, 0.9, 1, 0.06), Navy, 2);
    c.Line(OnFace(wall, QPointF(0.01, 0.905)), OnFace(wall, QPointF(0.99, 0.905)), Blue, 1);
    Panel(c, wall, QRectF(0, 0.96, 1, 0.04), Black, 2);
    // A drainpipe down the wall on brackets, a vent grille beside the door.
    const QPoint pipeTop = OnFace(wall, QPointF(0.04, 0.0)), pipeFoot = OnFace(wall, QPointF(0.04, 0.96));
    Checker(c, Band(QPolygon({pipeTop + QPoint(8, 8), pipeFoot + QPoint(8, 0)}), 6), Blue,
            Navy); // its shadow
    FigureShaded(c, Band(QPolygon({pipeTop, pipeFoot}), 10), Grey, 3, 2);
    for (qreal v : {0.2, 0.5, 0.8}) {
        const QPoint b = OnFace(wall, QPointF(0.04, v));
        c.Rect(QRect(b.x() - 8, b.y() - 2, 16, 5), Silver, Black);
    }
    // Whatever stands off the wall throws a shadow down and to the right.
    auto shadowOf = [&](QRectF part, QPoint by) {
        c.Polygon(OnFace(wall, part).translated(by), Navy, std::nullopt);
    };
    for (QRectF part : {QRectF(0.16, 0.6, 0.1, 0.12), QRectF(0.1, 0.44, 0.15, 0.13),
                        QRectF(0.29, 0.5, 0.05, 0.06), QRectF(0.86, 0.05, 0.1, 0.08)})
        shadowOf(part, {6, 8});
    for (int i = 0; i < 3; ++i)
        shadowOf(QRectF(0.72 + 0.09 * i, 0.5, 0.06, 0.14), {6, 8});
    shadowOf(QRectF(0.33, 0.395, 0.36, 0.03), {0, 0}); // under the canopy
    const Plane grille = QPolygonF(OnFace(wall, QRectF(0.16, 0.6, 0.1, 0.12)));
    Wall(c, grille, Grey, 2);
    for (int k = 1; k < 5; ++k)
        c.Line(OnFace(grille, QPointF(0.1, k / 5.0)), OnFace(grille, QPointF(0.9, k / 5.0)), Black, 2);
    QPolygon upper, lower;
    for (int i = 0; i <= 12; ++i) {
        const qreal u = i / 12.0, v = i % 2 ? 0.16 : 0.3;
        upper << OnFace(wall, QPointF(u, v));
        lower.prepend(OnFace(wall, QPointF(u, v + 0.08)));
    }
    // The painted band: lit along its upper edge, shaded towards its foot,
    // its shadow under it where it stands proud of the cladding.
    c.Polygon(QPolygon(upper + lower).translated(4, 6), Navy, std::nullopt);
    c.Polygon(upper + lower, Aqua, Black, 2);
    QPolygon shadeTop;
    for (int i = 0; i <= 12; ++i)
        shadeTop << OnFace(wall, QPointF(i / 12.0, (i % 2 ? 0.16 : 0.3) + 0.05));
    Checker(c, AreaOf(shadeTop + lower).translated(0, -4).intersected(AreaOf(upper + lower)), Aqua, Teal);
    c.Polygon(shadeTop + lower, Teal, std::nullopt);
    c.Polyline(lower, Black, 2);
    c.Polyline(upper.translated(0, 2), Silver, 1);
    c.Polyline(upper, Black, 2);
    // A vent box high on the wall, its louvres lit on their upper lips.
    const Plane vent = QPolygonF(OnFace(wall, QRectF(0.86, 0.05, 0.1, 0.08)));
    Wall(c, vent, Grey, 2);
    for (int k = 1; k < 4; ++k) {
        c.Line(OnFace(vent, QPointF(0.1, k / 4.0)), OnFace(vent, QPointF(0.9, k / 4.0)), Black, 2);
        c.Line(OnFace(vent, QPointF(0.1, k / 4.0 + 0.12)), OnFace(vent, QPointF(0.9, k / 4.0 + 0.12)), Silver,
               1);
    }
    // The zigzag turns the corner onto the shaded end.
    c.Polygon(OnFace(block.Side, QRectF(0, 0.22, 1, 0.08)), Teal, Black, 2);
    // The double door with teal handles, a lamp over it.
    const Plane door = QPolygonF(OnFace(wall, QRectF(0.36, 0.48, 0.3, 0.52)));
    Wall(c, door, Black, 1);
    DrawObliqueBox(c, QRectF(140, 216, 148, 10), 18, Grey); // a canopy over it
    Panel(c, wall, QRectF(0.47, 0.42, 0.08, 0.04), Yellow, 2);
    Panel(c, door, QRectF(0.05, 0.04, 0.44, 0.96), Navy);
    Panel(c, door, QRectF(0.51, 0.04, 0.44, 0.96), Navy);
    // The leaves sit back in the frame: its shadow inside their top and left.
    Checker(c, AreaOf(OnFace(door, QRectF(0.06, 0.045, 0.88, 0.03))), Navy, Black);
    Checker(c, AreaOf(OnFace(door, QRectF(0.06, 0.045, 0.04, 0.95))), Navy, Black);
    Panel(c, door, QRectF(0.1, 0.08, 0.34, 0.3), Blue);
    Panel(c, door, QRectF(0.56, 0.08, 0.34, 0.3), Blue);
    for (qreal u : {0.14, 0.6}) // glints on the door's glass, kick plates low on it
        c.Line(OnFace(door, QPointF(u, 0.3)), OnFace(door, QPointF(u + 0.12, 0.12)), Silver, 3);
    Panel(c, door, QRectF(0.1, 0.84, 0.34, 0.08), Grey);
    Panel(c, door, QRectF(0.56, 0.84, 0.34, 0.08), Grey);
    // Each leaf lit along its near edge, a panel pressed into its lower
    // half; the handles teal, lit on their upper left, the paint rubbed
    // bare round them by hands.
    for (qreal u0 : {0.05, 0.51}) {
        c.Line(OnFace(door, QPointF(u0 + 0.012, 0.42)), OnFace(door, QPointF(u0 + 0.012, 0.98)), Blue, 1);
        const Plane sunk = QPolygonF(OnFace(door, QRectF(u0 + 0.06, 0.64, 0.32, 0.16)));
        c.Polygon(sunk.toPolygon(), Navy, Black, 1);
        c.Line(OnFace(sunk, QPointF(0.03, 0.97)), OnFace(sunk, QPointF(0.97, 0.97)), Blue, 1);
        c.Line(OnFace(sunk, QPointF(0.97, 0.06)), OnFace(sunk, QPointF(0.97, 0.97)), Blue, 1);
    }
    for (qreal u : {0.38, 0.55}) {
        const QPolygon rubbed = OnFace(door, QRectF(u - 0.03, 0.43, 0.13, 0.2));
        Stipple(c, AreaOf(rubbed), Navy, Blue);
        Panel(c, door, QRectF(u, 0.45, 0.07, 0.16), Teal);
        c.Line(OnFace(door, QPointF(u + 0.015, 0.46)), OnFace(door, QPointF(u + 0.015, 0.59)), Aqua, 2);
    }
    Scuffs(c, OnFace(door, QRectF(0.1, 0.76, 0.8, 0.07)).boundingRect(), 6, Blue, Black, 13);
    // A notice pasted up by the grille, its corner curling, and a number
    // plate by the door.
    const Plane notice = QPolygonF(OnFace(wall, QRectF(0.1, 0.44, 0.15, 0.13)));
    Wall(c, notice, Silver, 2);
    c.Polygon(OnFace(notice, QRectF(0.08, 0.1, 0.84, 0.22)), Red, std::nullopt);
    for (qreal v : {0.46, 0.6, 0.74})
        c.Line(OnFace(notice, QPointF(0.1, v)), OnFace(notice, QPointF(v > 0.7 ? 0.6 : 0.9, v)), Grey, 2);
    c.Polygon(
        {OnFace(notice, QPointF(0.78, 1)), OnFace(notice, QPointF(1, 0.8)), OnFace(notice, QPointF(1, 1))},
        Grey, Black, 1);
    const Plane number = QPolygonF(OnFace(wall, QRectF(0.29, 0.5, 0.05, 0.06)));
    Wall(c, number, Silver, 2);
    c.TextInQuad(QStringLiteral("6"), QPolygonF(OnFace(number, QRectF(0.2, 0.1, 0.6, 0.8))), Navy,
                 Face::Block);
    // Small windows further along the wall, rain streaked under their sills.
    for (int i = 0; i < 3; ++i) {
        Window(c, wall, QRectF(0.72 + 0.09 * i, 0.5, 0.06, 0.14));
        RunStreak(c, OnFace(wall, QPointF(0.735 + 0.09 * i, 0.645)), 34 - 6 * i, Navy, 2);
    }
    // A junction box low on the wall, its conduit down into the ground and a
    // hazard sign on its lid; a camera watches the door from a bracket.
    const Plane junction = QPolygonF(OnFace(wall, QRectF(0.78, 0.7, 0.12, 0.11)));
    c.Polygon(junction.toPolygon().translated(6, 8), Navy, std::nullopt);
    const QPoint conduit = OnFace(wall, QPointF(0.86, 0.81));
    c.Rect(QRect(conduit.x() + 4, conduit.y(), 6, OnFace(wall, QPointF(0, 0.96)).y() - conduit.y()), Navy,
           std::nullopt);
    c.Rect(QRect(conduit.x() - 3, conduit.y(), 7, OnFace(wall, QPointF(0, 0.96)).y() - conduit.y()), Grey,
           Black, 1);
    c.Line(conduit + QPoint(-2, 1), QPoint(conduit.x() - 2, OnFace(wall, QPointF(0, 0.955)).y()), Silver, 1);
    Wall(c, junction, Grey, 2);
    c.Polygon(OnFace(junction, QRectF(0, 0, 1, 0.14)), Silver, Black, 1);
    c.Line(OnFace(junction, QPointF(0.05, 0.2)), OnFace(junction, QPointF(0.05, 0.95)), Silver, 1);
    c.Line(OnFace(junction, QPointF(0.96, 0.2)), OnFace(junction, QPointF(0.96, 0.95)), Black, 2);
    const QPoint sign = OnFace(junction, QPointF(0.5, 0.3));
    c.Polygon({sign + QPoint(0, 0), sign + QPoint(9, 16), sign + QPoint(-9, 16)}, Yellow, Black, 1);
    c.Line(sign + QPoint(0, 5), sign + QPoint(0, 10), Black, 2);
    c.Pixel(sign.x(), sign.y() + 13, Black);
    c.Pixel(sign.x() + 1, sign.y() + 13, Black);
    RunStreak(c, OnFace(junction, QPointF(0.2, 1)) + QPoint(0, 2), 16, Navy, 2);
    {
        const QPoint mount = OnFace(wall, QPointF(0.69, 0.47));
        c.Rect(QRect(mount.x() - 2, mount.y() - 4, 5, 9), Grey, Black, 1);
        c.Line(mount, mount + QPoint(-10, 6), Black, 3);
        c.Polygon(
            {mount + QPoint(-26, 2), mount + QPoint(-8, 2), mount + QPoint(-6, 12), mount + QPoint(-24, 14)},
            Silver, Black, 1);
        c.Rect(QRect(mount.x() - 30, mount.y() + 6, 5, 7), Black, std::nullopt);
        c.Pixel(mount.x() - 29, mount.y() + 8, Aqua);
        c.Rect(QRect(mount.x() - 12, mount.y() + 4, 2, 2), Red, std::nullopt);
        c.Line(mount + QPoint(-24, 11), mount + QPoint(-9, 9), Grey, 1);
    }
    // Somebody has tagged the wall low down, and boots and trolleys have
    // scuffed it by the door.
    {
        const QPoint tag = OnFace(wall, QPointF(0.05, 0.77));
        const QPolygon scrawl{tag,
                              tag + QPoint(6, -12),
                              tag + QPoint(10, 2),
                              tag + QPoint(16, -14),
                              tag + QPoint(20, 0),
                              tag + QPoint(30, -10),
                              tag + QPoint(26, -2),
                              tag + QPoint(38, -8),
                              tag + QPoint(34, 4),
                              tag + QPoint(46, -4)};
        c.Polyline(scrawl.translated(1, 2), Purple, 3);
        c.Polyline(scrawl, Fuchsia, 3);
        c.Line(tag + QPoint(4, 8), tag + QPoint(44, 6), Fuchsia, 2);
        for (int x : {8, 19, 33})
            RunStreak(c, tag + QPoint(x, 2), 10, Purple, 1);
    }
    Scuffs(c, OnFace(wall, QRectF(0.22, 0.8, 0.08, 0.08)).boundingRect(), 7, Aqua, Navy, 5);
    Scuffs(c, OnFace(wall, QRectF(0.7, 0.82, 0.06, 0.06)).boundingRect(), 5, Aqua, Navy, 9);
    SoftenSteps(c, AreaOf(QPolygon(c.Area()))); // hand-placed smoothing on the long edges
}

// A flat grate on the ground, six by three.
void DrawP21(Canvas& c) {
    Grate(c, Quad({26, 4}, {140, 4}, {146, 44}, {4, 44}), 6, 3, 2);
}

// Two thick pipes, navy and purple, bending down into a green platform, a
// slab in the one oblique projection that runs on past the picture's edge.
void DrawP22(Canvas& c) {
    const BoxFaces platform = ObliqueBox(QRectF(118, 188, 300, 36), 44);
    c.Polygon(platform.Top.toPolygon(), Lime, Black, 2);
    // The deck is tread plate: short raised bars, turned one way and the
    // other in alternate rows, each with its shadow under it.
    c.Painter().save();
    c.Painter().setClipRegion(QRegion(OnFace(platform.Top, QRectF(0.01, 0.04, 0.98, 0.66))));
    for (int y = 150, row = 0; y < 190; y += 6, ++row)
        for (int x = 100 + (row % 2) * 5; x < 440; x += 10) {
            const QPoint a(x, y), b = a + (row % 2 ? QPoint(3, -2) : QPoint(3, 2));
            c.Line(a + QPoint(0, 1), b + QPoint(0, 1), Green, 1);
            c.Line(a, b, Silver, 1);
        }
    c.Painter().restore();
    c.Polygon(platform.Front.toPolygon(), Green, Black, 2);
    Checker(c, AreaOf(OnFace(platform.Front, QRectF(0.005, 0.03, 0.99, 0.1))), Green,
            Black); // under the deck's lip
    // Its skirt in access panels, each lit along its top and left and
    // shaded along its foot and right, one louvred; grime rising from the floor.
    for (int x = 120, n = 0; x < 416; x = (x < 150 ? 150 : x + 44), ++n) {
        const QRect panel(x + 2, 193, std::min(x < 150 ? 28 : 42, 415 - x - 2), 27);
        c.Rect(panel.adjusted(-1, -1, 1, 1), Black, std::nullopt);
        ProudPanel(c, QPolygon(panel, true), Green, Lime, Teal, 2);
        if (n == 3)
            for (int y = panel.top() + 6; y < panel.bottom() - 4; y += 5) {
                c.Line({panel.left() + 6, y}, {panel.right() - 7, y}, Black, 2);
                c.Line({panel.left() + 6, y + 2}, {panel.right() - 7, y + 2}, Lime, 1);
            }
        for (int y : {panel.top() + 2, panel.bottom() - 4}) {
            c.Rect(QRect(panel.left() + 3, y, 2, 2), Black, std::nullopt);
            c.Rect(QRect(panel.right() - 5, y, 2, 2), Black, std::nullopt);
        }
    }
    GrimeFoot(c, QPolygonF(QRectF(120, 208, 296, 14)), Teal, 0.5, 11);
    // Hazard stripes along the platform's front edge.
    const QPolygon edge = OnFace(platform.Top, QRectF(0.02, 0.7, 0.98, 0.3));
    c.Polygon(edge, Yellow, std::nullopt);
    c.Painter().save();
    c.Painter().setClipRegion(QRegion(edge));
    for (int x = 110; x < 420; x += 20)
        c.Polygon({{x, 178}, {x + 10, 178}, {x + 2, 192}, {x - 8, 192}}, Black, std::nullopt);
    c.Painter().restore();
    c.Outline(edge, Black, 1);
    auto pipe = [&](int y, int bendX, QRgb colour) {
        QPainterPath centre;
        centre.moveTo(-10, y);
        centre.lineTo(bendX - 34, y);
        centre.quadTo(bendX, y, bendX, y + 34);
        centre.lineTo(bendX, 176);
        const QPainterPath run = Band(centre, 28);
        FigureShaded(c, run, colour, 6, 2);
        Checker(c, ShadedRim(run, 8), colour, Black); // the underside out of the light
        c.Outline(run, Black, 2);
        // A glint along the top of the run and down the bend's lit side.
        c.Line({0, y - 7}, {bendX - 40, y - 7}, Silver, 2);
        c.Line({bendX - 7, y + 40}, {bendX - 7, 164}, Silver, 2);
        for (int x = 40; x < bendX - 40; x += 70) {
            c.Rect(QRect(x, y - 16, 8, 32), Grey, Black);
            c.Rect(QRect(x + 1, y - 15, 2, 30), Silver, std::nullopt);
            for (int dy : {-12, 9})
                c.Rect(QRect(x + 3, y + dy, 3, 3), Black, std::nullopt);
        }
        // Where it goes in: its shadow on the deck, then a bolted flange.
        Checker(
            c, AreaOf(QPolygon({{bendX + 12, 184}, {bendX + 40, 184}, {bendX + 52, 176}, {bendX + 22, 176}})),
            Lime, Green);
        c.Ellipse(QRect(bendX - 22, 168, 44, 16), Grey, Black, 2);
        c.Line({bendX - 16, 171}, {bendX + 6, 171}, Silver, 2);
        for (int bx : {-16, -4, 8})
            c.Rect(QRect(bendX + bx, 176, 3, 3), Black, std::nullopt);
        // A band telling what runs in it and which way: an arrow on yellow.
        const int bx = bendX / 2 + 10;
        c.Rect(QRect(bx, y - 14, 22, 28), Yellow, Black, 2);
        c.Rect(QRect(bx + 2, y - 12, 18, 3), Silver, std::nullopt);
        Checker(c, AreaOf(QPolygon(QRect(bx + 2, y + 6, 18, 6))), Yellow, Olive);
        c.Polygon({{bx + 4, y - 3},
                   {bx + 12, y - 3},
                   {bx + 12, y - 7},
                   {bx + 19, y},
                   {bx + 12, y + 7},
                   {bx + 12, y + 3},
                   {bx + 4, y + 3}},
                  Black, std::nullopt);
    };
    pipe(40, 300, Navy);
    pipe(100, 226, Purple);
    // A pressure gauge on the navy pipe, its needle in the red.
    c.Rect(QRect(236, 18, 6, 8), Grey, Black, 1);
    QPainterPath dial;
    dial.addEllipse(QRectF(228, 2, 22, 18));
    Shaded(c, dial, Silver, 2, 2);
    c.Ellipse(QRect(232, 5, 14, 12), Silver, Black, 1);
    c.Line({239, 11}, {244, 7}, Red, 2);
    c.Pixel(239, 11, Black);
    // A valve wheel on the purple pipe.
    c.Rect(QRect(142, 72, 8, 16), Grey, Black);
    c.Ring(QRect(126, 56, 40, 18), Black, 6);
    c.Ring(QRect(128, 58, 36, 14), Red, 2);
    c.Line({146, 58}, {146, 72}, Red, 2);
    c.Line({128, 65}, {164, 65}, Red, 2);
    SoftenSteps(c, AreaOf(QPolygon(c.Area()))); // hand-placed smoothing on the long edges
}

// A tall stack of flat stone blocks in the one projection and the one
// light, laid like masonry: a long block on two short ones, course on
// course, broad at the foot and narrowing upwards so that it stands with
// weight. Every block's bare top, its front stippled grey but bare along
// its lit edges and dense at its foot, its right-hand end solid black; the
// upper courses paler, where the light reaches best, each stone a little
// unlike its neighbours.
void DrawP23(Canvas& c) {
    constexpr int courses = 9;
    constexpr qreal depth = 12;
    const std::array<int, courses> heights{26, 20, 22, 18, 24, 18, 22, 18, 20};
    int bottom = 193, seed = 11;
    for (int i = 0; i < courses; ++i) {
        const int h = heights[std::size_t(i)];
        const qreal left = 2 + i * 1.6 + (i % 2 ? 2 : 0), right = 74 - i * 1.2 - (i % 3 == 1 ? 2 : 0);
        const qreal face = i < 5 ? 0.2 : 0.12;
        std::vector<std::pair<qreal, qreal>> blocks;
        if (i % 2 == 0)
            blocks.push_back({left, right});
        else {
            const qreal split = left + (right - left) * (i % 4 == 1 ? 0.45 : 0.58);
            blocks.push_back({left, split - 1});
            blocks.push_back({split + 1, right});
        }
        for (const auto& [l, r] : blocks) {
            const QRectF front(l, bottom - h, r - l, h);
            // No two stones quite the same grey.
            InkedBlock(c, ChippedFront(front, seed, 0.25), depth,
                       {.Face = face + 0.06 * (seed * 7 % 5) - 0.1, .Gap = true});
            if (seed % 3 == 0) { // a crack from its upper edge, a bare lip beside it
                const int x = int(l + (r - l) * (0.3 + 0.1 * (seed % 4))), y = bottom - h + 2;
                c.Polyline({{x + 1, y}, {x - 1, y + h / 3 + 1}, {x + 3, y + h / 2 + 1}}, White, 1);
                c.Polyline({{x, y}, {x - 2, y + h / 3}, {x + 2, y + h / 2}}, Black, 1);
            }
            ++seed;
        }
        bottom -= h - 1;
    }
}

// The waste-processing wall in the one oblique projection: green, its
// coping lit and its end shaded; the left-hand end leans, and a teal strip
// runs up it with the words written upward.
void DrawP24(Canvas& c) {
    constexpr qreal depth = 34;
    const QPointF back = DepthShift(depth);
    // The wall is a box in the one projection; the sign strip is painted
    // slanting across its face.
    const Plane wall = Quad({6, 30}, {280, 30}, {280, 329}, {6, 329});
    const Plane top = Quad(QPointF(6, 30) + back, QPointF(280, 30) + back, {280, 30}, {6, 30});
    const Plane end = Quad({280, 30}, QPointF(280, 30) + back, QPointF(280, 329) + back, {280, 329});
    Wall(c, top, Lime);
    c.Line(QPoint(8, 32) + back.toPoint(), QPoint(278, 32) + back.toPoint(), Yellow, 1); // its far lit edge
    Stipple(c, AreaOf(OnFace(top, QRectF(0.02, 0.05, 0.96, 0.4))), Lime, Green);         // its far half
    // The shade cools towards teal: the end in shadow, the foot of the face.
    EndWall(c, end, Teal, Teal, 2);
    for (int k = 0; k < 4; ++k) { // the courses run round the corner
        const QPolygon course = OnFace(end, QRectF(0.08, k * 0.25 + 0.01, 0.86, 0.24));
        c.Polygon(course, Black, std::nullopt);
        ProudPanel(c, course.translated(1, 1), Teal, k ? Teal : Aqua, Navy, 3);
        if (k > 1) Checker(c, AreaOf(OnFace(QPolygonF(course), QRectF(0.1, 0.3, 0.8, 0.6))), Teal, Navy);
    }
    c.Outline(end.toPolygon(), Black, 2);
    Wall(c, wall, Green);
    // Courses of big concrete blocks, each standing a little proud: a lime
    // arris along its top and left, a teal one along its foot and right, in
    // black joints staggered from course to course.
    for (int k = 0; k < 4; ++k) {
        const qreal v0 = k * 0.25, v1 = v0 + 0.25;
        std::vector<qreal> joints{0.1};
        for (qreal u = k % 2 ? 0.42 : 0.6; u < 0.98; u += 0.36)
            joints.push_back(u);
        joints.push_back(1);
        for (std::size_t j = 0; j + 1 < joints.size(); ++j) {
            const QRect block = OnFace(wall, QRectF(joints[j], v0, joints[j + 1] - joints[j], v1 - v0))
                                    .boundingRect()
                                    .adjusted(1, k ? 1 : 3, 0, 0);
            c.Rect(block, Black, std::nullopt);
            ProudPanel(c, QPolygon(block.adjusted(1, 1, -2, -2), true), Green, Lime, Teal, 2,
                       (j + std::size_t(k)) % 3 == 1 ? std::optional<QRgb>(Lime) : std::nullopt);
            // Grit in the cast face: pale flecks and dark pits.
            for (int f = 0; f < block.width() * block.height() / 500; ++f) {
                const int seed = int(j) * 31 + k * 17 + f * 7;
                const QPoint at(block.left() + 5 + (seed * 37) % std::max(1, block.width() - 10),
                                block.top() + 5 + (seed * 53) % std::max(1, block.height() - 10));
                c.Rect(QRect(at, QSize(2, 1)), f % 3 ? Teal : Lime, std::nullopt);
            }
        }
    }
    // Grime run down from the joints: stains narrowing as they fall.
    for (auto [u, v, length] : std::array<std::array<qreal, 3>, 7>{{{0.36, 0.25, 46},
                                                                    {0.74, 0.5, 40},
                                                                    {0.93, 0.25, 30},
                                                                    {0.62, 0.0, 36},
                                                                    {0.3, 0.5, 26},
                                                                    {0.97, 0.5, 34},
                                                                    {0.44, 0.75, 20}}})
        RunStreak(c, OnFace(wall, QPointF(u, v)) + QPoint(0, 3), int(length), Teal, 3);
    // Damp soaked into a few blocks under the joints: a clean dark core in a
    // ring of blots.
    for (auto [u, v, r] :
         std::array<std::array<qreal, 3>, 3>{{{0.7, 0.3, 22}, {0.32, 0.52, 18}, {0.9, 0.56, 14}}}) {
        const QPointF at = OnFace(wall, QPointF(u, v));
        Stipple(c, Blob(at, r, int(u * 10), 0.6), Green, Teal);
        c.Path(Blob(at + QPointF(0, -r * 0.15), r * 0.55, int(u * 10) + 1, 0.5), Teal, std::nullopt);
    }
    // Pores and chips in the concrete, a few to a block, each a dark pit
    // with a lit lip under it.
    for (auto [u, v] : std::array<std::array<qreal, 2>, 12>{{{0.3, 0.08},
                                                             {0.52, 0.15},
                                                             {0.78, 0.1},
                                                             {0.9, 0.19},
                                                             {0.27, 0.4},
                                                             {0.62, 0.33},
                                                             {0.88, 0.42},
                                                             {0.3, 0.62},
                                                             {0.92, 0.66},
                                                             {0.27, 0.86},
                                                             {0.9, 0.9},
                                                             {0.56, 0.04}}}) {
        const QPoint pit = OnFace(wall, QPointF(u, v));
        c.Rect(QRect(pit.x(), pit.y(), 3, 2), Black, std::nullopt);
        c.Rect(QRect(pit.x() + 1, pit.y() + 2, 3, 1), Lime, std::nullopt);
        c.Pixel(pit.x() + 7, pit.y() + 3, Black);
    }
    // Damp and dirt risen up the foot, moss in the joint along the ground.
    GrimeFoot(c, QPolygonF(OnFace(wall, QRectF(0.1, 0.78, 0.9, 0.2))), Teal, 0.45, 4);
    Panel(c, wall, QRectF(0.1, 0.96, 0.9, 0.04), Black, 1);
    for (int i = 0; i < 14; ++i) {
        const QPoint tuft = OnFace(wall, QPointF(0.13 + i * 0.062, 0.96));
        const int h = 3 + (i * 5) % 4;
        c.Rect(QRect(tuft.x(), tuft.y() - h, 3, h), Green, std::nullopt);
        c.Rect(QRect(tuft.x(), tuft.y() - h, 1, h - 1), Lime, std::nullopt);
        c.Rect(QRect(tuft.x() + 3, tuft.y() - 2, 3, 2), Lime, std::nullopt);
    }

    // The chute and the plate stand proud of the wall: their shadows fall
    // down and to the right.
    Checker(c, AreaOf(OnFace(wall, QRectF(0.4, 0.56, 0.46, 0.3)).translated(7, 8)), Green, Black);
    Checker(c, AreaOf(OnFace(wall, QRectF(0.48, 0.44, 0.34, 0.07)).translated(5, 6)), Green, Black);
    Panel(c, wall, QRectF(0.4, 0.56, 0.46, 0.3), Grey, 2); // the chute
    c.Line(OnFace(wall, QPointF(0.402, 0.565)), OnFace(wall, QPointF(0.402, 0.855)), Silver, 2);
    Checker(c, AreaOf(OnFace(wall, QRectF(0.41, 0.83, 0.445, 0.025))), Grey, Black);
    Panel(c, wall, QRectF(0.42, 0.58, 0.42, 0.06), Silver, 1);
    Panel(c, wall, QRectF(0.46, 0.64, 0.34, 0.18), Black, 1);
    // Rubber flaps hang in the mouth, lit along their left edges, and
    // something thrown in sticks out under them: a can and a bottle.
    const Plane mouth = QPolygonF(OnFace(wall, QRectF(0.46, 0.64, 0.34, 0.18)));
    for (int i = 0; i < 6; ++i) {
        const QPolygon flap = OnFace(mouth, QRectF(i / 6.0 + 0.01, 0.04, 1 / 6.0 - 0.02, 0.66));
        Checker(c, AreaOf(flap), Grey, Black);
        c.Line(flap.at(0), flap.at(3), Silver, 1);
    }
    const QPoint can = OnFace(mouth, QPointF(0.3, 0.84));
    c.Ellipse(QRect(can.x() - 6, can.y() - 5, 12, 10), Red, Black, 1);
    c.Ellipse(QRect(can.x() - 3, can.y() - 2, 6, 5), Silver, Black, 1);
    const QPoint neck = OnFace(mouth, QPointF(0.62, 0.8));
    c.Polygon({neck + QPoint(-3, 8), neck + QPoint(3, 8), neck + QPoint(12, -2), neck + QPoint(8, -6)}, Green,
              Black, 1);
    c.Line(neck + QPoint(-1, 6), neck + QPoint(8, -3), Lime, 1);
    for (qreal u : {0.42, 0.84}) // the chute's frame bolted to the wall
        for (qreal v : {0.59, 0.84}) {
            const QPoint b = OnFace(wall, QPointF(u + (u > 0.5 ? -0.01 : 0.01), v));
            c.Rect(QRect(b.x() - 1, b.y() - 1, 3, 3), Black, std::nullopt);
            c.Pixel(b.x() - 1, b.y() - 1, Silver);
        }
    // A warning lamp over the plate, fed by a conduit down from the coping.
    {
        const QPoint lamp = OnFace(wall, QPointF(0.65, 0.36));
        c.Line(OnFace(wall, QPointF(0.65, 0.0)) + QPoint(1, 0), lamp + QPoint(1, 0), Black, 3);
        c.Line(OnFace(wall, QPointF(0.65, 0.0)) + QPoint(0, 0), lamp, Grey, 1);
        Checker(c, AreaOf(QPolygon(QRect(lamp.x() - 5, lamp.y() + 4, 18, 16))), Green, Black);
        c.Rect(QRect(lamp.x() - 9, lamp.y(), 18, 14), Red, Black, 2);
        c.Rect(QRect(lamp.x() - 6, lamp.y() + 3, 4, 3), Yellow, std::nullopt);
        for (int dx : {-4, 0, 4})
            c.Line(lamp + QPoint(dx, 1), lamp + QPoint(dx, 13), Black, 1);
    }
    // A drain pipe down the wall on brackets, round in the one light, its
    // shadow on the blocks; it has leaked at a joint.
    {
        const QPoint head = OnFace(wall, QPointF(0.93, 0.0)), foot = OnFace(wall, QPointF(0.93, 0.97));
        c.Rect(QRect(head.x() + 6, head.y(), 6, foot.y() - head.y()), Teal, std::nullopt);
        FigureShaded(c, Band(QPolygon({head, foot}), 12), Grey, 3, 2);
        c.Line(head + QPoint(-3, 2), foot + QPoint(-3, -2), Silver, 2);
        for (qreal v : {0.12, 0.45, 0.78}) {
            const QPoint b = OnFace(wall, QPointF(0.93, v));
            c.Rect(QRect(b.x() - 9, b.y() - 3, 18, 6), Grey, Black, 1);
            c.Line(b + QPoint(-8, -2), b + QPoint(8, -2), Silver, 1);
            c.Rect(QRect(b.x() + 10, b.y() - 1, 3, 3), Black, std::nullopt);
        }
        const QPoint joint = OnFace(wall, QPointF(0.93, 0.6));
        c.Rect(QRect(joint.x() - 8, joint.y() - 2, 16, 5), Silver, Black, 1);
        RunStreak(c, joint + QPoint(9, 3), 40, Black, 2);
        RunStreak(c, joint + QPoint(12, 3), 26, Teal, 2);
    }
    // A warning plate over the chute.
    const Plane plate = QPolygonF(OnFace(wall, QRectF(0.48, 0.44, 0.34, 0.07)));
    Wall(c, plate, Yellow, 1);
    for (int i = 0; i < 6; ++i)
        c.Polygon(OnFace(plate, QRectF(i / 6.0 + 0.02, 0, 0.08, 1)), Black, std::nullopt);
    // The strip: a teal plate bolted along its edges, lit along its upper
    // edge, its paint worn through to the metal here and there.
    const Plane strip = Quad({36, 32}, {122, 32}, {92, 327}, {6, 327});
    c.Polygon(Quad({122, 32}, {130, 32}, {100, 327}, {92, 327}).toPolygon(), Teal,
              std::nullopt); // its shadow
    Wall(c, strip, Teal, 2);
    c.Line({40, 35}, {11, 324}, Aqua, 2); // the light along its upper edge
    c.Line({119, 36}, {90, 324}, Navy, 3);
    for (qreal v : {0.03, 0.33, 0.66, 0.97})
        for (qreal u : {0.07, 0.93}) {
            const QPoint bolt = OnFace(strip, QPointF(u, v));
            c.Rect(QRect(bolt.x() - 1, bolt.y() - 1, 3, 3), Black, std::nullopt);
            c.Pixel(bolt.x() - 1, bolt.y() - 1, Aqua);
        }
    // Upward lettering, painted: the glyphs' tops face left, the first line is
    // the left one; each letter set square on the pixels, stepped along the
    // slant, so their strokes stay clean.
    const auto leftEdge = [](qreal y) { return 36 - 30 * (y - 32) / 295; };
    UpwardLetters(c, QStringLiteral("Обработка"), 4, 318, 6, leftEdge, Maroon, Red);
    UpwardLetters(c, QStringLiteral("ОТХОДОВ"), 4, 290, 48, leftEdge, Maroon, Red);
    for (auto [u, v] : {std::pair{0.3, 0.4}, std::pair{0.62, 0.7}, std::pair{0.2, 0.82}, std::pair{0.7, 0.22},
                        std::pair{0.5, 0.55}}) { // chips in the paint
        const QPoint chip = OnFace(strip, QPointF(u, v));
        c.Rect(QRect(chip, QSize(3, 2)), Grey, std::nullopt);
        c.Pixel(chip.x() + 1, chip.y(), Silver);
    }
    SoftenSteps(c, AreaOf(QPolygon(c.Area()))); // hand-placed smoothing on the long edges
}

// Grey binoculars with cyan lenses, end up: two barrels shaded round in
// the one light (a silver lit band, the grey, a checker into shadow, black
// at the far side), rubber eyecups, a knurled grip ring round each barrel,
// the hinge with its knurled focus wheel between them, and deep lenses
// with a teal and navy depth and a silver glint. A hard shadow gives it
// weight on its lower right.
void DrawP25(Canvas& c) {
    // The hinge and the focus wheel, behind the barrels.
    c.Rect(QRect(22, 17, 9, 16), Grey, Black);
    c.Rect(QRect(23, 18, 2, 14), Silver, std::nullopt);
    c.Rect(QRect(28, 18, 2, 14), Black, std::nullopt);
    c.Rect(QRect(21, 7, 11, 8), Grey, Black);
    for (int x = 23; x < 31; x += 2) // the wheel's knurling
        c.Line({x, 8}, {x, 13}, x < 26 ? Silver : Black, 1);
    c.Rect(QRect(24, 14, 5, 4), Black, std::nullopt);
    for (int x : {3, 29}) {
        // The eyecup: dark rubber, its rim lit.
        c.Rect(QRect(x + 3, 3, 15, 11), Grey, Black, 2);
        c.Rect(QRect(x + 5, 5, 4, 7), Silver, std::nullopt);
        c.Rect(QRect(x + 14, 5, 2, 7), Black, std::nullopt);
        c.Rect(QRect(x + 8, 6, 6, 4), Black, std::nullopt); // the eyepiece's glass, dark
        c.Pixel(x + 9, 6, Grey);
        // The barrel, round in the light.
        const QRect barrel(x, 13, 21, 24);
        c.Rect(barrel, Grey, Black, 2);
        c.Rect(QRect(x + 3, 15, 3, 20), Silver, std::nullopt);
        c.Rect(QRect(x + 14, 15, 5, 20), Black, std::nullopt); // its core shadow
        c.Rect(QRect(x + 16, 16, 1, 18), Grey, std::nullopt);  // light thrown back at its far edge
        // The knurled grip ring.
        c.Rect(QRect(x + 1, 22, 19, 6), Black, std::nullopt);
        for (int k = x + 3; k < x + 19; k += 2)
            c.Line({k, 23}, {k, 26}, k < x + 7 ? Silver : k < x + 14 ? Grey : Navy, 1);
        // The objective: a silver lip round a deep lens.
        c.Ellipse(QRect(x - 1, 32, 23, 19), Silver, Black, 2);
        c.Path(AreaOf(QPolygon(QRect(x + 11, 38, 10, 12))).intersected([&] {
            QPainterPath lip;
            lip.addEllipse(QRectF(x, 33, 21, 17));
            return lip;
        }()),
               Grey, std::nullopt); // the lip turning from the light
        QPainterPath glass;
        glass.addEllipse(QRectF(x + 3, 35, 15, 13));
        c.Path(glass, Aqua, Black, 1);
        c.Path(ShadedRim(glass, 4), Teal, std::nullopt);
        c.Path(ShadedRim(glass, 2), Navy, std::nullopt);
        c.Outline(glass, Black, 1);
        c.Rect(QRect(x + 6, 37, 3, 2), Silver, std::nullopt);
        c.Pixel(x + 10, 40, Silver);
        c.Pixel(x + 6, 39, Silver);
    }
    c.EdgeSilhouette(1); // THINGS shrinks it
    c.DropShadow();
}

// The blue man: seated on the ground facing left, leaning back with his
// weight on his arms, locked straight behind him with the hands flat on the
// ground; his legs stretched out towards the others, the far knee a little
// up, a grass stalk in his mouth. A shadow under him holds him to the ground.
void DrawP26(Canvas& c) {
    GroundShadow(c, QRectF(14, 104, 118, 9), Green);
    Figure()
        .Limb({{100, 66}, {112, 84}, {121, 104}}) // the far arm, propped behind him
        .Hand({123, 105}, 6, {1, 0})
        .Limb({{82, 100}, {58, 80}, {40, 101}}) // the far leg, its knee a little up
        .Foot({38, 101}, {30, 91})
        .Front()
        .Torso({84, 100}, {104, 60})
        .Limb({{84, 104}, {56, 104}, {26, 106}}) // the near leg, flat out
        .Foot({24, 106}, {15, 95})
        .Front()
        .Limb({{104, 68}, {118, 86}, {128, 104}}) // the near arm, locked, taking his weight
        .Hand({129, 106}, 6, {1, 0})
        .Under({110, 36}, 21)
        .Draw(c, Blue);
    FigureHead(c, {110, 36}, 21, Blue, {.Facing = -1, .Degrees = 12, .Feeling = Mood::Content});
    // A stalk of dry grass chewed in the corner of his mouth, its seed head bobbing.
    const Turned face(c, {110, 36}, 12);
    c.Line({-7, 9}, {-29, 4}, Black, 4);
    c.Line({-7, 9}, {-29, 4}, Yellow, 2);
    c.Ellipse(QRect(-35, 0, 8, 5), Olive, Black, 1);
}

// The dark red man: seated with his knees drawn up, hugging his shins. Side
// on, the far leg and arm hide behind the near ones but for the far shoe, so
// that one leg, one arm and his back make a clean shape: the arm runs
// straight round the shins just under the knee on a layer of its own, its
// black edge parting it from the leg, the hand clasped in front of them.
void DrawP27(Canvas& c) {
    GroundShadow(c, QRectF(10, 90, 92, 9), Green);
    Figure(10)
        .Foot({79, 89}, {96, 87}) // the far leg hidden behind the near one but for its shoe
        .Front()
        .Torso({28, 88}, {24, 48}, 15, 17)    // sitting up straight
        .Limb({{30, 88}, {59, 52}, {72, 88}}) // near leg
        .Foot({72, 90}, {87, 92})
        .Front()
        .Limb({{26, 57}, {50, 57}, {71, 60}}) // the arm round the shins, under the knee
        .Hand({75, 61}, 7, {0, -1})
        .Under({22, 27}, 19)
        .Draw(c, Maroon);
    FigureHead(c, {22, 27}, 19, Maroon, {.Facing = 1, .Feeling = Mood::Content});
}

// The olive man, standing easy on one leg, the other knee bent and its
// heel lifted, both legs one piece with his body at the hips; one hand on
// his hip and the other raised high, the open hand waving to the others.
void DrawP28(Canvas& c) {
    GroundShadow(c, QRectF(2, 173, 60, 9), Green);
    // The waving hand: an open palm, the fingers together and the thumb out.
    // It is caught mid-wave, tipped in towards his head.
    QTransform wave;
    wave.translate(55, 30);
    wave.rotate(-12);
    wave.translate(-55, -30);
    QPainterPath palm;
    palm.addRoundedRect(QRectF(50, 14, 11, 16), 5, 5);
    palm = wave.map(palm.united(Band(QPolygon({QPoint(51, 27), QPoint(46, 21)}), 5, Qt::RoundCap)));
    Figure(11)
        .Limb({{38, 100}, {48, 134}, {44, 165}}, 13) // the other eased, its knee forward, heel lifted
        .Foot({45, 167}, {57, 174})
        .Limb({{25, 100}, {26, 137}, {28, 169}}, 13) // his weight on the one leg, in under him
        .Foot({27, 171}, {13, 175})
        .Torso({31, 102}, {28, 44}, 20, 20)       // his hips thrown out to the weight leg
        .Limb({{37, 53}, {53, 58}, {55, 31}}, 12) // the arm raised, clear of his head
        .Part(palm)
        .Front()
        .Limb({{23, 53}, {7, 75}, {21, 96}}, 12) // hand on the hip
        .Hand({22, 97}, 0, {1, -1})
        .Under({28, 23}, 18)
        .Draw(c, Olive);
    for (int x : {53, 56, 59}) // the fingers, together
        c.Line(wave.map(QPoint(x, 15)), wave.map(QPoint(x, 19)), Black, 1);
    FigureHead(c, {28, 23}, 18, Olive, {.Facing = 1, .Degrees = -6, .Feeling = Mood::Happy});
}

} // namespace art
