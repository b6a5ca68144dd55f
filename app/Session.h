// One game as every host runs it: how it starts (new, continued or loaded),
// the player's saves, the autosave after input, and the end on a request
// from outside. A host turns its keys, dialogs and signals into these calls.
#pragma once

#include "app/SaveFiles.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace host {
class Host;
}
namespace vcl {
class TApplication;
class TForm;
} // namespace vcl
namespace game {
class Game;
}

namespace app {

// How the player asked the game to start.
struct Start {
    bool resume = false;             // from the last autosave, if there is one
    std::filesystem::path savedGame; // from this saved game; empty for none
};

class Session {
  public:
    explicit Session(host::Host& host, std::filesystem::path autosave = AutosaveFile());
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    game::Game& Game() const { return *game_; }
    vcl::TApplication& Application() const;
    // Every window in the order of creation.
    const std::vector<vcl::TForm*>& Windows() const;
    // Shows the HUD and runs the host's event loop; the exit status.
    int Run();

    // Start-up: a new game, or the one asked for.
    void Begin(const Start& start);
    // The game in `file`. When it cannot be loaded the player is told so
    // and the new game stands; returns whether it was loaded.
    bool StartWith(const std::filesystem::path& file);
    // The last autosave, or a new game when there is none (there is none
    // after an ending).
    void Resume();

    void QuickSave();
    void QuickLoad();
    void SaveTo(const std::filesystem::path& file);
    void LoadFrom(const std::filesystem::path& file);

    // After each piece of player input, once its handlers have all returned.
    void AfterInput();
    // Ends the game as closing the HUD does, on a request from outside the
    // game (a signal): call it between two handlers.
    void End();
    bool Ended() const;

  private:
    void Save(const std::filesystem::path& file, const std::string& confirmation);
    bool Load(const std::filesystem::path& file, const std::string& consequence);

    std::unique_ptr<game::Game> game_;
    std::unique_ptr<Autosaver> autosaver_;
    bool autosaveTrouble_ = false; // told the player once
};

// The program's icon as an .ico file.
std::span<const std::uint8_t> IconFile();

} // namespace app
