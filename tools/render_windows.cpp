// Renders every window of a fresh game to PNG, as the player would see it:
// docs/rooms/Room1.png … Room22.png, HUD.png and THINGS.png.
#include "app/Town.h"
#include "game/Game.h"
#include "shell/host/QuietHost.h"
#include "shell/qt/QtText.h"
#include "shell/vcl/Compositor.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

// Builds one game on a quiet host and paints its windows in turn. No input is played, so the
// pictures show the state the constructor leaves. Exits with 2 on wrong usage and 1 at the first
// picture that cannot be written, leaving those already saved.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    qthost::InstallFontSubstitutes();
    qthost::QtTextRenderer text;
    host::QuietHost host(text);
    game::Game game(host, app::Town());
    for (const vcl::TForm* form : game.Windows()) {
        vcl::TRaster raster;
        vcl::PaintForm(*form, raster);
        // QImage borrows these pixels rather than copying them, so raster has to outlive image.
        // Each row is Width * 4 bytes, with no padding.
        const QImage image(reinterpret_cast<const uchar*>(raster.Pixels.data()), raster.Width, raster.Height,
                           qsizetype(raster.Width) * 4, QImage::Format_RGB32);
        const QString path = folder + "/" + QString::fromStdString(form->Name()) + ".png";
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
