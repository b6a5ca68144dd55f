/*
 * Loads, autosaves and lists saved games, and settles which file the running game writes next.
 * Loads go through Fetch, which reads and parses a file before anything in the game changes; then
 * Restore puts the state in, and BeginAnew or GoOnIn decides whether the next autosave opens a
 * fresh entry or continues an existing one. Autosave compares the file on disk with known_, the
 * text last read or written, before replacing it, while Store does the checked write for quick and
 * named saves. The constructor needs a new game, because it takes that game's progress as the
 * baseline for telling whether anything was played.
 */
#include "SavePolicy.h"

#include "app/SaveNames.h"
#include "app/SaveReasons.h"
#include "game/GameState.h"
#include "game/SaveFile.h"
#include "game/Texts.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace app {
namespace {

// The limit handed to each storage read here, the same one the save format sets for itself.
constexpr std::size_t kMost = game::kMaxSaveBytes;
// Games kept in the data folder; older ones go as new ones come.
constexpr std::size_t kGamesKept = 10;
// Bounds the loops that number a name until a free one turns up, so a folder where each candidate
// is taken ends in Reason::Exists instead of an endless loop.
constexpr int kMostTries = 999;

const std::string kNotLoaded = GAME_TEXT("Game", "Сохранённая игра не загружена:\r\n%1\r\n\r\n%2");
const std::string kNewGame = GAME_TEXT("Game", "Начинается новая игра.");
const std::string kGameGoesOn = GAME_TEXT("Game", "Игра продолжается как была.");
const std::string kNotWritten = GAME_TEXT("Game", "не удалось записать файл «%1»: %2");

// What may be done with a file that cannot be read: put aside when it is
// something the game made and can tell, left alone otherwise.
std::optional<Aside> AsideFor(const Problem& problem) {
    // The default catches reasons such as NoPermission or Other: the contents are unknown then, so
    // the name must not claim that the file is damaged.
    switch (problem.reason) {
    case Reason::Damaged:
    case Reason::Refused:
    case Reason::TooLarge:
        return Aside::Damaged;
    case Reason::Newer:
        return Aside::Newer;
    case Reason::NotFound:
    case Reason::NoFolder:
        return std::nullopt;
    default:
        return Aside::Unreadable;
    }
}

Outcome Failed(Message message, std::string log) {
    Outcome out;
    out.failed = true;
    out.messages.push_back(std::move(message));
    out.log.push_back(std::move(log));
    return out;
}

// Carries over failed, messages and log but not done: a load whose preceding autosave succeeded
// has not loaded anything yet, so the caller sets done itself.
void Append(Outcome& to, Outcome from) {
    to.failed = to.failed || from.failed;
    for (Message& m : from.messages)
        to.messages.push_back(std::move(m));
    for (std::string& l : from.log)
        to.log.push_back(std::move(l));
}

// Which number n of THINGS' "Thing<n>", if the control is a slot.
int SlotNumber(const std::string& name, std::string_view stem) {
    if (!name.starts_with(stem) || name.size() == stem.size()) return 0;
    const std::string digits = name.substr(stem.size());
    // The two-digit cap also keeps std::stoi in range. With the stem "Thing", "Thing12" gives 12,
    // while "Thing", "Thing123" and "ThingA" give 0, which callers take as no slot.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 2) return 0;
    return std::stoi(digits);
}

} // namespace

// Wall-clock time rather than a steady clock, because the value names entries and is passed to
// writes as their time, and both must compare across runs.
std::int64_t SystemClock() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// What one attempt to load a file gave. The raw bytes are kept beside the parsed state because
// GoOnIn and QuickLoad compare them with text on disk or written earlier, and a state written out
// again need not match byte for byte.
struct SavePolicy::Fetched {
    std::optional<game::GameState> state;
    std::string bytes;
    Problem problem;
};

struct SavePolicy::EntryFiles {
    std::optional<Stored> playing, ended, previous;
    // The autosave's own time wins even if another file of the entry is newer. An entry from
    // Entries() has at least one file, so the 0 is just a fallback.
    std::int64_t Played() const {
        if (playing) return playing->modified;
        if (ended) return ended->modified;
        return previous ? previous->modified : 0;
    }
};

