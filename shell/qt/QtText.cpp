/*
 * Measures and draws text with Qt's fonts, and builds the picture a window shows at the screen's
 * scale. At scale 1 text goes straight into the raster and the picture is a view of it. At other
 * scales ScenePicture::Paint lends itself to the renderer while the form repaints, so each Draw
 * first flushes the scene drawn so far and then paints its text on the enlarged image. The picture
 * and the raster share a mark value that tells text pixels from scene pixels.
 */
#include "QtText.h"

#include "shell/vcl/Compositor.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qthost {
namespace {

// Scene pixels always carry a full alpha byte; this value marks pixels that
// text drawn at device pixels owns.
constexpr vcl::TPixel kTextMark = 0;
// Lets whole numbers that a division by the scale misses by a rounding
// error count as whole.
constexpr qreal kRoundingSlack = 1e-6;

QString ToQString(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

void DrawTextIn(QPainter& painter, const vcl::TRect& box, const vcl::TFont& font, vcl::TColor color,
                std::string_view text, vcl::TTextAlign align) {
    painter.setFont(ToQFont(font));
    painter.setPen(QColor(vcl::RedOf(color), vcl::GreenOf(color), vcl::BlueOf(color)));
    // Center means centred both ways. No word wrap is asked for, so lines break only at the
    // newlines in the text.
    const int flags = align == vcl::TTextAlign::Center ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop);
    painter.drawText(QRect(box.Left, box.Top, box.Width(), box.Height()), flags, ToQString(text));
}

} // namespace

void InstallFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial Narrow"), {QStringLiteral("Liberation Sans Narrow"),
                                                                QStringLiteral("DejaVu Sans Condensed")});
}

QFont ToQFont(const vcl::TFont& font) {
    QFont f(QString::fromStdString(font.Name));
    // The height is in scene pixels. On an image with a device pixel ratio of 1.5, Qt draws a 12
    // pixel font 18 device pixels high.
    f.setPixelSize(font.Height);
    f.setBold(font.Bold);
    return f;
}

vcl::TSize QtTextRenderer::Measure(const vcl::TFont& font, std::string_view text) {
    const QFontMetrics metrics(ToQFont(font));
    // The large box only gives the layout room; the result is the extent of the text itself, in
    // scene pixels whatever the picture's scale.
    const QRect r =
        metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, ToQString(text));
    return {r.width(), r.height()};
}

