// A data folder of the running test's own, set before a game starts, so
// saved games and the autosave never touch the player's, nor another
// build's run of the same test.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace qt_test {

struct DataHome {
    std::filesystem::path folder;
    DataHome() {
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("saves-qt-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~DataHome() { std::filesystem::remove_all(folder); }
    // The game's own folder in it.
    std::filesystem::path Saves() const { return folder / "sector-one"; }
    // The games' autosaves there, sorted.
    std::vector<std::filesystem::path> Entries() const {
        std::vector<std::filesystem::path> entries;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(Saves(), ec)) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("game-") && name.ends_with(".json") && !name.ends_with(".bak.json"))
                entries.push_back(e.path());
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }
    DataHome(const DataHome&) = delete;
    DataHome& operator=(const DataHome&) = delete;
};

} // namespace qt_test
