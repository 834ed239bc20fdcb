// The tick's arithmetic: the population's approach to the housing capacity, maintenance, harvest and
// consumption.

#include <gtest/gtest.h>

#include <vector>

#include "board/cell_codes.h"
#include "simulation/tick_rules.h"
#include "tests/board/board_fixture.h"

namespace game {
namespace {

// Feeds each result back in as the next start and returns the n populations after each step, not
// counting from.
std::vector<int> populationRun(int from, int housing, int n) {
    std::vector<int> run;
    int p = from;
    for (int i = 0; i < n; ++i) run.push_back(p = nextPopulation(p, housing));
    return run;
}

TEST(Population, ApproachesTheHousingCapacity) {
    struct Case {
        int from, housing;
        std::vector<int> expected;
    };
    // Growth closes part of the gap each step, at least one person while any gap remains, and
    // never passes the housing: 0 toward 100 gains 20, then 16, then 12.
    const Case cases[] = {
        {0, 100, {20, 36, 48, 58, 66, 72, 77, 81}},
        {93, 100, {94, 96, 97, 98, 99, 100, 100, 100}},
        {0, 7, {1, 3, 4, 5, 6, 7, 7}},
        {0, 1, {1, 1}},
        {0, 0, {0, 0}},
        {50, 0, {0, 0}},       // a loss of housing takes effect at once
        {120, 100, {100, 100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(populationRun(c.from, c.housing, static_cast<int>(c.expected.size())), c.expected)
            << "from " << c.from << " toward " << c.housing;
    }
}

TEST(Maintenance, TwentyPerFarmAndFiftyPerServiceBuildingCountedOnce) {
    testing::StrictBounds strict;
    BoardGrids g;
    auto twoByTwo = [&](int base, int x, int y) {
        for (int k = 0; k < 4; ++k) g.cellCode.set(x + k % 2, y + k / 2, base + 1 + k);
    };
    EXPECT_EQ(maintenanceDue(g), 0);
    // A farm's nine cells carry the anchor code plus 0 to 8. The expected 20 shows the farm is
    // charged once, not once per cell.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) g.cellCode.set(20 + i, 20 + j, code::kFarmAnchor + 3 * i + j);
    EXPECT_EQ(maintenanceDue(g), 20);
    twoByTwo(code::kMarket, 2, 2);
    twoByTwo(code::kSchool, 5, 2);
    twoByTwo(code::kTavern, 8, 2);
    twoByTwo(code::kChurch, 11, 2);
    // The doctor is one cell holding the plain code, not base plus 1 to 4, and it still costs 50
    // like the four-cell buildings.
    g.cellCode.set(14, 2, code::kDoctor);
    EXPECT_EQ(maintenanceDue(g), 20 + 5 * 50);
    // Residences, roads and trees cost nothing; a building on the board's last cells still counts.
    twoByTwo(code::kResidence, 2, 8);
    g.cellCode.set(6, 8, code::kRoad);
    g.cellCode.set(7, 8, code::kTree);
    g.cellCode.set(8, 8, code::kForest);
    g.cellCode.set(kLastCell, kLastCell, code::kDoctor);
    EXPECT_EQ(maintenanceDue(g), 20 + 6 * 50);
}

TEST(Food, HarvestAndConsumption) {
    // A farm yields 100 / 3 at fertility 1, scaled by the number of farms and by fertility: 3
    // farms at 1.2 give 120.
    EXPECT_NEAR(farmProduction(1, 1), 33.333333333333336, 1e-12);
    EXPECT_EQ(farmProduction(3, 1.2), 120);
    EXPECT_EQ(farmProduction(0, 1.2), 0);
    struct Case {
        double stored;
        int population;
        double left;
    };
    // Each person eats a quarter, and the rest keeps only its whole part: 10.5 less 0.25 leaves
    // 10.
    const Case cases[] = {
        {33.333333333333336, 0, 33},  // the fraction of the harvest is lost
        {20, 200, 0},
        {40, 200, 0},
        {60, 200, 10},
        {0, 5000, 0},  // never below 0
        {10.5, 1, 10},
    };
    for (const Case& c : cases) EXPECT_EQ(afterConsumption(c.stored, c.population), c.left) << c.stored;
}

}  // namespace
}  // namespace game
