// Saved games: the whole game as text and back, files written so that a
// crash never leaves half of one, and the autosave.
#pragma once

#include "game/Game.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// The game as it stands, as the text of a saved game.
std::string SaveGame(const Game& game);

struct LoadResult {
    bool Loaded = false;
    std::string Error; // why not, for the player
    explicit operator bool() const { return Loaded; }
};
// Loads a saved game from any bytes. The whole text is checked first; when
// anything is wrong the game stays exactly as it was.
LoadResult LoadGame(Game& game, std::string_view text);

// Whether the game has reached one of its endings (closing the HUD is not one).
bool GameEnded(const Game& game);

// The game's data folder: $XDG_DATA_HOME/sector-one, by default
// ~/.local/share/sector-one.
std::filesystem::path DataFolder();
std::filesystem::path AutosaveFile();
std::filesystem::path QuickSaveFile();
// What saved-game files are called.
inline constexpr std::string_view kSaveExtension = ".json";

struct FileResult {
    bool Done = false;
    std::string Error; // for the player
    explicit operator bool() const { return Done; }
};
// Writes a temporary file beside `file`, flushes it to disk and renames it
// over `file`: the old file or the new one, never half of either. What went
// wrong is said in the language of `app`'s player, given one.
FileResult WriteFileAtomically(const std::filesystem::path& file, std::string_view text,
                               const vcl::TApplication* app = nullptr);
FileResult SaveGameToFile(const Game& game, const std::filesystem::path& file);
LoadResult LoadGameFromFile(Game& game, const std::filesystem::path& file);

// The autosave: writes the game to `file` unless it has ended; after an
// ending removes `file`, so that resuming starts a new game. Safe to call
// at any moment between two handlers, such as on a request to terminate.
FileResult Autosave(const Game& game, const std::filesystem::path& file = AutosaveFile());

// Saves whenever the player has left a room, and when the HUD is closed;
// forgets the autosave after an ending.
class Autosaver {
  public:
    explicit Autosaver(const Game& game, std::filesystem::path file = AutosaveFile());

    // After each piece of player input, once its handlers have all returned.
    // Returns the result when it wrote (or removed) the autosave, and an
    // empty, not-done result with no error when there was nothing to do.
    FileResult AfterInput();
    // The rooms on screen now are where the player is: after a load.
    void Resync();
    const std::filesystem::path& File() const { return file_; }

  private:
    const Game& game_;
    std::filesystem::path file_;
    std::array<bool, kRoomCount + 1> shown_{};
    bool finished_ = false;
};

} // namespace game
