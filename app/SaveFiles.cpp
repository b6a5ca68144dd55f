/*
 * Writes the running game to a file, loads it back and decides when to autosave. Saves pass
 * through WriteFileAtomically, which reports failure as a FileResult with a message for the
 * player. Autosaver remembers which rooms were visible and, after input, calls Autosave when one
 * of them has disappeared or the application has terminated.
 */
#include "SaveFiles.h"

#include "game/Game.h"
#include "game/SaveFile.h"
#include "game/Texts.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace app {
namespace fs = std::filesystem;

namespace {

const std::string kNotWritten = GAME_TEXT("Game", "не удалось записать файл «%1»: %2");

// "не удалось … «file»: why", in the player's language when there is one.
FileResult Failed(const vcl::TApplication* app, const std::string& text, const fs::path& file, int error) {
    const std::vector<std::string> values{file.string(), std::strerror(error)};
    return {false, app ? app->Format(text, values) : vcl::Substitute(text, values)};
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        // Interrupted before writing anything, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(std::size_t(n));
    }
    return true;
}

// The rename itself reaches the disk only with its folder.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

fs::path DataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data && fs::path(data).is_absolute()) return fs::path(data) / "sector-one";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "sector-one";
}

fs::path AutosaveFile() {
    return DataFolder() / ("autosave" + std::string(kSaveExtension));
}

fs::path QuickSaveFile() {
    return DataFolder() / ("quicksave" + std::string(kSaveExtension));
}

FileResult WriteFileAtomically(const fs::path& file, std::string_view text, const vcl::TApplication* app) {
    const fs::path folder = file.parent_path();
    std::error_code ec;
    // A bare file name has no folder part, so there is nothing to create.
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) return Failed(app, GAME_TEXT("Game", "не удалось создать папку «%1»: %2"), folder, ec.value());
    // "quicksave.json" is written as "quicksave.json.tmp" in the same folder, because rename
    // cannot cross file systems.
    fs::path temporary = file;
    temporary += ".tmp";
    // O_TRUNC empties a leftover from an interrupted write.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failed(app, kNotWritten, temporary, errno);
    // Flushed before the rename; otherwise the new name could reach the disk ahead of its
    // contents, and a crash leave an empty save.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Kept because close may change errno.
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.c_str());
        return Failed(app, kNotWritten, file, error);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failed(app, kNotWritten, file, error);
    }
    // After the rename, so the new name itself is flushed; a failure here does not undo the
    // result.
    SyncFolder(folder);
    return {true, {}};
}

FileResult SaveGameToFile(const game::Game& game, const fs::path& file) {
    return WriteFileAtomically(file, game::SaveGame(game), &game.Application());
}

game::LoadResult LoadGameFromFile(game::Game& game, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const vcl::TApplication& app = game.Application();
    if (!in)
        return {false, app.Format(GAME_TEXT("Game", "не удалось открыть файл «%1»: %2"),
                                  {file.string(), std::strerror(errno)})};
    // Read no more than a saved game can be, whatever the file claims.
    std::string text(game::kMaxSaveBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    // A file shorter than the buffer sets eof and fail but not bad, so the usual short read passes
    // and gcount gives the real length.
    if (in.bad())
        return {false, app.Format(GAME_TEXT("Game", "не удалось прочитать файл «%1»"), {file.string()})};
    text.resize(std::size_t(in.gcount()));
    return game::LoadGame(game, text);
}

FileResult Autosave(const game::Game& game, const fs::path& file) {
    if (!game::GameEnded(game)) return SaveGameToFile(game, file);
    std::error_code ec;
    // A file that is already missing sets no error, so an ending with no autosave still counts as
    // done.
    fs::remove(file, ec);
    if (ec)
        return Failed(&game.Application(), GAME_TEXT("Game", "не удалось удалить файл «%1»: %2"), file,
                      ec.value());
    return {true, {}};
}

// One element more than there are rooms, so that room numbers from 1 index it directly; element 0
// is unused. The game is held by reference and must outlive this object.
Autosaver::Autosaver(const game::Game& game, fs::path file)
    : game_(game), file_(std::move(file)), shown_(game::kRoomCount + 1) {
    Resync();
}

// Without this after a load, rooms the load hid would count as left and trigger a save at the next
// input.
void Autosaver::Resync() {
    for (int n = 1; n <= game::kRoomCount; ++n)
        shown_[std::size_t(n)] = game_.Room(n)->Visible();
}

FileResult Autosaver::AfterInput() {
    if (finished_) return {};
    const vcl::TApplication& app = game_.Application();
    if (app.Terminated()) {
        // Set before saving, so the final autosave is tried once even if it fails.
        finished_ = true; // an ending removes the autosave, closing the HUD writes it
        return Autosave(game_, file_);
    }
    bool left = false;
    for (int n = 1; n <= game::kRoomCount; ++n) {
        const bool shown = game_.Room(n)->Visible();
        // Going from room 3 to room 4 hides 3, which counts as leaving; 4 appearing alone would
        // not. The loop does not stop early, since the remaining rooms must be brought up to date
        // too.
        left = left || (shown_[std::size_t(n)] && !shown);
        shown_[std::size_t(n)] = shown;
    }
    if (!left) return {};
    return Autosave(game_, file_);
}

} // namespace app
