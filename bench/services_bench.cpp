// The service recomputation that follows every change on the board (effect areas, the full access
// evaluation, housing, house levels) on the dense town, beside plain reads of the cells the chain reads,
// pass by pass, in the number of passes it really runs there.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/dense_town.h"
#include "bench/ratio_report.h"
#include "board/game_state.h"
#include "construction/effect_areas.h"
#include "construction/house_levels.h"
#include "construction/housing_capacity.h"
#include "construction/road_access.h"
#include "construction/service_kinds.h"

namespace {

using game::GameState;

bench::DenseTown& town() {
    static bench::DenseTown built;
    return built;
}

// The town as the clicks left it: its flags spread, its residences at their levels.
std::unique_ptr<GameState> settledTown() { return std::make_unique<GameState>(town().state()); }

void ServiceChain(benchmark::State& state) {
    state.SetLabel(town().census());
    auto s = settledTown();
    for (auto _ : state) {
        game::CalcEffectAreas(*s);
        game::CalcAccess(*s, game::AccessScope::Full);
        game::CalcHousing(*s);
        game::UpdateHouseLevels(*s);
        benchmark::DoNotOptimize(s->housingTotal);
    }
}
BENCHMARK(ServiceChain)->Unit(benchmark::kMicrosecond);

// The cells the chain's passes cover.
constexpr int kScanLo = -5, kScanHi = 35;       // effect areas
constexpr int kCopyLo = -1, kCopyHi = 31;       // the access evaluation's reading of the board
constexpr int kHousingLo = 0, kHousingHi = 31;  // housing and house levels
// The access evaluation seeds the roads and sweeps until a sweep sets no flag: on a settled town that is
// the seeding and one sweep, each over the board's cells.
constexpr int kAccessPasses = 2;

template <typename Grid>
long long sumOver(const Grid& grid, int lo, int hi) {
    long long sum = 0;
    for (int x = lo; x <= hi; ++x)
        for (int y = lo; y <= hi; ++y) sum += grid.get(x, y);
    return sum;
}

template <typename Grids>
long long sumOverKinds(const Grids& grids, int lo, int hi) {
    long long sum = 0;
    for (int kind = game::service::kFirstKind; kind <= game::service::kLastKind; ++kind)
        for (int x = lo; x <= hi; ++x)
            for (int y = lo; y <= hi; ++y) sum += grids.get(kind, x, y);
    return sum;
}

long long areasOver(const game::BoardGrids& g, int lo, int hi) {
    long long sum = 0;
    for (int kind = game::service::kFirstKind; kind <= game::service::kLastKind; ++kind)
        sum += sumOver(g.*game::service::kAreaGrid[kind], lo, hi);
    return sum;
}

// The chain's passes, read plainly: the effect areas' scan of cellCode; the access evaluation's reading of
// cellCode, buildingId and every kind's road reach, access and area flags; its seeding and its sweep, which
// work on its own copy of the board (here one read of cellCode each); housing's pass over the access flags
// and its pass over cellCode; the house levels' pass over cellCode. Each pass's sum is handed on, so that
// no pass is left out or merged with another.
void PlainReadsOfTheSameCells(benchmark::State& state) {
    auto s = settledTown();
    const game::BoardGrids& g = s->grids;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sumOver(g.cellCode, kScanLo, kScanHi));
        benchmark::DoNotOptimize(sumOver(g.cellCode, kCopyLo, kCopyHi) + sumOver(g.buildingId, kCopyLo, kCopyHi) +
                                 sumOverKinds(g.roadReach, kCopyLo, kCopyHi) +
                                 sumOverKinds(g.access, kCopyLo, kCopyHi) + areasOver(g, kCopyLo, kCopyHi));
        for (int pass = 0; pass < kAccessPasses; ++pass)
            benchmark::DoNotOptimize(sumOver(g.cellCode, 0, game::kLastCell));
        benchmark::DoNotOptimize(sumOverKinds(g.access, kHousingLo, kHousingHi));
        benchmark::DoNotOptimize(sumOver(g.cellCode, kHousingLo, kHousingHi));
        benchmark::DoNotOptimize(sumOver(g.cellCode, kHousingLo, kHousingHi));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainReadsOfTheSameCells)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndPrintRatios(
        argc, argv, {{"service chain / plain reads of its cells", "ServiceChain", "PlainReadsOfTheSameCells", 4}});
}
