// The cost of a full repaint of a room, and of the usual repaint after one
// control changed, compared with one plain copy of a frame of a room's size.
#include "app/Town.h"
#include "assets/Pictures.h"
#include "game/Game.h"
#include "inventory/ThingBox.h"
#include "shell/host/QuietHost.h"
#include "shell/vcl/Compositor.h"
#include "shell/vcl/Form.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Times a plain copy of a room-sized frame next to every round of the work,
// and reports the work in copies ("copies", a ratio of medians), which
// holds on a busy machine where absolute times drift.
class AgainstCopy {
  public:
    template <class Work> void Round(benchmark::State& state, Work&& work) {
        using Clock = std::chrono::steady_clock;
        const auto t0 = Clock::now();
        std::copy(source_.Pixels.begin(), source_.Pixels.end(), frame_.Pixels.begin());
        benchmark::DoNotOptimize(frame_.Pixels.data());
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        work();
        const auto t2 = Clock::now();
        copies_.push_back(std::chrono::duration<double>(t1 - t0).count());
        works_.push_back(std::chrono::duration<double>(t2 - t1).count());
        state.SetIterationTime(works_.back());
    }
    void Report(benchmark::State& state) {
        if (!works_.empty()) state.counters["copies"] = Median(works_) / Median(copies_);
    }

  private:
    static double Median(std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
        return v[v.size() / 2];
    }
    vcl::TRaster source_{688, 453, vcl::clGray};
    vcl::TRaster frame_{688, 453};
    std::vector<double> copies_, works_;
};

// A fresh game drawn off screen.
struct Fixture {
    vcl::TBlockTextRenderer text;
    host::QuietHost host{text};
    game::Game game{host, app::Town()};
};

// The clearing (22 pictures: one-bit dithers stretched and natural, four-bit
// figures) and the dock (23 overlapping ships and a one-bit fence).
void BM_FullRoomRepaint(benchmark::State& state) {
    Fixture f;
    const vcl::TForm& room = *f.game.Room(int(state.range(0)));
    vcl::TRaster frame(688, 453);
    vcl::PaintForm(room, frame); // the first paint scales every picture once
    AgainstCopy measure;
    for (auto _ : state)
        measure.Round(state, [&] {
            vcl::PaintForm(room, frame);
            benchmark::DoNotOptimize(frame.Pixels.data());
        });
    measure.Report(state);
}
BENCHMARK(BM_FullRoomRepaint)->Arg(9)->Arg(22)->UseManualTime();

// A pickup: the binoculars leave the grass among the hulls and appear in a
// slot; both windows repaint only what changed. Each round puts them back.
void BM_RepaintAfterPickup(benchmark::State& state) {
    Fixture f;
    vcl::TForm& room = *f.game.Room(8);
    vcl::TForm& things = f.game.THINGS();
    room.SetVisible(true);
    auto& binoculars = room.Get<vcl::TImage>("Image12");
    auto& slot = things.Get<vcl::TImage>("Thing2");
    const vcl::TPicture picture = binoculars.Picture();
    vcl::TRaster roomFrame, thingsFrame;
    vcl::RepaintForm(room, roomFrame);
    vcl::RepaintForm(things, thingsFrame);
    bool taken = false;
    AgainstCopy measure;
    for (auto _ : state)
        measure.Round(state, [&] {
            taken = !taken;
            binoculars.SetVisible(!taken);
            slot.SetPicture(taken ? picture : vcl::TPicture());
            vcl::RepaintForm(room, roomFrame);
            vcl::RepaintForm(things, thingsFrame);
            benchmark::DoNotOptimize(roomFrame.Pixels.data());
            benchmark::DoNotOptimize(thingsFrame.Pixels.data());
        });
    measure.Report(state);
}
BENCHMARK(BM_RepaintAfterPickup)->UseManualTime();

// The status text: pointing at a slot names its item at the foot of THINGS.
void BM_RepaintAfterStatusText(benchmark::State& state) {
    Fixture f;
    vcl::TForm& things = f.game.THINGS();
    auto& status = things.Get<vcl::TStatusBar>("Hinter");
    vcl::TRaster frame;
    vcl::RepaintForm(things, frame);
    bool named = false;
    AgainstCopy measure;
    for (auto _ : state)
        measure.Round(state, [&] {
            named = !named;
            status.SetPanelText(named ? "Суперволокон. бинокль" : "NONE");
            vcl::RepaintForm(things, frame);
            benchmark::DoNotOptimize(frame.Pixels.data());
        });
    measure.Report(state);
}
BENCHMARK(BM_RepaintAfterStatusText)->UseManualTime();

void BM_PlainFrameCopy(benchmark::State& state) {
    const vcl::TRaster source(688, 453, vcl::clGray);
    vcl::TRaster frame(688, 453);
    for (auto _ : state) {
        std::copy(source.Pixels.begin(), source.Pixels.end(), frame.Pixels.begin());
        benchmark::DoNotOptimize(frame.Pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainFrameCopy);

void BM_StartToFirstFrame(benchmark::State& state) {
    assets::Picture("P01"); // the catalogue is read once per process
    for (auto _ : state) {
        vcl::TBlockTextRenderer text;
        host::QuietHost host(text);
        game::Game game(host, app::Town());
        vcl::TRaster frame;
        vcl::PaintForm(*game.Room(1), frame);
        benchmark::DoNotOptimize(frame.Pixels.data());
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
