// Saved games: the whole game as text and back. Where the texts are kept,
// and when, is the saves/ module's business.
#pragma once

#include "game/Game.h"
#include "game/SaveFile.h"

#include <string>
#include <string_view>

namespace game {

// The game as it stands, as the text of a saved game.
std::string SaveGame(const Game& game);

struct LoadResult {
    bool Loaded = false;
    std::string Error; // why not, for the player
    Refusal Why = Refusal::None;
    std::string Detail; // the parser's own words, for a log
    explicit operator bool() const { return Loaded; }
};
// Loads a saved game from any bytes. The whole text is checked first; when
// anything is wrong the game stays exactly as it was.
LoadResult LoadGame(Game& game, std::string_view text);

// Whether the game has reached one of its endings (closing the HUD is not one).
bool GameEnded(const Game& game);

// What saved-game files are called.
inline constexpr std::string_view kSaveExtension = ".json";

} // namespace game
