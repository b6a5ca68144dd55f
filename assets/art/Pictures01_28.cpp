// The street, the cellar, the yard, the waste wall and the clearing: P01 … P28.
#include "assets/art/Drawers.h"

#include <array>
#include <cmath>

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
// so that a sign keeps one letter height whatever the glyphs.
void Lettering(Canvas& c, const Plane& face, const QString& letters, QRectF band, QRgb fill,
               qreal gap = 0.2) {
    const qreal cell = band.width() / qreal(letters.size());
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const QRectF part(band.left() + cell * qreal(i) + cell * gap / 2, band.top(), cell * (1 - gap),
                          band.height());
        c.TextInQuad(letters.mid(i, 1), QPolygonF(OnFace(face, part)), fill, Black, 1);
    }
}

// A box of a building in the one oblique projection, each face in a paint of
// its own (unlike DrawObliqueBox, whose faces follow the palette's pairs).
BoxFaces DrawBox(Canvas& c, QPoint topLeft, QPoint bottomRight, qreal depth, QRgb front, QRgb side, QRgb roof,
                 int edge = 2) {
    const BoxFaces box = ObliqueBox(QRectF(topLeft, bottomRight), depth);
    Wall(c, box.Top, roof, edge);
    if (side == front)
        InShadow(c, box.Side, side, edge); // the same paint, out of the light
    else
        Wall(c, box.Side, side, edge);
    Wall(c, box.Front, front, edge);
    return box;
}

// A checked band at the foot of a face, from `from` to `to` across it,
// `height` of the face high: it breaks up a large flat wall.
void Plinth(Canvas& c, const Plane& face, qreal from, qreal to, qreal height, QRgb colour) {
    const QPolygon band = OnFace(face, QRectF(from, 1 - height, to - from, height));
    Checker(c, AreaOf(band), colour);
    c.Outline(band, Black, 2);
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
    // Sign: large letters on the upper facade, the second O split between the pictures.
    const std::array<int, 6> lefts{102, 164, 226, 288, 350, 412};
    const QString word = QStringLiteral("РОБОТЫ");
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        const qreal u0 = qreal(lefts[i] - 4) / (kRobotShopEnd - 4),
                    u1 = qreal(lefts[i] + 52 - 4) / (kRobotShopEnd - 4);
        Lettering(c, front, word.mid(qsizetype(i), 1), QRectF(u0, 0.05, u1 - u0, 0.26), Green, 0);
    }
    // A teal band under the sign and a row of lamps over the door, alike on each side of the cut.
    c.Rect(QRect(4, 184, kRobotShopEnd - 4, 10), Teal, Black, 2);
    for (int x : {214, 272, 358, 416}) {
        c.Ellipse(QRect(x, 212, 24, 24), Yellow, Black, 3);
        c.Rect(QRect(x + 6, 218, 5, 5), Silver, std::nullopt);
    }
    // Shop window with a robot in it.
    c.Rect(QRect(30, 250, 120, 124), Navy, Black, 4);
    c.Rect(QRect(34, 254, 112, 20), Blue, std::nullopt); // light on the glass
    c.Rect(QRect(70, 268, 40, 30), Silver, Black);       // head
    c.Line({90, 268}, {90, 258}, Black, 2);              // antenna
    c.Ellipse(QRect(86, 253, 8, 8), Red, Black);
    c.Rect(QRect(76, 276, 9, 8), Aqua, Black); // eyes
    c.Rect(QRect(95, 276, 9, 8), Aqua, Black);
    c.Rect(QRect(64, 302, 52, 50), Silver, Black); // body
    c.Rect(QRect(74, 312, 32, 14), Grey, Black);
    c.Bar(QPolygon({QPoint(62, 310), QPoint(50, 340)}), Silver, 6);
    c.Bar(QPolygon({QPoint(118, 310), QPoint(130, 340)}), Silver, 6);
    c.Rect(QRect(70, 352, 12, 18), Grey, Black); // legs
    c.Rect(QRect(98, 352, 12, 18), Grey, Black);
    // Double door with blue handles.
    c.Rect(QRect(196, 268, 126, 146), Black, std::nullopt);
    c.Rect(QRect(200, 272, 59, 142), Silver, Black);
    c.Rect(QRect(259, 272, 59, 142), Silver, Black);
    c.Rect(QRect(204, 276, 51, 40), Aqua, Black); // its glass
    c.Rect(QRect(263, 276, 51, 40), Aqua, Black);
    c.Rect(QRect(248, 330, 6, 22), Blue, Black);
    c.Rect(QRect(264, 330, 6, 22), Blue, Black);
    // A window with a robot arm along the right-hand end.
    c.Rect(QRect(344, 270, 116, 104), Navy, Black, 4);
    c.Rect(QRect(348, 274, 108, 16), Blue, std::nullopt);
    c.Bar(QPolygon({QPoint(366, 370), QPoint(392, 320), QPoint(436, 306)}), Silver, 8);
    c.Ellipse(QRect(384, 312, 16, 16), Grey, Black);
    c.Bar(QPolygon({QPoint(436, 306), QPoint(450, 296)}), Grey, 4);
    c.Bar(QPolygon({QPoint(436, 306), QPoint(452, 314)}), Grey, 4);
    // A checked band at the foot, broken by the door.
    Plinth(c, front, 0, 0.41, 0.06, Aqua);
    Plinth(c, front, 0.68, 1, 0.06, Aqua);
    c.Painter().resetTransform();
}

} // namespace