// The order matters: the hold on the folder comes first, since the old autosave is renamed only by
// the copy that has it. Progress() is then taken from the untouched game, and Watch() records
// which rooms are showing before any input arrives.
SavePolicy::SavePolicy(game::Game& game, Storage& data, Clock clock)
    : game_(game), data_(data), clock_(std::move(clock)) {
    keeper_ = data_.Hold();
    if (keeper_) TakeOverOldAutosave();
    began_ = clock_();
    reference_ = Progress();
    Watch();
}

// Reading and checking.

SavePolicy::Fetched SavePolicy::Fetch(Storage& storage, const std::string& name) const {
    // Nothing here touches the running game, so callers can fetch first and still turn back. A
    // failed read gives no bytes; a file that was read but refused keeps them.
    Contents read = storage.Read(name, kMost);
    if (read.problem) return {std::nullopt, {}, read.problem};
    game::ReadResult r = game::ReadSaveFile(game_, read.bytes);
    if (!r.state) return {std::nullopt, std::move(read.bytes), FromRefusal(r)};
    return {std::move(r.state), std::move(read.bytes), {}};
}

// Runs the text through the same reader that Fetch uses, so a save the game could not load again
// is caught before any file is replaced. A refusal becomes Unsound, which blames the save and not
// a file.
Problem SavePolicy::Check(const std::string& text) const {
    const game::ReadResult r = game::ReadSaveFile(game_, text);
    if (r.state) return {};
    return {Reason::Unsound, r.error, r.detail};
}

// The game as far as the player has got in it: where its windows stand
// on the screen is no progress, and the HUD shows whenever the game runs.
std::string SavePolicy::Progress() const {
    // Works on a captured copy, so clearing the places and showing the front window leaves the
    // running game alone. Both reference_ and later checks come from here, which makes them
    // comparable as plain text.
    game::GameState state = game::CaptureGame(game_);
    for (game::WindowState& w : state.Windows)
        w.Place.reset();
    if (!state.Windows.empty()) state.Windows.front().Visible = true;
    return game::WriteSaveFile(game_, state);
}

void SavePolicy::Restore(const Fetched& fetched) {
    game::RestoreGame(game_, *fetched.state);
    // Loading changes which rooms are visible. Without a fresh Watch() the next LeftARoom() would
    // take that for the player leaving a room and autosave at once.
    Watch();
}

// Call this after Restore: Progress() must describe the game just loaded. Clearing entry_ makes
// the next autosave create an entry, named by the new began_, and raising generation_ makes
// QuickLoad treat a quick save made before this point as another game's.
void SavePolicy::BeginAnew(bool chosen) {
    entry_.reset();
    known_.clear();
    knownPrevious_.clear();
    began_ = clock_();
    // A game the player chose to load is one to keep, played or not.
    reference_ = chosen ? std::string() : Progress();
    ++generation_;
}

void SavePolicy::GoOnIn(const std::string& entry, const std::string& bytes) {
    BeginAnew(false);
    // Another copy holds the folder and may be playing it: this one goes
    // on in an entry of its own.
    if (!keeper_) return;
    // known_ must be exactly what the entry's autosave holds now. Any other text makes the next
    // Autosave believe that someone else wrote the file, unless the file is missing, in which case
    // it is written as new.
    entry_ = entry;
    known_ = bytes;
}

void SavePolicy::Watch() {
    for (int n = 1; n <= game::kRoomCount; ++n)
        shown_[std::size_t(n)] = game_.Room(n)->Visible();
}

bool SavePolicy::LeftARoom() {
    bool left = false;
    for (int n = 1; n <= game::kRoomCount; ++n) {
        const bool shown = game_.Room(n)->Visible();
        // There is no early exit once a room is found, because shown_ must be brought up to date
        // for each room; a stale flag would report the same departure again after the next input.
        left = left || (shown_[std::size_t(n)] && !shown);
        shown_[std::size_t(n)] = shown;
    }
    return left;
}

// Messages.

std::string SavePolicy::Log(Storage& storage, const std::string& name, const Problem& problem) const {
    return ForTheLog(game_.Application(), storage.Shown(name), problem);
}

