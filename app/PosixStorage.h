// Saved games in a folder of files, on POSIX systems: reads that never
// block, writes through a temporary file of their own that never follows a
// link, flushed to disk before and after the rename, and a lock on the
// folder for the copy of the game that keeps it.
#pragma once

#include "app/Storage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app {

class PosixStorage : public Storage {
  public:
    // The folder as the player wrote it ("" for the working folder); with
    // `create`, it and its parents are made on the first write or Hold.
    explicit PosixStorage(std::filesystem::path folder, bool create = false);
    // No folder at all: every call says NoFolder.
    PosixStorage();
    ~PosixStorage() override;
    PosixStorage(const PosixStorage&) = delete;
    PosixStorage& operator=(const PosixStorage&) = delete;

    std::vector<Stored> List() override;
    Contents Read(const std::string& name, std::size_t most) override;
    Problem Write(const std::string& name, std::string_view bytes, Mode mode, std::int64_t at,
                  const std::string& previous = {}) override;
    Problem Rename(const std::string& name, const std::string& to) override;
    Problem Remove(const std::string& name) override;
    bool Hold() override;
    std::string Shown(const std::string& name) const override;

    const std::optional<std::filesystem::path>& Folder() const { return folder_; }
    // Shows `name` as `typed`: the path the player gave for that file.
    void ShowAs(std::string name, std::string typed);

  private:
    std::filesystem::path PathOf(const std::string& name) const;
    Problem MakeFolder();
    std::filesystem::path TemporaryPath(int attempt);
    Problem WriteTemporary(std::string_view bytes, std::int64_t at, std::filesystem::path& temporary);
    void KeepPrevious(const std::filesystem::path& target, const std::string& previous);
    void RemoveStaleTemporaries();

    std::optional<std::filesystem::path> folder_;
    bool create_ = false;
    int lock_ = -1;
    bool holding_ = false;
    unsigned writes_ = 0; // tells this copy's temporary files apart
    unsigned salt_ = 0;   // and from names planted by anyone else
    std::string typedName_, typed_;
};

// A file named anywhere, as the player typed it (bytes, as the system
// gave them): the folder it lies in and its name there.
struct FileIn {
    std::unique_ptr<PosixStorage> folder;
    std::string name;
};
FileIn FileAt(const std::string& path);

// The value of an environment variable, empty when it is not set.
using Environment = std::function<std::string(const char* name)>;
std::string ProcessEnvironment(const char* name);

// The game's data folder: $XDG_DATA_HOME/sector-one, else
// $HOME/.local/share/sector-one, else the same below the home folder the
// user database names; none when there is none. Only absolute paths count.
std::optional<std::filesystem::path> DataFolder(const Environment& env = ProcessEnvironment);

// The name of a temporary file of this storage's writes: never one of the
// saves. Exposed for the tests that plant one.
bool IsTemporaryName(std::string_view name);

} // namespace app
