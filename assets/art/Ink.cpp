#include "assets/art/Ink.h"

#include "assets/art/Style.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

namespace art {
namespace {

// The order in which a stipple's dots are laid on a tile of 64 by 64
// pixels: each next dot in the emptiest place left, measured round the
// tile's wrapped edges, so that any share of them lies evenly and the tile
// repeats without a seam.
constexpr int kTile = 64;

const std::vector<std::uint16_t>& StippleOrder() {
    static const std::vector<std::uint16_t> order = [] {
        constexpr int n = kTile, reach = 5;
        constexpr float spread = 1.6f;
        std::array<float, (2 * reach + 1) * (2 * reach + 1)> kernel{};
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                kernel[std::size_t((dy + reach) * (2 * reach + 1) + dx + reach)] =
                    std::exp(-float(dx * dx + dy * dy) / (2 * spread * spread));
        // A little fixed unevenness decides between places alike.
        std::vector<float> crowd(n * n);
        std::uint32_t state = 2463534242u;
        for (float& v : crowd) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            v = float(state % 1024) * 1e-5f;
        }
        std::vector<std::uint16_t> rank(n * n, 0);
        std::vector<bool> laid(n * n, false);
        for (int k = 0; k < n * n; ++k) {
            int best = 0;
            float least = std::numeric_limits<float>::max();
            for (int i = 0; i < n * n; ++i)
                if (!laid[std::size_t(i)] && crowd[std::size_t(i)] < least) {
                    least = crowd[std::size_t(i)];
                    best = i;
                }
            laid[std::size_t(best)] = true;
            rank[std::size_t(best)] = std::uint16_t(k);
            const int bx = best % n, by = best / n;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    crowd[std::size_t(((by + dy + n) % n) * n + (bx + dx + n) % n)] +=
                        kernel[std::size_t((dy + reach) * (2 * reach + 1) + dx + reach)];
        }
        return rank;
    }();
    return order;
}

// A grid of small numbers over part of the picture.
class Grid {
  public:
    Grid(QRect box, int fill) : box_(box), cells_(std::size_t(box.width() * box.height()), fill) {}
    bool Has(int x, int y) const { return box_.contains(x, y); }
    int At(int x, int y) const { return Has(x, y) ? cells_[Index(x, y)] : 0; }
    void Set(int x, int y, int v) {
        if (Has(x, y)) cells_[Index(x, y)] = v;
    }
    QRect Box() const { return box_; }

  private:
    std::size_t Index(int x, int y) const {
        return std::size_t((y - box_.top()) * box_.width() + x - box_.left());
    }
    QRect box_;
    std::vector<int> cells_;
};

constexpr int kFar = 1 << 20;

// How many steps (to any of the eight neighbours) each pixel of `grid` lies
// from the nearest one that `from` picks, going only over those `over` picks.
template <typename From, typename Over> Grid StepsFrom(QRect box, From from, Over over) {
    Grid steps(box, kFar);
    std::deque<QPoint> next;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (from(x, y)) {
                steps.Set(x, y, 0);
                next.push_back({x, y});
            }
    while (!next.empty()) {
        const QPoint p = next.front();
        next.pop_front();
        const int d = steps.At(p.x(), p.y()) + 1;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = p.x() + dx, y = p.y() + dy;
                if (steps.Has(x, y) && steps.At(x, y) > d && over(x, y)) {
                    steps.Set(x, y, d);
                    next.push_back({x, y});
                }
            }
    }
    return steps;
}