// The consequence is translated here because message values must already be in the player's
// language, while the text itself stays a source text. A non-empty fate, what became of the file,
// goes on a line below the reason.
Outcome SavePolicy::NotLoaded(Storage& storage, const std::string& name, const Problem& problem,
                              const std::string& consequence, const std::string& fate) const {
    const vcl::TApplication& app = game_.Application();
    std::string why = FileProblem(app, storage.Shown(name), problem);
    if (!fate.empty()) why += "\r\n" + fate;
    //: %1 says why, %2 what happens instead
    return Failed({kNotLoaded, {why, app.Translate(consequence)}}, Log(storage, name, problem));
}

Outcome SavePolicy::NotSaved(Storage& storage, const std::string& name, const Problem& problem) const {
    const vcl::TApplication& app = game_.Application();
    const std::string why = app.Format(kNotWritten, {storage.Shown(name), Explain(app, problem)});
    //: %1 says why
    return Failed({GAME_TEXT("Game", "Игра не сохранена:\r\n%1"), {why}}, Log(storage, name, problem));
}

// Putting aside.

Problem SavePolicy::PutAside(Storage& storage, const std::string& name, const Problem& why,
                             std::string& to) const {
    // No Aside value means the file is not to be renamed, as when it is not there at all.
    const std::optional<Aside> aside = AsideFor(why);
    if (!aside) return {};
    for (int n = 1; n <= kMostTries; ++n) {
        to = AsideName(name, *aside, n);
        const Problem p = storage.Rename(name, to);
        // Only a taken name leads to another try; success and other failures both end the loop. If
        // the names for 1 and 2 exist, the file gets the one for 3, and the caller finds it in
        // `to`.
        if (p.reason != Reason::Exists) return p;
    }
    return {Reason::Exists, {}, {}};
}

// A file that loads may be overwritten and a missing one needs nothing, so both give true without
// a message. Otherwise the write may go ahead only after the old file has been renamed; on failure
// the reason is already in `out`.
bool SavePolicy::ClearForWriting(Storage& storage, const std::string& name, Outcome& out) {
    const Fetched there = Fetch(storage, name);
    if (there.state || there.problem.reason == Reason::NotFound) return true;
    std::string to;
    if (const Problem p = PutAside(storage, name, there.problem, to)) {
        Append(out, NotSaved(storage, name, p));
        return false;
    }
    const vcl::TApplication& app = game_.Application();
    //: %1 is a file and what was wrong with it, %2 the name it has now
    out.messages.push_back(
        {GAME_TEXT("Game", "Прежний файл не читался:\r\n%1\r\nОн отложен под именем «%2»."),
         {FileProblem(app, storage.Shown(name), there.problem), to}});
    out.log.push_back(Log(storage, name, there.problem) + " -> " + storage.Shown(to));
    return true;
}

// The entries.

std::vector<std::pair<std::string, SavePolicy::EntryFiles>> SavePolicy::Entries() const {
    std::map<std::string, EntryFiles> byEntry;
    for (const Stored& s : data_.List()) {
        // Files whose names do not parse as an entry's are skipped, so they are neither listed nor
        // pruned.
        const std::optional<EntryName> n = ParseEntryName(s.name);
        if (!n) continue;
        EntryFiles& files = byEntry[n->entry];
        (n->file == EntryFile::Playing ? files.playing
         : n->file == EntryFile::Ended ? files.ended
                                       : files.previous) = s;
    }
    std::vector<std::pair<std::string, EntryFiles>> entries(byEntry.begin(), byEntry.end());
    // Last played first, which Continue and Prune both depend on. Entries with equal times are
    // ordered by name, the greater first, so the result does not hang on the order in which the
    // folder was listed.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.second.Played() != b.second.Played() ? a.second.Played() > b.second.Played()
                                                      : a.first > b.first;
    });
    return entries;
}

void SavePolicy::TakeOverOldAutosave() {
    for (const Stored& s : data_.List()) {
        if (s.name != kOldAutosave) continue;
        for (int n = 1; n <= kMostTries; ++n) {
            // The entry is named by the file's own time in whole seconds, so 5000 milliseconds
            // gives 5. The number n moves on only if that name is taken; after another failure the
            // file stays where it is.
            const std::string entry = EntryFor(s.modified / 1000, n);
            const Problem p = data_.Rename(s.name, FileOf(entry, EntryFile::Playing));
            if (p.reason != Reason::Exists) break;
        }
    }
}