// An olive box of a building in the one oblique projection, its small dark
// red door at the left-hand end, where the street's button stands beside it.
void DrawP01(Canvas& c) {
    const BoxFaces house = DrawBox(c, {4, 92}, {168, 298}, 56, Olive, Olive, Silver);
    const Plane& front = house.Front;
    // Windows, two rows of three, and a ledge between the floors.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            Window(c, front, QRectF(0.1 + 0.3 * col, 0.1 + 0.3 * row, 0.2, 0.17));
    c.Polygon(OnFace(front, QRectF(0, 0.66, 1, 0.04)), Grey, Black);
    Window(c, house.Side, QRectF(0.25, 0.12, 0.5, 0.14));
    // The small door, low at the left-hand end.
    Panel(c, front, QRectF(0.04, 0.72, 0.16, 0.28), Maroon, 2);
    c.Rect(QRect(OnFace(front, QPointF(0.06, 0.72)), QSize(22, 3)), Red, std::nullopt); // its lit lintel
    c.Ellipse(QRect(OnFace(front, QPointF(0.15, 0.86)), QSize(5, 5)), Red, Black);
    // A checked band at the foot and an aerial on the roof.
    Plinth(c, front, 0.2, 1, 0.08, Olive);
    c.Line({140, 64}, {140, 22}, Black, 2);
    c.Line({132, 34}, {148, 28}, Black, 2);
    c.Ellipse(QRect(135, 14, 10, 10), Red, Black);
}

void DrawP02(Canvas& c) {
    RobotShop(c, 0);
}

// The spare-parts shop: bright green, the blue sign, a door edged in black.
void DrawP03(Canvas& c) {
    // Room 7 draws the shop at a third of its size: edges are 4 pixels.
    const BoxFaces shop = DrawBox(c, {20, 72}, {300, 318}, 36, Lime, Green, Silver, 4);
    // Sign board and the word.
    c.Rect(QRect(30, 86, 260, 70), Lime, Black, 3);
    Lettering(c, shop.Front, QStringLiteral("ЗАПЧАСТИ"), QRectF(0.05, 0.07, 0.9, 0.2), Blue, 0.14);
    // Show windows with a gear and a bolt.
    c.Rect(QRect(36, 190, 96, 86), Aqua, Black, 3);
    c.Ellipse(QRect(58, 206, 50, 50), Grey, Black, 2);
    c.Ellipse(QRect(75, 223, 16, 16), Aqua, Black, 1);
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265 / 4;
        const QPoint at(83 + int(std::lround(29 * std::cos(a))), 231 + int(std::lround(29 * std::sin(a))));
        c.Rect(QRect(at.x() - 4, at.y() - 4, 8, 8), Grey, Black);
    }
    c.Rect(QRect(262, 190, 30, 86), Aqua, Black, 3);
    c.Rect(QRect(270, 206, 14, 10), Grey, Black);
    c.Rect(QRect(274, 216, 6, 40), Grey, Black);
    Plinth(c, shop.Front, 0, 0.46, 0.12, Lime);
    Plinth(c, shop.Front, 0.82, 1, 0.12, Lime);
    // The door, edged in black.
    c.Rect(QRect(150, 196, 100, 122), Green, Black, 3);
    c.Rect(QRect(166, 210, 68, 36), Aqua, Black, 2);
    c.Rect(QRect(232, 262, 8, 14), Black, std::nullopt);
    // Roof vents.
    for (int x : {90, 220})
        DrawObliqueBox(c, QRectF(x, 48, 24, 12), 8, Grey);
}

