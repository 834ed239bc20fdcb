// The terrain generator, driven by scripted draws.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "board/cell_codes.h"
#include "board/geometry.h"
#include "board/terrain.h"
#include "platform/headless/scripted_random.h"
#include "platform/headless/virtual_clock.h"
#include "tests/board/board_fixture.h"

namespace game {
namespace {

using platform::headless::ScriptedRandom;

struct Terrain : ::testing::Test {
    testing::StrictBounds strict;
    std::unique_ptr<GameState> s = std::make_unique<GameState>();
    HandOver h;
    ScriptedRandom random;

    Terrain() {
        h.mapSide = 28;
        h.missionNo = 15;
        h.freshMap = 1;
        s->nextBuildingId = 1;
    }
    // Queues the 961 grass draws: `second(x, y)` chooses the second look.
    void scriptGrass(const std::function<bool(int, int)>& second) {
        for (int y = 0; y <= 30; ++y)
            for (int x = 0; x <= 30; ++x) random.pushWhole(second(x, y) ? 2 : 1, 2);
    }
    // Queues the tree draws of the tree area in sweep order: `roll(x, y)` gives the draw (1..10).
    void scriptTrees(const std::function<int(int, int)>& roll) {
        const BuildableSquare sq = BuildableSquare::of(h.mapSide);
        for (int y = sq.lo; y <= sq.hi - 1; ++y)
            for (int x = sq.lo; x <= sq.hi - 1; ++x) random.pushWhole(roll(x, y), 10);
    }
    int img(int x, int y) const { return s->grids.tileImg.get(x, y); }
    int treeAreaCells() const {
        const int side = h.mapSide;  // lo..hi-1
        return side * side;
    }
};

TEST_F(Terrain, DensePatchNeedsSixNeighboursAndGetsARing) {
    // Around (10, 10): a full block of 28 makes its centre dense. Around (20, 10): the centre has exactly
    // five second-look neighbours and stays.
    scriptGrass([](int x, int y) {
        if (std::abs(x - 10) <= 1 && std::abs(y - 10) <= 1) return true;
        if (y == 9 && x >= 19 && x <= 21) return true;          // three above
        if (y == 10 && (x == 19 || x == 20 || x == 21)) return true;  // the cell and two beside it
        return false;
    });
    scriptTrees([](int, int) { return 1; });
    readmap(*s, h, random, false);
    EXPECT_EQ(img(10, 10), slot::kGrass3);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) {
                EXPECT_EQ(img(10 + dx, 10 + dy), slot::kGrass2) << dx << "," << dy;
            }
    EXPECT_EQ(img(20, 10), slot::kGrass2) << "exactly five neighbours keep the second look";
    EXPECT_EQ(random.pending(), 0u);
}

TEST_F(Terrain, SweepsWorkInPlace) {
    struct Cell {
        int x, y, picture;
    };
    struct Case {
        const char* what;
        std::function<bool(int, int)> second;
        std::vector<Cell> expected;
    } cases[] = {
        // A 3 x 4 block: (10,10) turns first and its ring takes (10,11) back whatever (10,11) became.
        {"a block", [](int x, int y) { return x >= 9 && x <= 11 && y >= 9 && y <= 12; },
         {{10, 10, slot::kGrass3}, {10, 11, slot::kGrass2}}},
        // A row of five over two rows of three: (11,12) turns, so (12,12) sees seven and turns too, so
        // (13,12) sees only five and stays; (11,12)'s ring then takes (12,12) back and makes no ring
        // round (13,12). Counted on the pattern as sown, (13,12) would turn and ring (14,12).
        {"a patch whose count falls in the sweep",
         [](int x, int y) { return (y == 11 && x >= 10 && x <= 14) || ((y == 12 || y == 13) && x >= 11 && x <= 13); },
         {{11, 12, slot::kGrass3}, {12, 12, slot::kGrass2}, {13, 12, slot::kGrass2}, {14, 12, slot::kGrass}}},
    };
    for (const Case& c : cases) {
        s = std::make_unique<GameState>();
        random = ScriptedRandom();
        scriptGrass(c.second);
        scriptTrees([](int, int) { return 1; });
        readmap(*s, h, random, false);
        for (const Cell& cell : c.expected)
            EXPECT_EQ(img(cell.x, cell.y), cell.picture) << c.what << " at " << cell.x << "," << cell.y;
    }
}

TEST_F(Terrain, RingsAndBlackOutsideForLargeAndSmallSquares) {
    struct Case {
        int mapSide;
    } cases[] = {{28}, {4}, {12}};
    for (const Case& c : cases) {
        s = std::make_unique<GameState>();
        h.mapSide = c.mapSide;
        random = ScriptedRandom();
        scriptGrass([](int, int) { return false; });
        scriptTrees([](int, int) { return 1; });
        readmap(*s, h, random, false);
        const BuildableSquare sq = BuildableSquare::of(c.mapSide);
        for (int y = 0; y <= 30; ++y) {
            for (int x = 0; x <= 30; ++x) {
                int expected = slot::kGrass;
                if (x == sq.lo + 1 || x == sq.hi - 1 || y == sq.lo + 1 || y == sq.hi - 1) expected = slot::kGrass2;
                if (x == sq.lo || x == sq.hi || y == sq.lo || y == sq.hi) expected = slot::kGrass3;
                if (!sq.contains(x, y)) expected = slot::kBlack;
                ASSERT_EQ(img(x, y), expected) << "side " << c.mapSide << " at " << x << "," << y;
            }
        }
    }
    // mapSide 4: (15, 15) is the only cell of the square on neither ring.
    EXPECT_EQ(img(15, 15), slot::kGrass);
}

TEST_F(Terrain, TreesTakeNumbersInSweepOrderAndKeepTheirPictureOnTheRing) {
    const BuildableSquare sq = BuildableSquare::of(h.mapSide);
    scriptGrass([](int, int) { return false; });
    scriptTrees([&](int x, int y) {
        if (x == sq.lo && y == 5) return 9;   // a tree on the outer ring
        if (x == 7 && y == 5) return 10;      // a forest, later in the same row
        if (x == 3 && y == 9) return 9;       // a tree on the next row... at lo+2
        if (x == sq.hi - 1 && y == 9) return 10;  // a forest on the inner ring
        return 4;
    });
    s->nextBuildingId = 40;
    readmap(*s, h, random, false);
    EXPECT_EQ(img(sq.lo, 5), slot::kTree);
    EXPECT_EQ(s->grids.cellCode.get(sq.lo, 5), code::kTree);
    EXPECT_EQ(s->grids.buildingId.get(sq.lo, 5), 40);
    EXPECT_EQ(img(7, 5), slot::kForest);
    EXPECT_EQ(s->grids.cellCode.get(7, 5), code::kForest);
    EXPECT_EQ(s->grids.buildingId.get(7, 5), 41);
    EXPECT_EQ(s->grids.buildingId.get(3, 9), 42);
    EXPECT_EQ(img(sq.hi - 1, 9), slot::kForest);
    EXPECT_EQ(s->grids.buildingId.get(sq.hi - 1, 9), 43);
    EXPECT_EQ(s->nextBuildingId, 44);
}

TEST_F(Terrain, OneDrawPerTreeCellWhateverTheMissionButTreesOnlyUpTo15) {
    struct Case {
        int mission;
        bool trees;
    } cases[] = {{0, true}, {15, true}, {16, false}, {20, false}, {29, false}};
    for (const Case& c : cases) {
        s = std::make_unique<GameState>();
        s->nextBuildingId = 1;
        h.missionNo = c.mission;
        h.mapSide = 4;
        random = ScriptedRandom();
        scriptGrass([](int, int) { return false; });
        scriptTrees([](int, int) { return 9; });  // every draw asks for a tree
        readmap(*s, h, random, false);
        EXPECT_EQ(random.pending(), 0u) << c.mission;
        EXPECT_EQ(random.draws(), 961 + treeAreaCells()) << c.mission;
        EXPECT_EQ(s->nextBuildingId, c.trees ? 1 + treeAreaCells() : 1) << c.mission;
        // Trees never stand on the last row or column of the square.
        EXPECT_EQ(s->grids.cellCode.get(17, 13), 0) << c.mission;
        EXPECT_EQ(s->grids.cellCode.get(16, 16), c.trees ? code::kTree : 0) << c.mission;
    }
}

TEST_F(Terrain, NoTreesWhileLoadingOrContinuingACampaign) {
    struct Case {
        bool loaderRunning;
        int startMission, freshMap;
        bool trees;
    } cases[] = {{true, 0, 1, false}, {false, 1, 0, false}, {false, 1, 1, true}, {false, 0, 0, true}};
    for (const Case& c : cases) {
        s = std::make_unique<GameState>();
        s->nextBuildingId = 7;
        h.startMission = c.startMission;
        h.freshMap = c.freshMap;
        random = ScriptedRandom();
        random.setFallback([] { return 0.85; });  // every tree draw would be a tree
        readmap(*s, h, random, c.loaderRunning);
        EXPECT_EQ(random.draws(), c.trees ? 961 + treeAreaCells() : 961);
        EXPECT_EQ(s->nextBuildingId != 7, c.trees);
    }
}

TEST_F(Terrain, CastleWallsAndTowersStandBeyondTheFrontEdges) {
    for (int mission : {10, 11}) {
        s = std::make_unique<GameState>();
        h.missionNo = mission;
        h.mapSide = 12;
        random = ScriptedRandom();
        readmap(*s, h, random, false);
        for (int i = 9; i <= 21; ++i) {
            const bool middle = i == 15;
            EXPECT_EQ(img(i, 22), middle ? slot::kTower : slot::kWallAlongX) << i;
            EXPECT_EQ(img(22, i), middle ? slot::kTower : slot::kWallAlongY) << i;
            EXPECT_EQ(s->grids.tallTile.get(i, 22), 1);
            EXPECT_EQ(s->grids.tallTile.get(22, i), 1);
            EXPECT_EQ(s->grids.cellCode.get(i, 22), 0);
        }
        EXPECT_EQ(img(22, 22), slot::kTower);
        EXPECT_EQ(img(23, 22), slot::kBlack);
    }
}

TEST_F(Terrain, TwoCallsGiveDifferentGround) {
    platform::headless::VirtualClock clock;
    platform::ClockMixedRandom real(clock);
    readmap(*s, h, real, false);
    auto first = std::make_unique<GameState>();
    readmap(*first, h, real, false);
    int differ = 0;
    for (int y = 0; y <= 30; ++y)
        for (int x = 0; x <= 30; ++x) differ += first->grids.tileImg.get(x, y) != img(x, y);
    EXPECT_GT(differ, 100);
}

}  // namespace
}  // namespace game
