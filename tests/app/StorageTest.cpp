// Saved games in a folder: reads that never wait and take ordinary files
// only, writes that never follow a link nor share a temporary file, that
// keep the step before, and a lock for the copy that keeps the folder.
#include "SavesFixture.h"
#include "support/NoOverride.h"

#include <sys/stat.h>

#include <map>

namespace {

using namespace saves_test;
using app::PosixStorage;
using app::Reason;
using app::Storage;

// Runs the folder store against real files: a test plants files, links or modes in its own folder,
// calls the store, then looks at the disk directly to see what changed. Reads and writes report
// through a Problem that tests false on success. The store and the fixture share nothing but the
// folder's path, so both must arrive at the same one.
class Storing : public SavesTest {
  protected:
    // The base SetUp deletes the folder, so creating it has to come second. Tests plant files with
    // ofstream, which makes no folders.
    void SetUp() override {
        SavesTest::SetUp();
        fs::create_directories(folder);
    }
    // Initialised before SetUp runs, while the inherited folder is still an empty path, so the
    // path is worked out again. The "saves" prefix must match the one in SavesTest::SetUp.
    PosixStorage storage{TestFolder("saves"), true};
};

// One obstacle: make puts it at the path it is given. The name becomes part of the test's name, so
// it has to be unique and free of spaces and punctuation.
struct Unreadable {
    const char* name;
    std::function<void(const fs::path&)> make;
    Reason reason;
};

// WithParamInterface adds only GetParam; TestWithParam would bring in a second ::testing::Test
// base beside the one from Storing.
class UnreadableFile : public Storing, public ::testing::WithParamInterface<Unreadable> {};

// Each is refused at once with the reason the player reads: the game
// never waits for a pipe's writer, nor reads a folder or a device.
TEST_P(UnreadableFile, IsRefusedAtOnceAndSaysWhy) {
    const fs::path file = folder / "saved.json";
    GetParam().make(file);
    // Mode bits do not stop a privileged process, and the NoPermission case depends on their being
    // enforced during the read.
    const testing_host::NoPermissionOverride asTheOwner;
    const app::Contents read = storage.Read("saved.json", 1 << 20);
    EXPECT_EQ(read.problem.reason, GetParam().reason) << read.problem.detail;
    EXPECT_TRUE(read.bytes.empty());
}

// Missing makes nothing at all. Device goes through a link, so its verdict is about the link's
// target. SymlinkLoop links to its own bare file name, which resolves in the same folder and so
// leads back to itself. TooLarge is one byte over the 1 << 20 the test asks for.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadableFile,
    ::testing::Values(
        Unreadable{"Missing", [](const fs::path&) {}, Reason::NotFound},
        Unreadable{"Fifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, Reason::NotRegular},
        Unreadable{"Folder", [](const fs::path& f) { fs::create_directory(f); }, Reason::NotRegular},
        Unreadable{"Device", [](const fs::path& f) { fs::create_symlink("/dev/null", f); },
                   Reason::NotRegular},
        Unreadable{"NoPermission",
                   [](const fs::path& f) {
                       // The temporary stream closes at the end of this statement, so the file is
                       // complete before its permissions go.
                       std::ofstream(f) << "{}";
                       fs::permissions(f, fs::perms::none);
                   },
                   Reason::NoPermission},
        Unreadable{"SymlinkLoop", [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
                   Reason::Loop},
        Unreadable{"TooLarge", [](const fs::path& f) { std::ofstream(f) << std::string((1 << 20) + 1, ' '); },
                   Reason::TooLarge}),
    [](const ::testing::TestParamInfo<Unreadable>& u) { return std::string(u.param.name); });

TEST_F(Storing, ReadsWhatWasWrittenWithTheTimeGiven) {
    EXPECT_FALSE(storage.Write("a.json", "first", Storage::Mode::Replace, 1234567890123));
    const app::Contents read = storage.Read("a.json", 100);
    EXPECT_FALSE(read.problem);
    EXPECT_EQ(read.bytes, "first");
    const std::vector<app::Stored> listed = storage.List();
    ASSERT_EQ(listed.size(), 1u) << "the lock and no temporary file beside it";
    EXPECT_EQ(listed[0].name, "a.json");
    // Counted in milliseconds like the fixture's clock, the time ends in 123, so a store keeping
    // whole seconds would fail here.
    EXPECT_EQ(listed[0].modified, 1234567890123);
}

TEST_F(Storing, ANewNameIsNeverOneTaken) {
    EXPECT_FALSE(storage.Write("a.json", "first", Storage::Mode::New, 0));
    EXPECT_EQ(storage.Write("a.json", "second", Storage::Mode::New, 0).reason, Reason::Exists);
    EXPECT_EQ(Contents(folder / "a.json"), "first");
    // Listing leaves out only the lock file, so a temporary left by the refused write would show.
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"a.json"});
}