Problem SavePolicy::CreateEntry(const std::string& text) {
    const std::vector<Stored> there = data_.List();
    for (int n = 1; n <= kMostTries; ++n) {
        const std::string entry = EntryFor(began_ / 1000, n);
        // Looks at all files of an entry, since one with just an ended or previous file would not
        // stop a new autosave from being written under its name. The dot keeps an entry from
        // matching a longer name that merely begins the same way.
        const bool taken = std::any_of(there.begin(), there.end(),
                                       [&](const Stored& s) { return s.name.starts_with(entry + "."); });
        if (taken) continue;
        const Problem p = data_.Write(FileOf(entry, EntryFile::Playing), text, Storage::Mode::New, clock_());
        // The name was free in the listing but is taken now, so another copy may have just created
        // it; the next number is tried instead of reporting a failure.
        if (p.reason == Reason::Exists) continue;
        if (p) return p;
        // Set before Prune(), which spares this game's entry by comparing with entry_.
        entry_ = entry;
        if (keeper_) Prune();
        return {};
    }
    return {Reason::Exists, {}, {}};
}

// Only what loads is ever removed, and never this game's own.
void SavePolicy::Prune() {
    std::size_t kept = 0;
    for (const auto& [entry, files] : Entries()) {
        std::vector<std::string> names;
        for (const auto& f : {files.playing, files.ended, files.previous})
            if (f) names.push_back(f->name);
        // One file that does not load is enough to keep the whole entry, so the readable files
        // beside it stay too.
        const bool sound = std::all_of(names.begin(), names.end(), [&](const std::string& n) {
            return Fetch(data_, n).state.has_value();
        });
        if (!sound && entry != entry_) continue;
        // Entries come newest first, and the skipped unsound ones take no place in the count. With
        // 12 sound entries the 11th and 12th go; if the 12th is this game's own, only the 11th
        // does.
        if (++kept <= kGamesKept || entry == entry_) continue;
        for (const std::string& n : names)
            data_.Remove(n);
    }
}

// Called before a replacing write, which puts a new file under the previous name. If that file is
// missing or still holds what this game left there, nothing is done; otherwise ClearForWriting
// lets a readable one be replaced and renames an unreadable one.
Problem SavePolicy::GuardPrevious(const std::string& entry, Outcome& out) {
    const std::string previous = FileOf(entry, EntryFile::Previous);
    const Contents there = data_.Read(previous, kMost);
    if (there.problem.reason == Reason::NotFound || (!there.problem && there.bytes == knownPrevious_))
        return {};
    return ClearForWriting(data_, previous, out) ? Problem{} : Problem{Reason::Exists, {}, {}};
}

void SavePolicy::MarkEnded(Outcome& out) {
    if (!entry_) return;
    const std::string entry = *entry_;
    // Dropped before the rename and whatever its result, so this game writes no more to the entry
    // it has finished.
    entry_.reset();
    const Problem p = data_.Rename(FileOf(entry, EntryFile::Playing), FileOf(entry, EntryFile::Ended));
    if (p && p.reason != Reason::NotFound)
        out.log.push_back(Log(data_, FileOf(entry, EntryFile::Playing), p));
}

