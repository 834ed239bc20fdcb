// Effect areas: the square each kind of service marks around its buildings, also from the edge of the
// buildable square, and the clearing that every call starts with.

#include <string>

#include "construction/service_kinds.h"
#include "service_board.h"

namespace game::testing {
namespace {

// The checked range runs well past the board on every side, so marks that spill beyond the squares
// are caught.
constexpr int kGridLo = -10, kGridHi = 39;

struct Square {
    int x0, x1, y0, y1;
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

using EffectAreas = ServiceBoard;

TEST_F(EffectAreas, EachKindMarksItsSquareAndNothingElse) {
    struct Case {
        const char* what;
        // x and y are the building's first cell; a 2 by 2 building also covers x + 1 and y + 1.
        int kind, x, y;
        Square area;
    } cases[] = {
        {"market at (10, 10)", kMarketKind, 10, 10, {5, 16, 5, 16}},
        {"school at (10, 10)", kSchoolKind, 10, 10, {4, 17, 4, 17}},
        {"tavern at (10, 10)", kTavernKind, 10, 10, {6, 15, 6, 15}},
        {"church at (10, 10)", kChurchKind, 10, 10, {5, 16, 5, 16}},
        {"doctor at (10, 10)", kDoctorKind, 10, 10, {6, 14, 6, 14}},
        {"school at the near corner of side 28", kSchoolKind, 1, 1, {-5, 8, -5, 8}},
        {"school at the far corner of side 28", kSchoolKind, 28, 28, {22, 35, 22, 35}},
        {"doctor at the far corner of side 28", kDoctorKind, 29, 29, {25, 33, 25, 33}},
        {"market at the left corner of side 28", kMarketKind, 1, 28, {-4, 7, 23, 34}},
    };
    for (const Case& c : cases) {
        freshBoard();
        if (c.kind == kDoctorKind)
            doctor(c.x, c.y);
        else
            building(service::kCodeBase[c.kind - 1], c.x, c.y);
        CalcEffectAreas(s());
        for (int kind = 1; kind <= 5; ++kind) {
            const service::AreaGrid& grid = g().*service::kAreaGrid[kind];
            int wrong = 0;
            for (int x = kGridLo; x <= kGridHi; ++x)
                for (int y = kGridLo; y <= kGridHi; ++y) {
                    // Every kind other than the one built must stay 0 everywhere.
                    const int expected = kind == c.kind && c.area.contains(x, y) ? 1 : 0;
                    // Reports at most three wrong cells per kind, so a wholly wrong grid does not
                    // flood the output.
                    if (grid.get(x, y) != expected && wrong++ < 3)
                        ADD_FAILURE() << c.what << ": kind " << kind << " at (" << x << ", " << y << ") is "
                                      << int(grid.get(x, y));
                }
        }
    }
}

TEST_F(EffectAreas, MarketLeavesTheCellsJustOutsideItsSquare) {
    building(code::kMarket, 10, 10);
    CalcEffectAreas(s());
    // (16, 16) is the square's far corner; (17, 10) and (10, 4) lie one cell past its right side
    // and its top side.
    EXPECT_EQ(g().inMarketArea.get(16, 16), 1);
    EXPECT_EQ(g().inMarketArea.get(17, 10), 0);
    EXPECT_EQ(g().inMarketArea.get(10, 4), 0);
}

TEST_F(EffectAreas, EveryCallStartsFromClearedGrids) {
    building(code::kSchool, 28, 28);
    building(code::kMarket, 10, 10);
    CalcEffectAreas(s());
    // The buildings go; the next call must leave nothing of their areas, even in the margin.
    for (int x = 10; x <= 11; ++x)
        for (int y = 10; y <= 11; ++y) g().cellCode.set(x, y, code::kEmpty);
    for (int x = 28; x <= 29; ++x)
        for (int y = 28; y <= 29; ++y) g().cellCode.set(x, y, code::kEmpty);
    // The values are put in the margin and the total, where only a clearing at the start of the
    // call would reset them.
    g().houseCap.set(-5, 35, 7.5);
    g().serviceCount.set(35, -5, 3);
    s().housingTotal = 99;
    CalcEffectAreas(s());
    for (int x = -5; x <= 35; ++x)
        for (int y = -5; y <= 35; ++y) {
            ASSERT_EQ(g().inMarketArea.get(x, y), 0) << x << ", " << y;
            ASSERT_EQ(g().inSchoolArea.get(x, y), 0) << x << ", " << y;
            ASSERT_EQ(g().houseCap.get(x, y), 0.0) << x << ", " << y;
            ASSERT_EQ(g().serviceCount.get(x, y), 0) << x << ", " << y;
        }
    EXPECT_EQ(s().housingTotal, 0);
}

// Effect areas must not clear or touch the road reach and access layers, which the access
// evaluation keeps across calls.
TEST_F(EffectAreas, RoadReachAndAccessAreLeftAsTheyAre) {
    building(code::kMarket, 10, 10);
    g().roadReach.set(kMarketKind, 5, 5, 1);
    g().access.set(kChurchKind, 20, 20, 1);
    CalcEffectAreas(s());
    EXPECT_EQ(g().roadReach.get(kMarketKind, 5, 5), 1);
    EXPECT_EQ(g().access.get(kChurchKind, 20, 20), 1);
}

}  // namespace
}  // namespace game::testing
