// The outlines of the cell pictures: a flat picture is its ground diamond exactly, and a tall picture covers
// its own diamond and leaves the lower corner triangles (which lie on the cells in front) to the board,
// except where the building itself stands on the cell in front.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "board/tall_reach.h"
#include "board_painter.h"

namespace pictures_test {
namespace {

constexpr int kFlatSlots[] = {0,  1,  2,  4,  5,  6,  7,  11, 13, 15, 16, 17, 19, 20, 27, 28,
                              29, 30, 33, 34, 35, 37, 47, 49, 50, 51, 52, 54, 55, 58, 63};

bool inLowerLeft(int x, int y) { return y >= 48 && x < 32 && !onDiamond(x, y - 32); }
bool inLowerRight(int x, int y) { return y >= 48 && x >= 32 && !onDiamond(x, y - 32); }

struct TallCell {
    int slot;
    bool ownsLowerLeft;   // the cell at Y + 1 belongs to the same building
    bool ownsLowerRight;  // the cell at X + 1 belongs to the same building
};
constexpr TallCell kTallCells[] = {
    {3, true, true},                                        // apartment
    {8, true, true},   {9, true, false},  {10, false, true},  // market
    {25, true, true},  {31, true, false}, {26, false, true},  // school
    {44, true, true},  {46, true, false}, {45, false, true},  // tavern
    {14, true, true},  {32, true, false}, {18, false, true},  // church
    {12, false, false},                                     // doctor
    {59, false, false}, {60, false, false}, {61, false, false}};  // castle

TEST(BoardPictureOutlines, AFlatPictureIsItsGroundDiamondExactly) {
    const game::SlotPictures& s = loadedSlots();
    for (int k : kFlatSlots) {
        int wrong = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                if (insideOutline(s, k, x, y) != onDiamond(x, y)) ++wrong;
        EXPECT_EQ(wrong, 0) << "slot " << k;
    }
}

TEST(BoardPictureOutlines, TheBlackCellIsPureBlack) {
    const game::SlotPictures& s = loadedSlots();
    int coloured = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            if (onDiamond(x, y) && s.mask[20].at(x, y) != toolkit::kBlack) ++coloured;
    EXPECT_EQ(coloured, 0);
}

TEST(BoardPictureOutlines, ATallPictureCoversItsDiamondAndLeavesTheCellsInFront) {
    const game::SlotPictures& s = loadedSlots();
    for (const TallCell& c : kTallCells) {
        int bare = 0, intoLeft = 0, intoRight = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const bool in = insideOutline(s, c.slot, x, y);
                if (y >= 32 && onDiamond(x, y - 32) && !in) ++bare;
                if (!c.ownsLowerLeft && inLowerLeft(x, y) && in) ++intoLeft;
                if (!c.ownsLowerRight && inLowerRight(x, y) && in) ++intoRight;
            }
        }
        EXPECT_EQ(bare, 0) << "slot " << c.slot << " leaves its own ground uncovered";
        EXPECT_EQ(intoLeft, 0) << "slot " << c.slot << " reaches onto the cell at Y + 1";
        EXPECT_EQ(intoRight, 0) << "slot " << c.slot << " reaches onto the cell at X + 1";
    }
}

// Behind its cell, the tall pictures together reach over the cells of the game's table of how far a tall
// picture reaches and no other: when a tall picture goes, the game repaints those cells. The table holds
// one cell more, the corner two steps back on both axes, which the game repaints too.
TEST(BoardPictureOutlines, BehindItsCellATallPictureReachesOverTheCellsOfTheReachTable) {
    constexpr int kFarthestLooked = -3;
    const game::SlotPictures& s = loadedSlots();
    std::set<std::pair<int, int>> reached;
    for (const TallCell& c : kTallCells) {
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                if (!insideOutline(s, c.slot, x, y) || (y >= 32 && onDiamond(x, y - 32))) continue;
                // The cells behind whose ground diamond, one row step up the box, holds the pixel.
                for (int dy = kFarthestLooked; dy <= 0; ++dy) {
                    for (int dx = kFarthestLooked; dx <= 0; ++dx) {
                        const int left = x - 32 * (dx - dy), top = y - 16 * (dx + dy) - 32;
                        if (left < 0 || left >= 64 || top < 0 || top >= 32 || !onDiamond(left, top)) continue;
                        if (dx != 0 || dy != 0) reached.insert({dx, dy});
                    }
                }
            }
        }
    }
    std::set<std::pair<int, int>> table;
    for (const game::CellOffset& o : game::kTallPictureReach) table.insert({o.dx, o.dy});
    table.erase({-2, -2});
    EXPECT_EQ(reached, table);
}

TEST(BoardPictureOutlines, TheRoadPatchesAreTheSameInBothArrays) {
    const game::SlotPictures& s = loadedSlots();
    EXPECT_EQ(s.tile[56], s.mask[56]);
    EXPECT_EQ(s.tile[57], s.mask[57]);
}

}  // namespace
}  // namespace pictures_test
