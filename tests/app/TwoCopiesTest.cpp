// Two copies of the game writing one game's autosave over and over, as two
// copies started with --continue would without the lock: whatever stands
// at its name at any moment is one whole save, never a mix or nothing.
#include "SavesFixture.h"

#include <sys/wait.h>

namespace {

using namespace saves_test;

constexpr int kWrites = 300;

TEST_F(SavesTest, TwoCopiesWritingOneAutosaveNeverTearIt) {
    fs::create_directories(folder);
    // Two saves of one game, of different lengths, so halves would show.
    std::string texts[2];
    {
        testing_host::HeadlessHost host;
        testing_host::Player player(host);
        game::Game game(host, app::Town());
        game.Run();
        texts[0] = game::SaveGame(game);
        player.Click(*game.Room(1), "INTO");
        player.Click(*game.Room(16), "Image6");
        texts[1] = game::SaveGame(game);
    }
    ASSERT_NE(texts[0].size(), texts[1].size());
    for (const std::string& text : texts) {
        testing_host::HeadlessHost host;
        game::Game game(host, app::Town());
        ASSERT_TRUE(game::LoadGame(game, text));
    }
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            app::PosixStorage storage(folder, true);
            for (int i = 0; i < kWrites; ++i)
                if (storage.Write("game.json", texts[w], app::Storage::Mode::Replace, i, "game.bak.json"))
                    ::_exit(1);
            ::_exit(0);
        }
    }
    app::PosixStorage reader(folder);
    int running = 2, seen = 0, torn = 0, statuses = 0;
    bool written[2] = {false, false};
    while (running > 0) {
        for (pid_t& w : writers) {
            int status = 0;
            if (w > 0 && ::waitpid(w, &status, WNOHANG) == w) {
                w = 0;
                --running;
                statuses |= WIFEXITED(status) ? WEXITSTATUS(status) : 255;
            }
        }
        const char* names[] = {"game.json", "game.bak.json"};
        for (int n = 0; n < 2; ++n) {
            const app::Contents read = reader.Read(names[n], game::kMaxSaveBytes);
            if (read.problem.reason == app::Reason::NotFound && !written[n]) continue; // not yet
            written[n] = true;
            ++seen;
            if (read.problem || (read.bytes != texts[0] && read.bytes != texts[1])) ++torn;
        }
    }
    EXPECT_EQ(statuses, 0) << "a write failed";
    EXPECT_EQ(torn, 0) << "of " << seen << " looks at the files";
    for (const std::string& name : Listing(folder))
        EXPECT_TRUE(name == "game.json" || name == "game.bak.json") << name << " is left over";
}

} // namespace