void QtTextRenderer::Draw(vcl::TRaster& target, const vcl::TRect& clip, const vcl::TRect& box,
                          const vcl::TFont& font, vcl::TColor color, std::string_view text,
                          vcl::TTextAlign align) {
    if (drawingAt_) {
        // What the scene has drawn under the text must be in the picture first, or a later flush
        // would paint that background over the letters.
        drawingAt_->Flush(target);
        drawingAt_->DrawText(target, clip, box, font, color, text, align);
        return;
    }
    const vcl::TRect c = clip.Intersect(target.Area());
    if (c.Empty()) return;
    // The image wraps the raster's own memory without a copy, so painting on it changes the target
    // directly.
    QImage image(reinterpret_cast<uchar*>(target.Pixels.data()), target.Width, target.Height,
                 qsizetype(target.Width) * 4, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setClipRect(QRect(c.Left, c.Top, c.Width(), c.Height()));
    DrawTextIn(painter, box, font, color, text, align);
}

const QImage& ScenePicture::Paint(vcl::TForm& form, vcl::TRaster& raster, qreal scale, QtTextRenderer& text) {
    if (scale != scale_) { // text drawn for the old scale is in the raster or the picture
        scale_ = scale;
        // An empty shown_ no longer matches the raster's size, which sends the next Flush through
        // Resize with the new scale.
        shown_ = {};
        raster = {};
    }
    if (scale == 1) {
        vcl::RepaintForm(form, raster);
        // This image only borrows the raster's pixels, so it is good only while the raster lives
        // and keeps its buffer. It is wrapped anew at each paint because the repaint may have
        // replaced that buffer.
        image_ = QImage(reinterpret_cast<const uchar*>(raster.Pixels.data()), raster.Width, raster.Height,
                        qsizetype(raster.Width) * 4, QImage::Format_RGB32);
        return image_;
    }
    text.drawingAt_ = this;
    vcl::RepaintForm(form, raster);
    text.drawingAt_ = nullptr;
    // Draw flushes only ahead of a text, so whatever the scene drew after the last one still has
    // to reach the picture.
    Flush(raster);
    return image_;
}

void ScenePicture::Resize(int width, int height) {
    // Entry i is the first device pixel of scene pixel i, and the extra last entry is the total
    // size. At 1.5 the starts are 0, 2, 3, 5, 6, so blocks are 2, 1, 2, 1 wide. Rounding up
    // matches floor(d / scale): device pixel 1 shows scene pixel 0, and 2 shows 1.
    auto starts = [this](int count) {
        std::vector<int> start(std::size_t(count) + 1);
        for (int i = 0; i <= count; ++i)
            start[std::size_t(i)] = int(std::ceil(i * scale_ - kRoundingSlack));
        return start;
    };
    columnStart_ = starts(width);
    rowStart_ = starts(height);
    image_ = QImage(columnStart_.back(), rowStart_.back(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(scale_);
    // Nothing shown yet: every pixel counts as changed at the next flush.
    shown_ = vcl::TRaster(width, height);
    std::fill(shown_.Pixels.begin(), shown_.Pixels.end(), kTextMark);
}

void ScenePicture::Flush(const vcl::TRaster& raster) {
    if (shown_.Width != raster.Width || shown_.Height != raster.Height || image_.isNull())
        Resize(raster.Width, raster.Height);
    // A scene pixel never holds the mark: the first flush shows them all.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const auto deviceRow = [&](int dy) { return reinterpret_cast<vcl::TPixel*>(bits + dy * stride); };
    for (int y = 0; y < raster.Height; ++y) {
        const vcl::TPixel* from = raster.Row(y);
        vcl::TPixel* shown = shown_.Row(y);
        // Marks compare equal too, so a row where nothing but old text and unchanged pixels lie is
        // left as it is in the picture.
        if (std::equal(from, from + raster.Width, shown)) continue;
        // Widen the changed pixels into the block's first device row, then
        // copy that span to the block's other rows.
        const int top = rowStart_[std::size_t(y)], bottom = rowStart_[std::size_t(y) + 1];
        vcl::TPixel* first = deviceRow(top);
        int spanFrom = -1, spanTo = -1;
        for (int x = 0; x < raster.Width; ++x) {
            if (from[x] == shown[x]) continue;
            shown[x] = from[x];
            const int left = columnStart_[std::size_t(x)], right = columnStart_[std::size_t(x) + 1];
            std::fill(first + left, first + right, from[x]);
            if (spanFrom < 0) spanFrom = left;
            spanTo = right;
        }
        for (int dy = top + 1; dy < bottom; ++dy)
            std::copy(first + spanFrom, first + spanTo, deviceRow(dy) + spanFrom);
    }
}

void ScenePicture::DrawText(vcl::TRaster& raster, const vcl::TRect& clip, const vcl::TRect& box,
                            const vcl::TFont& font, vcl::TColor color, std::string_view text,
                            vcl::TTextAlign align) {
    const vcl::TRect c = clip.Intersect(raster.Area());
    if (c.Empty()) return;
    {
        QPainter painter(&image_);
        // The painter works in device-independent units, so the block edge is divided by the
        // scale: scene column 1 at 1.5 starts at device pixel 2, given as 1.333. The clip thus
        // falls on whole device pixels.
        const auto device = [this](const std::vector<int>& start, int i) {
            return start[std::size_t(i)] / scale_;
        };
        painter.setClipRect(QRectF(QPointF(device(columnStart_, c.Left), device(rowStart_, c.Top)),
                                   QPointF(device(columnStart_, c.Right), device(rowStart_, c.Bottom))));
        DrawTextIn(painter, box, font, color, text, align);
    }
    // The text owns these pixels until the scene draws over them.
    for (int y = c.Top; y < c.Bottom; ++y) {
        // Marking both sides makes them equal, so Flush sees no change here. Once the scene writes
        // a real pixel into the raster, it differs from the mark and is shown again.
        std::fill(raster.Row(y) + c.Left, raster.Row(y) + c.Right, kTextMark);
        std::fill(shown_.Row(y) + c.Left, shown_.Row(y) + c.Right, kTextMark);
    }
}

int ScenePixel(qreal position) {
    // Device pixel 3 at a scale of 1.5 lies at 2; should the division give 1.9999999999, the slack
    // still makes it scene pixel 2.
    return int(std::floor(position + kRoundingSlack));
}

} // namespace qthost
