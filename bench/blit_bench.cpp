// The cost of painting a whole board: 961 cell pictures of 64 x 64, each an AND then an OR transfer,
// into the 1984 x 1056 board picture, beside a plain copy of that picture. The ratio between the two is
// printed at the end (the aim: at most 4).

#include <benchmark/benchmark.h>

#include <cstdio>

#include "toolkit/blit.h"

namespace {

using toolkit::Picture;
using toolkit::RasterOp;

constexpr int kCells = 31;
constexpr int kBoardW = 1984, kBoardH = 1056;

double gFullPassNs = 0, gCopyNs = 0;

void FullBoardAndOr(benchmark::State& state) {
    Picture board(kBoardW, kBoardH, 0x203040);
    const Picture tile(64, 64, 0xFFEEDD), mask(64, 64, 0x112233);
    for (auto _ : state) {
        for (int y = 0; y < kCells; ++y) {
            for (int x = 0; x < kCells; ++x) {
                const int left = 960 + 32 * (x - y), top = 16 * (x + y);
                toolkit::bitBlt(board, left, top, 64, 64, tile, 0, 0, RasterOp::And);
                toolkit::bitBlt(board, left, top, 64, 64, mask, 0, 0, RasterOp::Or);
            }
        }
        benchmark::DoNotOptimize(board.row(0));
    }
}
BENCHMARK(FullBoardAndOr)->Unit(benchmark::kMicrosecond);

void PlainCopyOfTheBoard(benchmark::State& state) {
    const Picture source(kBoardW, kBoardH, 0x203040);
    Picture board(kBoardW, kBoardH);
    for (auto _ : state) {
        toolkit::bitBlt(board, 0, 0, kBoardW, kBoardH, source, 0, 0, RasterOp::Copy);
        benchmark::DoNotOptimize(board.row(0));
    }
}
BENCHMARK(PlainCopyOfTheBoard)->Unit(benchmark::kMicrosecond);

// Records each benchmark's time per iteration, so the ratio can be printed after the run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const double ns = run.GetAdjustedRealTime() * 1000.0;  // reported in microseconds
            if (run.benchmark_name().rfind("FullBoardAndOr", 0) == 0) gFullPassNs = ns;
            if (run.benchmark_name().rfind("PlainCopyOfTheBoard", 0) == 0) gCopyNs = ns;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (gCopyNs > 0)
        std::printf("full board AND+OR / plain copy of the board: %.2f (aim: at most 4)\n", gFullPassNs / gCopyNs);
    return 0;
}