// The marks of a line drawn 1 pixel wide, as picture pixels.
// A crack: two pixels wide where it opens at the rim, one along the rest,
// a short fork off its end.
QImage CrackMarks(QRect box, QPointF start, QPointF kink, QPointF end, QPointF fork) {
    QImage marks(box.size(), QImage::Format_Grayscale8);
    marks.fill(0);
    QPainter p(&marks);
    p.translate(-box.topLeft());
    p.setPen(QPen(QColor(255, 255, 255), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(start, (start + kink) / 2);
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.drawPolyline(QPolygonF{start, kink, end});
    p.drawLine(kink + (end - kink) * 0.6, fork);
    return marks;
}

// Whether any of the eight neighbours of (x, y) is set.
bool Touches(const Grid& grid, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((dx || dy) && grid.At(x + dx, y + dy)) return true;
    return false;
}

} // namespace

bool StippleIsBlack(int x, int y, qreal share) {
    const std::vector<std::uint16_t>& order = StippleOrder();
    const int at = (y & (kTile - 1)) * kTile + (x & (kTile - 1));
    return qreal(order[std::size_t(at)]) < share * kTile * kTile;
}

void InkStipple(Canvas& c, const QPainterPath& area, qreal share) {
    const QPainterPath shape = c.Painter().worldTransform().map(area);
    const QRect box = shape.boundingRect().toAlignedRect() & c.Area();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (shape.contains(QPointF(x + 0.5, y + 0.5)))
                c.Pixel(x, y, StippleIsBlack(x, y, share) ? Black : White);
}

void InkedStain(Canvas& c, const QPainterPath& area, qreal share, int tide) {
    const QPainterPath shape = c.Painter().worldTransform().map(area);
    const QRect box = shape.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1) & c.Area();
    if (box.isEmpty()) return;
    Grid in(box, 0);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            in.Set(x, y, shape.contains(QPointF(x + 0.5, y + 0.5)) ? 1 : 0);
    const Grid depth = StepsFrom(
        box, [&](int x, int y) { return in.At(x, y) == 0; }, [&](int, int) { return true; });
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const int d = depth.At(x, y);
            if (d == 0) continue;
            const qreal here =
                d - 1 <= tide ? std::max(share, 0.5 * (1 - qreal(d - 2) / std::max(1, tide))) : share;
            c.Pixel(x, y, d == 1 || StippleIsBlack(x, y, here) ? Black : White);
        }
}

