// The cost of a full repaint of a room compared with one plain copy of a
// frame of the same size.
#include "assets/Pictures.h"
#include "shell/game/Game.h"
#include "shell/game/Rooms.h"
#include "shell/host/QuietHost.h"
#include "shell/vcl/Compositor.h"
#include "shell/vcl/Form.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

class BusyRoom : public vcl::TForm {
  public:
    explicit BusyRoom(vcl::TApplication& app) : vcl::TForm(app, Window()) {
        using namespace vcl::scene;
        // About twenty overlapping pictures: stretched and natural, one-bit
        // dithers and four-bit scenery, all see-through.
        Build({
            Image("Wall", -20, -10, 720, 470, "P20", Stretch),
            Image("Heap1", 0, 200, 300, 250, "P35", Stretch),
            Image("Heap2", 250, 180, 190, 152, "P04", Stretch),
            Image("Heap3", 400, 220, 248, 215, "P35", Natural),
            Image("Mound", 500, 60, 144, 145, "P06", Natural),
            Image("Hull1", 20, 40, 326, 187, "P75", Natural),
            Image("Hull2", 340, 30, 326, 187, "P76", Stretch),
            Image("Shop", 100, 60, 340, 325, "P03", Stretch),
            Image("Robot", 420, 80, 289, 329, "P02", Stretch),
            Image("Column", 300, 50, 137, 215, "P23", Stretch),
            Image("Bars", 150, 100, 173, 287, "P16", Stretch),
            Image("Door", 480, 150, 174, 282, "P18", Natural),
            Image("Pipes", 0, 0, 372, 226, "P22", Natural),
            Image("Man1", 200, 250, 104, 100, "P27", Natural),
            Image("Man2", 330, 240, 136, 117, "P26", Stretch),
            Image("Guard", 520, 200, 163, 298, "P67", Natural),
            Image("Ship", 60, 300, 309, 187, "P80", Stretch),
            Image("Coin", 600, 400, 39, 42, "P15", Natural),
            Image("Card", 610, 30, 37, 34, "P43", Stretch),
            Image("Heap4", 10, 380, 190, 152, "P04", Stretch),
        });
    }

  private:
    static vcl::TWindowSpec Window() {
        vcl::TWindowSpec w;
        w.Name = "Bench";
        w.Color = game::kStreetGreen;
        return w;
    }
};

struct Fixture {
    vcl::TBlockTextRenderer text;
    host::QuietHost host{text};
    vcl::TApplication app{host, [](const std::string& id) { return assets::Picture(id); }};
    BusyRoom room{app};
};

void BM_FullRoomRepaint(benchmark::State& state) {
    Fixture f;
    vcl::TRaster frame(688, 453);
    for (auto _ : state) {
        vcl::PaintForm(f.room, frame);
        benchmark::DoNotOptimize(frame.Pixels.data());
    }
}
BENCHMARK(BM_FullRoomRepaint);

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