// Finds out what is on disk first, then whether there is anything to save, and writes last. An
// Outcome with neither done nor failed means that no write was needed. known_ and knownPrevious_
// change only after a successful write, so after a failure they still describe the files as last
// known.
Outcome SavePolicy::Autosave() {
    Outcome out;
    const std::string text = game::SaveGame(game_);
    Storage::Mode mode = Storage::Mode::Replace;
    if (entry_) {
        const Contents now = data_.Read(FileOf(*entry_, EntryFile::Playing), kMost);
        if (now.problem.reason == Reason::NotFound) {
            // The file was removed meanwhile. It is written again under the same name, but as new,
            // so that a file appearing in between is not overwritten.
            mode = Storage::Mode::New;
        } else if (now.problem || now.bytes != known_) {
            // Someone else wrote it (another copy, another version): theirs
            // stays, this game goes on in an entry of its own.
            out.log.push_back(data_.Shown(FileOf(*entry_, EntryFile::Playing)) +
                              " changed under this game; it goes on in a new entry");
            // began_ stays the same, so CreateEntry starts from the same second and passes over
            // the number whose files exist.
            entry_.reset();
        } else if (text == known_) {
            return out; // nothing new, and it is there
        }
    }
    // A game nobody has played yet is not worth an entry.
    if (!entry_ && Progress() == reference_) return out;
    const vcl::TApplication& app = game_.Application();
    if (const Problem p = Check(text))
        //: %1 says why
        return Failed({GAME_TEXT("Game", "Автосохранение не удалось:\r\n%1"), {Explain(app, p)}},
                      Explain(app, p) + " (" + p.detail + ")");
    Problem p;
    std::string written;
    if (!entry_) {
        p = CreateEntry(text);
        if (entry_) written = FileOf(*entry_, EntryFile::Playing);
    } else {
        written = FileOf(*entry_, EntryFile::Playing);
        // Writing as new replaces nothing, so no previous file is involved and its guard is not
        // needed.
        p = mode == Storage::Mode::New ? data_.Write(written, text, mode, clock_())
                                       : GuardPrevious(*entry_, out);
        if (!p && mode == Storage::Mode::Replace)
            p = data_.Write(written, text, mode, clock_(), FileOf(*entry_, EntryFile::Previous));
    }
    if (p) {
        // When no entry could be created there is no real file name, so the message shows the
        // first one that would have been tried.
        const std::string shown =
            data_.Shown(written.empty() ? EntryFor(began_ / 1000, 1) + ".json" : written);
        Append(out, Failed({GAME_TEXT("Game", "Автосохранение не удалось:\r\n%1"),
                            {app.Format(kNotWritten, {shown, Explain(app, p)})}},
                           ForTheLog(app, shown, p)));
        return out;
    }
    // After a replacement the text that was current becomes the previous one. After a write as
    // new, whatever previous file exists is not this game's doing, so the empty value makes
    // GuardPrevious look at it next time.
    knownPrevious_ = mode == Storage::Mode::Replace ? known_ : std::string();
    known_ = text;
    out.done = true;
    return out;
}

// Start-up.

Outcome SavePolicy::Continue() {
    // Only the entry played last is considered. Returning an empty Outcome leaves the new game
    // from the constructor running.
    const auto entries = Entries();
    if (entries.empty()) return {};
    const auto& [entry, files] = entries.front();
    // The last game ended: a new one begins.
    if (!files.playing && files.ended) return {};
    const vcl::TApplication& app = game_.Application();
    Problem problem;
    std::string fate;
    // True when no autosave stands under the entry's name, either from the start or because it was
    // put aside below. Only then may the game loaded from the previous file go on in this entry.
    bool nameFree = !files.playing; // for the entry to go on under
    if (files.playing) {
        const std::string name = files.playing->name;
        Fetched last = Fetch(data_, name);
        if (last.state) {
            Restore(last);
            GoOnIn(entry, last.bytes);
            Outcome out;
            out.done = true;
            if (!keeper_) {
                std::string note = "another copy of the game holds ";
                note += data_.Shown(".lock");
                note += ": this one keeps its progress under an entry of its own";
                out.log.push_back(std::move(note));
            }
            return out;
        }
        problem = last.problem;
        std::string to;
        // A newer version may read it: it stays, and so does its game.
        if (problem.reason == Reason::Newer || PutAside(data_, name, problem, to)) {
            //: said of a file that could not be loaded
            fate = app.Translate(GAME_TEXT("Game", "Файл оставлен как был."));
            if (problem.reason == Reason::Newer) return NotLoaded(data_, name, problem, kNewGame, fate);
        } else {
            //: %1 is the name the file has now
            fate = app.Format(GAME_TEXT("Game", "Файл отложен под именем «%1»."), {to});
            nameFree = true;
        }
    }
    // The autosave before the last: at most one step behind.
    Fetched before;
    if (files.previous) before = Fetch(data_, files.previous->name);
    if (!before.state) {
        // Without a playing file there must be a previous one here: an entry has at least one
        // file, and one with only an ended file beside it has already returned.
        if (!files.playing) return NotLoaded(data_, files.previous->name, before.problem, kNewGame);
        return NotLoaded(data_, files.playing->name, problem, kNewGame, fate);
    }
    // GoOnIn gets no bytes because the entry has no autosave now; the next one finds the file
    // missing and writes it as new. If the unreadable file could not be moved, the game begins an
    // entry of its own instead.
    Restore(before);
    if (nameFree)
        GoOnIn(entry, {});
    else
        BeginAnew(true);
    Outcome out;
    out.done = true;
    if (files.playing) {
        const std::string why = FileProblem(app, data_.Shown(files.playing->name), problem) + "\r\n" + fate;
        //: %1 says why
        out.messages.push_back({GAME_TEXT("Game", "Последнее автосохранение не загружено:\r\n%1\r\n\r\n"
                                                  "Игра продолжается с автосохранения перед ним."),
                                {why}});
        out.log.push_back(Log(data_, files.playing->name, problem));
    }
    return out;
}

