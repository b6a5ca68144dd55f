// Sector One: a point-and-click adventure in 22 rooms.
#include "game/Game.h"
#include "shell/qt/QtHost.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sector One"));
    qthost::QtHost host;
    game::Game game(host);
    return game.Run();
}
