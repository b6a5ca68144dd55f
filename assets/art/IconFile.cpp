#include "assets/art/IconFile.h"

#include "assets/art/Canvas.h"
#include "assets/art/Catalog.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v);
    Put16(out, v >> 16);
}

// The icon's design on the 32-pixel grid of the program's icon, laid onto
// `side` pixels: every edge rounded to a whole pixel, so the shapes meet
// without gaps and nothing is smoothed.
class IconGrid {
  public:
    explicit IconGrid(int side) : scale_(side / double(kIconSide)) {}
    int At(double v) const { return int(std::lround(v * scale_)); }
    QPoint At(QPointF p) const { return {At(p.x()), At(p.y())}; }
    QRect Box(double x, double y, double w, double h) const {
        return QRect(QPoint(At(x), At(y)), QPoint(At(x + w) - 1, At(y + h) - 1));
    }
    // Outlines: one pixel on the 32 grid, thicker as the icon grows.
    int Line() const { return std::max(1, int(std::lround(scale_))); }

  private:
    double scale_;
};

void DrawIconOn(Canvas& c, int side) {
    const IconGrid g(side);
    const int line = g.Line();
    // The disc: a black one, the teal one inside it, so the rim is exact.
    const QRect disc = g.Box(1, 1, 30, 30);
    c.Ellipse(disc, Black, std::nullopt);
    c.Ellipse(disc.adjusted(line, line, -line, -line), Teal, std::nullopt);
    // The bolt from lower left to upper right.
    QPolygon bolt;
    for (QPointF p : {QPointF(2, 27), QPointF(11, 15), QPointF(9, 14), QPointF(19, 6), QPointF(17, 5),
                      QPointF(29, 2), QPointF(21, 9), QPointF(23, 10), QPointF(13, 19), QPointF(15, 20)})
        bolt << g.At(p);
    // Below 32 pixels an outline would eat the thin bolt: yellow on teal shows.
    const bool small = side < kIconSide;
    c.Polygon(bolt, Yellow, small ? std::nullopt : std::optional<QRgb>(Black), line);
    // The base and the striped column standing on it.
    if (!small) c.Rect(g.Box(10, 25, 12, 3), Black, std::nullopt);
    const QRect base = g.Box(9, small ? 25 : 28, 14, small ? 6 : 3);
    c.Rect(base, Maroon, Black, line);
    const QRect column = g.Box(12, 8, 8, 17);
    const QRect inside = column.adjusted(line, line, -line, -line);
    // Small icons get fewer, wider stripes, so each stays visible.
    const std::vector<QRgb> stripes = side < kIconSide
                                          ? std::vector<QRgb>{Purple, Yellow, Grey}
                                          : std::vector<QRgb>{Purple, Yellow, Grey, Purple, Yellow};
    const int count = int(stripes.size());
    for (int i = 0; i < count; ++i) {
        const int top = inside.top() + inside.height() * i / count;
        const int bottom = inside.top() + inside.height() * (i + 1) / count;
        c.Rect(QRect(inside.left(), top, inside.width(), bottom - top), stripes[std::size_t(i)],
               std::nullopt);
    }
    c.Frame(column, Black, line);
    // The cap: outlined where it is tall enough to show red inside.
    const QRect cap = g.Box(12, 5, 8, 4);
    c.Rect(cap, Maroon, cap.height() > 2 * line ? std::optional<QRgb>(Black) : std::nullopt, line);
}

// White is see-through in the game's pictures; in a theme icon it is alpha.
QImage WithSeeThroughWhite(const QImage& picture) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == White) image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

} // namespace

QImage RenderIconAt(int side) {
    if (side < 16) throw std::invalid_argument("an icon is at least 16 pixels a side");
    if (side == kIconSide) return WithSeeThroughWhite(RenderIcon());
    Canvas canvas(side, side);
    DrawIconOn(canvas, side);
    return WithSeeThroughWhite(canvas.Finish());
}

std::vector<std::uint8_t> EncodeIcon(const vcl::Bitmap& image) {
    if (image.BitsPerPixel != 4 || image.Width > 255 || image.Height > 255)
        throw std::invalid_argument("an icon is a 4-bit image of at most 255 pixels a side");
    const auto w = std::uint32_t(image.Width), h = std::uint32_t(image.Height);
    const std::uint32_t colourRow = (w * 4 + 31) / 32 * 4, maskRow = (w + 31) / 32 * 4;
    const std::uint32_t imageBytes = 40 + 16 * 4 + (colourRow + maskRow) * h;
    const std::uint8_t white = 15;

    std::vector<std::uint8_t> out;
    // Directory with one entry.
    Put16(out, 0);
    Put16(out, 1); // icon
    Put16(out, 1);
    out.push_back(std::uint8_t(w));
    out.push_back(std::uint8_t(h));
    out.push_back(16); // colours
    out.push_back(0);
    Put16(out, 1); // planes
    Put16(out, 4); // bits
    Put32(out, imageBytes);
    Put32(out, 6 + 16);
    // The image: an information header whose height counts colours and mask.
    Put32(out, 40);
    Put32(out, w);
    Put32(out, 2 * h);
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, 0);
    Put32(out, (colourRow + maskRow) * h);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 16);
    Put32(out, 0);
    for (vcl::TColor c : image.Palette) {
        out.push_back(std::uint8_t(vcl::BlueOf(c)));
        out.push_back(std::uint8_t(vcl::GreenOf(c)));
        out.push_back(std::uint8_t(vcl::RedOf(c)));
        out.push_back(0);
    }
    // Colours bottom-up; see-through pixels are black under a set mask bit.
    for (int y = image.Height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(colourRow, 0);
        for (int x = 0; x < image.Width; ++x) {
            const std::uint8_t index = image.At(x, y) == white ? 0 : image.At(x, y);
            row[std::size_t(x / 2)] |= std::uint8_t(x % 2 ? index : index << 4);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = image.Height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRow, 0);
        for (int x = 0; x < image.Width; ++x)
            if (image.At(x, y) == white) row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace art
