/*
 * Keeps saves as files in folder_ and turns errno values into Problems. A write goes to a
 * temporary file first, then optionally links the old save under a second name, and then renames
 * the temporary over the target and syncs the folder. Hold takes the folder's lock and afterwards
 * clears temporaries whose writers are gone, which it tells from the process number that
 * TemporaryPath puts in the name and TemporaryOwner reads back. Public calls check folder_ before
 * they reach the helpers, which dereference it unchecked.
 */
#include "PosixStorage.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr char kLockName[] = ".lock";

// Takes the error as a value, so a caller can save errno before cleaning up. ELOOP also arises
// when O_NOFOLLOW meets a link, and ENXIO when Read opens a socket file.
Problem FromErrno(int error) {
    Reason reason = Reason::Other;
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        reason = Reason::NotFound;
        break;
    case EACCES:
    case EPERM:
        reason = Reason::NoPermission;
        break;
    case ENOSPC:
    case EDQUOT:
        reason = Reason::NoSpace;
        break;
    case EROFS:
        reason = Reason::ReadOnly;
        break;
    case EISDIR:
    case ENXIO:
    case ENODEV:
        reason = Reason::NotRegular;
        break;
    case EFBIG:
        reason = Reason::TooLarge;
        break;
    case ELOOP:
        reason = Reason::Loop;
        break;
    case EEXIST:
    case ENOTEMPTY:
        reason = Reason::Exists;
        break;
    default:
        break;
    }
    return {reason, {}, std::strerror(error)};
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, as a write must, to learn whether the last of it failed.
    int Close() {
        const int result = ::close(fd_);
        // Cleared whatever close returned, so the destructor does not close the same number again,
        // which could by then belong to another file.
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // Interrupted before anything was written: the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, and callers build their Problem from it.
            if (n == 0) errno = EIO;
            return false;
        }
        // A short write is normal; the loop goes on with the rest.
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// A rename reaches the disk only with its folder.
void SyncFolder(const fs::path& folder) {
    // An empty path means the working folder, which open needs as ".". Failure is ignored: by now
    // the rename itself has succeeded.
    const Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

// Renames without ever replacing `to`: where the file system cannot say
// so in one step, by a link, and last by looking first.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
#if defined(RENAME_NOREPLACE) && defined(__GLIBC__)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These two mean that the kernel or the file system does not know the flag, so the next way is
    // tried. Other errors, EEXIST among them, are the answer.
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    // link refuses an existing `to` with EEXIST, so the check and the new name are one step;
    // dropping the old name then completes the rename.
    if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str());
    if (errno == EEXIST) return -1;
    struct stat st;
    // lstat rather than stat: a link at `to` counts as taken even when it points nowhere.
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

// ".<name>.<pid>.<unique>.tmp": whose it is, so a keeper can tell a
// leftover of a killed copy from a write under way.
std::optional<pid_t> TemporaryOwner(std::string_view name) {
    // From ".save.4242.1a2b0001.tmp" the suffix is cut, the last dot then starts the unique part
    // and the dot before it the process number, giving 4242.
    if (name.size() <= kTemporarySuffix.size() || name.front() != '.' || !name.ends_with(kTemporarySuffix))
        return std::nullopt;
    name.remove_suffix(kTemporarySuffix.size());
    const std::size_t unique = name.rfind('.');
    // A last dot at 0 is the leading one, so there is no process number; it also keeps `unique -
    // 1` below from wrapping round.
    if (unique == std::string_view::npos || unique == 0) return std::nullopt;
    const std::size_t pid = name.rfind('.', unique - 1);
    if (pid == std::string_view::npos) return std::nullopt;
    const std::string digits(name.substr(pid + 1, unique - pid - 1));
    // Nine digits at most keep the number within what stol and pid_t can hold.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
        return std::nullopt;
    return pid_t(std::stol(digits));
}

} // namespace

bool IsTemporaryName(std::string_view name) {
    return TemporaryOwner(name).has_value();
}

PosixStorage::PosixStorage(fs::path folder, bool create)
    : folder_(std::move(folder)), create_(create), salt_(std::random_device{}()) {}

PosixStorage::PosixStorage() = default;

PosixStorage::~PosixStorage() {
    if (lock_ >= 0) ::close(lock_); // and with it the lock
}

void PosixStorage::ShowAs(std::string name, std::string typed) {
    typedName_ = std::move(name);
    typed_ = std::move(typed);
}

// Needs folder_ to be set. An empty path is a set folder, the working one, and leaves the name
// bare.
fs::path PosixStorage::PathOf(const std::string& name) const {
    return folder_->empty() ? fs::path(name) : *folder_ / name;
}

std::string PosixStorage::Shown(const std::string& name) const {
    // The typed path stands in for that one name; other names in the folder are shown with the
    // folder in front.
    if (!typed_.empty() && name == typedName_) return typed_;
    if (!folder_ || folder_->empty()) return name;
    std::string shown = folder_->string();
    if (!shown.ends_with('/')) shown += '/';
    return shown + name;
}

