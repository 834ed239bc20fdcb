// The walk: steps and frames per movement tick, the end of the road, and what the walkers leave on the board.

#include "tests/walkers/walker_fixture.h"

#include "board/geometry.h"

namespace game {
namespace {

using testing::boardPictures;
using testing::WalkerTest;

struct Walk : WalkerTest {
    // Two long roads that never meet: along Y in column 6 (rows 4..26), along X in row 26 (columns 8..26).
    void longRoads() {
        road(6, 4, 6, 26);
        road(8, 26, 26, 26);
        paintBoard();
    }
    // One walker of each direction, 16 cells from the end of its road.
    void fourWalkers() {
        put(1, 6, 20, 0);
        put(2, 6, 10, 1);
        put(3, 10, 26, 2);
        put(4, 24, 26, 3);
    }
};

TEST_F(Walk, EveryTickMovesTwoPixelsSidewaysAndOneUpOrDownAndACellEverySixteenTicks) {
    longRoads();
    fourWalkers();
    for (int t = 1; t <= 40; ++t) {
        moveTicks(1);
        for (int k = 1; k <= 4; ++k) {
            const WalkerSlots& w = slots();
            const walker::Direction& d = walker::kDirections[w.walkerDir[k]];
            SCOPED_TRACE(::testing::Message() << "direction " << w.walkerDir[k] << " after " << t << " ticks");
            ASSERT_EQ(w.walkerOn[k], 1);
            EXPECT_EQ(w.walkerOffX[k], d.stepX * t);
            EXPECT_EQ(w.walkerOffY[k], d.stepY * t);
            EXPECT_EQ(w.walkerFrame[k], t % 4);
            EXPECT_EQ(w.walkerCellsX[k], d.aheadX * (t / 16));
            EXPECT_EQ(w.walkerCellsY[k], d.aheadY * (t / 16));
            EXPECT_EQ(w.walkerStop[k], 0);
        }
    }
}

TEST_F(Walk, EachDirectionShowsItsFourFramesInTurn) {
    longRoads();
    fourWalkers();
    const int frames[4][4] = {{22, 23, 22, 24}, {39, 38, 39, 38}, {40, 41, 36, 41}, {43, 42, 43, 42}};
    for (int t = 1; t <= 8; ++t) {
        moveTicks(1);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(atWalker(k), boardPictures().tile[frames[k - 1][t % 4]])
                << "direction " << k - 1 << " after " << t << " ticks";
    }
}

// A road of three cells along Y, (10, 11..13), whose next cell beyond (10, 11) is the case's picture. The
// walker starts in the middle going toward Y - 1: it reaches (10, 11) after 16 ticks and stops in the 17th.
TEST_F(Walk, AWalkerStopsInTheTickAfterTheLastStraightCellAndIsCoveredWithItsPatch) {
    struct Case {
        const char* what;
        int ahead;
    } cases[] = {
        {"a junction", slot::kRoadJunction},
        {"a bend", slot::kBendRightDown},
        {"a road along X", slot::kRoadAlongX},
        {"grass", slot::kGrass},
        {"a house", slot::kHouse1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int y = 11; y <= 13; ++y) s().grids.tileImg.set(10, y, slot::kRoadAlongY);
        s().grids.tileImg.set(10, 10, static_cast<std::int16_t>(c.ahead));
        paintBoard();
        put(1, 10, 12, 0);
        moveTicks(16);
        ASSERT_EQ(slots().walkerOn[1], 1);
        EXPECT_EQ(slots().walkerCellsY[1], -1);
        const walker::Place stopPlace{cellLeft(10, 12) + 20 + 34, cellTop(10, 12) + 38 - 17};
        moveTicks(1);
        EXPECT_TRUE(allFree());
        EXPECT_EQ(crop(board(), stopPlace.left, stopPlace.top), boardPictures().tile[slot::kPatchAlongY]);
        EXPECT_TRUE(movement().enabled()) << "the movement timer keeps ticking with no walker";
        movement().setEnabled(false);
    }
}

TEST_F(Walk, RemovingTheRoadAheadEndsTheWalkerInTheNextTickWhereverItStands) {
    longRoads();
    put(1, 6, 20, 0);
    moveTicks(21);  // five steps past (6, 19)
    s().grids.tileImg.set(6, 18, slot::kGrass);
    moveTicks(1);
    EXPECT_TRUE(allFree());
    // The road under the walker is never tested.
    put(1, 6, 10, 1);
    s().grids.tileImg.set(6, 10, slot::kGrass);
    moveTicks(20);
    EXPECT_EQ(slots().walkerOn[1], 1);
    EXPECT_EQ(slots().walkerCellsY[1], 1);
}

// Every frame shows the road around its figure and covers the frame before it but a thin strip of road, and
// a stopped walker is covered with a patch of the same road: after their walks the road is as it was. The one
// exception is the place where a walker toward X - 1 stops: the top-left corner of its picture reaches a few
// pixels into the ground of the cell beyond the road's end, which keep the road's colours until that cell is
// painted again.
TEST_F(Walk, WalkersLeaveTheRoadAsItWasWhenTheyHaveGone) {
    longRoads();
    const toolkit::Picture before = board();
    fourWalkers();
    put(5, 6, 5, 1);
    put(6, 25, 26, 3);
    moveTicks(4 * 16);
    ASSERT_EQ(inUse(), 6);
    EXPECT_NE(board(), before);
    h.saveFrame("walkers_on_long_roads.png");
    moveTicks(18 * 16);
    EXPECT_TRUE(allFree());

    toolkit::Picture after = board();
    const int beyondLeft = cellLeft(7, 26), beyondTop = cellTop(7, 26) + kFlatHeight;  // the ground of (7, 26)
    int changed = 0;
    for (int y = beyondTop; y < beyondTop + kFlatHeight; ++y) {
        for (int x = beyondLeft; x < beyondLeft + kTileWidth; ++x) {
            changed += after.at(x, y) != before.at(x, y) ? 1 : 0;
            after.set(x, y, before.at(x, y));
        }
    }
    EXPECT_LE(changed, 20) << "pixels of the cell beyond the end toward X - 1";
    EXPECT_EQ(after, before) << test_support::PictureDifference::between(after, before).describe();
}

}  // namespace
}  // namespace game