Outcome SavePolicy::StartWith(Storage& folder, const std::string& name) {
    Fetched file = Fetch(folder, name);
    // Nothing has been restored yet, so the new game from the constructor simply goes on.
    if (!file.state) return NotLoaded(folder, name, file.problem, kNewGame);
    Restore(file);
    BeginAnew(true);
    Outcome out;
    out.done = true;
    return out;
}

// During play.

Outcome SavePolicy::Store(Storage& folder, const std::string& name, Message confirmation) {
    // The text is checked before ClearForWriting, so a save that fails its own check does not
    // cause the old file to be put aside for nothing.
    const std::string text = game::SaveGame(game_);
    if (const Problem p = Check(text)) return NotSaved(folder, name, p);
    Outcome out;
    if (!ClearForWriting(folder, name, out)) return out;
    if (const Problem p = folder.Write(name, text, Storage::Mode::Replace, clock_())) {
        Append(out, NotSaved(folder, name, p));
        return out;
    }
    out.done = true;
    // Placed in front, because ClearForWriting may already have added a note about the old file
    // and the player should read first that the game was saved.
    out.messages.insert(out.messages.begin(), std::move(confirmation));
    // Both the folder and the name must match: a file of the same name saved to another folder is
    // not the quick slot.
    if (&folder == &data_ && name == kQuickSave) {
        quickWritten_ = text;
        quickGeneration_ = generation_;
    }
    return out;
}

Outcome SavePolicy::QuickSave() {
    return Store(data_, kQuickSave, {GAME_TEXT("Game", "Игра сохранена. F9 вернёт её."), {}});
}

Outcome SavePolicy::QuickLoad() {
    // Read before Autosave() and Restore(), so a missing or unreadable quick save leaves the game
    // and its entry untouched.
    Fetched quick = Fetch(data_, kQuickSave);
    if (quick.problem.reason == Reason::NotFound) {
        Outcome out;
        out.messages.push_back({GAME_TEXT("Game", "Быстрого сохранения ещё нет: F5 сохраняет игру."), {}});
        return out;
    }
    if (!quick.state) return NotLoaded(data_, kQuickSave, quick.problem, kGameGoesOn);
    // What the player has done since goes into this game's own entry first.
    Outcome out = Autosave();
    // Both must hold: the same game is still running, and the file is still the one it wrote.
    // quickGeneration_ starts at -1 and generation_ at 0, so a quick save from an earlier run is
    // never ours at first.
    const bool ours = quickGeneration_ == generation_ && quick.bytes == quickWritten_;
    Restore(quick);
    // Back to this game's own quick save, it goes on in its own entry;
    // another game's is a game of its own from here.
    if (!ours) {
        BeginAnew(true);
        quickWritten_ = quick.bytes;
        // Taken after BeginAnew has raised generation_. If the load moved it from 2 to 3,
        // quickGeneration_ is 3 as well, and loading the same quick save again stays in this
        // game's entry.
        quickGeneration_ = generation_;
    }
    out.done = true;
    return out;
}

Outcome SavePolicy::SaveAs(Storage& folder, const std::string& name) {
    //: %1 is the file's name
    return Store(folder, name, {GAME_TEXT("Game", "Игра сохранена в файл «%1»."), {name}});
}

Outcome SavePolicy::LoadFrom(Storage& folder, const std::string& name) {
    Fetched file = Fetch(folder, name);
    if (!file.state) return NotLoaded(folder, name, file.problem, kGameGoesOn);
    // Saves the game being left, while entry_ and known_ still belong to it. A failure here is
    // reported but does not stop the load.
    Outcome out = Autosave();
    Restore(file);
    BeginAnew(true);
    out.done = true;
    return out;
}

