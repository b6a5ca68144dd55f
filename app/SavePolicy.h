// What the game does with saved games, whatever the host shows them with:
// - every game keeps its own progress: its autosave is an entry of its own,
//   named by when it began (Names.h); the last ten games are kept, and
//   --continue resumes the one played last;
// - nothing that cannot be read is ever overwritten: it is left where it
//   is, or put aside under a name that says why, never deleted; the
//   autosave before the last is kept, so one bad write costs one step;
// - every write goes one checked way: the text is read back by the
//   reader's own rules first, and what it would refuse is never written.
// A second copy of the game plays as well, but never writes over what the
// copy that holds the data folder writes.
#pragma once

#include "app/Storage.h"
#include "game/Game.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Milliseconds since 1970, UTC.
using Clock = std::function<std::int64_t()>;
std::int64_t SystemClock();

// A text for the player: a source text with %1, %2 … and the values that
// go in, which are already in the player's language.
struct Message {
    std::string text;
    std::vector<std::string> values;
};

struct Outcome {
    bool done = false;   // something was saved or loaded
    bool failed = false; // a save or a load was tried and did not happen
    std::vector<Message> messages;
    std::vector<std::string> log; // the details, for the log (stderr)
};

// One game of the load list.
struct Listing {
    std::string entry;              // what LoadListed takes
    std::int64_t played = 0;        // last saved, milliseconds since 1970
    int room = 0;                   // where the player stands; 0 when not known
    std::string roomName;           // that room's window, as its title reads
    std::vector<std::string> items; // what the player holds, in the player's language
    bool ended = false;             // the game reached an ending: this is from the step before
    bool previous = false;          // its last autosave could not be read; this is the one before
    std::string problem;            // why it cannot be loaded; empty when it can
};

class SavePolicy {
  public:
    // `data` keeps the autosaves and the quick slot; the game is a new one.
    SavePolicy(game::Game& game, Storage& data, Clock clock = SystemClock);

    // Start-up: the game played last, or a new one when there is none, or
    // when it ended.
    Outcome Continue();
    // Start-up: a saved game from anywhere; a new game when it cannot be read.
    Outcome StartWith(Storage& folder, const std::string& name);

    Outcome QuickSave();
    Outcome QuickLoad();
    Outcome SaveAs(Storage& folder, const std::string& name);
    Outcome LoadFrom(Storage& folder, const std::string& name);
    // The last games, played last first.
    std::vector<Listing> List();
    Outcome LoadListed(const std::string& entry);

    // After each piece of player input, once its handlers have all returned:
    // the autosave when a room was left or the game stops, the mark of an
    // ending when it ended.
    Outcome AfterInput();
    // The autosave now, as the game stands: the desktop session ends, or
    // the game is asked to stop. Safe at any moment between handlers.
    Outcome SaveNow();

    // Whether this copy of the game holds the data folder.
    bool Keeper() const { return keeper_; }
    // The entry this game writes, once it has one.
    const std::optional<std::string>& Entry() const { return entry_; }
    Storage& Data() const { return data_; }

  private:
    struct Fetched;
    struct EntryFiles;

    Fetched Fetch(Storage& storage, const std::string& name) const;
    Problem Check(const std::string& text) const;
    std::string Progress() const;
    void Restore(const Fetched& fetched);
    // The game now loaded begins an entry of its own at the next autosave;
    // `chosen` by the player, even if nothing is done in it.
    void BeginAnew(bool chosen);
    // The game now loaded goes on in this entry, which holds `bytes`.
    void GoOnIn(const std::string& entry, const std::string& bytes);
    bool LeftARoom();
    void Watch();

    Outcome Autosave();
    Problem CreateEntry(const std::string& text);
    Problem GuardPrevious(const std::string& entry, Outcome& out);
    void MarkEnded(Outcome& out);
    void Prune();
    void TakeOverOldAutosave();
    std::vector<std::pair<std::string, EntryFiles>> Entries() const;

    // The checked write of the game to `name`, said with `confirmation`.
    Outcome Store(Storage& folder, const std::string& name, Message confirmation);
    // Clears `name` for a write: what is there and cannot be read is put
    // aside first. False when it could not be.
    bool ClearForWriting(Storage& storage, const std::string& name, Outcome& out);
    Problem PutAside(Storage& storage, const std::string& name, const Problem& why, std::string& to) const;
    Outcome NotLoaded(Storage& storage, const std::string& name, const Problem& problem,
                      const std::string& consequence, const std::string& fate = {}) const;
    Outcome NotSaved(Storage& storage, const std::string& name, const Problem& problem) const;
    std::string Log(Storage& storage, const std::string& name, const Problem& problem) const;

    game::Game& game_;
    Storage& data_;
    Clock clock_;
    bool keeper_ = false;

    std::optional<std::string> entry_;
    std::string known_;         // what the entry's autosave holds, as this game wrote or read it
    std::string knownPrevious_; // what the entry's previous autosave holds
    std::int64_t began_ = 0;    // when this game began: it names the entry
    std::string reference_;     // the game's progress when it began or was loaded
    int generation_ = 0;        // counts the games this one has been replaced by
    std::string quickWritten_;  // the quick save as this game wrote it
    int quickGeneration_ = -1;

    std::array<bool, game::kRoomCount + 1> shown_{};
    bool finished_ = false;
    bool toldTrouble_ = false; // the player heard once that the autosave fails
};

} // namespace app