void InkedStone(Canvas& c, QPointF centre, qreal radius, int seed, const StoneInk& ink) {
    const QTransform to = c.Painter().worldTransform();
    const QPainterPath shape = to.map(WornOutline(centre, radius, seed, ink.Squash));
    if (shape.isEmpty()) return;
    const qreal scale = std::sqrt(std::abs(to.determinant()));
    const QPointF mid = to.map(centre);
    const qreal rx = radius * scale, ry = rx * ink.Squash;
    const int edge = std::max(1, ink.Edge), reachOut = int(std::ceil(ink.Cast)) + 2;
    const QRect box = shape.boundingRect().toAlignedRect().adjusted(-2, -2, reachOut, reachOut) & c.Area();
    if (box.isEmpty()) return;
    auto inside = [&](int x, int y) { return shape.contains(QPointF(x + 0.5, y + 0.5)); };
    Grid in(box, 0);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            in.Set(x, y, inside(x, y) ? 1 : 0);
    // How deep each pixel lies inside the contour.
    const Grid depth = StepsFrom(
        box, [&](int x, int y) { return in.At(x, y) == 0; }, [&](int, int) { return true; });

    // The planes: a crown facing us and a ring of flanks round it, each
    // plane one tone. A little of the round form is kept in each, so that
    // the shadow's edge bends rather than running dead straight.
    Picks pick(std::uint32_t(seed) * 2246822519u + 374761393u);
    const int flanks = 6 + seed % 3;
    const qreal turn = pick.Next() * 2 * M_PI, crown = 0.32 + 0.1 * pick.Next();
    const std::array<qreal, 3> light{-0.5, -0.62, 0.6};
    auto brightness = [&](int x, int y) {
        const qreal u = (x + 0.5 - mid.x()) / rx, v = (y + 0.5 - mid.y()) / ry;
        const qreal rho = std::min(0.97, std::hypot(u, v)), angle = std::atan2(v, u);
        const qreal nz = std::sqrt(1 - rho * rho);
        std::array<qreal, 3> n{rho * std::cos(angle), rho * std::sin(angle), nz};
        std::array<qreal, 3> plane{-0.1, -0.14, 1};
        const qreal wobble = crown + 0.06 * std::sin(3 * angle + seed);
        if (rho > wobble) {
            const qreal sector = 2 * M_PI / flanks;
            const qreal a = turn + (std::floor((angle - turn) / sector) + 0.5) * sector;
            constexpr qreal tilt = 1.1;
            plane = {std::cos(a) * std::sin(tilt), std::sin(a) * std::sin(tilt), std::cos(tilt)};
        }
        qreal lit = 0, len = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const qreal m = 0.2 * n[i] + 0.8 * plane[i];
            lit += m * light[i];
            len += m * m;
        }
        return lit / std::sqrt(len);
    };
    const qreal blackBelow = 0.2 + 0.15 * ink.Dark;
    const qreal greyBelow = 0.62 + 0.06 * ink.Dark;
    const std::array<qreal, 3> greyShare{0.18, 0.22, 0.26};
    Grid tone(box, 0); // 0 bare, 1 grey plane, 2 black
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!in.At(x, y)) continue;
            const qreal b = brightness(x, y);
            tone.Set(x, y, b < blackBelow ? 2 : b < greyBelow ? 1 : 0);
        }
    // How far each lit pixel lies from the shadow.
    const Grid fromShadow = StepsFrom(
        box, [&](int x, int y) { return tone.At(x, y) == 2; },
        [&](int x, int y) { return in.At(x, y) == 1; });
    const int band = std::clamp(int(rx * 0.1), 2, 4);
    const int sx = seed * 23, sy = seed * 41; // each stone's stipple its own
    Grid ink1(box, 0);                        // 1 black
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!in.At(x, y)) continue;
            const int t = tone.At(x, y);
            const qreal u = (x + 0.5 - mid.x()) / rx, v = (y + 0.5 - mid.y()) / ry;
            // The contour thinner where the light strikes it, heavier where it turns away.
            const qreal towardLight = -(0.6 * u + 0.8 * v) / std::max(0.2, std::hypot(u, v));
            const int weight = towardLight > 0.35   ? std::max(1, edge - 1)
                               : towardLight < -0.5 ? edge + 1
                                                    : edge;
            bool black = t == 2 || depth.At(x, y) <= weight;
            if (!black) {
                qreal share = t == 1 ? greyShare[std::size_t(std::clamp(ink.Dark, 0, 2))] : ink.Lit;
                const int d = fromShadow.At(x, y);
                if (d <= band) share = std::max(share, 0.55 * (1 - qreal(d - 1) / band));
                black = StippleIsBlack(x + sx, y + sy, share);
            }
            // The ground's light thrown back into the shadow, just inside the contour.
            if (black && t == 2 && depth.At(x, y) == weight + 1 && 0.45 * u + 0.89 * v > 0.45) black = false;
            ink1.Set(x, y, black ? 1 : 0);
        }
    // Cracks run in from the lit rim, black across the light and bare
    // across the shadow; chips are small black notches in the lit edge.
    auto rimPoint = [&](qreal angle) {
        QPointF p = mid;
        const QPointF step(std::cos(angle), std::sin(angle) * ink.Squash);
        while (shape.contains(p + step) && QLineF(mid, p).length() < 2 * rx)
            p += step;
        return p;
    };
    for (int k = 0; k < ink.Cracks && rx > 10; ++k) {
        const qreal a = -2.6 + 1.8 * pick.Next();
        const QPointF start = rimPoint(a), toward = mid - start;
        const QPointF side(-toward.y(), toward.x());
        const QPointF kink = start + toward * 0.25 + side * (0.2 * pick.Next() - 0.1);
        const QPointF end = start + toward * (0.42 + 0.1 * pick.Next()) + side * (0.12 * pick.Next() - 0.06);
        const QPointF fork = end + side * (pick.Next() < 0.5 ? 0.12 : -0.12) - toward * 0.05;
        const QImage marks = CrackMarks(box, start, kink, end, fork);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (marks.pixel(x - box.left(), y - box.top()) != 0xFF000000 && depth.At(x, y) > edge)
                    ink1.Set(x, y, tone.At(x, y) == 2 ? 0 : 1);
    }
    for (int k = 0; k < ink.Chips && rx > 8; ++k) {
        const qreal a = -2.9 + 2.2 * pick.Next();
        const QPointF at = rimPoint(a), inward = (mid - at) / std::max(1.0, QLineF(mid, at).length());
        const QPointF along(-inward.y(), inward.x());
        const qreal size = std::clamp(rx * 0.12, 2.0, 4.0);
        QPainterPath chip;
        chip.addPolygon(QPolygonF{at - along * size * 1.2, at + along * size, at + inward * size * 1.3});
        chip.closeSubpath();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (in.At(x, y) && chip.contains(QPointF(x + 0.5, y + 0.5))) ink1.Set(x, y, 1);
    }
    // A bare gap round the contour, then the cast shadow, then the stone.
    const QPainterPath cast = shape.translated(ink.Cast, ink.Cast * 0.7);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (in.At(x, y)) {
                c.Pixel(x, y, ink1.At(x, y) ? Black : White);
                continue;
            }
            if (ink.Cast > 0 && cast.contains(QPointF(x + 0.5, y + 0.5)))
                c.Pixel(x, y, Black);
            else if (Touches(in, x, y))
                c.Pixel(x, y, White);
        }
}

