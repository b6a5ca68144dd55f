// The autosave as the player meets it: written on leaving a room and on
// closing the HUD, replaced whole, and forgotten after an ending.
#include "app/SaveFiles.h"
#include "app/Town.h"
#include "game/SaveFile.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing_host::GameTest;

// Plays the game through a simulated player and looks at the save file left on disk after each
// step. A fixture points an autosaver at a folder of its own and runs it after every input the
// host reports, collecting the errors it returns. Tests then compare the file with a fresh save of
// the running game, or load it into a second game to see which rooms are open. The last tests
// cover where save files live and which files loading refuses.
std::string Contents(const fs::path& file) {
    // Binary mode keeps the bytes exact for comparison with a save held in memory. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Names of what a folder holds.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no promised order, so the names are sorted before tests compare
    // them.
    std::sort(names.begin(), names.end());
    return names;
}

class Autosave : public GameTest {
  protected:
    void SetUp() override {
        // Comes first because the autosaver below needs the game that the base fixture provides.
        GameTest::SetUp();
        // The test's name is part of the path, so tests of this fixture running side by side do
        // not share a file.
        folder = fs::path(::testing::TempDir()) /
                 ("autosave-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left. The folder is not created again here, so
        // the first save has to create it.
        fs::remove_all(folder);
        file = folder / "autosave.json";
        saver.emplace(*game, file);
        // The hook captures this fixture and stands in for the application's own call after each
        // input. Errors are kept rather than reported at once, since one test expects a failure.
        host.afterInput = [this] {
            app::FileResult r = saver->AfterInput();
            if (!r.Error.empty()) errors.push_back(r.Error);
        };
    }
    void TearDown() override { fs::remove_all(folder); }

    // The autosave loaded into a new game: where the player was.
    std::vector<int> RoomsInAutosave() {
        // A separate host and game take the loaded state, so looking into the file does not
        // disturb the game under test.
        testing_host::HeadlessHost other;
        game::Game resumed(other, app::Town());
        const game::LoadResult r = app::LoadGameFromFile(resumed, file);
        EXPECT_TRUE(r) << r.Error;
        std::vector<int> rooms;
        // Rooms are numbered from 1, and the last number is included.
        for (int n = 1; n <= game::kRoomCount; ++n)
            if (resumed.Room(n)->Visible()) rooms.push_back(n);
        return rooms;
    }

    fs::path folder, file;
    // Optional because the autosaver is built from a path that is known only in SetUp.
    std::optional<app::Autosaver> saver;
    std::vector<std::string> errors;
};

TEST_F(Autosave, IsWrittenWhenThePlayerLeavesARoom) {
    player.Click(THINGS(), "Thing1");
    player.Move(Room(1), 10, 10);
    EXPECT_FALSE(fs::exists(file));
    player.Click(Room(1), "INTO");
    EXPECT_EQ(RoomsInAutosave(), std::vector<int>{16});
    // Kept to show that an action inside the room leaves the file as it was on entering.
    const std::string entered = Contents(file);
    player.Click(Room(16), "Image6"); // the binoculars: still in the room
    EXPECT_EQ(Contents(file), entered);
    player.Click(Room(16), "EXIT");
    // The file must equal a save made now, so it has to be written after the move is complete, not
    // before it.
    EXPECT_EQ(Contents(file), game::SaveGame(*game));
    EXPECT_EQ(RoomsInAutosave(), std::vector<int>{1});
    EXPECT_TRUE(errors.empty());
}

TEST_F(Autosave, LeavingByTheHudOrTheCloseBoxCounts) {
    player.Click(HUD(), "ToRight"); // room 1 to room 3
    EXPECT_EQ(RoomsInAutosave(), std::vector<int>{3});
    player.Close(Room(3)); // no room open now
    EXPECT_EQ(RoomsInAutosave(), std::vector<int>{});
}

TEST_F(Autosave, ReplacesTheOldFileWhole) {
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // click. Writing over it without truncating would leave a tail of x characters.
    std::ofstream(file) << std::string(100000, 'x'); // longer than any save
    player.Click(HUD(), "ToRight");
    EXPECT_EQ(Contents(file), game::SaveGame(*game));
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"autosave.json"}) << "no temporary file is left";
}

