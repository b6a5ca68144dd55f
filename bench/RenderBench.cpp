// The cost of a full repaint of a room compared with one plain copy of a
// frame of the same size.
#include "assets/Pictures.h"
#include "game/Game.h"
#include "shell/host/QuietHost.h"
#include "shell/vcl/Compositor.h"
#include "shell/vcl/Form.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// A fresh game drawn off screen.
struct Fixture {
    vcl::TBlockTextRenderer text;
    host::QuietHost host{text};
    game::Game game{host};
};

// The clearing (22 pictures: one-bit dithers stretched and natural, four-bit
// figures) and the dock (23 overlapping ships and a one-bit fence).
void BM_FullRoomRepaint(benchmark::State& state) {
    Fixture f;
    const vcl::TForm& room = *f.game.Room(int(state.range(0)));
    vcl::TRaster frame(688, 453);
    vcl::PaintForm(room, frame); // the first paint scales every picture once
    for (auto _ : state) {
        vcl::PaintForm(room, frame);
        benchmark::DoNotOptimize(frame.Pixels.data());
    }
}
BENCHMARK(BM_FullRoomRepaint)->Arg(9)->Arg(22);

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
    assets::Picture("P01"); // the catalogue is decoded once per process
    for (auto _ : state) {
        vcl::TBlockTextRenderer text;
        host::QuietHost host(text);
        game::Game game(host);
        vcl::TRaster frame;
        vcl::PaintForm(*game.Room(1), frame);
        benchmark::DoNotOptimize(frame.Pixels.data());
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
