// The band pick and the clamp into the buildable square.

#include <gtest/gtest.h>

#include "board/geometry.h"
#include "construction/cell_pick.h"

namespace game {
namespace {

TEST(CellPick, PixelsOnAndBesideTheBandEdges) {
    struct Case {
        float x, y;
        int selX, selY;
    } cases[] = {
        {928, 382, 10, 12},  // inside cell (10, 12)
        {928, 381, 10, 11},  // on its upper-left edge (closed) but beyond its upper-right edge (open)
        {928, 412, 10, 12},
        {928, 413, 11, 12},  // its lower-right edge is open
        {931, 379, 9, 11},   // X/2 = 465.5: rounding it to 466 would give column 10
        {cellLeft(0, 0) + 32.0f, cellTop(0, 0) + 40.0f, 0, 0},
        {cellLeft(30, 30) + 32.0f, cellTop(30, 30) + 40.0f, 30, 30},
        {cellLeft(30, 0) + 32.0f, cellTop(30, 0) + 40.0f, 30, 0},
        {cellLeft(0, 30) + 32.0f, cellTop(0, 30) + 40.0f, 0, 30},
        {cellLeft(15, 15) + 32.0f, cellTop(15, 15) + 40.0f, 15, 15},
    };
    for (const Case& c : cases) {
        int selX = -99, selY = -99;
        pickCell(c.x, c.y, selX, selY);
        EXPECT_EQ(selX, c.selX) << c.x << "," << c.y;
        EXPECT_EQ(selY, c.selY) << c.x << "," << c.y;
    }
}

TEST(CellPick, AnAxisBeyondEveryBandKeepsItsValue) {
    int selX = 17, selY = 3;
    pickCell(0, 0, selX, selY);  // u = 0 lies before the first column band
    EXPECT_EQ(selX, 17);
    EXPECT_EQ(selY, 14);
}

TEST(CellPick, ClampKeepsTheFootprintInsideTheSquare) {
    struct Case {
        int mapSide, toolSize, x, y, selX, selY;
    } cases[] = {
        {16, 2, 3, 10, 7, 10},    // outside on the left: the nearest anchor inside
        {16, 3, 23, 23, 21, 21},  // a farm at (hi, hi)
        {16, 1, 23, 23, 23, 23},
        {4, 3, 0, 30, 13, 15},
        {28, 2, 40, -5, 28, 1},
        {12, 1, 15, 15, 15, 15},
    };
    for (const Case& c : cases) {
        int selX = c.x, selY = c.y;
        clampToSquare(selX, selY, c.mapSide, c.toolSize);
        EXPECT_EQ(selX, c.selX);
        EXPECT_EQ(selY, c.selY);
    }
}

TEST(Geometry, BuildableSquareForEveryMapSideTheGameSets) {
    struct Case {
        int side, lo, hi;
    } cases[] = {{4, 13, 17},  {6, 12, 18}, {8, 11, 19}, {10, 10, 20}, {12, 9, 21},
                 {16, 7, 23}, {18, 6, 24}, {22, 4, 26}, {24, 3, 27},  {28, 1, 29}};
    for (const Case& c : cases) {
        const BuildableSquare sq = BuildableSquare::of(c.side);
        EXPECT_EQ(sq.lo, c.lo);
        EXPECT_EQ(sq.hi, c.hi);
    }
}

TEST(Geometry, CellCornersAndGroundDiamonds) {
    struct Case {
        int x, y, left, top;
    } cases[] = {{0, 0, 960, 0}, {30, 0, 1920, 480}, {0, 30, 0, 480}, {30, 30, 960, 960}, {15, 15, 960, 480},
                 {16, 15, 992, 496}, {15, 16, 928, 496}};
    for (const Case& c : cases) {
        EXPECT_EQ(cellLeft(c.x, c.y), c.left);
        EXPECT_EQ(cellTop(c.x, c.y), c.top);
    }
    // (X, Y) and (X-1, Y-1) share the horizontal place; (X, Y) lies one diamond lower.
    EXPECT_EQ(cellLeft(7, 9), cellLeft(6, 8));
    EXPECT_EQ(cellTop(7, 9), cellTop(6, 8) + 32);
}

}  // namespace
}  // namespace game
