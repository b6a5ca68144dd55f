// Saved games on disk: files written so that a crash never leaves half of
// one, where they are kept, and the autosave policy.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {
class TApplication;
}
namespace game {
class Game;
struct LoadResult;
} // namespace game

namespace app {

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
FileResult SaveGameToFile(const game::Game& game, const std::filesystem::path& file);
game::LoadResult LoadGameFromFile(game::Game& game, const std::filesystem::path& file);

// The autosave: writes the game to `file` unless it has ended; after an
// ending removes `file`, so that resuming starts a new game. Safe to call
// at any moment between two handlers, such as on a request to terminate.
FileResult Autosave(const game::Game& game, const std::filesystem::path& file = AutosaveFile());

// Saves whenever the player has left a room, and when the HUD is closed;
// forgets the autosave after an ending.
class Autosaver {
  public:
    explicit Autosaver(const game::Game& game, std::filesystem::path file = AutosaveFile());

    // After each piece of player input, once its handlers have all returned.
    // Returns the result when it wrote (or removed) the autosave, and an
    // empty, not-done result with no error when there was nothing to do.
    FileResult AfterInput();
    // The rooms on screen now are where the player is: after a load.
    void Resync();
    const std::filesystem::path& File() const { return file_; }

  private:
    const game::Game& game_;
    std::filesystem::path file_;
    std::vector<bool> shown_; // by room number
    bool finished_ = false;
};

} // namespace app
