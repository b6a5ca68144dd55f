// Drawing helpers for the pictures: flat colours, hard edges, no smoothing.
#pragma once

#include "shell/vcl/Picture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QString>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace art {

// The 16-colour palette by name, as Qt RGB values.
inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb Maroon = 0xFF800000;
inline constexpr QRgb Green = 0xFF008000;
inline constexpr QRgb Olive = 0xFF808000;
inline constexpr QRgb Navy = 0xFF000080;
inline constexpr QRgb Purple = 0xFF800080;
inline constexpr QRgb Teal = 0xFF008080;
inline constexpr QRgb Silver = 0xFFC0C0C0;
inline constexpr QRgb Grey = 0xFF808080;
inline constexpr QRgb Red = 0xFFFF0000;
inline constexpr QRgb Lime = 0xFF00FF00;
inline constexpr QRgb Yellow = 0xFFFFFF00;
inline constexpr QRgb Blue = 0xFF0000FF;
inline constexpr QRgb Fuchsia = 0xFFFF00FF;
inline constexpr QRgb Aqua = 0xFF00FFFF;
inline constexpr QRgb White = 0xFFFFFFFF;

// Share of black pixels in a 1-bit dither, in sixteenths: 8 is a checkerboard.
// Shadow leaves one pixel in sixteen bare.
enum class Tone : int {
    Faint = 2,
    Light = 4,
    Mid = 6,
    Half = 8,
    Deep = 10,
    Dark = 12,
    Darker = 14,
    Shadow = 15
};

// Which colour becomes which when a picture repeats another in other colours.
using ColourMap = std::vector<std::pair<QRgb, QRgb>>;

// Text faces with Cyrillic letters. Block is our own pixel face, drawn cell
// by cell, for signs; it has only the letters the signs use.
enum class Face { Sans, SansBold, Narrow, NarrowBold, Block };

// Whether the ordered dither of `tone` blacks the pixel (x, y) of a picture.
bool DitherIsBlack(int x, int y, Tone tone);

// An all-white RGB32 image with a painter that never smooths.
class Canvas {
  public:
    Canvas(int width, int height);
    explicit Canvas(QImage image); // continues drawing on a finished picture
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QRect Area() const { return image_.rect(); }
    // For anything the helpers below do not cover; antialiasing stays off.
    QPainter& Painter() { return painter_; }

    void Pixel(int x, int y, QRgb colour);
    // What is drawn at (x, y) so far; white (see-through) outside the picture.
    QRgb At(int x, int y) const;
    void Line(QPoint from, QPoint to, QRgb colour, int width = 1);
    void Polyline(std::initializer_list<QPoint> points, QRgb colour, int width = 1);
    void Polyline(const QPolygon& points, QRgb colour, int width = 1);

    // Filled shapes with an optional outline (none when outline is empty).
    void Rect(QRect r, QRgb fill, std::optional<QRgb> outline = Black, int width = 1);
    void Polygon(std::initializer_list<QPoint> points, QRgb fill, std::optional<QRgb> outline = Black,
                 int width = 1);
    void Polygon(const QPolygon& points, QRgb fill, std::optional<QRgb> outline = Black, int width = 1);
    void Ellipse(QRect bounds, QRgb fill, std::optional<QRgb> outline = Black, int width = 1);
    void Path(const QPainterPath& path, QRgb fill, std::optional<QRgb> outline = Black, int width = 1);
    // A thick coloured line along a centre line, edged in black: limbs, bars, pipes.
    void Bar(const QPolygon& centre, QRgb fill, int width, std::optional<QRgb> outline = Black);
    // Outlines only.
    void Frame(QRect r, QRgb colour, int width = 1);
    void Outline(const QPolygon& points, QRgb colour, int width = 1);
    void Outline(const QPainterPath& path, QRgb colour, int width = 1);
    void Ring(QRect bounds, QRgb colour, int width = 1);

    // Every white pixel within `width` of a drawn one turns black: one even
    // edge round the whole silhouette, for pictures that are drawn small.
    void EdgeSilhouette(int width);

