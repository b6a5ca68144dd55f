// A data folder of the running test's own, set before a game starts, so
// saved games and the autosave never touch the player's, nor another
// build's run of the same test.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
    DataHome(const DataHome&) = delete;
    DataHome& operator=(const DataHome&) = delete;
};

} // namespace qt_test
