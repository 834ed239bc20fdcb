// One frame of the screen: composing the 800 x 600 picture of the game form over the dense town (the
// board with its walkers, the side panel with its labels, the news bar showing a message) beside one
// memcpy of a frame of that size; and handing the frame to the window (SDL's dummy video driver, so no
// display is needed).

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/dense_town.h"
#include "bench/memcpy_baseline.h"
#include "bench/ratio_report.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_window.h"
#include "platform/window.h"

namespace {

constexpr int kWalkers = 9;
constexpr int kNewsTickMs = 250;  // the news bar shows at its timer's first tick

// The town with its walkers about and a message on the news bar, as after a refused click.
struct TownWithNews {
    bench::DenseTown town;
    TownWithNews() {
        town.setOutWalkers(kWalkers);
        town.form().PostNews("You don't have enough money");
        town.live(kNewsTickMs);
    }
};

bench::DenseTown& townWithNews() {
    static TownWithNews shown;
    return shown.town;
}

void ComposeGameFrame(benchmark::State& state) {
    bench::DenseTown& t = townWithNews();
    state.SetLabel(t.census());
    for (auto _ : state) {
        t.app().requestFrame();
        benchmark::DoNotOptimize(t.app().composeFrame().row(0));
    }
}
BENCHMARK(ComposeGameFrame)->Unit(benchmark::kMicrosecond);

void MemcpyOfAFrame(benchmark::State& state) {
    bench::memcpyWholePicture(state, platform::kScreenWidth, platform::kScreenHeight);
}
BENCHMARK(MemcpyOfAFrame)->Unit(benchmark::kMicrosecond);

void UploadFrame(benchmark::State& state) {
    const toolkit::Picture& frame = townWithNews().app().composeFrame();
    platform::sdl::SdlSession session;
    platform::sdl::SdlWindow window;
    for (auto _ : state) window.present(frame.pixels().data());
}
BENCHMARK(UploadFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    return bench::runAndPrintRatios(
        argc, argv, {{"composing a game frame / memcpy of a frame", "ComposeGameFrame", "MemcpyOfAFrame", 2}});
}
