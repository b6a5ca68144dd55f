// Saving and loading a game under way, against one frame at 60 Hz (16.7 ms)
// and beside a full repaint of a room.
#include "app/MemoryStorage.h"
#include "app/PosixStorage.h"
#include "app/SavePolicy.h"
#include "app/Town.h"
#include "game/Game.h"
#include "game/Inv.h"
#include "game/SaveFile.h"
#include "inventory/ThingBox.h"
#include "shell/host/QuietHost.h"
#include "shell/vcl/Compositor.h"
#include "shell/vcl/Form.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace {

struct Fixture {
    vcl::TBlockTextRenderer text;
    host::QuietHost host{text};
    game::Game game{host, app::Town()};

    // A left click in the middle of a control, as the player gives it.
    void Click(vcl::TForm& form, const char* control) {
        const vcl::TRect r = form.FindComponent(control)->BoundsRect();
        Click(form, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
    }
    void Click(vcl::TForm& form, int x, int y) {
        form.MouseDown(vcl::TMouseButton::mbLeft, {}, x, y);
        form.MouseUp(vcl::TMouseButton::mbLeft, {}, x, y);
    }

    // Half of the escape: the robot shop emptied, beer for the clearing,
    // the men served, the zone distracted and a battery charged.
    Fixture() {
        game.Run();
        vcl::TForm& things = game.THINGS();
        Click(*game.Room(1), "INTO");
        Click(*game.Room(16), "Image6");
        Click(*game.Room(16), "Image8");
        Click(*game.Room(16), 180, 280);
        Click(*game.Room(16), "EXIT");
        Click(*game.Room(1), "Front");
        Click(*game.Room(2), "INTO2");
        for (int i = 0; i < 3; ++i)
            Click(*game.Room(18), "Image2");
        Click(*game.Room(18), "EXIT");
        Click(*game.Room(2), "INTO");
        const char* men[] = {"Man1", "Man2", "Man3"};
        for (int i = 0; i < 3; ++i) {
            Click(things, ("Thing" + std::to_string(5 + i)).c_str());
            Click(*game.Room(9), men[i]);
        }
        Click(game.HUD(), "ToLeft");
        Click(*game.Room(2), "INTO");
        Click(*game.Room(9), "Kucha");
        Click(game.HUD(), "ToLeft");
        Click(game.HUD(), "Back");
        Click(*game.Room(6), "INTO");
        Click(things, "Thing1");
        Click(*game.Room(20), "Mesto");
        Click(things, "Thing3");
        Click(*game.Room(20), "Image1");
    }
};

void BM_SaveGame(benchmark::State& state) {
    Fixture f;
    std::string text;
    for (auto _ : state) {
        text = game::SaveGame(f.game);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& state) {
    Fixture played;
    const std::string text = game::SaveGame(played.game);
    Fixture f; // the same game, loaded over itself: every value is written
    for (auto _ : state) {
        const game::LoadResult r = game::LoadGame(f.game, text);
        if (!r) state.SkipWithError(r.Error.c_str());
    }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

void BM_LoadAndRepaint(benchmark::State& state) {
    Fixture played;
    const std::string text = game::SaveGame(played.game);
    vcl::TBlockTextRenderer text2;
    host::QuietHost host(text2);
    game::Game fresh(host, app::Town());
    fresh.Run();
    vcl::TRaster frame(688, 453);
    for (auto _ : state) {
        // From a fresh game to the saved one and its room on screen.
        game::LoadGame(fresh, text);
        vcl::PaintForm(*fresh.Room(20), frame);
        benchmark::DoNotOptimize(frame.Pixels.data());
    }
}
BENCHMARK(BM_LoadAndRepaint)->Unit(benchmark::kMicrosecond);

// Saves kept in memory: what the saving rules cost without the disk.
using app::MemoryStorage;

// The autosave after a room change, with every check: the game saved,
// read back by the reader's rules, what stands in its entry compared, the
// entry and the step before it written.
void Autosaves(benchmark::State& state, app::Storage& storage) {
    Fixture f;
    std::int64_t now = 1700000000000;
    app::SavePolicy saves(f.game, storage, [&] { return now; });
    vcl::TForm& room = *f.game.Room(20);
    for (auto _ : state) {
        room.SetVisible(!room.Visible()); // something new each time
        ++now;
        const app::Outcome out = saves.SaveNow();
        if (!out.done) state.SkipWithError("nothing saved");
    }
}

void BM_CheckedAutosave(benchmark::State& state) {
    MemoryStorage memory;
    Autosaves(state, memory);
}
BENCHMARK(BM_CheckedAutosave)->Unit(benchmark::kMicrosecond);

// The same to files, each flushed to the disk with its folder: mostly the
// disk's time, not the processor's.
void BM_CheckedAutosaveToDisk(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("save-bench-" + std::to_string(::getpid()));
    {
        app::PosixStorage files(folder, true);
        Autosaves(state, files);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CheckedAutosaveToDisk)->Unit(benchmark::kMicrosecond);

// The load list of ten games, as Ctrl+O opens it.
void BM_ListTenGames(benchmark::State& state) {
    MemoryStorage memory;
    Fixture f;
    std::int64_t now = 1700000000000;
    for (int g = 0; g < 10; ++g) {
        app::SavePolicy one(f.game, memory, [&] { return now; });
        f.game.Room(20)->SetVisible(!f.game.Room(20)->Visible()); // a game of its own
        now += 60000;
        one.SaveNow();
    }
    app::SavePolicy saves(f.game, memory, [&] { return now; });
    for (auto _ : state) {
        const std::vector<app::Listing> list = saves.List();
        if (list.size() != 10) state.SkipWithError(("not ten games: " + std::to_string(list.size())).c_str());
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_ListTenGames)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
