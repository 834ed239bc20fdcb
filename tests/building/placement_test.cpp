// Placing buildings, farms, trees and roads: footprints, prices, the road rule, refusals and ids.

#include <gtest/gtest.h>

#include "board/cell_codes.h"
#include "construction/placement.h"
#include "platform/headless/scripted_random.h"
#include "tests/board/board_fixture.h"

namespace game {
namespace {

// Every placement anchors at (10, 10), so even a three-by-three farm covers only cells 10..12 on
// each axis, and (9, 10) is the road cell touching the left edge of any footprint.
constexpr int kX = 10, kY = 10;

// Each test starts with ids counting from 5 and 1000 gold; `sounds` counts the calls placeObject
// makes to the callback handed to it.
struct Placement : ::testing::Test {
    testing::StrictBounds strict;
    std::unique_ptr<GameState> s = std::make_unique<GameState>();
    platform::headless::ScriptedRandom random;
    int sounds = 0;

    Placement() {
        s->nextBuildingId = 5;
        s->gold = 1000;
    }
    // Returns the refusal message, or an empty optional when the object was placed, so
    // ASSERT_FALSE(place(...)) means success.
    std::optional<std::string> place(int tool, int x = kX, int y = kY) {
        return placeObject(*s, tool, x, y, random, [this] { ++sounds; });
    }
    // Sets only the cell code; no road picture or id is written.
    void road(int x, int y) { s->grids.cellCode.set(x, y, code::kRoad); }
};

// Footprint cells are checked in the order (kX,kY), (kX+1,kY), (kX,kY+1), (kX+1,kY+1); a one-cell
// tool has side 1, so only its first table entry is read.
TEST_F(Placement, EachToolWritesItsFootprintPriceAndOneId) {
    struct Case {
        int tool;
        int side, price;
        std::array<int, 4> codes;  // two-by-two order; first entry for one-cell tools
        std::array<int, 4> pictures;
        std::array<int, 4> tall;
    } cases[] = {
        {1, 2, 10, {11, 12, 13, 14}, {4, 4, 4, 4}, {0, 0, 0, 0}},
        {2, 2, 40, {21, 22, 23, 24}, {8, 9, 10, 11}, {1, 1, 1, 0}},
        {3, 2, 75, {31, 32, 33, 34}, {25, 31, 26, 30}, {1, 1, 1, 0}},
        {4, 2, 50, {41, 42, 43, 44}, {44, 46, 45, 47}, {1, 1, 1, 0}},
        {5, 2, 60, {51, 52, 53, 54}, {14, 32, 18, 15}, {1, 1, 1, 0}},
        {6, 1, 40, {6}, {12}, {1}},
        {8, 1, 5, {7}, {2}, {0}},  // along X: it joins the road beside it
    };
    for (const Case& c : cases) {
        s = std::make_unique<GameState>();
        s->nextBuildingId = 5;
        // Gold 100 and buildSoFar 3 make the price visible twice: tool 3 at 75 leaves gold 25 and
        // buildSoFar 78.
        s->gold = 100;
        s->buildSoFar = 3;
        road(kX - 1, kY);  // beside every footprint
        ASSERT_FALSE(place(c.tool)) << "tool " << c.tool;
        const int cells[4][2] = {{kX, kY}, {kX + 1, kY}, {kX, kY + 1}, {kX + 1, kY + 1}};
        for (int k = 0; k < c.side * c.side; ++k) {
            EXPECT_EQ(s->grids.cellCode.get(cells[k][0], cells[k][1]), c.codes[k]) << "tool " << c.tool;
            EXPECT_EQ(s->grids.tileImg.get(cells[k][0], cells[k][1]), c.pictures[k]) << "tool " << c.tool;
            EXPECT_EQ(s->grids.tallTile.get(cells[k][0], cells[k][1]), c.tall[k]) << "tool " << c.tool;
            // All cells of one footprint share a single id, 5, and nextBuildingId then moves on by
            // exactly one.
            EXPECT_EQ(s->grids.buildingId.get(cells[k][0], cells[k][1]), 5) << "tool " << c.tool;
        }
        EXPECT_EQ(s->nextBuildingId, 6);
        EXPECT_EQ(s->gold, 100 - c.price) << "tool " << c.tool;
        EXPECT_EQ(s->buildSoFar, 3 + c.price) << "tool " << c.tool;
        EXPECT_EQ(s->farmCount, 0);
    }
}

// Cell (kX+i, kY+j) gets code 81 + 3i + j, so (11, 12) with i = 1 and j = 2 holds 86; gold falls
// from 1000 to 970, a price of 30.
TEST_F(Placement, FarmNeedsNoRoadAndNumbersItsNineCells) {
    ASSERT_FALSE(place(9));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(s->grids.cellCode.get(kX + i, kY + j), 81 + 3 * i + j);
            EXPECT_EQ(s->grids.tileImg.get(kX + i, kY + j), slot::kFarmPloughed);
            EXPECT_EQ(s->grids.buildingId.get(kX + i, kY + j), 5);
        }
    }
    EXPECT_EQ(s->farmCount, 1);
    EXPECT_EQ(s->gold, 970);
}

