// Where saved games are kept, as the saving rules need it: named files in
// one flat place. The desktop keeps them in a folder (PosixStorage.h); a
// host without files keeps them wherever it can make the same promises.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Why something could not be read or written. The common reasons have
// the game's own words (Reasons.h); the rest keep the system's.
enum class Reason {
    None,
    NotFound,
    NoPermission,
    NoSpace,
    ReadOnly,
    NotRegular, // a folder, a pipe, a device: nothing to read a game from
    TooLarge,
    Loop,     // symbolic links that lead round in a circle
    Exists,   // a new name was asked for and it is taken
    NoFolder, // nowhere to keep anything: no home folder
    // Read, but not a game this version loads.
    Damaged,
    Newer,
    Refused,
    Unsound, // the game's own save failed the reader's rules: a fault of the game
    Other,
};

struct Problem {
    Reason reason = Reason::None;
    // Already in the player's language, where the reader said why
    // (Newer, Refused, Unsound); otherwise empty.
    std::string said;
    // The system's or the parser's own words, for the log only.
    std::string detail;
    explicit operator bool() const { return reason != Reason::None; }
};

struct Stored {
    std::string name;
    std::int64_t modified = 0; // milliseconds since 1970, UTC
};

struct Contents {
    std::string bytes;
    Problem problem;
};

class Storage {
  public:
    virtual ~Storage() = default;

    // Every name kept, in no particular order.
    virtual std::vector<Stored> List() = 0;
    // At most `most` bytes; more is TooLarge. Only an ordinary file is read,
    // and reading never waits for anyone (a pipe is NotRegular).
    virtual Contents Read(const std::string& name, std::size_t most) = 0;

    enum class Mode {
        Replace, // whatever `name` held before goes
        New,     // Exists when `name` is taken
    };
    // Puts the bytes under the name whole: a reader sees the old bytes or
    // the new ones, never a mix, and once this returns they survive a crash
    // or a power cut. `at` (milliseconds since 1970) is the time List gives
    // for it from now on. With `previous`, what `name` held until now is
    // kept under that name (Replace only).
    virtual Problem Write(const std::string& name, std::string_view bytes, Mode mode, std::int64_t at,
                          const std::string& previous = {}) = 0;
    // Gives a kept thing another name, which must be free (Exists).
    virtual Problem Rename(const std::string& name, const std::string& to) = 0;
    virtual Problem Remove(const std::string& name) = 0;

    // Whether this copy of the game is the one that keeps the store: the
    // first copy that asks is, for as long as it runs. Others may read and
    // add, never take over what the keeper writes.
    virtual bool Hold() = 0;

    // The name as the player would write it: a path, as they typed it.
    virtual std::string Shown(const std::string& name) const = 0;
};

} // namespace app
