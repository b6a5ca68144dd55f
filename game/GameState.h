// The live state of a whole game, read from every window and control and
// written back to them. Nothing here knows a room: whatever a handler
// changes is in the controls, so it is captured without code of its own.
#pragma once

#include "game/Game.h"
#include "shell/vcl/State.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct WindowState {
    std::string Name;
    bool Visible = false;
    std::int32_t Tag = 0;
    std::string Hint;
    // Where the host has the window on the screen, when it has one.
    std::optional<vcl::TPoint> Place;
    std::vector<vcl::TControlState> Controls; // in stream order
};

// Every window, in the order of creation.
struct GameState {
    std::vector<WindowState> Windows;
};

GameState CaptureGame(const Game& game);

// The state a window has before the game starts: its scene as built.
WindowState BuiltWindowState(const vcl::TForm& form);

// Writes the state back into the windows without running a handler. The
// state must fit the game (same windows and controls, known pictures):
// check it first, so that nothing is half-restored.
void RestoreGame(Game& game, const GameState& state);

} // namespace game
