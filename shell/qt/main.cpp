// Sector One: a point-and-click adventure in 22 rooms.
#include "game/Game.h"
#include "shell/l10n/Catalog.h"
#include "shell/qt/QtHost.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sector One"));
    std::optional<std::string> language; // --lang ru|en, else the system's language
    const QStringList args = QApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QStringLiteral("--lang")) language = args[i + 1].toStdString();
    if (language && !l10n::IsKnownLanguage(*language)) {
        std::fprintf(stderr, "sector-one: no such language: %s\n", language->c_str());
        return 2;
    }
    l10n::Catalog translation(l10n::ChooseLanguage(language));
    translation.Install();
    qthost::QtHost host;
    game::Game game(host);
    return game.Run();
}
