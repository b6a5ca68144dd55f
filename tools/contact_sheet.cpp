// Writes two PNG sheets of the built-in pictures into a folder:
// pictures.png, every picture at its natural size, and picture-sizes.png,
// every picture at each size the scenes draw it. See-through white shows the
// light magenta ground.
#include "contact_sheet.h"

#include "assets/Pictures.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Draws the built-in pictures onto two labelled sheets and saves them as PNG files. One list of
// tiles holds each picture at its own size, the other each showing listed by the sheet header, cut
// where a visible part is given. Both lists pass every picture through the same scaler, which
// turns see-through colour into clear pixels, and both go to the same layout, which paints the
// tiles over the ground colour. A Qt application object has to exist before the layout draws its
// labels, so main creates it first.
constexpr QRgb kGround = 0xFFFFC8FF; // light magenta
constexpr int kMargin = 8;
constexpr int kLabelHeight = 16;
constexpr int kSheetWidth = 1600;

struct Tile {
    QImage Image; // with an alpha channel: see-through pixels are clear
    QString Label;
};

// Nearest-pixel scaling; a 1-bit picture drawn smaller keeps every black pixel.
QImage Scaled(const vcl::Bitmap& bmp, QSize size) {
    const QRgb clear = 0;
    const vcl::TColor seeThrough = bmp.TransparentColor();
    QImage out(size, QImage::Format_ARGB32);
    const bool blackWins = bmp.BitsPerPixel == 1;
    for (int y = 0; y < size.height(); ++y) {
        const int y0 = y * bmp.Height / size.height();
        const int y1 = std::max(y0 + 1, (y + 1) * bmp.Height / size.height());
        for (int x = 0; x < size.width(); ++x) {
            const int x0 = x * bmp.Width / size.width();
            const int x1 = std::max(x0 + 1, (x + 1) * bmp.Width / size.width());
            vcl::TColor c = bmp.ColorAt(x0, y0);
            if (blackWins)
                for (int sy = y0; sy < y1; ++sy)
                    for (int sx = x0; sx < x1; ++sx)
                        if (bmp.At(sx, sy) == 0) c = vcl::clBlack;
            // The see-through test comes after the black search, so a thin black line over a
            // see-through ground survives shrinking.
            out.setPixel(x, y,
                         c == seeThrough ? clear : qRgb(vcl::RedOf(c), vcl::GreenOf(c), vcl::BlueOf(c)));
        }
    }
    return out;
}

// Lays the tiles out in rows, each with its label below it.
QImage Sheet(const std::vector<Tile>& tiles) {
    struct Place {
        int X, Y;
    };
    std::vector<Place> places;
    int x = kMargin, y = kMargin, rowHeight = 0, width = 0;
    for (const Tile& t : tiles) {
        // Narrow pictures still take 64 pixels, which leaves some room for the label.
        const int w = std::max(t.Image.width(), 64);
        // The second condition keeps a picture wider than the sheet from leaving an empty row
        // above it: it stays at the row's start, and the sheet grows past kSheetWidth to hold it.
        if (x + w + kMargin > kSheetWidth && x > kMargin) {
            x = kMargin;
            y += rowHeight + kLabelHeight + kMargin;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += w + kMargin;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, t.Image.height());
    }
    QImage sheet(width, y + rowHeight + kLabelHeight + kMargin, QImage::Format_RGB32);
    sheet.fill(kGround);
    QPainter p(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::black);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        p.drawImage(places[i].X, places[i].Y, tiles[i].Image);
        p.drawText(places[i].X, places[i].Y + tiles[i].Image.height() + kLabelHeight - 3, tiles[i].Label);
    }
    return sheet;
}

QString SizeText(QSize s) {
    return QString("%1×%2").arg(s.width()).arg(s.height());
}

std::vector<Tile> NaturalTiles() {
    std::vector<Tile> tiles;
    for (const std::string& id : assets::PictureIds()) {
        const vcl::Bitmap& bmp = *assets::Picture(id).Data();
        const QSize size(bmp.Width, bmp.Height);
        tiles.push_back(
            {Scaled(bmp, size),
             QString("%1 %2 %3b").arg(QString::fromStdString(id), SizeText(size)).arg(bmp.BitsPerPixel)});
    }
    return tiles;
}

std::vector<Tile> ShowingTiles() {
    std::vector<Tile> tiles;
    for (const sheet::Showing& s : sheet::Showings()) {
        const vcl::Bitmap& bmp = *assets::Picture(s.Id).Data();
        QImage image = Scaled(bmp, s.Size);
        QString label =
            QString("%1 %2").arg(QString::fromUtf8(s.Id.data(), qsizetype(s.Id.size())), SizeText(s.Size));
        // The cut is made after scaling, so Visible counts in pixels of the scaled picture.
        if (!s.Visible.isEmpty()) {
            image = image.copy(s.Visible);
            label += " cut";
        }
        tiles.push_back({image, label});
    }
    return tiles;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: contact-sheet <output folder>\n");
        return 2;
    }
    // Must be set before the application object is built, which reads it. It lets the tool run
    // without a display, while a platform the user has set stays in force.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool ok = Sheet(NaturalTiles()).save(folder + "/pictures.png") &&
                    Sheet(ShowingTiles()).save(folder + "/picture-sizes.png");
    if (!ok) std::fprintf(stderr, "contact-sheet: cannot write into %s\n", argv[1]);
    return ok ? 0 : 1;
}