void InkedBlock(Canvas& c, const QPolygonF& frontFace, qreal depth, const BlockInk& ink) {
    const QPolygonF front = c.Painter().worldTransform().map(frontFace);
    if (front.size() < 3) return;
    const QPointF shift = DepthShift(depth);
    const QRect box = front.boundingRect()
                          .united(front.boundingRect().translated(shift))
                          .toAlignedRect()
                          .adjusted(-1, -1, 1, 1) &
                      c.Area();
    if (box.isEmpty()) return;
    enum Plane { Outside, Front, Top, Side };
    Grid faces(box, Outside);
    {
        // The block is the front swept back along the shift.
        QImage mask(box.size(), QImage::Format_Grayscale8);
        mask.fill(Outside);
        QPainter m(&mask);
        m.translate(-box.topLeft());
        m.setPen(Qt::NoPen);
        const int steps = std::max(1, int(std::ceil(depth * 1.2)));
        m.setBrush(QColor(Side, Side, Side));
        for (int k = 1; k <= steps; ++k)
            m.drawPolygon(front.translated(shift * (qreal(k) / steps)));
        m.setBrush(QColor(Front, Front, Front));
        m.drawPolygon(front);
        m.end();
        // Top and side part along the shift through the front's upper right corner.
        const QPointF corner = *std::max_element(
            front.begin(), front.end(), [](QPointF a, QPointF b) { return a.x() - a.y() < b.x() - b.y(); });
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                int f = mask.constScanLine(y - box.top())[x - box.left()];
                const QPointF d = QPointF(x, y) - corner;
                if (f == Side && d.x() * shift.y() - d.y() * shift.x() > 0) f = Top;
                faces.Set(x, y, f);
            }
    }
    const int edge = std::max(1, ink.Edge);
    const Grid depthIn = StepsFrom(
        box, [&](int x, int y) { return faces.At(x, y) == Outside; }, [&](int, int) { return true; });
    const QRectF frontBox = front.boundingRect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const int f = faces.At(x, y);
            if (f == Outside) {
                if (ink.Gap && Touches(faces, x, y)) c.Pixel(x, y, White);
                continue;
            }
            bool black = depthIn.At(x, y) <= edge;
            // A ridge where two faces meet.
            if (!black && f != Front)
                black = faces.At(x - 1, y) == Front || faces.At(x, y + 1) == Front ||
                        (f == Side && faces.At(x, y - 1) == Top);
            if (!black && f == Side) // the ground's light thrown back along its outer edge
                black = depthIn.At(x, y) != edge + 1;
            if (!black && f == Front) {
                const int strip = edge + ink.LitStrip;
                const bool litEdge = faces.At(x - strip, y) == Outside || faces.At(x, y - strip) != Front;
                const bool foot = y > frontBox.bottom() - edge - ink.Foot;
                const bool turning = faces.At(x + edge + 3, y) != Front; // towards the side in shadow
                // A step denser, short of the middle shares that read as a maze.
                const qreal denser =
                    ink.Face < 0.5 ? std::min(0.38, ink.Face + 0.16) : std::min(0.9, ink.Face + 0.1);
                const qreal share = foot || turning ? denser : litEdge ? 0.0 : ink.Face;
                black = StippleIsBlack(x, y, share);
            }
            c.Pixel(x, y, black ? Black : White);
        }
}

} // namespace art
