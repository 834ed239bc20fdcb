// The Demolish tool: what each object's removal takes off the board, the service layers it clears, the
// refusal, sounds, walkers, the straightening of neighbouring roads and the look of the board afterwards.

#include "tests/demolition/demolition_fixture.h"

#include <set>

namespace game {
namespace {

using testing::DemolitionTest;
namespace tool = testing::tool;

// The road row lies at y = 12 and the anchor just below it at y = 13, so the top edge of every
// object placed at the anchor touches the road.
constexpr int kRoadRow = 12;
constexpr int kAnchorX = 12, kAnchorY = 13;

// One kind of object under test: its name for the trace, the tool that places it and the number of
// cells along each edge of its square.
struct ObjectCase {
    const char* name;
    int tool;
    int side;
};
// The side values give one cell for the doctor, road and tree, two for the other buildings and
// three for the farm.
constexpr ObjectCase kObjects[] = {
    {"house", tool::kHouse, 2},   {"market", tool::kMarket, 2}, {"school", tool::kSchool, 2},
    {"tavern", tool::kTavern, 2}, {"church", tool::kChurch, 2}, {"doctor", tool::kDoctor, 1},
    {"road", tool::kRoad, 1},     {"farm", tool::kFarm, 3},     {"tree", tool::kTree, 1},
};

// Each cell of each object's footprint is pressed in turn on a fresh board, so the farm alone
// gives nine runs and a one-cell object gives one.
TEST_F(DemolitionTest, PressOnAnyCellRemovesTheWholeObjectAndNothingElse) {
    for (const ObjectCase& c : kObjects) {
        for (int i = 0; i < c.side; ++i) {
            for (int j = 0; j < c.side; ++j) {
                SCOPED_TRACE(std::string(c.name) + " pressed at offset " + std::to_string(i) + "," + std::to_string(j));
                clearBoard();
                roadRow(kRoadRow, 8, 24);
                // The road row runs from 8 to 24, which covers the widest twin: a farm's twin
                // spans x = 15..17.
                const int removedId = place(c.tool, kAnchorX, kAnchorY);
                // The twin starts right where the object's last column ends, so a removal that
                // matched by kind or reached past the footprint would take the twin too.
                const int twinId = place(c.tool, kAnchorX + c.side, kAnchorY);  // the same kind right beside
                settle();
                // The counters are read after settle(), so any later change can only come from the
                // press.
                const double gold = s().gold;
                const int spent = s().buildSoFar, farms = s().farmCount, nextId = s().nextBuildingId;
                // The list is cleared so that only sounds played by the demolition are compared.
                h.sound.played.clear();

                pressCell(kAnchorX + i, kAnchorY + j);

                for (int x = kAnchorX; x < kAnchorX + c.side; ++x) {
                    for (int y = kAnchorY; y < kAnchorY + c.side; ++y) {
                        EXPECT_EQ(code(x, y), 0) << x << "," << y;
                        EXPECT_EQ(picture(x, y), slot::kGrass) << x << "," << y;
                        EXPECT_EQ(s().grids.tallTile.get(x, y), 0) << x << "," << y;
                        // Demolition clears the code, the picture and the tall flag but leaves the
                        // building number in place.
                        EXPECT_EQ(id(x, y), removedId) << "the number stays on the cleared cell";
                        EXPECT_NE(code(x + c.side, y), 0) << "the twin beside it stays";
                        EXPECT_EQ(id(x + c.side, y), twinId);
                    }
                }
                // In the road case the removed road sits below the row, so the whole row must
                // still be road afterwards.
                for (int x = 8; x <= 24; ++x) EXPECT_EQ(code(x, kRoadRow), code::kRoad) << x;
                EXPECT_EQ(s().gold, gold) << "demolition costs nothing and gives nothing back";
                EXPECT_EQ(s().buildSoFar, spent);
                // Only a farm's removal lowers the farm count, and then by exactly one.
                EXPECT_EQ(s().farmCount, c.tool == tool::kFarm ? farms - 1 : farms);
                // A demolition takes no new building number.
                EXPECT_EQ(s().nextBuildingId, nextId);
                EXPECT_EQ(h.sound.played, std::vector<std::string>{"sound4.wav"});
                // The road row is still there, so no building has lost its road and no collapse is
                // waiting; roadRemoved is back at 0 in every case.
                EXPECT_FALSE(collapsePending());
                EXPECT_EQ(s().roadRemoved, 0);
                // Every repaint mark on the board is 0 again, so the press's own repaint has
                // consumed all the marks it set.
                for (int y = 0; y <= kLastCell; ++y)
                    for (int x = 0; x <= kLastCell; ++x) ASSERT_EQ(s().grids.redraw.get(x, y), 0) << x << "," << y;
            }
        }
    }
}

// The object's cells are found by number within three cells of the press, in every direction.
TEST_F(DemolitionTest, ObjectNumberIsMatchedWithinThreeCellsOfThePress) {
    // The house covers cells 14..15 by 13..14 and is pressed at its first cell.
    roadRow(kRoadRow, 8, 24);
    const int houseId = place(tool::kHouse, 14, 13);
    struct Far {
        int x, y;
        bool removed;
    } cells[] = {{17, 14, true}, {18, 14, false}, {11, 14, true}, {10, 14, false},
                 {14, 16, true}, {14, 17, false}, {11, 16, true}};
    for (const Far& f : cells) {
        // Each far cell gets a tree's code but the house's number, so only a match by number can
        // remove it.
        s().grids.cellCode.set(f.x, f.y, code::kTree);
        s().grids.buildingId.set(f.x, f.y, houseId);
    }
    settle();
    pressCell(14, 13);
    // Worked through from the press at (14,13): x = 17 and x = 11 lie three cells away and go,
    // while 18 and 10 lie four away and stay. Likewise y = 16 goes and y = 17 stays, and the
    // diagonal (11,16), three away on both axes, goes.
    for (const Far& f : cells) EXPECT_EQ(code(f.x, f.y), f.removed ? 0 : code::kTree) << f.x << "," << f.y;
}

// Each case lists the service kinds whose reach and access layers a removal clears. A road clears
// all five kinds, while a residence, farm or tree clears none.
TEST_F(DemolitionTest, ServiceLayersOfTheRemovedKindAreCleared) {
    struct Case {
        const char* name;
        int tool;
        std::set<int> cleared;
    } cases[] = {
        {"market", tool::kMarket, {1}}, {"school", tool::kSchool, {2}},
        {"tavern", tool::kTavern, {3}}, {"church", tool::kChurch, {4}},
        {"doctor", tool::kDoctor, {5}}, {"road", tool::kRoad, {1, 2, 3, 4, 5}},
        {"house", tool::kHouse, {}},    {"farm", tool::kFarm, {}},
        {"tree", tool::kTree, {}},
    };
    // A far cell that the recomputation never flags: what it holds afterwards shows what was cleared.
    constexpr int kProbe = 25;
    // Before each press the probe cell is set to 1 in every kind's layers. A kind that reads 0
    // afterwards was cleared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearBoard();
        roadRow(kRoadRow, 8, 24);
        place(c.tool, kAnchorX, kAnchorY);
        settle();
        for (int kind = 1; kind <= kServiceKinds; ++kind) {
            s().grids.roadReach.set(kind, kProbe, kProbe, 1);
            s().grids.access.set(kind, kProbe, kProbe, 1);
        }
        pressCell(kAnchorX, kAnchorY);
        for (int kind = 1; kind <= kServiceKinds; ++kind) {
            const int expected = c.cleared.count(kind) ? 0 : 1;
            EXPECT_EQ(s().grids.roadReach.get(kind, kProbe, kProbe), expected) << "kind " << kind;
            EXPECT_EQ(s().grids.access.get(kind, kProbe, kProbe), expected) << "kind " << kind;
        }
    }
}

// The recomputation after the clearing gives back what the remaining buildings reach; a removed
// residence's cells keep the flags they had.
TEST_F(DemolitionTest, ReachAndAccessComeBackFromWhatRemains) {
    // A house stands between two markets on one road, so removing either market still leaves the
    // house served by the other.
    roadRow(kRoadRow, 6, 24);
    place(tool::kMarket, 10, 13);
    place(tool::kHouse, 14, 13);
    place(tool::kMarket, 18, 13);
    settle();
    // The house must be reached by a market before the presses for the checks that follow to mean
    // anything.
    ASSERT_EQ(s().grids.access.get(1, 14, 13), 1);

    pressCell(10, 13);
    EXPECT_EQ(s().grids.access.get(1, 14, 13), 1) << "the other market still serves the house";
    // Cell (8,12) lies by the removed market, yet it is still reached: the recomputation gives the
    // remaining market's reach back along the whole row.
    EXPECT_EQ(s().grids.roadReach.get(1, 8, kRoadRow), 1);

    pressCell(18, 13);
    for (int x = 6; x <= 24; ++x) EXPECT_EQ(s().grids.roadReach.get(1, x, kRoadRow), 0) << x;
    EXPECT_EQ(s().grids.access.get(1, 14, 13), 0) << "no market is left";
    // With no market left the house reverts: 4 cells × 2 = 8.
    EXPECT_EQ(s().housingTotal, 8) << "a tent again: two per cell";

    place(tool::kSchool, 18, 13);
    settle();
    // The school at 18..19 reaches the house's cell (15,14) before the press.
    ASSERT_EQ(s().grids.access.get(2, 15, 14), 1);
    // Pressing (15,14) is a press on the house's last cell, and it removes all four of the house's
    // cells.
    pressCell(15, 14);
    for (int x : {14, 15})
        for (int y : {13, 14}) EXPECT_EQ(s().grids.access.get(2, x, y), 1) << x << "," << y;
    // With the house gone no housing is counted, although its cells keep their school access
    // flags.
    EXPECT_EQ(s().housingTotal, 0);
}

TEST_F(DemolitionTest, EmptyCellIsRefusedAndNothingChanges) {
    roadRow(kRoadRow, 8, 24);
    settle();
    // A walker and a repaint mark are set first, so the test can show that the refusal leaves both
    // as they were.
    s().walkers.walkerOn[3] = 1;
    s().walkers.walkerX[3] = 10;
    s().grids.redraw.set(20, 20, 1);
    const int nextId = s().nextBuildingId;
    const double gold = s().gold;

    pressCell(15, 15);
    EXPECT_EQ(news(), "Area is already clear");
    // Timer4 is running because the news bar is showing the refusal.
    EXPECT_TRUE(game.timer("Timer4").enabled());
    EXPECT_TRUE(h.sound.played.empty());
    EXPECT_EQ(s().walkers.walkerOn[3], 1) << "a refusal erases no walker";
    EXPECT_EQ(s().grids.redraw.get(20, 20), 1) << "nor repaints";
    // The pressed cell gets no repaint mark.
    EXPECT_EQ(s().grids.redraw.get(15, 15), 0);
    EXPECT_EQ(s().nextBuildingId, nextId);
    EXPECT_EQ(s().gold, gold);
}

TEST_F(DemolitionTest, TreasuryAndViewDecideAsForEveryTool) {
    place(tool::kTree, 15, 15);
    place(tool::kTree, 16, 15);
    settle();
    // View 3 is not the normal view (0), so the press is refused and the tree stays.
    s().viewMode = 3;
    pressCell(15, 15);
    EXPECT_EQ(news(), "Switch to normal view first");
    EXPECT_NE(code(15, 15), 0);

    s().viewMode = 0;
    // Demolition works even with the gold below zero, and the balance stays unchanged.
    s().gold = -40;
    pressCell(15, 15);
    EXPECT_EQ(code(15, 15), 0) << "no treasury is too small for demolition";
    EXPECT_EQ(s().gold, -40);

    // With sound off the demolition still happens but plays nothing.
    handOver.soundOn = 0;
    h.sound.played.clear();
    pressCell(16, 15);
    EXPECT_EQ(code(16, 15), 0);
    EXPECT_TRUE(h.sound.played.empty()) << "sound effects off";
}

TEST_F(DemolitionTest, EveryDemolitionFreesEveryWalkerSlot) {
    place(tool::kTree, 15, 15);
    settle();
    // Only every third slot (1, 4, 7, ...) is filled, yet afterwards every slot must read zero in
    // every field, walkerCellsY and walkerStop included.
    for (int k = 1; k <= kWalkerSlots; k += 3) {
        s().walkers.walkerOn[k] = 1;
        s().walkers.walkerX[k] = 5 + k;
        s().walkers.walkerY[k] = 20;
        s().walkers.walkerDir[k] = k % 4;
        s().walkers.walkerFrame[k] = 2;
        s().walkers.walkerOffX[k] = 6;
        s().walkers.walkerOffY[k] = -3;
        s().walkers.walkerCellsX[k] = 1;
    }
    // The walker timers' states are saved before the press, so the test can show the press leaves
    // them as they were.
    const bool spawning = game.timer("Timer7").enabled();
    const bool moving = game.timer("Timer6").enabled();
    pressCell(15, 15);
    for (int k = 1; k <= kWalkerSlots; ++k) {
        const WalkerSlots& w = s().walkers;
        EXPECT_EQ(w.walkerOn[k] | w.walkerX[k] | w.walkerY[k] | w.walkerDir[k] | w.walkerFrame[k] | w.walkerOffX[k] |
                      w.walkerOffY[k] | w.walkerCellsX[k] | w.walkerCellsY[k] | w.walkerStop[k],
                  0)
            << "slot " << k;
    }
    EXPECT_EQ(game.timer("Timer7").enabled(), spawning) << "the walker timers keep running";
    EXPECT_EQ(game.timer("Timer6").enabled(), moving);
}

// Roads laid by the game's own rules; the press removes one cell; the pictures of named cells afterwards.
TEST_F(DemolitionTest, NeighbouringRoadsStraightenOnlyWhereTheyHaveBecomeStraight) {
    // The picture slot at cell (x, y) before the press and after it.
    struct Picture {
        int x, y, before, after;
    };
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> roads;
        std::pair<int, int> removed;
        std::vector<Picture> pictures;
        bool staleJunction;  // the middle cell shows a junction it no longer is, beside a tree
    } cases[] = {
        {"stem below a row", {{13, 14}, {14, 14}, {15, 14}, {14, 15}}, {14, 15}, {{14, 14, 37, 2}}, false},
        {"stem above a row", {{13, 14}, {14, 14}, {15, 14}, {14, 13}}, {14, 13}, {{14, 14, 37, 2}}, false},
        {"stem right of a column", {{14, 13}, {14, 14}, {14, 15}, {15, 14}}, {15, 14}, {{14, 14, 37, 1}}, false},
        {"stem left of a column", {{14, 13}, {14, 14}, {14, 15}, {13, 14}}, {13, 14}, {{14, 14, 37, 1}}, false},
        {"one arm of a crossing",
         {{13, 14}, {14, 14}, {15, 14}, {14, 13}, {14, 15}},
         {14, 15},
         {{14, 14, 37, 37}},
         false},
        {"the middle of a column", {{14, 13}, {14, 14}, {14, 15}}, {14, 14}, {{14, 13, 1, 1}, {14, 15, 1, 1}}, false},
        {"the end of a bend", {{13, 14}, {14, 14}, {14, 15}}, {14, 15}, {{14, 14, 51, 51}}, false},
        {"a tree beside a stale junction", {{14, 13}, {14, 14}, {14, 15}}, {15, 14}, {{14, 14, 37, 1}}, true},
    };
    // For each case the roads are laid with the Road tool on a cleared board, then settle() lets
    // the game choose each road's picture.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearBoard();
        for (auto [x, y] : c.roads) place(tool::kRoad, x, y);
        // The stale case lays only a column of roads and puts a tree where the stem would be,
        // forcing the junction picture at (14,14). Removing the tree must still straighten the
        // road beside it.
        if (c.staleJunction) {
            place(tool::kTree, c.removed.first, c.removed.second);
            s().grids.tileImg.set(14, 14, slot::kRoadJunction);
        }
        settle();
        // The before pictures are asserted, so a wrong layout stops the case before the press.
        for (const Picture& p : c.pictures) ASSERT_EQ(picture(p.x, p.y), p.before) << p.x << "," << p.y;
        pressCell(c.removed.first, c.removed.second);
        for (const Picture& p : c.pictures) EXPECT_EQ(picture(p.x, p.y), p.after) << p.x << "," << p.y;
        // The board picture shows the new road picture, at a point of its ground diamond that no cell
        // painted after it covers.
        const Picture& p = c.pictures.front();
        // Only the first named cell is checked on the board picture.
        EXPECT_EQ(board().at(cellLeft(p.x, p.y) + 20, cellTop(p.x, p.y) + kFlatHeight + 8),
                  testing::boardPictures().mask[p.after].at(20, 8));
    }
}