// Each tree placement consumes one whole draw out of 2: 1 gives a tree and 2 a forest. Gold 1 is
// enough because nothing is charged, and the two ids 5 and 6 leave 7.
TEST_F(Placement, TreeIsFreeAndItsLookIsOneDraw) {
    s->gold = 1;
    random.pushWhole(1, 2);
    random.pushWhole(2, 2);
    ASSERT_FALSE(place(10, 5, 5));
    ASSERT_FALSE(place(10, 6, 5));
    EXPECT_EQ(s->grids.cellCode.get(5, 5), code::kTree);
    EXPECT_EQ(s->grids.tileImg.get(5, 5), slot::kTree);
    EXPECT_EQ(s->grids.cellCode.get(6, 5), code::kForest);
    EXPECT_EQ(s->grids.tileImg.get(6, 5), slot::kForest);
    EXPECT_EQ(s->gold, 1);
    EXPECT_EQ(s->buildSoFar, 0);
    EXPECT_EQ(s->nextBuildingId, 7);
}

// Around a two-by-two footprint at (10, 10) the ring runs over 9..12 on each axis; the eight
// edge-adjacent cells satisfy the rule, the four diagonal corners do not.
TEST_F(Placement, RoadRuleCountsEdgeCellsNeverCorners) {
    struct Case {
        int tool, rx, ry;
        bool ok;
    } cases[] = {
        // Two-by-two at (10, 10): the eight edge cells...
        {2, 9, 10, true},  {2, 9, 11, true},  {2, 10, 9, true},  {2, 11, 9, true},
        {2, 10, 12, true}, {2, 11, 12, true}, {2, 12, 11, true}, {2, 12, 10, true},
        // ...and the four corners.
        {2, 9, 9, false},  {2, 12, 9, false}, {2, 9, 12, false}, {2, 12, 12, false},
        // The doctor: four sides count, diagonals do not.
        {6, 9, 10, true},  {6, 11, 10, true}, {6, 10, 9, true},  {6, 10, 11, true},
        {6, 9, 9, false},  {6, 11, 11, false},
        // Farm, tree and road need none.
        {9, 0, 0, true},   {10, 0, 0, true},  {8, 0, 0, true},
    };
    for (const Case& c : cases) {
        s = std::make_unique<GameState>();
        s->nextBuildingId = 5;
        s->gold = 100;
        // Queues the draw the tree tool consumes, so its case has a look to pick.
        random.pushWhole(1, 2);
        road(c.rx, c.ry);
        const auto refusal = place(c.tool);
        if (c.ok) {
            EXPECT_FALSE(refusal) << c.tool << " road at " << c.rx << "," << c.ry;
        } else {
            EXPECT_EQ(refusal, kNeedsRoad) << c.tool << " road at " << c.rx << "," << c.ry;
        }
    }
}

// Each case checks that the id counter, gold, buildSoFar, the sound callback and the anchor's
// picture and redraw flag are all left as they were.
TEST_F(Placement, ARefusalChangesNothing) {
    struct Case {
        int tool;
        int blockX, blockY, blockCode;  // an occupied cell; 0 code: none
        bool road;
        const char* message;
    } cases[] = {
        {1, 11, 11, code::kTree, true, kAreaNotEmpty},
        {1, 11, 11, code::kTree, false, kAreaNotEmpty},  // emptiness is tested first
        {1, 0, 0, 0, false, kNeedsRoad},
        {6, 10, 10, code::kRoad, true, kAreaNotEmpty},
        {9, 12, 12, 83, false, kAreaNotEmpty},
        {10, 10, 10, code::kForest, false, kAreaNotEmpty},
        {8, 10, 10, code::kRoad, false, kAreaNotEmpty},
    };
    for (const Case& c : cases) {
        s = std::make_unique<GameState>();
        s->nextBuildingId = 5;
        s->gold = 100;
        s->buildSoFar = 7;
        sounds = 0;
        // A block code of 0 leaves the board empty, so that case is refused by the road rule
        // alone.
        if (c.blockCode) s->grids.cellCode.set(c.blockX, c.blockY, c.blockCode);
        if (c.road) road(kX - 1, kY);
        EXPECT_EQ(place(c.tool), c.message) << "tool " << c.tool;
        EXPECT_EQ(s->nextBuildingId, 5);
        EXPECT_EQ(s->gold, 100);
        EXPECT_EQ(s->buildSoFar, 7);
        EXPECT_EQ(sounds, 0);
        EXPECT_EQ(s->grids.tileImg.get(kX, kY), 0);
        EXPECT_EQ(s->grids.redraw.get(kX, kY), 0);
    }
}

// Tool 3 costs 75, and taking it from 1 gold gives -74: placement does not test the balance first.
TEST_F(Placement, PurchaseMayLeaveTheTreasuryBelowZero) {
    s->gold = 1;
    road(kX - 1, kY);
    ASSERT_FALSE(place(3));
    EXPECT_EQ(s->gold, -74);
}

TEST_F(Placement, NewHouseStartsWithoutTheAccessOfAnEarlierResidence) {
    road(kX - 1, kY);
    // All five access kinds are set on (11, 11), a cell inside the house footprint; placing clears
    // them there, while (12, 10), just outside, keeps its flag.
    for (int kind = 1; kind <= 5; ++kind) s->grids.access.set(kind, kX + 1, kY + 1, 1);
    s->grids.access.set(2, kX + 2, kY, 1);  // a neighbouring cell keeps its flag
    ASSERT_FALSE(place(1));
    for (int kind = 1; kind <= 5; ++kind) EXPECT_EQ(s->grids.access.get(kind, kX + 1, kY + 1), 0);
    EXPECT_EQ(s->grids.access.get(2, kX + 2, kY), 1);
}

}  // namespace
}  // namespace game