TEST_F(Autosave, AFailedWriteLeavesWhatWasThereAndSaysSo) {
    // The subfolder makes autosave.json a folder that is not empty, which a file cannot replace.
    fs::create_directories(file / "in-the-way"); // a folder where the file should go
    player.Click(HUD(), "ToRight");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_TRUE(fs::is_directory(file / "in-the-way"));
    // The failed attempt must clean up after itself: only the blocking folder may remain.
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"autosave.json"});
}

TEST_F(Autosave, IsWrittenWhenTheHudIsClosed) {
    player.Click(THINGS(), "Thing1"); // nothing left: no autosave yet
    EXPECT_FALSE(fs::exists(file));
    player.Close(HUD());
    EXPECT_TRUE(host.endRequested);
    // Closing the HUD asks the program to end but is not an ending of the story, so the save is
    // written instead of removed.
    EXPECT_FALSE(game::GameEnded(*game));
    EXPECT_EQ(RoomsInAutosave(), std::vector<int>{1});
}

TEST_F(Autosave, AnEndingForgetsIt) {
    player.Click(Room(1), "Front");
    player.Click(Room(2), "INTO2"); // the snack bar: written
    ASSERT_TRUE(fs::exists(file));
    player.Click(Room(18), "Image2");
    player.DoubleClick(THINGS(), "Thing2"); // the beer
    EXPECT_TRUE(game::GameEnded(*game));
    EXPECT_FALSE(fs::exists(file)) << "resuming after an ending starts a new game";
    // For an ended game the call reports success although it writes nothing; the next check shows
    // that the file stays absent.
    EXPECT_TRUE(app::Autosave(*game, file));
    EXPECT_FALSE(fs::exists(file)) << "an ended game is never written";
}

TEST_F(Autosave, TheShopEndingForgetsItThoughItLeavesARoom) {
    player.Click(Room(1), "INTO2");
    player.Click(Room(17), "Image1");
    player.Click(Room(17), 610, 400);
    player.Click(Room(17), "EXIT");
    EXPECT_TRUE(host.endRequested);
    // The last click leaves a room and ends the game at once. The ending has to win, or leaving
    // would write the file again.
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(Autosave, CanBeAskedForAtAnyMoment) {
    player.Click(Room(1), "INTO");
    ASSERT_TRUE(app::Autosave(*game, file));
    EXPECT_EQ(RoomsInAutosave(), std::vector<int>{16});
}

TEST(SaveFiles, LiveInTheDataFolder) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the setenv calls below may invalidate the pointer from getenv.
    const std::optional<std::string> old = saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(app::DataFolder(), fs::path("/data/home/sector-one"));
    EXPECT_EQ(app::AutosaveFile(), fs::path("/data/home/sector-one/autosave.json"));
    EXPECT_EQ(app::QuickSaveFile(), fs::path("/data/home/sector-one/quicksave.json"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", "/home/player", 1);
    // A relative XDG_DATA_HOME is ignored, and the folder falls back to .local/share under HOME.
    EXPECT_EQ(app::DataFolder(), fs::path("/home/player/.local/share/sector-one"));
    if (old)
        ::setenv("XDG_DATA_HOME", old->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST_F(GameTest, AMissingOrHugeFileIsRefused) {
    const fs::path folder = fs::path(::testing::TempDir()) / "huge-save";
    fs::create_directories(folder);
    const std::string before = game::SaveGame(*game);
    EXPECT_FALSE(app::LoadGameFromFile(*game, folder / "none.json"));
    // A valid save followed by 2,097,152 spaces: still well-formed text, so only its size can be
    // the reason for refusal.
    std::ofstream(folder / "huge.json") << game::SaveGame(*game) << std::string(2 << 20, ' ');
    const game::LoadResult r = app::LoadGameFromFile(*game, folder / "huge.json");
    EXPECT_FALSE(r);
    // The Russian words mean "too large"; they show that the size limit refused the file and not
    // the parser.
    EXPECT_NE(r.Error.find("слишком велик"), std::string::npos) << r.Error;
    // Neither refused load may have changed the game, not even in part.
    EXPECT_EQ(game::SaveGame(*game), before);
    fs::remove_all(folder);
}

} // namespace
