// Saved games under stress, with the real saving rules and files:
//
//   save-stress kill-loop FOLDER [CHANGES]
//     copies of the game walk from room to room, each resuming the last,
//     and are killed with SIGKILL at any moment, until CHANGES room changes
//     (300 by default) have been saved; after every kill each save in
//     FOLDER must load. Exit status 1 when one does not.
//   save-stress ten-games FOLDER
//     plays ten games into FOLDER and says how large it has grown.
#include "app/PosixStorage.h"
#include "app/SaveNames.h"
#include "app/SavePolicy.h"
#include "app/Town.h"
#include "game/Game.h"
#include "game/Inv.h"
#include "game/SaveFile.h"
#include "tests/support/HeadlessHost.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One copy of the game, its saves in `folder`, resumed from the last.
struct Copy {
    testing_host::HeadlessHost host;
    testing_host::Player player{host};
    game::Game game{host, app::Town()};
    app::PosixStorage data;
    app::SavePolicy saves;

    explicit Copy(const fs::path& folder) : data(folder, true), saves(game, data) {}

    // A step of a player who walks about and picks things up: a HUD button,
    // or a click on something in the room.
    void Step(std::mt19937_64& r) {
        vcl::TForm* room = game.Room(game.HUD().Tag);
        if (room && room->Visible() && r() % 3 == 0) {
            std::vector<vcl::TControl*> targets;
            for (const auto& c : room->Controls())
                if (c->Visible() && c->Enabled() && c->OnClick) targets.push_back(c.get());
            if (!targets.empty()) {
                const vcl::TRect b = targets[r() % targets.size()]->BoundsRect();
                player.Click(*room, b.Left + b.Width() / 2, b.Top + b.Height() / 2);
                return;
            }
        }
        std::vector<std::string> buttons;
        for (const char* name : {"ToLeft", "ToRight", "Back"})
            if (game.HUD().FindComponent(name)->Enabled()) buttons.emplace_back(name);
        if (!buttons.empty()) player.Click(game.HUD(), buttons[r() % buttons.size()]);
    }
};

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Look {
    int files = 0, unreadable = 0, temporaries = 0;
};

// Every file in the folder: a save that loads, the lock, or a temporary
// file a killed copy left unfinished (never under a save's name).
Look LookAt(const fs::path& folder) {
    testing_host::HeadlessHost host;
    game::Game game(host, app::Town());
    Look look;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == ".lock") continue;
        if (app::IsTemporaryName(name)) {
            ++look.temporaries;
            continue;
        }
        ++look.files;
        if (!game::ReadSaveFile(game, Contents(entry.path())).state) {
            ++look.unreadable;
            std::fprintf(stderr, "does not load: %s\n", entry.path().c_str());
        }
    }
    return look;
}

[[noreturn]] void Walk(const fs::path& folder, int report, std::uint64_t seed) {
    Copy copy(folder);
    copy.saves.Continue();
    copy.game.Run();
    copy.host.afterInput = [&] {
        if (!copy.saves.AfterInput().done) return;
        const char byte = 1;
        if (::write(report, &byte, 1) != 1) std::_Exit(3);
    };
    std::mt19937_64 r(seed);
    while (!copy.game.Application().Terminated())
        copy.Step(r);
    std::_Exit(0);
}

int KillLoop(const fs::path& folder, int changes) {
    fs::create_directories(folder);
    std::mt19937_64 r(std::random_device{}());
    int kills = 0, saved = 0, looks = 0, files = 0, unreadable = 0, leftovers = 0;
    while (saved < changes) {
        int pipe[2];
        if (::pipe(pipe) != 0) return 2;
        const pid_t child = ::fork();
        if (child < 0) return 2;
        if (child == 0) {
            ::close(pipe[0]);
            Walk(folder, pipe[1], r());
        }
        ::close(pipe[1]);
        // Some room changes saved, then the kill lands anywhere in the next;
        // a copy that stands still a while is killed all the same.
        const int before = int(r() % 12);
        char byte;
        int got = 0;
        for (pollfd ready{pipe[0], POLLIN, 0}; got < before && ::poll(&ready, 1, 2000) == 1; ++got)
            if (::read(pipe[0], &byte, 1) != 1) break;
        ::usleep(useconds_t(r() % 3000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        while (::read(pipe[0], &byte, 1) == 1)
            ++got;
        ::close(pipe[0]);
        ++kills;
        saved += got;
        const Look look = LookAt(folder);
        ++looks;
        files += look.files;
        unreadable += look.unreadable;
        leftovers += look.temporaries;
    }
    // The next copy to hold the folder clears what the killed ones left.
    { Copy last(folder); }
    const Look after = LookAt(folder);
    std::printf("kill -9 loop: %d kills, %d room changes saved, %d looks at %d files in all, "
                "%d that did not load; %d unfinished temporary files seen after kills, %d left "
                "once the next copy started\n",
                kills, saved, looks, files, unreadable + after.unreadable, leftovers, after.temporaries);
    return unreadable + after.unreadable + after.temporaries == 0 ? 0 : 1;
}

int TenGames(const fs::path& folder) {
    fs::create_directories(folder);
    std::mt19937_64 r(10);
    for (int g = 0; g < 10; ++g) {
        Copy copy(folder);
        copy.game.Run();
        copy.host.afterInput = [&] { copy.saves.AfterInput(); };
        for (int step = 0; step < 60 && !copy.game.Application().Terminated(); ++step)
            copy.Step(r);
        if (!copy.game.Application().Terminated()) copy.player.Close(copy.game.HUD());
    }
    std::uintmax_t bytes = 0, blocks = 0;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        struct stat st;
        if (::lstat(entry.path().c_str(), &st) != 0) continue;
        ++files;
        bytes += std::uintmax_t(st.st_size);
        blocks += std::uintmax_t(st.st_blocks) * 512;
    }
    std::printf("ten games: %d files, %ju bytes, %ju bytes on disk\n", files, bytes, blocks);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 2 ? argv[1] : "";
    if (what == "kill-loop") return KillLoop(argv[2], argc > 3 ? std::atoi(argv[3]) : 300);
    if (what == "ten-games") return TenGames(argv[2]);
    std::fprintf(stderr, "usage: save-stress kill-loop FOLDER [CHANGES] | save-stress ten-games FOLDER\n");
    return 2;
}
