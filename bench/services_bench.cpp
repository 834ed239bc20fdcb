// The service recomputation (effect areas, full access evaluation, housing, house levels) on a dense city
// of side 28, beside a baseline that only reads the same cells in the same number of sweeps. Prints the
// ratio of the two; it should stay at most 2.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <utility>

#include "board/cell_codes.h"
#include "board/game_state.h"
#include "board/geometry.h"
#include "construction/effect_areas.h"
#include "construction/house_levels.h"
#include "construction/housing_capacity.h"
#include "construction/road_access.h"

namespace {

using game::GameState;

constexpr int kMapSide = 28;
constexpr const char* kBaselineName = "ReadOnlySweeps";
const std::string kChainName = "ServiceChain";
// The ratios printed after the table: the chain on a city as it stands between clicks, and the worst case.
const std::pair<std::string, const char*> kRatios[] = {
    {kChainName, "service chain"},
    {"ServiceChainOnClearedLayers", "service chain on cleared layers"},
};

void place(GameState& s, int c, int x, int y, int id) {
    s.grids.cellCode.set(x, y, c);
    s.grids.buildingId.set(x, y, id);
}

// Roads along X every third row, joined by a road along Y at the square's first column; between them
// bands of two-by-two buildings, mostly residences, with every kind of service spread among them.
std::unique_ptr<GameState> denseCity() {
    auto s = std::make_unique<GameState>();
    s->taxRate = 15;
    s->foodStored = 100;
    const game::BuildableSquare square = game::BuildableSquare::of(kMapSide);
    int id = 1;
    for (int y = square.lo; y <= square.hi; ++y) place(*s, game::code::kRoad, square.lo, y, id++);
    for (int y = square.lo; y <= square.hi; y += 3)
        for (int x = square.lo + 1; x <= square.hi; ++x) place(*s, game::code::kRoad, x, y, id++);
    int slotNo = 0;
    for (int y = square.lo + 1; y + 1 <= square.hi; y += 3) {
        for (int x = square.lo + 1; x + 1 <= square.hi; x += 2, ++slotNo) {
            if (slotNo % 13 == 0) {  // two doctors, one on each road
                place(*s, game::code::kDoctor, x, y, id++);
                place(*s, game::code::kDoctor, x + 1, y + 1, id++);
                continue;
            }
            static constexpr int kBases[] = {game::code::kResidence, game::code::kMarket,    game::code::kResidence,
                                             game::code::kSchool,    game::code::kResidence, game::code::kTavern,
                                             game::code::kResidence, game::code::kChurch,    game::code::kResidence};
            const int base = kBases[slotNo % 9];
            place(*s, base + 1, x, y, id);
            place(*s, base + 2, x + 1, y, id);
            place(*s, base + 3, x, y + 1, id);
            place(*s, base + 4, x + 1, y + 1, id);
            ++id;
        }
    }
    s->nextBuildingId = id;
    return s;
}

void runChain(GameState& s) {
    game::CalcEffectAreas(s);
    game::CalcAccess(s, game::AccessScope::Full);
    game::CalcHousing(s);
    game::UpdateHouseLevels(s);
}

void ServiceChain(benchmark::State& state) {
    auto s = denseCity();
    runChain(*s);  // a city as it stands between clicks: its flags already spread
    for (auto _ : state) {
        runChain(*s);
        benchmark::DoNotOptimize(s->housingTotal);
    }
}

// The worst case: every road and residence flag is gone (as after the earthquake), so the sweeps have
// all their work to do again. The clearing is timed with the chain.
void ServiceChainOnClearedLayers(benchmark::State& state) {
    auto s = denseCity();
    for (auto _ : state) {
        for (int kind = 1; kind <= game::kServiceKinds; ++kind) {
            for (int x = 0; x <= game::kLastCell; ++x) {
                for (int y = 0; y <= game::kLastCell; ++y) {
                    s->grids.roadReach.set(kind, x, y, 0);
                    s->grids.access.set(kind, x, y, 0);
                }
            }
        }
        runChain(*s);
        benchmark::DoNotOptimize(s->housingTotal);
    }
}

// One sweep that reads `cellCode` at every cell of lo..hi on both axes, one cell after the other in the order
// the chain's sweep of that range visits them. Each value read is handed to the optimiser's barrier, so that
// the sweep stays a visit of every cell (a sum over the grid would be vectorised into a few wide reads).
enum class Order { XOuter, YOuter };
void readSweep(const GameState& s, int lo, int hi, Order order) {
    for (int a = lo; a <= hi; ++a)
        for (int b = lo; b <= hi; ++b)
            benchmark::DoNotOptimize(order == Order::XOuter ? s.grids.cellCode.get(a, b) : s.grids.cellCode.get(b, a));
}

// The chain's sweeps: clearing and marking the areas over -5..35 (X outer), seeding and twelve sweeps over
// 0..30 (Y outer), two housing sweeps and one level sweep over 0..31 (X outer).
constexpr int kAreaSweeps = 2, kAccessSweeps = 1 + 12, kHousingAndLevelSweeps = 3;

void ReadOnlySweeps(benchmark::State& state) {
    auto s = denseCity();
    for (auto _ : state) {
        for (int i = 0; i < kAreaSweeps; ++i) readSweep(*s, -5, 35, Order::XOuter);
        for (int i = 0; i < kAccessSweeps; ++i) readSweep(*s, 0, game::kLastCell, Order::YOuter);
        for (int i = 0; i < kHousingAndLevelSweeps; ++i) readSweep(*s, 0, game::kBoardCells, Order::XOuter);
    }
}

BENCHMARK(ServiceChain);
BENCHMARK(ServiceChainOnClearedLayers);
BENCHMARK(ReadOnlySweeps);

// Keeps each benchmark's time per iteration (the median when repetitions are asked for) so that the ratio
// can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.aggregate_name.empty() ? !medians_.count(name) : run.aggregate_name == "median") {
                times_[name] = run.GetAdjustedRealTime();
                if (!run.aggregate_name.empty()) medians_.insert(name);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::map<std::string, double>& times() const { return times_; }

private:
    std::map<std::string, double> times_;
    std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::map<std::string, double>& times = reporter.times();
    const auto baseline = times.find(kBaselineName);
    for (const auto& [name, label] : kRatios) {
        const auto chain = times.find(name);
        if (chain != times.end() && baseline != times.end())
            std::printf("%s / read-only sweeps: %.2f%s\n", label, chain->second / baseline->second,
                        name == kChainName ? " (target: at most 2)" : "");
    }
    benchmark::Shutdown();
    return 0;
}