// A folder that already exists is no error. Without create_ nothing is made, and a missing folder
// surfaces as NotFound when the temporary file is opened.
Problem PosixStorage::MakeFolder() {
    if (!create_ || folder_->empty()) return {};
    std::error_code ec;
    fs::create_directories(*folder_, ec);
    return ec ? FromErrno(ec.value()) : Problem{};
}

// A folder that is unset or cannot be opened gives an empty list, not an error. Entries are not
// filtered by type: a subfolder is listed too, and Read refuses it as NotRegular.
std::vector<Stored> PosixStorage::List() {
    std::vector<Stored> found;
    if (!folder_) return found;
    DIR* dir = ::opendir(folder_->empty() ? "." : folder_->c_str());
    if (!dir) return found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name.front() == '.') continue; // ours are hidden: the lock, writes under way
        struct stat st;
        // A link is described by its own time, not its target's; an entry that vanished since
        // readdir is skipped.
        if (::fstatat(::dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // Milliseconds since 1970: 1700000000 s and 250000000 ns become 1700000000250.
        found.push_back({name, std::int64_t(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000});
    }
    ::closedir(dir);
    return found;
}

Contents PosixStorage::Read(const std::string& name, std::size_t most) {
    if (!folder_) return {{}, {Reason::NoFolder, {}, {}}};
    // Never waits: a pipe or a device opens at once and is refused below.
    Descriptor fd(::open(PathOf(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return {{}, FromErrno(errno)};
    struct stat st;
    // Asks the open descriptor, not the path, so the file examined is the one read even if the
    // name is replaced meanwhile.
    if (::fstat(fd.get(), &st) != 0) return {{}, FromErrno(errno)};
    if (!S_ISREG(st.st_mode)) return {{}, {Reason::NotRegular, {}, {}}};
    if (st.st_size < 0 || std::size_t(st.st_size) > most) return {{}, {Reason::TooLarge, {}, {}}};
    // Whatever size it claims, no more than `most` and one byte to know.
    std::string bytes(std::size_t(st.st_size) + 1, '\0');
    std::size_t got = 0;
    while (true) {
        // With `most` 1500 and a file of 1000 bytes the buffer is 1001: the spare byte lets the
        // next read report the end. If the file grew and filled it, the buffer becomes 1501, and
        // filling that too proves the file is over the limit.
        if (got == bytes.size()) {
            if (bytes.size() > most) return {{}, {Reason::TooLarge, {}, {}}};
            bytes.resize(std::min(most + 1, bytes.size() * 2));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {{}, FromErrno(errno)};
        if (n == 0) break;
        got += std::size_t(n);
    }
    // Cuts off the unfilled tail, which would otherwise be returned as zero bytes.
    bytes.resize(got);
    return {std::move(bytes), {}};
}

// For process 4242 with salt 1a2b (hexadecimal) the first call gives ".save.4242.1a2b0001.tmp".
// The counter moves on with each call, so a retry gets another name. TemporaryOwner depends on
// this layout, and List on the leading dot; change them together.
fs::path PosixStorage::TemporaryPath(int attempt) {
    char unique[64];
    std::snprintf(unique, sizeof unique, ".save.%ld.%x%04x", long(::getpid()), salt_ + unsigned(attempt),
                  ++writes_ & 0xffffu);
    return PathOf(unique + std::string(kTemporarySuffix));
}

// On success `temporary` names a complete, flushed file that the caller must rename or unlink; on
// failure a file made here is already gone.
Problem PosixStorage::WriteTemporary(std::string_view bytes, std::int64_t at, fs::path& temporary) {
    // A name of this write's own, made here and now: never one planted
    // beforehand, never through a link, never shared with another copy.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = TemporaryPath(attempt);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
        // O_EXCL reports a name already in use, even by a dangling link, as EEXIST; the next
        // attempt uses another.
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return FromErrno(errno);
        Descriptor file(fd);
        // Splits milliseconds: 1700000000250 becomes 1700000000 s and 250000000 ns, the reverse of
        // what List does. The pair is access time, then modification time.
        const timespec times[2] = {{time_t(at / 1000), long(at % 1000) * 1000000},
                                   {time_t(at / 1000), long(at % 1000) * 1000000}};
        // The order matters: writing would move the modification time, so it is set afterwards,
        // and fsync comes last to flush both. The chain stops at the first failure, leaving its
        // errno.
        const bool written = WriteAll(fd, bytes) && ::futimens(fd, times) == 0 && ::fsync(fd) == 0;
        // Saved because Close may change errno; the earlier failure is the one reported.
        const int writeError = errno;
        if (file.Close() != 0 || !written) {
            const Problem p = FromErrno(written ? errno : writeError);
            ::unlink(temporary.c_str());
            return p;
        }
        return {};
    }
    // All hundred names were taken.
    return FromErrno(EEXIST);
}

// link cannot replace an older `previous`, so the second name is first a temporary one, which
// rename then moves over it in one step. Failures here are not reported: a save goes ahead without
// its backup.
void PosixStorage::KeepPrevious(const fs::path& target, const std::string& previous) {
    // The old file stays as it is under a second name: by a link, so the
    // name itself never stands empty.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path kept = TemporaryPath(attempt);
        if (::link(target.c_str(), kept.c_str()) != 0) {
            if (errno == EEXIST) continue;
            return; // nothing there yet, or no links here: nothing kept
        }
        // Where both already name one file the rename does nothing: the
        // second name goes either way.
        ::rename(kept.c_str(), PathOf(previous).c_str());
        ::unlink(kept.c_str());
        return;
    }
}

Problem PosixStorage::Write(const std::string& name, std::string_view bytes, Mode mode, std::int64_t at,
                            const std::string& previous) {
    if (!folder_) return {Reason::NoFolder, {}, {}};
    if (Problem p = MakeFolder()) return p;
    fs::path temporary;
    // From here the new bytes are on disk under another name, so a later failure leaves the target
    // as it was.
    if (Problem p = WriteTemporary(bytes, at, temporary)) return p;
    const fs::path target = PathOf(name);
    if (mode == Mode::New) {
        // In this mode `previous` plays no part, since an existing target is refused.
        if (RenameNoReplace(temporary, target) != 0) {
            // Read before unlink, which may set errno itself.
            const Problem p = FromErrno(errno);
            ::unlink(temporary.c_str());
            return p;
        }
    } else {
        // Must come before the rename: after it the target already names the new bytes.
        if (!previous.empty()) KeepPrevious(target, previous);
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            const Problem p = FromErrno(errno);
            ::unlink(temporary.c_str());
            return p;
        }
    }
    SyncFolder(*folder_);
    return {};
}

Problem PosixStorage::Rename(const std::string& name, const std::string& to) {
    if (!folder_) return {Reason::NoFolder, {}, {}};
    // An existing `to` is reported as Exists and left alone.
    if (RenameNoReplace(PathOf(name), PathOf(to)) != 0) return FromErrno(errno);
    SyncFolder(*folder_);
    return {};
}

Problem PosixStorage::Remove(const std::string& name) {
    if (!folder_) return {Reason::NoFolder, {}, {}};
    // Removes a link itself, not the file it points to.
    if (::unlink(PathOf(name).c_str()) != 0) return FromErrno(errno);
    return {};
}

bool PosixStorage::Hold() {
    if (holding_) return true;
    // A Problem converts to true when something went wrong, so this gives up if the folder could
    // not be made.
    if (!folder_ || MakeFolder()) return false;
    // The descriptor stays open when the lock is refused, so a later call tries again with the
    // same one. The lock lives as long as it does, and the system drops it even if the process is
    // killed.
    if (lock_ < 0)
        lock_ =
            ::open(PathOf(kLockName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // LOCK_NB returns at once when another copy has the lock, instead of waiting for it.
    if (lock_ < 0 || ::flock(lock_, LOCK_EX | LOCK_NB) != 0) return false;
    holding_ = true;
    // Done under the lock, and once: later calls return at the top.
    RemoveStaleTemporaries();
    return true;
}

void PosixStorage::RemoveStaleTemporaries() {
    DIR* dir = ::opendir(folder_->empty() ? "." : folder_->c_str());
    if (!dir) return;
    // Names are gathered first and unlinked after the scan, so the folder does not change under
    // readdir.
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        // Signal 0 sends nothing and merely tests for the process. ESRCH means there is none;
        // EPERM means a live one of another user, whose file stays.
        const std::optional<pid_t> owner = TemporaryOwner(entry->d_name);
        // This copy writes nothing yet; a copy that is gone never finishes.
        if (owner && (*owner == ::getpid() || (::kill(*owner, 0) != 0 && errno == ESRCH)))
            stale.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    for (const std::string& name : stale)
        ::unlink(PathOf(name).c_str());
}

// "saves/a.json" gives folder "saves" and name "a.json"; a bare "a.json" gives the empty folder,
// the working one. The storage is made without `create`, so writing there does not make missing
// folders.
FileIn FileAt(const std::string& path) {
    const fs::path p(path);
    FileIn file;
    file.name = p.filename().string();
    file.folder = std::make_unique<PosixStorage>(p.parent_path());
    file.folder->ShowAs(file.name, path);
    return file;
}

std::string ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::optional<fs::path> DataFolder(const Environment& env) {
    const fs::path data = env("XDG_DATA_HOME");
    // An unset variable arrives as an empty path, which is not absolute, so it falls through just
    // as a relative one does.
    if (data.is_absolute()) return data / "sector-one";
    fs::path home = env("HOME");
    if (!home.is_absolute()) {
        // Started with no environment to speak of: the user database knows.
        home.clear();
        // getpwuid_r puts the strings of `entry` in this buffer, so it must live until pw_dir has
        // been copied into `home`.
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        // An unknown user also returns 0 but leaves `found` null, hence both checks.
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            found->pw_dir)
            home = found->pw_dir;
    }
    if (!home.is_absolute()) return std::nullopt;
    return home / ".local" / "share" / "sector-one";
}

} // namespace app
