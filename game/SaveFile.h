// The saved-game file: a small versioned JSON text, and every check a file
// must pass before any of it reaches the game.
//
// {
//   "format": "sector-one saved game",
//   "formatVersion": 1,
//   "gameVersion": "1.0",
//   "windows": {
//     "HUD": {"visible": true, "tag": 9, "place": {"left": 346, "top": 626}, "controls": {
//       "ToLeft": {"tag": 2}
//     }},
//     "Room1": {"visible": false},
//     ...
//   }
// }
//
// Every window of the game is listed with its visibility; its Tag, Hint and
// screen place only when it has them. A control is listed only with the
// values that differ from its scene as built: visible, enabled, tag, hint,
// left, top, width, height, accessibleName; text (labels, buttons, status
// bars), hiddenText (status bars), picture (a catalogue id, "" for none;
// picture controls), shape ("box" or "frame"; bevels). A tag is any 32-bit
// integer; a control's left and top lie within -1024 … 1024 and its width
// and height within 0 … 1024; a window's place within ±100000 (the host
// keeps it on the screen). The HUD and THINGS, which the player could not
// bring back, are open. A reader of format 1 refuses anything else.
#pragma once

#include "game/GameState.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kSaveFormatVersion = 1;
// Larger files are refused unread.
inline constexpr std::size_t kMaxSaveBytes = 1 << 20;

std::string WriteSaveFile(const Game& game, const GameState& state);

// Why a text is not a saved game this version loads.
enum class Refusal {
    None,
    TooLarge,
    Damaged, // not JSON, or cut off
    Newer,   // a format this version does not know yet
    Refused, // JSON, but not a game this version has
};

struct ReadResult {
    std::optional<GameState> state;
    std::string error; // for the player, when there is no state
    Refusal refusal = Refusal::None;
    std::string detail; // the parser's own words, for a log: not for the player
};
// Checks the whole text against the game: its windows, controls, pictures
// and the ranges of its numbers. Reads nothing from the live game but its
// shape and the picture catalogue.
ReadResult ReadSaveFile(const Game& game, std::string_view text);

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

} // namespace game