// A heap of bulging lumps in black-and-white dither.
void DrawP04(Canvas& c) {
    DitheredLump(c, QRect(4, 56, 62, 60), Tone::Half, 1);
    DitheredLump(c, QRect(120, 50, 66, 66), Tone::Half, 2);
    DitheredLump(c, QRect(30, 22, 70, 64), Tone::Deep, 3);
    DitheredLump(c, QRect(88, 10, 64, 62), Tone::Half, 4);
    DitheredLump(c, QRect(50, 60, 80, 56), Tone::Deep, 5);
    DitheredLump(c, QRect(104, 64, 50, 48), Tone::Dark, 6);
}

// The thin zigzag of the horizon.
void DrawP05(Canvas& c) {
    const std::array<int, 12> heights{30, 10, 26, 6, 22, 14, 34, 8, 24, 12, 28, 18};
    QPolygon line;
    for (std::size_t i = 0; i < heights.size(); ++i)
        line << QPoint(int(i) * 189 / int(heights.size() - 1), heights[i]);
    c.Polyline(line, Black);
}

// A dark domed mound of stones: the dome in stony grain, the stones it is
// heaped from outlined within it.
void DrawP06(Canvas& c) {
    QPainterPath dome;
    dome.moveTo(4, 140);
    dome.cubicTo(4, 24, 140, 24, 140, 140);
    dome.closeSubpath();
    // Stones along the crest keep the dome from looking turned.
    for (auto [x, y, r] :
         std::array<std::array<int, 3>, 4>{{{32, 78, 16}, {66, 62, 18}, {102, 70, 16}, {124, 102, 12}}})
        dome = dome.united(Boulder(QPointF(x, y), r, x));
    dome = dome.simplified();
    ShadedDither(c, dome, 18, 2, Tone::Mid, Tone::Deep, Tone::Darker);
    c.Painter().save();
    c.Painter().setClipPath(dome);
    for (auto [x, y, r] : std::array<std::array<int, 3>, 9>{{{32, 78, 16},
                                                             {66, 62, 18},
                                                             {102, 70, 16},
                                                             {24, 118, 20},
                                                             {62, 100, 20},
                                                             {104, 108, 18},
                                                             {46, 136, 14},
                                                             {84, 136, 16},
                                                             {126, 132, 12}}})
        c.Outline(Boulder(QPointF(x, y), r, x + y), Black, 2);
    c.Painter().restore();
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
    const BoxFaces bar = DrawBox(c, {40, 92}, {470, 346}, 48, Olive, Olive, Silver);
    // Sign board with dark red letters, its shadow under it.
    c.Rect(QRect(60, 182, 398, 5), Black, std::nullopt);
    c.Rect(QRect(56, 106, 398, 76), Yellow, Black, 2);
    Lettering(c, bar.Front, QStringLiteral("ЗАКУСОЧНАЯ"), QRectF(0.05, 0.07, 0.9, 0.22), Maroon, 0.12);
    // Big windows with a cup and a plate on the sill.
    Glazing(c, QPolygon(QRect(64, 210, 110, 90)));
    Glazing(c, QPolygon(QRect(330, 210, 110, 90)));
    c.Rect(QRect(96, 262, 26, 24), Red, Black);
    c.Rect(QRect(99, 265, 4, 16), Silver, std::nullopt);
    c.Ring(QRect(118, 266, 12, 14), Black, 2);
    c.Ellipse(QRect(356, 272, 60, 14), Silver, Black);
    c.Ellipse(QRect(372, 260, 28, 16), Yellow, Black);
    // The trapezoid door with its red handle, lit along its left edge.
    c.Polygon({{208, 226}, {282, 226}, {302, 346}, {188, 346}}, Maroon, Black, 2);
    c.Line({210, 230}, {192, 342}, Red, 3);
    c.Rect(QRect(266, 280, 10, 18), Red, Black);
    Plinth(c, bar.Front, 0, 0.34, 0.08, Olive);
    Plinth(c, bar.Front, 0.62, 1, 0.08, Olive);
    // Lamps and a round vent on the side.
    for (int x : {150, 340})
        c.Ellipse(QRect(x, 192, 16, 12), Yellow, Black);
    QPainterPath vent;
    vent.addEllipse(QRectF(480, 130, 28, 40));
    FigureShaded(c, vent, Grey, 4, 2);
    for (int y : {140, 150, 160})
        c.Line({486, y}, {502, y - 4}, Black, 2);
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

// A grey smudge of dirt lying flat on the cellar floor: an irregular blot,
// paler at its ragged rim and dense at its heart, black scuffs and strokes
// raked through it and a few grit stones on it.
void DrawP14(Canvas& c) {
    const QPainterPath blot = Blob({38, 56}, 34, 2, 0.62)
                                  .united(Blob({20, 46}, 14, 4, 0.8))
                                  .united(Blob({58, 64}, 15, 6, 0.7))
                                  .simplified();
    ShadedDither(c, blot, 7, 0, Tone::Faint, Tone::Light, Tone::Half, Speckle::Ordered);
    c.Dither(Blob({40, 58}, 16, 1, 0.6).intersected(blot), Tone::Half);
    const std::array<std::pair<QPoint, QPoint>, 7> strokes{{{{10, 50}, {34, 40}},
                                                            {{26, 72}, {60, 58}},
                                                            {{22, 62}, {30, 36}},
                                                            {{44, 76}, {64, 46}},
                                                            {{36, 50}, {56, 52}},
                                                            {{48, 36}, {58, 48}},
                                                            {{12, 64}, {22, 72}}}};
    for (const auto& [from, to] : strokes)
        c.Line(from, to, Black, 2);
    for (auto [x, y, r] :
         std::array<std::array<int, 3>, 5>{{{16, 40, 3}, {62, 42, 3}, {30, 80, 2}, {68, 70, 3}, {46, 30, 2}}})
        c.Path(Boulder(QPointF(x, y), r, x), Black, Black, 1);
}

// A yellow coin with a dollar sign.
void DrawP15(Canvas& c) {
    c.Ellipse(QRect(4, 5, 33, 35), Olive, Black);
    c.Ellipse(QRect(1, 2, 33, 35), Yellow, Black);
    c.Ring(QRect(5, 6, 25, 27), Olive);
    c.TextInQuad(QStringLiteral("$"), QPolygonF(QPolygon({{11, 8}, {24, 8}, {24, 32}, {11, 32}})), Black);
    c.EdgeSilhouette(1); // THINGS shrinks it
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
    // Daubed letters with paint running down.
    const QPolygonF daub{QPointF(20, 104), QPointF(186, 96), QPointF(190, 158), QPointF(24, 166)};
    c.TextInQuad(QStringLiteral("WAR"), daub, Fuchsia, Face::NarrowBold);
    for (auto [x, y, len] : std::array<std::array<int, 3>, 7>{{{32, 160, 18},
                                                               {58, 162, 10},
                                                               {92, 160, 24},
                                                               {118, 158, 12},
                                                               {146, 156, 20},
                                                               {168, 154, 8},
                                                               {180, 150, 14}}})
        c.Line({x, y}, {x, y + len}, Fuchsia, 3);
    // The yellow door and a barred window on the side.
    Plinth(c, armoury.Front, 0, 0.64, 0.07, Green);
    c.Rect(QRect(132, 186, 56, 120), Yellow, Black, 2);
    c.Rect(QRect(176, 186, 10, 118), Olive, std::nullopt); // its shaded edge
    c.Frame(QRect(132, 186, 56, 120), Black, 2);
    c.Rect(QRect(140, 196, 30, 40), Olive, Black, 1);
    c.Rect(QRect(166, 240, 6, 14), Black, std::nullopt);
    const Plane window = QPolygonF(OnFace(armoury.Side, QRectF(0.25, 0.18, 0.5, 0.22)));
    c.Polygon(window.toPolygon(), Black, Black);
    for (int i = 1; i < 4; ++i)
        c.Line(OnFace(window, QPointF(i / 4.0, 0)), OnFace(window, QPointF(i / 4.0, 1)), Grey, 2);
    // A small lamp over the door.
    c.Rect(QRect(150, 172, 20, 8), Red, Black);
}

// A grey metal door seen at a slant, scratched, with ticks along its right edge.
void DrawP18(Canvas& c) {
    const Plane door = Quad({12, 40}, {164, 8}, {164, 276}, {12, 246});
    Wall(c, door, Black, 1);
    const Plane leaf = QPolygonF(OnFace(door, QRectF(0.05, 0.04, 0.9, 0.94)));
    Wall(c, leaf, Grey, 1);
    // Light along the leaf's upper and left edges.
    c.Line(OnFace(leaf, QPointF(0.01, 0.01)), OnFace(leaf, QPointF(0.99, 0.01)), Silver, 3);
    c.Line(OnFace(leaf, QPointF(0.01, 0.01)), OnFace(leaf, QPointF(0.01, 0.99)), Silver, 3);
    // Two panels pressed into it: shadow in their upper and left edges, light in the lower and right.
    for (qreal v : {0.1, 0.55}) {
        const Plane panel = QPolygonF(OnFace(leaf, QRectF(0.15, v, 0.7, 0.3)));
        Wall(c, panel, Silver, 1);
        c.Polygon(OnFace(panel, QRectF(0, 0, 1, 0.08)), Grey, std::nullopt);
        c.Polygon(OnFace(panel, QRectF(0, 0, 0.06, 1)), Grey, std::nullopt);
        c.Outline(panel.toPolygon(), Black, 2);
    }
    // Rivets along the edges.
    for (int i = 0; i < 8; ++i)
        for (qreal u : {0.06, 0.94}) {
            const QPoint at = OnFace(leaf, QPointF(u, 0.06 + i * 0.125));
            c.Rect(QRect(at.x() - 1, at.y() - 1, 3, 3), Black, std::nullopt);
            c.Pixel(at.x() - 1, at.y() - 1, Silver);
        }
    // Scratches: a dark groove with a bright lip.
    for (auto [u0, v0, u1, v1] : std::array<std::array<double, 4>, 7>{{{0.3, 0.45, 0.5, 0.5},
                                                                       {0.6, 0.2, 0.75, 0.3},
                                                                       {0.55, 0.62, 0.8, 0.66},
                                                                       {0.7, 0.42, 0.9, 0.47},
                                                                       {0.2, 0.7, 0.35, 0.8},
                                                                       {0.8, 0.75, 0.88, 0.9},
                                                                       {0.65, 0.05, 0.7, 0.12}}}) {
        const QPoint from = OnFace(leaf, QPointF(u0, v0)), to = OnFace(leaf, QPointF(u1, v1));
        c.Line(from + QPoint(0, 1), to + QPoint(0, 1), Silver, 1);
        c.Line(from, to, Black, 1);
    }
    // The handle plate and its grip.
    const QPoint handle = OnFace(leaf, QPointF(0.8, 0.46));
    c.Rect(QRect(handle, QSize(14, 26)), Silver, Black, 2);
    c.Rect(QRect(handle + QPoint(4, 8), QSize(6, 12)), Black, std::nullopt);
    for (int y = 14; y < 272; y += 12)
        c.Line({166, y}, {172, y}, Black, 2);
}

// The card lock: a tall grey column, half way up a panel with two lights,
// a card pictured over an arrow, and the slot the arrow points into.
void DrawP19(Canvas& c) {
    DrawObliqueBox(c, QRectF(6, 16, 36, 226), 16, Grey);
    c.Line({6, 60}, {42, 60}, Black);
    c.Line({6, 200}, {42, 200}, Black);
    c.Rect(QRect(8, 88, 32, 82), Navy, Black, 2);
    c.Rect(QRect(12, 92, 9, 7), Lime, Black);
    c.Rect(QRect(27, 92, 9, 7), Red, Black);
    // A big arrow pointing down at the slot.
    c.Polygon({{19, 104}, {29, 104}, {29, 116}, {35, 116}, {24, 128}, {13, 116}, {19, 116}}, Yellow, Black);
    // The slot: a dark slit in a silver frame, a card half pushed into it.
    c.Rect(QRect(10, 134, 28, 12), Silver, Black);
    c.Rect(QRect(13, 139, 22, 4), Black, std::nullopt);
    c.Rect(QRect(15, 141, 18, 22), Yellow, Black, 2);
    c.Rect(QRect(15, 146, 18, 4), Black, std::nullopt); // its stripe
}

// A long blue wall in the one oblique projection, its silver coping and
// its shaded end going back up to the right; a cyan zigzag along it, a navy
// double door under a lamp, small windows further along.
void DrawP20(Canvas& c) {
    const BoxFaces block = DrawBox(c, {0, 64}, {420, 454}, 52, Blue, Blue, Silver);
    const Plane& wall = block.Front;
    for (int i = 1; i < 10; ++i)
        if (qreal u = i / 10.0; u < 0.3 || u > 0.68)
            c.Line(OnFace(wall, QPointF(u, 0.02)), OnFace(wall, QPointF(u, 0.9)), Navy, 2);
    Plinth(c, wall, 0, 1, 0.1, Blue);
    QPolygon upper, lower;
    for (int i = 0; i <= 12; ++i) {
        const qreal u = i / 12.0, v = i % 2 ? 0.16 : 0.3;
        upper << OnFace(wall, QPointF(u, v));
        lower.prepend(OnFace(wall, QPointF(u, v + 0.08)));
    }
    c.Polygon(upper + lower, Aqua, Black, 2);
    // The zigzag turns the corner onto the shaded end.
    c.Polygon(OnFace(block.Side, QRectF(0, 0.22, 1, 0.08)), Teal, Black, 2);
    // The double door with teal handles, a lamp over it.
    const Plane door = QPolygonF(OnFace(wall, QRectF(0.36, 0.48, 0.3, 0.52)));
    Wall(c, door, Black, 1);
    Panel(c, wall, QRectF(0.47, 0.42, 0.08, 0.04), Yellow, 2);
    Panel(c, door, QRectF(0.05, 0.04, 0.44, 0.96), Navy);
    Panel(c, door, QRectF(0.51, 0.04, 0.44, 0.96), Navy);
    Panel(c, door, QRectF(0.1, 0.08, 0.34, 0.3), Blue);
    Panel(c, door, QRectF(0.56, 0.08, 0.34, 0.3), Blue);
    Panel(c, door, QRectF(0.38, 0.45, 0.07, 0.16), Teal);
    Panel(c, door, QRectF(0.55, 0.45, 0.07, 0.16), Teal);
    // Small windows further along the wall.
    for (int i = 0; i < 3; ++i)
        Window(c, wall, QRectF(0.72 + 0.09 * i, 0.5, 0.06, 0.14));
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
    c.Polygon(platform.Front.toPolygon(), Green, Black, 2);
    for (int x = 150; x < 371; x += 44)
        c.Line({x, 192}, {x, 220}, Black, 1);
    auto pipe = [&](int y, int bendX, QRgb colour) {
        QPainterPath centre;
        centre.moveTo(-10, y);
        centre.lineTo(bendX - 34, y);
        centre.quadTo(bendX, y, bendX, y + 34);
        centre.lineTo(bendX, 176);
        FigureShaded(c, Band(centre, 28), colour, 6, 2);
        for (int x = 40; x < bendX - 40; x += 70)
            c.Rect(QRect(x, y - 16, 8, 32), Grey, Black);
        c.Ellipse(QRect(bendX - 22, 168, 44, 16), Grey, Black, 2);
        c.Line({bendX - 16, 171}, {bendX + 6, 171}, Silver, 2);
    };
    pipe(40, 300, Navy);
    pipe(100, 226, Purple);
}

// A tall leaning stack of flat stone slabs in grey grain: each slab's lit top
// and its darker edge below it, corners chipped, each set a little off the
// one beneath.
void DrawP23(Canvas& c) {
    constexpr std::array<std::array<int, 3>, 10> slabs{{// left, right, thickness; from the bottom up
                                                        {6, 80, 18},
                                                        {10, 84, 16},
                                                        {4, 76, 20},
                                                        {12, 82, 14},
                                                        {8, 78, 18},
                                                        {14, 84, 16},
                                                        {10, 76, 18},
                                                        {16, 82, 14},
                                                        {12, 78, 16},
                                                        {18, 80, 16}}};
    int bottom = 193;
    for (std::size_t i = 0; i < slabs.size(); ++i) {
        const auto [l, r, t] = slabs[i];
        const int top = bottom - t, lip = 5, chip = 3 + int(i % 3);
        // The top face, seen from a little above, then the edge facing us.
        const QPolygon face({{l + 4, top}, {r - 2, top}, {r, top + lip}, {l, top + lip}});
        const QPolygon edge({{l, top + lip},
                             {r - chip, top + lip},
                             {r, top + lip + chip},
                             {r, bottom},
                             {l + chip, bottom},
                             {l, bottom - chip}});
        c.Grain(AreaOf(edge), i % 2 ? Tone::Deep : Tone::Half);
        c.Grain(ShadedRim(AreaOf(edge), 4), Tone::Darker);
        c.Outline(edge, Black, 2);
        c.Grain(AreaOf(face), Tone::Faint);
        c.Outline(face, Black, 2);
        bottom = top + 1;
    }
}

// The waste-processing wall in the one oblique projection: green, its
// coping lit and its end shaded; the left-hand end leans, and a teal strip
// runs up it with the words written upward.
void DrawP24(Canvas& c) {
    constexpr qreal depth = 34;
    const QPointF back = DepthShift(depth);
    const Plane wall = Quad({40, 30}, {280, 30}, {280, 329}, {6, 329});
    const Plane top = Quad(QPointF(40, 30) + back, QPointF(280, 30) + back, {280, 30}, {40, 30});
    const Plane end = Quad({280, 30}, QPointF(280, 30) + back, QPointF(280, 329) + back, {280, 329});
    Wall(c, top, Lime);
    InShadow(c, end, Green);
    Wall(c, wall, Green);
    for (qreal v : {0.25, 0.5, 0.75})
        c.Line(OnFace(wall, QPointF(0.2, v)), OnFace(wall, QPointF(1, v)), Black, 1);
    Plinth(c, wall, 0.2, 1, 0.08, Green);
    Panel(c, wall, QRectF(0.4, 0.56, 0.46, 0.3), Grey, 2); // the chute
    Panel(c, wall, QRectF(0.42, 0.58, 0.42, 0.06), Silver, 1);
    Panel(c, wall, QRectF(0.46, 0.64, 0.34, 0.18), Black, 1);
    // A warning plate over the chute.
    const Plane plate = QPolygonF(OnFace(wall, QRectF(0.48, 0.44, 0.34, 0.07)));
    Wall(c, plate, Yellow, 1);
    for (int i = 0; i < 6; ++i)
        c.Polygon(OnFace(plate, QRectF(i / 6.0 + 0.02, 0, 0.08, 1)), Black, std::nullopt);
    const Plane strip = Quad({40, 30}, {110, 30}, {76, 329}, {6, 329});
    Wall(c, strip, Teal);
    c.Line({44, 34}, {12, 325}, Aqua, 2); // the light along its leaning edge
    // Upward text: the glyphs' tops face left, the first line is the left one.
    auto upward = [&](const QString& text, qreal u0, qreal u1, qreal v0, qreal v1) {
        const QPolygonF quad{QPointF(OnFace(strip, QPointF(u0, v1))), QPointF(OnFace(strip, QPointF(u0, v0))),
                             QPointF(OnFace(strip, QPointF(u1, v0))),
                             QPointF(OnFace(strip, QPointF(u1, v1)))};
        c.TextInQuad(text, quad, Maroon, Face::SansBold);
    };
    upward(QStringLiteral("Обработка"), 0.12, 0.48, 0.08, 0.92);
    upward(QStringLiteral("ОТХОДОВ"), 0.56, 0.9, 0.2, 0.8);
}

// Grey binoculars with cyan lenses.
void DrawP25(Canvas& c) {
    for (int x : {4, 29}) {
        c.Rect(QRect(x + 3, 6, 14, 12), Grey, Black);          // eyepiece
        c.Rect(QRect(x, 16, 20, 24), Grey, Black);             // barrel
        c.Rect(QRect(x + 2, 18, 3, 14), Silver, std::nullopt); // light down its left side
        c.Ellipse(QRect(x, 32, 20, 18), Aqua, Black, 2);       // lens
        c.Rect(QRect(x + 5, 37, 4, 4), Teal, std::nullopt);
    }
    c.Rect(QRect(23, 20, 7, 12), Silver, Black); // bridge
    c.Rect(QRect(24, 12, 5, 8), Black, std::nullopt);
    c.EdgeSilhouette(1); // THINGS shrinks it
}

// The blue man: seated on the ground facing left, leaning back on one arm,
// legs stretched out towards the others, the other hand on his knee.
void DrawP26(Canvas& c) {
    Figure()
        .Limb({{98, 100}, {66, 80}, {32, 98}}) // far leg, its knee up
        .Foot({30, 99}, {23, 89})
        .Limb({{110, 64}, {122, 86}, {126, 104}}) // arm propped behind him
        .Hand({127, 106})
        .Front()
        .Limb({{98, 102}, {112, 62}})            // body
        .Limb({{98, 104}, {62, 106}, {24, 106}}) // near leg
        .Foot({22, 106}, {14, 97})
        .Front()
        .Limb({{110, 66}, {92, 80}, {70, 80}}) // hand resting on the knee
        .Hand({68, 80})
        .Draw(c, Blue);
    FigureHead(c, {114, 38}, 21, Blue, {.Facing = -1, .Degrees = 8});
}

// The dark red man: seated with his knees drawn up, arms round them.
void DrawP27(Canvas& c) {
    Figure()
        .Limb({{40, 88}, {72, 54}, {88, 86}}) // far leg
        .Foot({88, 86}, {98, 88})
        .Front()
        .Limb({{34, 90}, {30, 48}})           // body
        .Limb({{36, 90}, {64, 56}, {80, 90}}) // near leg
        .Foot({80, 90}, {92, 92})
        .Front()
        .Limb({{32, 54}, {50, 74}, {70, 68}}) // arms round the knees
        .Hand({72, 67})
        .Draw(c, Maroon);
    FigureHead(c, {34, 26}, 20, Maroon, {.Facing = 1});
}

// The olive man, standing at ease, turned a little towards the others.
void DrawP28(Canvas& c) {
    Figure()
        .Limb({{30, 102}, {24, 140}, {22, 170}}) // legs
        .Foot({22, 172}, {10, 175})
        .Limb({{34, 102}, {42, 140}, {44, 170}})
        .Foot({44, 172}, {56, 175})
        .Limb({{32, 104}, {32, 40}})           // body
        .Limb({{30, 48}, {18, 76}, {14, 100}}) // arms hanging
        .Hand({14, 102})
        .Limb({{34, 48}, {46, 76}, {50, 100}})
        .Hand({50, 102})
        .Draw(c, Olive);
    FigureHead(c, {32, 22}, 19, Olive, {.Facing = 1});
}

} // namespace art
