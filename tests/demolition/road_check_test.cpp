// The road-access check after a road is demolished, and the collapse of the buildings it finds 7.5 seconds
// later.

#include "tests/demolition/demolition_fixture.h"

#include <functional>

namespace game {
namespace {

using testing::DemolitionTest;
namespace tool = testing::tool;

// The news text shown when the check after a road's removal finds a building with no road left.
constexpr const char* kLostRoads = "Some buildings lost their road access";
// In milliseconds: 7.5 seconds.
constexpr int kCollapseDelay = 7500;

// Takes a road away without the Demolish tool, as if it had been gone for a while.
void dropRoad(GameState& s, int x, int y) {
    // Only the code and the picture change: no sound is played, no check is run and no collapse is
    // set waiting.
    s.grids.cellCode.set(x, y, 0);
    s.grids.tileImg.set(x, y, slot::kGrass);
}

// The house covers 12..13 by 13..14 and the doctor covers (14,14). A road that touches only a
// corner diagonally does not count as beside the building.
TEST_F(DemolitionTest, CheckReportsWhenSomeBuildingHasNoRoadLeftBesideIt) {
    struct Case {
        const char* name;
        std::function<void(DemolitionTest&)> build;
        std::pair<int, int> pressed;
        bool reported;
    } cases[] = {
        {"one of two roads beside a house",
         [](DemolitionTest& t) {
             t.roadRow(12, 12, 13);
             t.place(tool::kHouse, 12, 13);
         },
         {12, 12}, false},
        {"the only road beside a house",
         [](DemolitionTest& t) {
             t.place(tool::kRoad, 12, 12);
             t.place(tool::kHouse, 12, 13);
         },
         {12, 12}, true},
        {"a house left with a road at its corner",
         [](DemolitionTest& t) {
             t.roadRow(12, 11, 12);
             t.place(tool::kHouse, 12, 13);
         },
         {12, 12}, true},
        {"a doctor left with a road at its corner",
         [](DemolitionTest& t) {
             t.roadRow(13, 14, 15);
             t.place(tool::kDoctor, 14, 14);
         },
         {14, 13}, true},
        {"one of two roads beside a doctor",
         [](DemolitionTest& t) {
             t.roadRow(13, 14, 15);
             t.place(tool::kRoad, 13, 14);
             t.place(tool::kDoctor, 14, 14);
         },
         {14, 13}, false},
        {"a lone road far from a house cut off long ago",
         [](DemolitionTest& t) {
             t.place(tool::kRoad, 22, 19);
             t.place(tool::kHouse, 22, 20);
             // The house lost its road earlier without a check. Removing an unrelated road at
             // (13,13) runs the check, which finds the house.
             dropRoad(t.s(), 22, 19);
             t.place(tool::kRoad, 13, 13);
         },
         {13, 13}, true},
        {"a tree while a house is cut off",
         [](DemolitionTest& t) {
             t.place(tool::kRoad, 22, 19);
             t.place(tool::kHouse, 22, 20);
             dropRoad(t.s(), 22, 19);
             // Removing a tree runs no check, so the house that was cut off earlier is not
             // reported.
             t.place(tool::kTree, 13, 13);
         },
         {13, 13}, false},
        {"a market while a market is cut off",
         [](DemolitionTest& t) {
             t.place(tool::kRoad, 22, 19);
             t.place(tool::kMarket, 22, 20);
             dropRoad(t.s(), 22, 19);
             t.roadRow(12, 12, 13);
             // The pressed cell is the new market itself, not a road, so no check runs and the
             // cut-off market at (22,20) is not reported.
             t.place(tool::kMarket, 12, 13);
         },
         {12, 13}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.unload();
        // Every case starts in mission 15, on a cleared board with enough gold, with the Demolish
        // tool chosen before building.
        start(15);
        clearBoard();
        s().gold = 5000;
        h.click(game, "Command1", testing::kDemolishLabel);
        c.build(*this);
        settle();
        pressCell(c.pressed.first, c.pressed.second);
        EXPECT_EQ(code(c.pressed.first, c.pressed.second), 0);
        EXPECT_EQ(collapsePending(), c.reported);
        // Timer4 runs while the news bar shows the report, so it runs only when a report was made.
        EXPECT_EQ(game.timer("Timer4").enabled(), c.reported);
        if (c.reported) {
            EXPECT_EQ(news(), kLostRoads);
        }
        // roadRemoved is reset after each press, reported or not.
        EXPECT_EQ(s().roadRemoved, 0);
    }
}

// A house cut off at t = 0: still standing just before 7.5 seconds, gone at 7.5 seconds, silently and
// without a refund; then nothing more happens.
TEST_F(DemolitionTest, CollapseComesOnceSevenAndAHalfSecondsAfterTheCheck) {
    place(tool::kRoad, 12, 12);
    const int houseId = place(tool::kHouse, 12, 13);
    place(tool::kFarm, 18, 18);
    settle();
    pressCell(12, 12);
    ASSERT_TRUE(collapsePending());
    // At 7499 ms the house still stands, and the news bar has already finished showing its
    // message.
    h.advance(kCollapseDelay - 1);
    EXPECT_EQ(code(12, 13), 11) << "the house stands until the delay is over";
    EXPECT_FALSE(game.timer("Timer4").enabled()) << "the news bar is done with its message";

    const double gold = s().gold;
    const int farms = s().farmCount;
    // A walker is set and the sounds are cleared, so the test can show the collapse leaves both
    // alone.
    s().walkers.walkerOn[2] = 1;
    s().walkers.walkerX[2] = 20;
    h.sound.played.clear();
    h.advance(1);
    for (int x : {12, 13}) {
        for (int y : {13, 14}) {
            EXPECT_EQ(code(x, y), 0);
            EXPECT_EQ(picture(x, y), slot::kGrass);
            EXPECT_EQ(id(x, y), houseId);
            EXPECT_EQ(s().grids.redraw.get(x, y), 1) << "the collapse leaves its marks";
        }
    }
    // The marks reach at least from (9,10) to (15,16), three cells each way from the house's first
    // cell (12,13).
    EXPECT_EQ(s().grids.redraw.get(9, 10), 1);
    EXPECT_EQ(s().grids.redraw.get(15, 16), 1);
    EXPECT_FALSE(collapsePending());
    EXPECT_FALSE(game.timer("Timer4").enabled()) << "no message when the buildings go";
    EXPECT_TRUE(h.sound.played.empty());
    EXPECT_EQ(s().gold, gold);
    EXPECT_EQ(s().farmCount, farms);
    // The house's removal leaves no housing and returns no gold. The farm and its count stay.
    EXPECT_EQ(s().housingTotal, 0);
    EXPECT_EQ(s().walkers.walkerOn[2], 1) << "walkers are left alone";
    EXPECT_EQ(code(18, 18), code::kFarmAnchor);

    place(tool::kRoad, 15, 15);
    place(tool::kHouse, 15, 16);
    // The road is removed straight from the code grid, so no check runs and, with no report made,
    // this house never collapses.
    s().grids.cellCode.set(15, 15, 0);
    h.advance(3 * kCollapseDelay);
    EXPECT_EQ(code(15, 16), 11) << "one collapse per check";
}

TEST_F(DemolitionTest, ARoadLaidBesideInTimeSavesTheBuilding) {
    struct Case {
        const char* name;
        std::pair<int, int> newRoad;
        bool saved;
    } cases[] = {
        {"a road on its side", {11, 13}, true},
        {"a road below its front", {13, 15}, true},
        {"a road at its corner only", {11, 15}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearBoard();
        // The house covers 12..13 by 13..14, with its only road above it at (12,12).
        place(tool::kRoad, 12, 12);
        place(tool::kHouse, 12, 13);
        settle();
        h.click(game, "Command1", testing::kDemolishLabel);
        pressCell(12, 12);
        ASSERT_TRUE(collapsePending());
        // At 3 s, 4.5 s before the collapse is due, the Road tool is chosen and one road is laid.
        h.advance(3000);
        h.click(game, "Command1", 7);  // the Road
        pressCell(c.newRoad.first, c.newRoad.second);
        ASSERT_EQ(code(c.newRoad.first, c.newRoad.second), code::kRoad);
        // This advance reaches the 7.5 s mark, so the collapse has happened or been skipped. Only
        // a road beside a side or the front, not at a corner, saves the house.
        h.advance(kCollapseDelay - 3000);
        EXPECT_FALSE(collapsePending());
        EXPECT_EQ(code(12, 13), c.saved ? 11 : 0);
    }
}

// Every kind of building without a road goes in one collapse, whatever it looks like; farms, trees, roads
// and a house that keeps its road stay; road reach and access are left as they were. The roads are taken
// away behind the game's back, so the apartment and the flags are still there when the collapse comes.
TEST_F(DemolitionTest, CollapseRemovesEveryBuildingWithoutARoadAndOnlyThose) {
    roadRow(12, 7, 24);
    place(tool::kChurch, 8, 13);
    place(tool::kMarket, 10, 13);
    place(tool::kDoctor, 12, 13);
    place(tool::kHouse, 14, 13);
    place(tool::kSchool, 16, 13);
    place(tool::kTavern, 18, 13);
    place(tool::kHouse, 22, 13);
    place(tool::kFarm, 8, 17);
    place(tool::kTree, 13, 17);
    place(tool::kRoad, 20, 18);
    settle();
    // The services on the row lift the house at 14 to an apartment with a tall picture before the
    // roads go.
    ASSERT_EQ(picture(14, 13), slot::kApartmentBack) << "every service makes the first house an apartment";
    ASSERT_EQ(s().grids.tallTile.get(14, 13), 1);
    // Roads from 7 to 21 are removed without a check, so their removal reports nothing. The house
    // at 22 keeps its road on 22..24.
    for (int x = 7; x <= 21; ++x) dropRoad(s(), x, 12);  // the survivor at 22 keeps its road at 22..24
    settle();
    const int housingBefore = s().housingTotal;
    // Copies of both layers are taken so the test can show afterwards that the collapse changes
    // neither.
    const auto reachBefore = s().grids.roadReach;
    const auto accessBefore = s().grids.access;

    // The collapse timer is started by hand, since dropRoad() runs no check.
    game.timer("Timer8").setEnabled(true);
    h.advance(kCollapseDelay);

    // Every building from 8 to 19 goes, including the apartment with its tall picture.
    for (int x = 8; x <= 19; ++x) {
        for (int y : {13, 14}) {
            EXPECT_EQ(code(x, y), 0) << x << "," << y;
            EXPECT_EQ(s().grids.tallTile.get(x, y), 0) << x << "," << y;
        }
    }
    EXPECT_EQ(code(22, 13), 11) << "a house with its road stays";
    EXPECT_EQ(code(8, 17), code::kFarmAnchor);
    EXPECT_NE(code(13, 17), 0);
    EXPECT_EQ(code(20, 18), code::kRoad);
    EXPECT_EQ(code(22, 12), code::kRoad);
    for (int x = 0; x <= kLastCell; ++x) {
        for (int y = 0; y <= kLastCell; ++y) {
            // inMarketArea is 0 on every cell after the collapse.
            EXPECT_EQ(s().grids.inMarketArea.get(x, y), 0) << "the areas are computed again";
            for (int kind = 1; kind <= kServiceKinds; ++kind) {
                ASSERT_EQ(s().grids.roadReach.get(kind, x, y), reachBefore.get(kind, x, y));
                ASSERT_EQ(s().grids.access.get(kind, x, y), accessBefore.get(kind, x, y));
            }
        }
    }
    EXPECT_LT(s().housingTotal, housingBefore);
    // Only the surviving house is counted.
    EXPECT_EQ(s().housingTotal, 24) << "the survivor's cells keep the school and tavern access they had";
}

// Each report gives the whole delay: a second cut at 5 seconds moves the collapse of both to 12.5 seconds.
TEST_F(DemolitionTest, ASecondReportGivesTheWholeDelayAgain) {
    place(tool::kRoad, 12, 12);
    place(tool::kHouse, 12, 13);
    place(tool::kRoad, 18, 12);
    place(tool::kHouse, 18, 13);
    settle();
    // The first cut is at t = 0 and the second at t = 5 s. The second report restarts the full
    // delay, so both houses fall together at 12.5 s.
    pressCell(12, 12);
    h.advance(5000);
    pressCell(18, 12);
    h.advance(kCollapseDelay - 1);
    EXPECT_EQ(code(12, 13), 11);
    EXPECT_EQ(code(18, 13), 11);
    h.advance(1);
    EXPECT_EQ(code(12, 13), 0);
    EXPECT_EQ(code(18, 13), 0);
}

// In an access view the board changes at once but its picture only at the next repaint.
TEST_F(DemolitionTest, InAnAccessViewTheCollapseLeavesThePictureAlone) {
    place(tool::kRoad, 12, 12);
    place(tool::kMarket, 12, 13);
    settle();
    pressCell(12, 12);
    // View 1 is an access view, taken after the report and before the collapse.
    s().viewMode = 1;
    const toolkit::Picture before = board();
    h.advance(kCollapseDelay);
    EXPECT_EQ(code(12, 13), 0);
    EXPECT_TRUE(board() == before);
    // The collapse's repaint mark is still waiting on the market's cell.
    EXPECT_EQ(s().grids.redraw.get(12, 13), 1);
}

TEST_F(DemolitionTest, PictureOfACollapse) {
    roadRow(14, 9, 21);
    place(tool::kMarket, 12, 12);
    place(tool::kHouse, 14, 12);
    place(tool::kHouse, 16, 15);
    place(tool::kDoctor, 19, 13);
    place(tool::kTree, 20, 12);
    place(tool::kRoad, 15, 18);
    settle();
    // Only roads 9..12 are left on the row, so the market keeps its road at (12,14) while the
    // houses and the doctor lose theirs.
    for (int x = 13; x <= 21; ++x) dropRoad(s(), x, 14);
    settle();
    // Pressing the lone road at (15,18) runs the check, which finds the buildings that were cut
    // off.
    pressCell(15, 18);
    h.advance(250);
    test_support::FormHarness::savePicture(board(), "collapse_before.png");
    h.advance(kCollapseDelay);
    EXPECT_EQ(code(14, 12), 0);
    EXPECT_EQ(code(16, 15), 0);
    EXPECT_EQ(code(19, 13), 0);
    EXPECT_EQ(code(12, 12), 21) << "the market keeps its road";
    test_support::FormHarness::savePicture(board(), "collapse_after.png");
}

}  // namespace
}  // namespace game
