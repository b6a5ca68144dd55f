// Draws the icon for a desktop theme: <folder>/<N>x<N>/apps/<name>.png at
// every size the theme gets.
#include "assets/art/IconFile.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon-maker <output folder> <icon name>\n");
        return 2;
    }
    // The painter needs a platform, but nothing is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]), name = QString::fromLocal8Bit(argv[2]);
    for (int side : art::kThemeIconSides) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(side);
        const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
        if (!QDir().mkpath(dir) || !art::RenderIconAt(side).save(file, "PNG")) {
            std::fprintf(stderr, "icon-maker: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
