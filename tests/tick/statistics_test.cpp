// The month's statistics column, the STATISTICS frame's four columns and the ring of columns.

#include "simulation/statistics_table.h"
#include "tests/tick/tick_fixture.h"

namespace game {
namespace {

using testing::TickTest;

// Reads rows 1 to kStatsRows of column c into a vector, so a whole column is compared at once.
std::vector<double> column(const GameState& s, int c) {
    std::vector<double> rows;
    for (int row = 1; row <= kStatsRows; ++row) rows.push_back(s.stats.get(c, row));
    return rows;
}

TEST(StatsColumn, RowsFromTheCurrentValues) {
    testing::StrictBounds strict;
    auto s = std::make_unique<GameState>();
    s->statCol = 5;
    // Column 4 is the month before, so net immigration is 150 - 130 = 20.
    s->stats.set(4, 1, 130);
    s->population = 150;
    s->taxSoFar = 12.75;
    s->maintSoFar = 3.5;
    s->buildSoFar = 120;
    s->farmCount = 2;
    s->foodStored = 55;
    // The ratings fill the last five rows in the order market, school, church, doctor, tavern, so
    // the tavern's 30 comes last.
    s->marketRating = 10;
    s->schoolRating = 20;
    s->tavernRating = 30;
    s->churchRating = 40;
    s->doctorRating = 50;
    StoreStatsColumn(*s, 1);
    // Population, net immigration, taxes, maintenance, construction, net income (12.75 - 3.5 - 120 =
    // -110.75), production (800 / 12), consumption (150 / 4), store, then market, education, religion,
    // health and recreation.
    EXPECT_EQ(column(*s, 5), (std::vector<double>{150, 20, 12, -3, -120, -111, 66, -37, 55, 10, 20, 40, 50, 30}));
}

// Row 10 is the market rating. Column 1 is written before this tick computes its ratings and
// rewritten on every tick of the month, so the 100 reaches it only on the second tick.
TEST_F(TickTest, TheColumnHoldsTheRatingsOfThePreviousTick) {
    residence(10, 10, 1);
    ticks(1);
    EXPECT_EQ(s().marketRating, 100);
    EXPECT_EQ(s().stats.get(1, 10), 0);
    ticks(1);
    EXPECT_EQ(s().stats.get(1, 10), 100);
}

// Column 1 has no earlier month, so its net immigration equals the 40 people. Column 2 records 55
// - 40 = 15.
TEST_F(TickTest, FirstMonthsNetImmigrationIsThePopulation) {
    settle(40);
    ticks(1);
    EXPECT_EQ(s().stats.get(1, 1), 40);
    EXPECT_EQ(s().stats.get(1, 2), 40);
    settle(55);
    toMonthStart();
    EXPECT_EQ(s().statCol, 2);
    EXPECT_EQ(s().stats.get(2, 2), 15);
}

TEST_F(TickTest, FrameShowsTheColumnsUpToThisMonth) {
    game.frame("statusframe").setVisible(true);
    settle(12);
    ticks(1);
    EXPECT_EQ(game.label("stlbl1", 0).caption(), "12");
    EXPECT_EQ(game.label("mon1lbl").caption(), "1/1715");
    EXPECT_EQ(game.label("stlbl2", 0).caption(), "0");  // still the design text
    EXPECT_EQ(game.label("mon2lbl").caption(), "");
    settle(30);
    toMonthStart();
    EXPECT_EQ(game.label("stlbl1", 0).caption(), "12");
    EXPECT_EQ(game.label("mon1lbl").caption(), "1/1715");
    EXPECT_EQ(game.label("stlbl2", 0).caption(), "30");
    // Row 2 is net immigration: 30 - 12 = 18.
    EXPECT_EQ(game.label("stlbl2", 1).caption(), "18");
    EXPECT_EQ(game.label("mon2lbl").caption(), "2/1715");
}

TEST_F(TickTest, FrameShowsFourMonthsOverTheTurnOfTheYear) {
    game.frame("statusframe").setVisible(true);
    for (int c = 1; c <= 5; ++c) s().stats.set(c, 9, 100 * c);
    s().statCol = 4;
    s().month = 12;
    s().foodStored = 500;
    s().famineState = 2;
    toMonthStart();  // statCol 5 in January 1716
    // The frame shows the latest four columns, 2 to 5. The first label column holds column 2's
    // preset 200, and the last holds the 500 in store that was just written into column 5.
    const char* headers[] = {"10/1715", "11/1715", "12/1715", "1/1716"};
    const char* stored[] = {"200", "300", "400", "500"};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(game.label("mon" + n + "lbl").caption(), headers[i]) << i;
        EXPECT_EQ(game.label("stlbl" + n, 8).caption(), stored[i]) << i;
    }
}

// While the frame is hidden, the labels keep their design text and the header stays empty.
TEST_F(TickTest, ClosedFrameIsNotRefreshed) {
    settle(12);
    ticks(1);
    EXPECT_EQ(game.label("stlbl1", 0).caption(), "0");
    EXPECT_EQ(game.label("mon1lbl").caption(), "");
}

TEST_F(TickTest, TheRingWrapsToColumnFourAndKeepsTheMonthsBeforeIt) {
    for (int c = 1; c <= 43; ++c) s().stats.set(c, 1, c);  // each column's population: its number
    s().statCol = 42;
    s().famineState = 2;  // no recomputation of the housing at this month start
    settle(500);
    toMonthStart();
    EXPECT_EQ(s().statCol, 43);
    EXPECT_EQ(s().stats.get(43, 1), 500);
    ticks(1);
    // On the tick after column 43 is reached, columns 40 to 43 move to 1 to 4 and counting goes on
    // in column 4. Column 4 keeps the 500 and now takes its net immigration against column 3,
    // month 42.
    EXPECT_EQ(s().statCol, 4);
    EXPECT_EQ(s().stats.get(1, 1), 40);
    EXPECT_EQ(s().stats.get(2, 1), 41);
    EXPECT_EQ(s().stats.get(3, 1), 42);
    EXPECT_EQ(s().stats.get(4, 1), 500);
    EXPECT_EQ(s().stats.get(4, 2), 500 - 42);  // the month before is month 42's column
    game.frame("statusframe").setVisible(true);
    ticks(1);
    const char* shown[] = {"40", "41", "42", "500"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game.label("stlbl" + std::to_string(i + 1), 0).caption(), shown[i]);
}

}  // namespace
}  // namespace game
