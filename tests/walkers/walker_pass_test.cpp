// The walker pass and the erase of every walker on a plain board picture, with one colour per picture slot.

#include <gtest/gtest.h>

#include <memory>

#include "board/walker_drawing.h"
#include "board/walker_slots.h"
#include "tests/board/board_fixture.h"
#include "tests/walkers/walker_fixture.h"

namespace game {
namespace {

using testing::slotColour;

constexpr int kUntouched = 0x000000;  // the fake board starts black

struct WalkerPass : ::testing::Test {
    testing::StrictBounds strict;
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    GameState& s = *state;
    SlotPictures slots = testing::syntheticSlots();
    testing::FakeCanvas canvas;
    DrawContext c{s, slots, canvas, 15};

    // A walker that started `walked` cells back and now stands on (x, y).
    void put(int k, int x, int y, int dir, int walked = 0) {
        const walker::Direction& d = walker::kDirections[dir];
        WalkerSlots& w = s.walkers;
        w.walkerX[k] = x - walked * d.aheadX;
        w.walkerY[k] = y - walked * d.aheadY;
        w.walkerCellsX[k] = walked * d.aheadX;
        w.walkerCellsY[k] = walked * d.aheadY;
        w.walkerOffX[k] = walked * walker::kCellPixelsX * (d.stepX > 0 ? 1 : -1);
        w.walkerOffY[k] = walked * walker::kCellPixelsX / 2 * (d.stepY > 0 ? 1 : -1);
        w.walkerDir[k] = dir;
        w.walkerOn[k] = 1;
    }
    void tall(int x, int y, int picture = slot::kMarket1) {
        s.grids.tileImg.set(x, y, static_cast<std::int16_t>(picture));
        s.grids.tallTile.set(x, y, 1);
    }
    // Whether every pixel of slot k's rectangle has the colour.
    bool rectangleIs(int k, toolkit::Pixel colour) {
        const walker::Place p = walker::drawingPlace(s.walkers, k);
        for (int y = 0; y < walker::kHeight; ++y)
            for (int x = 0; x < walker::kWidth; ++x)
                if (canvas.image().at(p.left + x, p.top + y) != colour) return false;
        return true;
    }
};

TEST_F(WalkerPass, WithNoWalkerItOnlyRefreshes) {
    tall(12, 12);
    const toolkit::Picture before = canvas.image();
    DrawTiles4(c);
    EXPECT_EQ(canvas.image(), before);
    EXPECT_EQ(canvas.refreshes, 1);
    EXPECT_EQ(s.drawLoad, 0);
}

TEST_F(WalkerPass, DrawsTheFrameOfItsDirectionAndStepAtItsFixedPlace) {
    struct Case {
        int dir, frame, picture, left, top;  // walker at (10, 12) with offsets (+6, +3) or (-6, -3)
    } cases[] = {
        {0, 0, 22, 980 - 64 + 6, 352 + 38 - 3}, {0, 1, 23, 980 - 64 + 6, 352 + 38 - 3},
        {0, 3, 24, 980 - 64 + 6, 352 + 38 - 3}, {1, 0, 39, 980 - 64 - 6, 352 + 38 + 3},
        {1, 1, 38, 980 - 64 - 6, 352 + 38 + 3}, {2, 0, 40, 984 - 64 + 6, 352 + 34 + 3},
        {2, 1, 41, 984 - 64 + 6, 352 + 34 + 3}, {2, 2, 36, 984 - 64 + 6, 352 + 34 + 3},
        {3, 0, 43, 984 - 64 - 6, 352 + 34 - 3}, {3, 3, 42, 984 - 64 - 6, 352 + 34 - 3},
    };
    for (const Case& t : cases) {
        canvas.image().fill(kUntouched);
        s.walkers.clear();
        put(1, 10, 12, t.dir);
        const walker::Direction& d = walker::kDirections[t.dir];
        s.walkers.walkerOffX[1] = 3 * d.stepX;
        s.walkers.walkerOffY[1] = 3 * d.stepY;
        s.walkers.walkerFrame[1] = t.frame;
        DrawTiles4(c);
        const walker::Place p = walker::drawingPlace(s.walkers, 1);
        EXPECT_EQ(p.left, t.left) << "direction " << t.dir;
        EXPECT_EQ(p.top, t.top) << "direction " << t.dir;
        EXPECT_TRUE(rectangleIs(1, slotColour(t.picture))) << "direction " << t.dir << " frame " << t.frame;
        EXPECT_EQ(canvas.image().at(t.left - 1, t.top), kUntouched);
        EXPECT_EQ(canvas.image().at(t.left + walker::kWidth, t.top + walker::kHeight - 1), kUntouched);
        EXPECT_EQ(canvas.image().at(t.left, t.top + walker::kHeight), kUntouched);
        EXPECT_EQ(s.drawLoad, 0) << "a walker's own transfers are not counted";
    }
}

// A tall picture on one of the test cells around the walker's cell repaints the tall cells of its region;
// a tall picture anywhere else leaves the walker's picture alone. The walker has walked three cells.
TEST_F(WalkerPass, TallPicturesAreRepaintedOnlyFromTheTestCellsOfItsDirection) {
    struct Case {
        int dir, dx, dy;
        bool repainted;
    } cases[] = {
        {0, 1, 0, true},   {0, 1, 1, true}, {0, 0, 1, true},  {0, 1, 2, false}, {0, -1, 0, false},
        {0, 0, -1, false}, {1, 1, 2, true}, {1, 1, 1, true},  {1, 0, 1, true},  {1, 1, 0, false},
        {2, 1, 1, true},   {2, 0, 1, true}, {2, 1, 0, true},  {2, 2, 1, true},  {2, 1, 2, false},
        {3, 1, 1, true},   {3, 0, 1, true}, {3, 1, 0, false}, {3, 2, 1, false},
    };
    for (const Case& t : cases) {
        s.grids.tallTile.fill(-10, 39, -10, 39, 0);
        s.walkers.clear();
        s.drawLoad = 0;
        put(1, 12, 12, t.dir, 3);
        tall(12 + t.dx, 12 + t.dy);
        DrawTiles4(c);
        EXPECT_EQ(s.drawLoad, t.repainted ? 2 : 0) << "direction " << t.dir << " tall at +" << t.dx << ", +" << t.dy;
    }
}

TEST_F(WalkerPass, TheRepaintCoversTheRowsAndColumnsFromTheWalkersCellInThePaintersOrder) {
    struct Case {
        int dir;
        int expectedLoad;
    } cases[] = {{0, 6}, {1, 6}, {2, 8}, {3, 8}};
    for (const Case& t : cases) {
        s.grids.tallTile.fill(-10, 39, -10, 39, 0);
        s.walkers.clear();
        s.drawLoad = 0;
        put(1, 12, 12, t.dir);
        tall(13, 13);  // a test cell of every direction
        tall(12, 30);  // the walker's column, the last row
        tall(30, 12);  // the walker's row, the last column
        tall(11, 17);  // one column to the left: only along X
        tall(10, 17);  // two columns to the left: never
        tall(15, 11);  // the row behind: never while walking
        DrawTiles4(c);
        EXPECT_EQ(s.drawLoad, t.expectedLoad) << "direction " << t.dir;
        EXPECT_EQ(s.drawCellX, 12) << "the last cell repainted is the one of the last row";
        EXPECT_EQ(s.drawCellY, 30);
    }
}

TEST_F(WalkerPass, ABuildingInFrontHidesTheWalker) {
    put(1, 10, 10, 0);
    DrawTiles4(c);
    EXPECT_TRUE(rectangleIs(1, slotColour(22)));
    tall(10, 11, slot::kSchool1);
    DrawTiles4(c);
    EXPECT_TRUE(rectangleIs(1, slotColour(slot::kSchool1)));
}

// Walker 1's region holds a tall picture that stands over walker 2, who is not near a test cell of his own.
TEST_F(WalkerPass, EveryWalkerIsDrawnBeforeAnyRepaintSoBuildingsHideWalkersOfLaterSlots) {
    put(1, 10, 10, 0);
    tall(11, 11);
    put(2, 12, 12, 3);
    tall(12, 11, slot::kChurch1);
    DrawTiles4(c);
    const walker::Place p = walker::drawingPlace(s.walkers, 2);
    EXPECT_EQ(canvas.image().at(p.left + 9, p.top + 2), slotColour(slot::kChurch1));
    EXPECT_EQ(canvas.image().at(p.left + 2, p.top + 2), slotColour(43));
}

TEST_F(WalkerPass, AStoppedWalkerShowsOnlyItsPatchLaidAfterTheOtherWalkersRepaints) {
    put(1, 10, 10, 0);
    tall(11, 11);
    put(2, 12, 12, 2);
    s.walkers.walkerOffX[2] = 2;
    s.walkers.walkerOffY[2] = 1;
    s.walkers.walkerStop[2] = 1;
    tall(12, 11, slot::kChurch1);  // over walker 2's place, in walker 1's region
    DrawTiles4(c);
    EXPECT_TRUE(rectangleIs(2, slotColour(slot::kPatchAlongX)));
    EXPECT_EQ(s.walkers.walkerOn[2], 1) << "the movement tick frees the slot, not the pass";
}

// A stopped walker is tested, and its region taken, around the cell where it stopped, on top of the test
// its direction makes while walking.
TEST_F(WalkerPass, AStoppedWalkerRepaintsTheTallPicturesAroundTheCellWhereItStopped) {
    struct Case {
        int dir, dx, dy;
        int walkingLoad, stoppedLoad;
    } cases[] = {
        {3, 1, 0, 0, 2}, {0, 1, -1, 0, 2}, {1, 1, -1, 0, 2}, {2, 1, 0, 2, 4},
        {0, 1, 1, 2, 4}, {2, 2, 1, 2, 2},  {1, 1, 2, 2, 2},  {3, 0, -1, 0, 0},
    };
    for (const Case& t : cases) {
        for (const bool stopped : {false, true}) {
            s.grids.tallTile.fill(-10, 39, -10, 39, 0);
            s.walkers.clear();
            s.drawLoad = 0;
            put(1, 12, 12, t.dir, 2);
            s.walkers.walkerStop[1] = stopped ? 1 : 0;
            tall(12 + t.dx, 12 + t.dy);
            DrawTiles4(c);
            EXPECT_EQ(s.drawLoad, stopped ? t.stoppedLoad : t.walkingLoad)
                << "direction " << t.dir << " tall at +" << t.dx << ", +" << t.dy << (stopped ? " stopped" : "");
        }
    }
}

TEST_F(WalkerPass, ATallCellInTheRegionsOfTwoWalkersIsRepaintedAndCountedTwice) {
    put(1, 10, 10, 0);
    put(2, 11, 10, 0);
    tall(11, 11);
    tall(12, 11);
    DrawTiles4(c);
    EXPECT_EQ(s.drawLoad, 8);
}

TEST_F(WalkerPass, ErasingCoversEveryWalkerWithItsPatchAndFreesEverySlot) {
    put(1, 10, 10, 0, 1);
    put(4, 14, 8, 1, 2);
    put(7, 8, 14, 2, 1);
    put(10, 20, 20, 3, 3);
    s.walkers.walkerFrame[4] = 3;
    s.walkers.walkerStop[7] = 1;
    tall(11, 11);
    WalkerSlots before = s.walkers;
    eraseEveryWalker(c);
    const int patch[] = {0, slot::kPatchAlongY, 0, 0, slot::kPatchAlongY, 0,
                         0, slot::kPatchAlongX, 0, 0, slot::kPatchAlongX};
    for (int k : {1, 4, 7, 10}) {
        const walker::Place p = walker::drawingPlace(before, k);
        for (int y = 0; y < walker::kHeight; ++y)
            for (int x = 0; x < walker::kWidth; ++x)
                ASSERT_EQ(canvas.image().at(p.left + x, p.top + y), slotColour(patch[k])) << "slot " << k;
    }
    EXPECT_TRUE(testing::everySlotFree(s.walkers));
    EXPECT_EQ(s.drawLoad, 0);
    EXPECT_EQ(canvas.refreshes, 0);
}

}  // namespace
}  // namespace game