std::vector<Listing> SavePolicy::List() {
    const vcl::TApplication& app = game_.Application();
    std::vector<Listing> list;
    for (const auto& [entry, files] : Entries()) {
        Listing l;
        l.entry = entry;
        l.played = files.Played();
        l.ended = !files.playing && files.ended;
        const std::string& name = files.playing ? files.playing->name
                                  : files.ended ? files.ended->name
                                                : files.previous->name;
        Fetched f = Fetch(data_, name);
        // Falls back to the previous file as LoadListed does, so the list shows the game that
        // choosing it would load. If neither loads, the problem told is that of the first file.
        if (!f.state && files.previous && name != files.previous->name) {
            Fetched before = Fetch(data_, files.previous->name);
            if (before.state) {
                f = std::move(before);
                l.previous = true;
            }
        }
        if (!f.state) {
            l.problem = Explain(app, f.problem);
            list.push_back(std::move(l));
            continue;
        }
        const auto& windows = game_.Windows();
        for (std::size_t i = 0; i < windows.size(); ++i) {
            // Saved windows and controls are matched with the running game's by index, so both
            // must be in the same order. The front window's Tag gives the room.
            const game::WindowState& w = f.state->Windows[i];
            if (windows[i] == windows.front()) l.room = w.Tag;
            if (windows[i]->Name() != "THINGS") continue;
            // A slot holds an item when it has a key; its frame names it.
            std::map<int, std::string> keys, names;
            const auto& controls = windows[i]->Controls();
            for (std::size_t k = 0; k < controls.size(); ++k) {
                // Keys and names are gathered by slot number first, since the controls may come in
                // any order. If Thing3 has a non-empty Hint, the Hint of Bevel3 is listed as the
                // item, and items appear in slot order.
                if (int n = SlotNumber(controls[k]->Name(), "Thing")) keys[n] = w.Controls[k].Hint;
                if (int n = SlotNumber(controls[k]->Name(), "Bevel")) names[n] = w.Controls[k].Hint;
            }
            for (const auto& [n, key] : keys)
                if (!key.empty()) l.items.push_back(app.Translate(names[n]));
        }
        if (const vcl::TForm* room = game_.Room(l.room)) l.roomName = room->Caption();
        list.push_back(std::move(l));
    }
    return list;
}

Outcome SavePolicy::LoadListed(const std::string& entry) {
    for (const auto& [name, files] : Entries()) {
        if (name != entry) continue;
        const bool playing = files.playing.has_value();
        const std::string file = playing       ? files.playing->name
                                 : files.ended ? files.ended->name
                                               : files.previous->name;
        // Read before the Autosave below, which may create an entry and, through Prune, remove the
        // very one asked for.
        Fetched f = Fetch(data_, file);
        bool previous = false;
        if (!f.state && files.previous && file != files.previous->name) {
            Fetched before = Fetch(data_, files.previous->name);
            if (before.state) {
                f = std::move(before);
                previous = true;
            }
        }
        if (!f.state) return NotLoaded(data_, file, f.problem, kGameGoesOn);
        Outcome out;
        // Skipped when reloading this game's own entry: an autosave would replace the file just
        // fetched, and GoOnIn would then record bytes that are no longer on disk.
        if (entry != entry_) Append(out, Autosave());
        Restore(f);
        // An ended game, or one whose last autosave does not load, goes on
        // as a game of its own; so does one another copy may be playing.
        if (playing && !previous)
            GoOnIn(entry, f.bytes);
        else
            BeginAnew(true);
        out.done = true;
        return out;
    }
    return NotLoaded(data_, FileOf(entry, EntryFile::Playing), {Reason::NotFound, {}, {}}, kGameGoesOn);
}

// The autosave.

Outcome SavePolicy::AfterInput() {
    if (finished_) return {};
    // Comes before the room check, so a game that is stopping is saved even if no room was left.
    if (game_.Application().Terminated()) return SaveNow();
    if (!LeftARoom()) return {};
    Outcome out = Autosave();
    // Once is enough: the next room would say it again.
    if (out.failed && std::exchange(toldTrouble_, true)) out.messages.clear();
    return out;
}

Outcome SavePolicy::SaveNow() {
    if (finished_) return {};
    Outcome out;
    // An ended game is not autosaved: its last autosave is renamed as ended and keeps the step
    // before the ending. With finished_ set, later calls return at once.
    if (game::GameEnded(game_)) {
        finished_ = true;
        MarkEnded(out);
        return out;
    }
    // Once it stops, it is saved as it stopped and no more.
    finished_ = game_.Application().Terminated();
    return Autosave();
}

} // namespace app
