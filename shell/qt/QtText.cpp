#include "QtText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace qthost {
namespace {

QString ToQString(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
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
    f.setPixelSize(font.Height);
    f.setBold(font.Bold);
    return f;
}

vcl::TSize QtTextRenderer::Measure(const vcl::TFont& font, std::string_view text) {
    const QFontMetrics metrics(ToQFont(font));
    const QRect r =
        metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, ToQString(text));
    return {r.width(), r.height()};
}

void QtTextRenderer::Draw(vcl::TRaster& target, const vcl::TRect& clip, const vcl::TRect& box,
                          const vcl::TFont& font, vcl::TColor color, std::string_view text,
                          vcl::TTextAlign align) {
    const vcl::TRect c = clip.Intersect(target.Area());
    if (c.Empty()) return;
    QImage image(reinterpret_cast<uchar*>(target.Pixels.data()), target.Width, target.Height,
                 qsizetype(target.Width) * 4, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setClipRect(QRect(c.Left, c.Top, c.Width(), c.Height()));
    painter.setFont(ToQFont(font));
    painter.setPen(QColor(vcl::RedOf(color), vcl::GreenOf(color), vcl::BlueOf(color)));
    const int flags = align == vcl::TTextAlign::Center ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop);
    painter.drawText(QRect(box.Left, box.Top, box.Width(), box.Height()), flags, ToQString(text));
}

} // namespace qthost
