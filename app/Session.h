// One game as every host runs it: how it starts (new, continued or loaded),
// the player's saves, the autosave after input, and the end on a request
// from outside. A host turns its keys, dialogs and signals into these calls;
// what is saved when, and where, is SavePolicy's.
#pragma once

#include "app/SavePolicy.h"
#include "app/Storage.h"

#include <cstdint>
#include <functional>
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

// The status of a game that ended but whose last autosave was not written.
inline constexpr int kExitNotSaved = 3;

// How the player asked the game to start.
struct Start {
    bool resume = false;   // the game played last, if there is one
    std::string savedGame; // this saved game, a path as the player typed it; empty for none
};

// The saves of the game's data folder (PosixStorage.h).
std::unique_ptr<Storage> DataStorage();

class Session {
  public:
    explicit Session(host::Host& host, std::unique_ptr<Storage> data = DataStorage(),
                     Clock clock = SystemClock);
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
    bool StartWith(const std::string& file);
    // The game played last, or a new game when there is none (nor after an
    // ending).
    void Resume();

    void QuickSave();
    void QuickLoad();
    void SaveTo(const std::string& file);
    void LoadFrom(const std::string& file);
    // The same for a file named in a store of the host's own.
    void SaveTo(Storage& folder, const std::string& name);
    void LoadFrom(Storage& folder, const std::string& name);
    // The last games, for the load list; and one of them loaded.
    std::vector<Listing> List();
    void LoadListed(const std::string& entry);

    // After each piece of player input, once its handlers have all returned.
    void AfterInput();
    // Saved now, with nobody at the screen: the desktop session ends.
    void SaveUnattended();
    // Ends the game as closing the HUD does, on a request from outside the
    // game (a signal): call it between two handlers. Nobody answers a box
    // from now on: what it would say goes to the log.
    void End();
    bool Ended() const;
    // 0, or kExitNotSaved when the game's last autosave failed.
    int ExitStatus() const { return lastSaveFailed_ ? kExitNotSaved : 0; }

    // Every failure's details, and what nobody is there to read in a box:
    // one line each. Standard error unless the host says otherwise.
    std::function<void(const std::string& line)> Log;

  private:
    // Says what happened; returns whether it was done.
    bool Tell(const Outcome& outcome);
    // Whether the autosave just tried failed.
    void Remember(const Outcome& outcome);

    std::unique_ptr<game::Game> game_;
    std::unique_ptr<Storage> data_;
    std::unique_ptr<SavePolicy> policy_;
    bool unattended_ = false;
    bool lastSaveFailed_ = false;
};

// The program's icon as an .ico file.
std::span<const std::uint8_t> IconFile();

} // namespace app