TEST_F(Storing, ReplacingKeepsWhatWasThereUnderTheNameGiven) {
    storage.Write("a.json", "first", Storage::Mode::Replace, 0, "a.bak.json");
    EXPECT_FALSE(fs::exists(folder / "a.bak.json")) << "nothing to keep yet";
    storage.Write("a.json", "second", Storage::Mode::Replace, 0, "a.bak.json");
    // One step is kept, not a history: after this write "second" has taken the place of "first"
    // under a.bak.json.
    storage.Write("a.json", "third", Storage::Mode::Replace, 0, "a.bak.json");
    EXPECT_EQ(Contents(folder / "a.json"), "third");
    EXPECT_EQ(Contents(folder / "a.bak.json"), "second");
    EXPECT_EQ(Listing(folder), (std::vector<std::string>{"a.bak.json", "a.json"}));
}

// Links planted where the old game wrote its temporary file, and at the
// name itself: each is replaced or passed by, its target never written.
TEST_F(Storing, NeverWritesThroughALink) {
    const fs::path target = folder / "target";
    std::ofstream(target) << "precious";
    fs::create_symlink(target, folder / "a.json.tmp");
    fs::create_symlink(target, folder / "b.json");
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(storage.Write("a.json", "save", Storage::Mode::Replace, 0));
    EXPECT_FALSE(storage.Write("b.json", "save", Storage::Mode::Replace, 0));
    EXPECT_EQ(Contents(target), "precious");
    // is_symlink looks at the entry itself, while Contents would follow a link; both checks are
    // needed to show that b.json is now a file of its own.
    EXPECT_FALSE(fs::is_symlink(folder / "b.json"));
    EXPECT_EQ(Contents(folder / "b.json"), "save");
}

TEST_F(Storing, ARenameNeverReplaces) {
    std::ofstream(folder / "a.json") << "a";
    std::ofstream(folder / "b.json") << "b";
    // The refused rename must leave a.json in place, as the next one moves it to c.json.
    EXPECT_EQ(storage.Rename("a.json", "b.json").reason, Reason::Exists);
    EXPECT_FALSE(storage.Rename("a.json", "c.json"));
    EXPECT_EQ(Contents(folder / "b.json"), "b");
    EXPECT_EQ(Contents(folder / "c.json"), "a");
}

TEST_F(Storing, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    storage.Write("a.json", "first", Storage::Mode::Replace, 0);
    const testing_host::NoPermissionOverride asTheOwner;
    // Without write permission on the folder no entry can be created or renamed in it, though
    // a.json itself stays writable.
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    const app::Problem p = storage.Write("a.json", "second", Storage::Mode::Replace, 0);
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(p.reason, Reason::NoPermission);
    EXPECT_FALSE(p.detail.empty()) << "the system's own words, for the log";
    EXPECT_EQ(Contents(folder / "a.json"), "first");
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"a.json"});
}

