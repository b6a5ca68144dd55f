// Sector One: a point-and-click adventure in 22 rooms.
#include "assets/Pictures.h"
#include "shell/game/Game.h"
#include "shell/qt/QtHost.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sector One"));
    const auto icon = assets::IconFile();
    QPixmap pixmap;
    if (!icon.empty() && pixmap.loadFromData(icon.data(), uint(icon.size()), "ICO"))
        QApplication::setWindowIcon(QIcon(pixmap));

    qthost::QtHost host;
    game::Game game(host);
    return game.Run();
}
