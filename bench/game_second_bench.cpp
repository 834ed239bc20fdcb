// One second of play on the dense town with nine walkers about: every timer that falls due in it (the
// cursor, the labels, the game tick, the walkers' spawning and moves with their repaints of the board)
// and the frames the run loop composes after them, beside the same second on an empty board of the
// same size. The walkers that reached the end of their road are replaced between the seconds, outside
// the timing. CPU time; the ratio is printed without an aim.

#include <benchmark/benchmark.h>

#include "bench/dense_town.h"
#include "bench/ratio_report.h"

namespace {

constexpr int kSecondMs = 1000;
constexpr int kBusyWalkers = 9;

void liveSeconds(benchmark::State& state, bench::DenseTown& town, int walkersAbout) {
    long long frames = 0, walkers = 0;
    for (auto _ : state) {
        if (walkersAbout > 0) {
            state.PauseTiming();
            town.setOutWalkers(walkersAbout);
            state.ResumeTiming();
        }
        frames += town.live(kSecondMs);
        walkers += town.walkersInUse();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["walkers"] = benchmark::Counter(static_cast<double>(walkers), benchmark::Counter::kAvgIterations);
    state.SetLabel(town.census());
}

void GameSecondBusyTown(benchmark::State& state) {
    static bench::DenseTown busy;
    liveSeconds(state, busy, kBusyWalkers);
}
BENCHMARK(GameSecondBusyTown)->Unit(benchmark::kMillisecond);

void GameSecondEmptyBoard(benchmark::State& state) {
    static bench::DenseTown empty(bench::DenseTown::Board::Empty);
    liveSeconds(state, empty, 0);
}
BENCHMARK(GameSecondEmptyBoard)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndPrintRatios(
        argc, argv,
        {{"a game second on the busy town / on an empty board", "GameSecondBusyTown", "GameSecondEmptyBoard"}});
}
