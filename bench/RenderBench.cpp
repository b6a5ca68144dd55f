// The cost of a full repaint of a room, and of the usual repaint after one
// control changed, compared with one plain copy of a frame of a room's size.
#include "assets/Pictures.h"
#include "game/Game.h"
#include "inventory/ThingBox.h"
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
    for (auto _ : state) {
        taken = !taken;
        binoculars.SetVisible(!taken);
        slot.SetPicture(taken ? picture : vcl::TPicture());
        vcl::RepaintForm(room, roomFrame);
        vcl::RepaintForm(things, thingsFrame);
        benchmark::DoNotOptimize(roomFrame.Pixels.data());
        benchmark::DoNotOptimize(thingsFrame.Pixels.data());
    }
}
BENCHMARK(BM_RepaintAfterPickup);

// The status text: pointing at a slot names its item at the foot of THINGS.
void BM_RepaintAfterStatusText(benchmark::State& state) {
    Fixture f;
    vcl::TForm& things = f.game.THINGS();
    auto& status = things.Get<vcl::TStatusBar>("Hinter");
    vcl::TRaster frame;
    vcl::RepaintForm(things, frame);
    bool named = false;
    for (auto _ : state) {
        named = !named;
        status.SetPanelText(named ? "Суперволокон. бинокль" : "NONE");
        vcl::RepaintForm(things, frame);
        benchmark::DoNotOptimize(frame.Pixels.data());
    }
}
BENCHMARK(BM_RepaintAfterStatusText);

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
        game::Game game(host);
        vcl::TRaster frame;
        vcl::PaintForm(*game.Room(1), frame);
        benchmark::DoNotOptimize(frame.Pixels.data());
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
