// A game under the real host as main.cpp puts it together: its session,
// its saves' keys and dialogs, and the end on a signal.
#pragma once

#include "app/Session.h"
#include "game/Game.h"
#include "shell/qt/EndOnSignal.h"
#include "shell/qt/QtHost.h"
#include "shell/qt/QtSaves.h"

namespace qt_test {

struct QtGame {
    qthost::SignalCatcher catcher;
    qthost::QtHost host;
    app::Session session{host};
    game::Game& game = session.Game();
    qthost::SavedGames saves{host, session};
    qthost::EndOnSignal endOnSignal{catcher, host, session};
};

} // namespace qt_test
