/*
 * Implements the city's tick and month arithmetic on plain numbers. nextPopulation and the food
 * functions work on the values passed in. maintenanceDue sums a per-cell charge over the board's
 * cell-code grid, so each building pays through its one charged cell.
 */
#include "simulation/tick_rules.h"

#include <cmath>

#include "board/cell_codes.h"

namespace game {
namespace {

constexpr double kGrowthShare = 5;  // a fifth of the gap per tick
constexpr int kFarmUpkeep = 20;
constexpr int kServiceUpkeep = 50;
// The loops run 0 to 31 inclusive, so they visit 32 by 32 cells.
constexpr int kLastCountedCell = 31;  // one beyond the board: that row and column stay empty
constexpr int kFoodPerFarmYear = 400;
constexpr int kMonthsPerYear = 12;
constexpr double kPeoplePerFoodUnit = 4;

// Only a building's first cell carries its upkeep.
int upkeepOf(int cellCode) {
    switch (cellCode) {
        case code::kFarmAnchor: return kFarmUpkeep;
        case code::kMarket + 1:
        case code::kSchool + 1:
        case code::kTavern + 1:
        case code::kChurch + 1:
        case code::kDoctor: return kServiceUpkeep;
        default: return 0;
    }
}

}  // namespace

int nextPopulation(int population, int housingTotal) {
    double p = population;
    const double h = housingTotal;
    if (p < h) {
        // Both steps can apply in one tick: at 94 of 100 the gap share is 1.2, giving 95.2; the
        // new share is 0.96, so one more makes 96.2, floored to 96. At 50 of 100 only this step
        // applies: 50 + 10 = 60.
        if ((h - p) / kGrowthShare > 1) p = p + (h - p) / kGrowthShare;
        if ((h - p) / kGrowthShare <= 1) p = p + 1;
        if (p >= h) p = h;
        p = std::floor(p);
    }
    // A population above capacity, such as 120 people in 100 places, drops to 100 at once.
    if (p > h) p = h;
    return static_cast<int>(p);
}

int maintenanceDue(const BoardGrids& g) {
    int due = 0;
    for (int y = 0; y <= kLastCountedCell; ++y) {
        for (int x = 0; x <= kLastCountedCell; ++x) due += upkeepOf(g.cellCode.get(x, y));
    }
    return due;
}

double farmProduction(int farmCount, double fertility) {
    // Three farms at fertility 1 give 3 * 400 * 1 / 12 = 100 a month.
    return farmCount * kFoodPerFarmYear * fertility / kMonthsPerYear;
}

double monthlyConsumption(int population) { return population / kPeoplePerFoodUnit; }

double afterConsumption(double foodStored, int population) {
    // A store of 100 with 30 people loses 7.5, leaving 92.5, floored to 92. A store of 5 with 40
    // people would go to -5 and is held at 0.
    const double left = std::floor(foodStored - monthlyConsumption(population));
    return left < 0 ? 0 : left;
}

}  // namespace game
