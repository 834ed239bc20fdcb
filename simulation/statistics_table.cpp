/*
 * Keeps the monthly statistics table. StoreStatsColumn fills the current column from the game
 * state. wrapStatsRing moves the write position back to the ring's start and copies the ring's
 * last three months into columns 1..3. ShowStatsColumns copies up to four columns ending at the
 * current one into the STATISTICS frame's labels, with headers from monthHeader. Because net
 * immigration is read against the column before, the carried months give the ring's first column a
 * real predecessor.
 */
#include "simulation/statistics_table.h"

#include <cmath>

#include "board/game_form.h"
#include "board/number_text.h"
#include "simulation/tick_rules.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kCarriedMonths = 3;  // columns 1..3 take the ring's last three months at a wrap
constexpr int kLastStatsRow = 18;
constexpr int kFrameColumns = 4;
constexpr int kMonthsPerYear = 12;

enum Row {
    kPopulationRow = 1,
    kImmigrationRow,
    kTaxRow,
    kMaintenanceRow,
    kConstructionRow,
    kNetIncomeRow,
    kProductionRow,
    kConsumptionRow,
    kStoreRow,
    kMarketRow,
    kEducationRow,
    kReligionRow,
    kHealthRow,
    kRecreationRow,
};

}  // namespace

void wrapStatsRing(GameState& s) {
    s.statCol = kStatsRingStart;
    // With the ring end at 43 the carried columns are 40, 41 and 42, and they land in columns 1, 2
    // and 3.
    const int firstCarried = kStatsRingEnd - kCarriedMonths;
    for (int k = 0; k < kCarriedMonths; ++k) {
        for (int row = 1; row <= kLastStatsRow; ++row) {
            s.stats.set(1 + k, row, s.stats.get(firstCarried + k, row));
        }
    }
}

void StoreStatsColumn(GameState& s, double fertility) {
    const int c = s.statCol;
    StatsTable& t = s.stats;
    t.set(c, kPopulationRow, s.population);
    // This is this month's population less the previous column's. After a wrap, for column 4 that
    // previous column is the carried month in column 3.
    t.set(c, kImmigrationRow, s.population - t.get(c - 1, kPopulationRow));
    t.set(c, kTaxRow, std::floor(s.taxSoFar));
    // Costs are stored as negative numbers, so the rows read as income and outgoings side by side.
    t.set(c, kMaintenanceRow, 0 - std::floor(s.maintSoFar));
    t.set(c, kConstructionRow, 0 - s.buildSoFar);
    t.set(c, kNetIncomeRow, std::floor(s.taxSoFar - s.maintSoFar - s.buildSoFar));
    t.set(c, kProductionRow, std::floor(farmProduction(s.farmCount, fertility)));
    t.set(c, kConsumptionRow, 0 - std::floor(monthlyConsumption(s.population)));
    t.set(c, kStoreRow, std::floor(s.foodStored));
    t.set(c, kMarketRow, s.marketRating);
    t.set(c, kEducationRow, s.schoolRating);
    t.set(c, kReligionRow, s.churchRating);
    t.set(c, kHealthRow, s.doctorRating);
    t.set(c, kRecreationRow, s.tavernRating);
}

std::string monthHeader(int month, int year, int monthsBack) {
    int m = month - monthsBack;
    int y = year;
    // Example: month 2, three months back, gives m = -1, which becomes month 11 of the year
    // before.
    if (m <= 0) {
        m += kMonthsPerYear;
        y -= 1;
    }
    return numberText(m) + "/" + numberText(y);
}

// Up to four consecutive columns ending at `statCol`, the current month last; in the first three months
// the frame's later columns keep what they showed.
void GameForm::ShowStatsColumns() {
    const GameState& s = *state_;
    // Example: with statCol at 2, only columns 1 and 2 are shown, in frame columns 1 and 2; from
    // statCol 4 onward four columns are always shown.
    const int shown = s.statCol < kFrameColumns ? s.statCol : kFrameColumns;
    for (int i = 0; i < shown; ++i) {
        const int monthsBack = shown - 1 - i;
        const int column = s.statCol - monthsBack;
        const std::string frameColumn = std::to_string(i + 1);
        for (int row = 1; row <= kStatsRows; ++row) {
            label("stlbl" + frameColumn, row - 1).setCaption(numberText(s.stats.get(column, row)));
        }
        label("mon" + frameColumn + "lbl").setCaption(monthHeader(s.month, handOver_.year, monthsBack));
    }
}

}  // namespace game
