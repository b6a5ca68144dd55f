// A data folder of the test's own, a game on the headless host, and the
// saving rules over them, with a clock the test sets; a later session
// (a restart) sees the same folder.
#pragma once

#include "app/PosixStorage.h"
#include "app/SaveNames.h"
#include "app/SavePolicy.h"
#include "app/Town.h"
#include "game/SaveFile.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace saves_test {

namespace fs = std::filesystem;

inline std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The names of what a folder holds, sorted; the lock file left out.
inline std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename() != ".lock") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A folder named after the running test and this process.
inline fs::path TestFolder(const std::string& what) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        what + "-" + test->test_suite_name() + "-" + test->name() + "-" + std::to_string(::getpid());
    std::replace(name.begin(), name.end(), '/', '_');
    return fs::path(::testing::TempDir()) / name;
}

// One run of the game: a host, a player, a game, its saves.
struct Session {
    testing_host::HeadlessHost host;
    testing_host::Player player{host};
    std::unique_ptr<game::Game> game;
    std::unique_ptr<app::PosixStorage> data;
    std::unique_ptr<app::SavePolicy> saves;
    std::vector<std::string> told; // every message, as the player read it
    bool failed = false;

    Session(const fs::path& folder, const app::Clock& clock) {
        game = std::make_unique<game::Game>(host, app::Town());
        data = std::make_unique<app::PosixStorage>(folder, true);
        saves = std::make_unique<app::SavePolicy>(*game, *data, clock);
        host.afterInput = [this] { Tell(saves->AfterInput()); };
    }
    // After the start-up choice, as the program does.
    void Start() { game->Run(); }

    bool Tell(const app::Outcome& out) {
        for (const app::Message& m : out.messages)
            told.push_back(game->Application().Format(m.text, m.values));
        failed = failed || out.failed;
        return out.done;
    }
    vcl::TForm& Room(int n) const { return *game->Room(n); }
    std::vector<int> RoomsShown() const {
        std::vector<int> rooms;
        for (int n = 1; n <= game::kRoomCount; ++n)
            if (game->Room(n)->Visible()) rooms.push_back(n);
        return rooms;
    }
};

class SavesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = TestFolder("saves");
        fs::remove_all(folder);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder, ec);
    }

    // A new run of the game, as the program starts it; the clock moves on
    // a minute each time.
    std::unique_ptr<Session> Start() {
        now += 60 * 1000;
        return std::make_unique<Session>(folder, [this] { return now; });
    }
    std::unique_ptr<Session> Started() {
        auto run = Start();
        run->Start();
        return run;
    }
    // The entries' files in the folder, sorted.
    std::vector<std::string> EntryFiles() const {
        std::vector<std::string> files;
        for (const std::string& name : Listing(folder))
            if (app::ParseEntryName(name)) files.push_back(name);
        return files;
    }
    // Whether the file loads into a fresh game.
    static bool Loads(const fs::path& file) {
        testing_host::HeadlessHost host;
        game::Game game(host, app::Town());
        return bool(game::LoadGame(game, Contents(file)));
    }
    // Where the saved game in the file stands.
    static std::vector<int> RoomsIn(const fs::path& file) {
        testing_host::HeadlessHost host;
        game::Game game(host, app::Town());
        const game::LoadResult r = game::LoadGame(game, Contents(file));
        EXPECT_TRUE(r) << file << ": " << r.Error;
        std::vector<int> rooms;
        for (int n = 1; n <= game::kRoomCount; ++n)
            if (game.Room(n)->Visible()) rooms.push_back(n);
        return rooms;
    }

    fs::path folder;
    std::int64_t now = 1700000000000;
};

} // namespace saves_test
