// What the saved games in the data folder are called. Each game has an
// entry named by when it began, "game-2025-03-14-093005" in local time
// ("-2", "-3" … when two began in the same second), kept as
//   <entry>.json        the game's autosave while it goes on,
//   <entry>.ended.json  its last autosave once it reached an ending,
//   <entry>.bak.json    the autosave before the last one.
// A file that could not be read is never overwritten; where the game
// needs its name it is put aside as "<stem>.<why>.json".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

enum class EntryFile { Playing, Ended, Previous };

struct EntryName {
    std::string entry;
    EntryFile file = EntryFile::Playing;
};

// The entry of a game begun at `began` (seconds since 1970), the
// `number`th of that second (1 for the first).
std::string EntryFor(std::int64_t began, int number);
std::optional<EntryName> ParseEntryName(std::string_view name);
std::string FileOf(const std::string& entry, EntryFile file);

// Why a file was put aside, in its new name.
enum class Aside { Damaged, Newer, Unreadable };
// "quicksave.json" put aside as "quicksave.damaged.json", the `number`th
// time as "quicksave.damaged-<number>.json".
std::string AsideName(std::string_view name, Aside why, int number);

// What saved-game files are called.
inline constexpr std::string_view kSaveExtension = ".json";

inline constexpr char kQuickSave[] = "quicksave.json";
// The one autosave of versions before entries, taken over as an entry.
inline constexpr char kOldAutosave[] = "autosave.json";

} // namespace app