// A small town before and after three presses: a market, the stem of a junction and a farm.
TEST_F(DemolitionTest, PictureOfATownBeforeAndAfter) {
    // The town's roads are a row at y = 14 from 9 to 21, a column at x = 15 above and below it,
    // and a short row at y = 17.
    roadRow(14, 9, 21);
    roadColumn(15, 10, 13);
    roadColumn(15, 15, 19);
    roadRow(17, 10, 14);
    place(tool::kMarket, 16, 12);
    place(tool::kSchool, 18, 12);
    place(tool::kDoctor, 14, 13);
    place(tool::kHouse, 12, 12);
    place(tool::kHouse, 10, 12);
    place(tool::kHouse, 12, 15);
    place(tool::kChurch, 16, 15);
    place(tool::kFarm, 17, 18);
    place(tool::kTree, 20, 12);
    settle();
    // 250 ms of play lets the board paint before the picture is saved.
    h.advance(250);
    test_support::FormHarness::savePicture(board(), "demolition_before.png");

    pressCell(16, 12);  // the market
    // After the press, (15,14) still has roads on its left, right and below, so it stays a
    // junction.
    pressCell(15, 13);  // the road above the crossing
    pressCell(18, 19);  // the farm's middle
    EXPECT_EQ(code(16, 12), 0);
    EXPECT_EQ(code(15, 13), 0);
    EXPECT_EQ(picture(15, 14), slot::kRoadJunction) << "still three roads meet there";
    EXPECT_EQ(code(18, 19), 0);
    // The town had one farm, and pressing its middle cell takes away all of it.
    EXPECT_EQ(s().farmCount, 0);
    h.advance(250);
    test_support::FormHarness::savePicture(board(), "demolition_after.png");
    // saveFrame() saves the whole window, not only the board.
    h.saveFrame("demolition_after_screen.png");
}

}  // namespace
}  // namespace game
