// The five ratings and the month headers of the statistics frame.

#include <gtest/gtest.h>

#include "board/cell_codes.h"
#include "simulation/ratings.h"
#include "simulation/statistics_table.h"
#include "tests/board/board_fixture.h"

namespace game {
namespace {

struct RatingBoard : ::testing::Test {
    testing::StrictBounds strict;
    GameState s;

    // `cells` residence cells in rows of 30 from (0, 0), the first `served` of them reaching service kind
    // `kind`. The rating counts cells one by one, so they need not form whole residences.
    void residenceCells(int cells, int served, int kind) {
        for (int i = 0; i < cells; ++i) {
            const int x = i % 30, y = i / 30;
            s.grids.cellCode.set(x, y, code::kResidence + 1 + i % 4);
            if (i < served) s.grids.access.set(kind, x, y, 1);
        }
    }
};

TEST_F(RatingBoard, ShareOfResidenceCellsInPercentRoundedDown) {
    struct Case {
        int cells, served, rating;
    };
    const Case cases[] = {{0, 0, 0}, {8, 8, 100}, {8, 4, 50}, {50, 29, 57}, {100, 29, 28}, {3, 1, 33}, {12, 0, 0}};
    for (const Case& c : cases) {
        s = GameState{};
        residenceCells(c.cells, c.served, 2);
        EXPECT_EQ(serviceRating(s.grids, 2), c.rating) << c.served << " of " << c.cells;
    }
}

TEST_F(RatingBoard, EachKindHasItsRating) {
    for (int k = 0; k < 4; ++k) s.grids.cellCode.set(k % 2, k / 2, code::kResidence + 1 + k);
    for (int k = 0; k < 4; ++k) s.grids.cellCode.set(5 + k % 2, k / 2, code::kResidence + 1 + k);
    // The first residence reaches every kind; the second only markets and doctors.
    for (int kind = 1; kind <= kServiceKinds; ++kind)
        for (int k = 0; k < 4; ++k) s.grids.access.set(kind, k % 2, k / 2, 1);
    for (int kind : {1, 5})
        for (int k = 0; k < 4; ++k) s.grids.access.set(kind, 5 + k % 2, k / 2, 1);
    // Access on a cell that holds no residence counts for nothing.
    s.grids.access.set(3, 10, 10, 1);
    CalcRatings(s);
    EXPECT_EQ(s.marketRating, 100);
    EXPECT_EQ(s.schoolRating, 50);
    EXPECT_EQ(s.tavernRating, 50);
    EXPECT_EQ(s.churchRating, 50);
    EXPECT_EQ(s.doctorRating, 100);
}

TEST(MonthHeader, StepsBackOverTheYear) {
    struct Case {
        int month, year, back;
        const char* text;
    };
    const Case cases[] = {
        {7, 1716, 0, "7/1716"}, {7, 1716, 3, "4/1716"}, {1, 1716, 1, "12/1715"},
        {2, 1716, 3, "11/1715"}, {3, 1716, 3, "12/1715"}, {1, 1716, 3, "10/1715"},
    };
    for (const Case& c : cases) EXPECT_EQ(monthHeader(c.month, c.year, c.back), c.text);
}

}  // namespace
}  // namespace game