    // Every white pixel `offset` away from a drawn one (down and to the
    // right for a positive offset) turns black: a hard shadow cast by the
    // whole silhouette, that gives a small item weight on its lower right.
    void DropShadow(QPoint offset = {1, 1});

    // Lays `layer`, a picture of this size that is white where empty, over
    // this one with a see-through gap `gap` pixels wide all round what it
    // shows, so that it stands clear of a busy ground.
    void Cutout(const QImage& layer, int gap);

    // Fills a shape with a small repeating cell laid on the picture's own
    // pixels, whatever frame the painter is in, so that an ordered pattern
    // stays crisp in a moved, turned or scaled frame.
    void Pattern(const QPainterPath& area, const QImage& cell);

    // Black-and-white ordered dither over a shape; its white pixels are see-through.
    void Dither(const QPainterPath& area, Tone tone);
    void Dither(const QPolygon& area, Tone tone);
    void DitherEllipse(QRect bounds, Tone tone);

    // Text whose bounding box is stretched into the quadrilateral (top-left,
    // top-right, bottom-right, bottom-left): signs in perspective, upward
    // lettering, hand-lettered names.
    void TextInQuad(const QString& text, const QPolygonF& quad, QRgb colour, Face face = Face::SansBold);
    // The same, filled and outlined.
    void TextInQuad(const QString& text, const QPolygonF& quad, QRgb colour, QRgb outline, int width = 1,
                    Face face = Face::SansBold);
    // The same, outlined in black, with a band of `lit` `litWidth` pixels wide
    // inside its upper and left edges: letters that catch the light.
    void LitTextInQuad(const QString& text, const QPolygonF& quad, QRgb colour, QRgb lit, qreal litWidth,
                       Face face = Face::Block);
    // Upright text with its top-left corner at `at`, hinted for small sizes.
    void Text(const QString& text, QPoint at, int pixelHeight, QRgb colour, Face face = Face::Sans);

    // Ends drawing and hands over the picture.
    QImage Finish();

  private:
    QImage image_;
    QPainter painter_;
};

// Draws in a frame moved to `origin`, turned by `degrees` and scaled; the
// painter's own frame comes back when this goes out of scope.
class Turned {
  public:
    Turned(Canvas& c, QPointF origin, qreal degrees = 0, QSizeF scale = {1, 1}) : painter_(c.Painter()) {
        painter_.save();
        painter_.translate(origin);
        painter_.rotate(degrees);
        painter_.scale(scale.width(), scale.height());
    }
    Turned(const Turned&) = delete;
    Turned& operator=(const Turned&) = delete;
    ~Turned() { painter_.restore(); }

  private:
    QPainter& painter_;
};

// Filled area of a quadrilateral or any polygon, for Dither and Path.
QPainterPath AreaOf(const QPolygon& points);
QFont FontOf(Face face, int pixelHeight);
// The outline of the text stretched into a quadrilateral, as for TextInQuad.
QPainterPath TextPath(const QString& text, const QPolygonF& quad, Face face = Face::SansBold);
// Whether the block face has a glyph for `letter`; text with a letter it
// lacks throws std::invalid_argument rather than drawing a gap.
bool BlockFaceHas(QChar letter);
// A band of the given width along a centre line: pipes, limbs, bars.
QPainterPath Band(const QPainterPath& centre, qreal width, Qt::PenCapStyle cap = Qt::FlatCap);
QPainterPath Band(const QPolygon& centre, qreal width, Qt::PenCapStyle cap = Qt::FlatCap);

// Faces in perspective: a quadrilateral (top-left, top-right, bottom-right,
// bottom-left) seen as a unit square; part of it by unit coordinates.
QPolygon OnFace(const QPolygonF& face, QRectF part);
QPoint OnFace(const QPolygonF& face, QPointF at);

// Derivations: pictures that repeat another.
QImage Mirror(const QImage& image);
QImage Recolour(const QImage& image, const ColourMap& map);

// The picture as an indexed bitmap of 1, 4 or 8 bits. Exact palette colours
// keep their index, any other colour takes the nearest; the bottom-left pixel
// is forced white so white is the picture's transparent colour.
vcl::Bitmap ToBitmap(const QImage& image, int bits, std::string name);

} // namespace art