// One copy keeps the folder; the next finds it held, and takes it once the
// first has gone. The keeper clears what a killed copy left half-written.
TEST_F(Storing, OneCopyHoldsTheFolder) {
    const std::string gone = ".save.999999999.1.tmp";
    // The number after ".save." is a process id. The test's parent is alive throughout, while
    // 999999999 is higher than any id Linux hands out.
    const std::string writing = ".save." + std::to_string(::getppid()) + ".1.tmp";
    std::ofstream(folder / gone) << "half";
    std::ofstream(folder / writing) << "half";
    EXPECT_TRUE(app::IsTemporaryName(gone));
    EXPECT_FALSE(app::IsTemporaryName("a.json"));
    auto first = std::make_unique<PosixStorage>(folder, true);
    ASSERT_TRUE(first->Hold());
    // Asking again while already holding succeeds.
    EXPECT_TRUE(first->Hold());
    EXPECT_FALSE(fs::exists(folder / gone)) << "left by a copy that is gone";
    EXPECT_TRUE(fs::exists(folder / writing)) << "a copy still running may finish it";
    PosixStorage second(folder, true);
    // Both stores live in one process, so the lock has to tell objects apart; a lock owned by the
    // whole process would let this through.
    EXPECT_FALSE(second.Hold());
    // Destroying the store is what releases the folder, which is why first is held by pointer.
    first.reset();
    EXPECT_TRUE(second.Hold());
}

TEST_F(Storing, ShowsAFileAsThePlayerTypedIt) {
    const app::FileIn in = app::FileAt("saves//my game.json");
    EXPECT_EQ(in.name, "my game.json");
    // The doubled slash survives because the folder part is kept as typed, not normalised. A bare
    // name, as below, gains no "./" in front.
    EXPECT_EQ(in.folder->Shown(in.name), "saves//my game.json");
    EXPECT_EQ(app::FileAt("x.json").folder->Shown("x.json"), "x.json");
    EXPECT_EQ(storage.Shown("a.json"), (folder / "a.json").string());
}

// A name that is not UTF-8 is a name like any other.
TEST_F(Storing, ReadsAFileWhoseNameIsNotUtf8) {
    // The bytes ff and fe never occur in UTF-8, and c3 needs a continuation byte, which 28 is not.
    const std::string name = "\xff\xfe save \xc3\x28.json";
    std::ofstream(folder / name) << "bytes";
    const app::FileIn in = app::FileAt((folder / name).string());
    const app::Contents read = in.folder->Read(in.name, 100);
    EXPECT_FALSE(read.problem) << read.problem.detail;
    EXPECT_EQ(read.bytes, "bytes");
}

TEST(DataFolder, FollowsTheUsualRules) {
    struct Case {
        std::map<std::string, std::string> env;
        std::optional<std::string> folder;
    };
    // With every variable empty the answer depends on the account running the test, so it is taken
    // here and reused as the expected value of the last two cases.
    const auto home = app::DataFolder([](const char*) { return std::string(); });
    ASSERT_TRUE(home) << "the user database names a home folder";
    // An absolute XDG_DATA_HOME wins, then an absolute HOME with .local/share added; a relative
    // value counts as unset.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data/home"}, {"HOME", "/home/player"}}, "/data/home/sector-one"},
        {{{"XDG_DATA_HOME", "relative/ignored"}, {"HOME", "/home/player"}},
         "/home/player/.local/share/sector-one"},
        {{{"HOME", "/home/player"}}, "/home/player/.local/share/sector-one"},
        // Neither set, or only nonsense: the user's home all the same, never
        // the working folder.
        {{}, home->string()},
        {{{"HOME", "."}}, home->string()},
    };
    for (const Case& c : cases) {
        // The lookup is passed in, so the cases never touch the real environment. An unset name
        // gives an empty string.
        const auto got = app::DataFolder([&](const char* name) {
            const auto it = c.env.find(name);
            return it == c.env.end() ? std::string() : it->second;
        });
        ASSERT_TRUE(got);
        EXPECT_EQ(got->string(), *c.folder);
    }
    // The last two cases only compare against home, so home itself is checked here.
    EXPECT_TRUE(home->is_absolute());
    EXPECT_EQ(home->filename(), "sector-one");
}

} // namespace
