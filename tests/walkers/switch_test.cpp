// The walkers On/Off button of the PREFERENCES panel, and the erase of every walker that demolition shares.

#include "tests/walkers/walker_fixture.h"

#include "board/geometry.h"

namespace game {
namespace {

using test_support::LocalPoint;
using testing::boardPictures;
using testing::WalkerTest;

// Two long roads that never meet, plus four tall cells beside them (three of a market and a
// doctor), painted as a loader would, with the preferences panel shown for the button.
struct Switch : WalkerTest {
    Switch() {
        road(6, 4, 6, 26);
        road(8, 26, 26, 26);
        // A market's three tall cells and a doctor, standing beside the roads.
        const int tallPictures[][3] = {
            {7, 10, slot::kMarket1}, {8, 10, slot::kMarket2}, {7, 11, slot::kMarket3}, {12, 25, slot::kDoctor}};
        // Each row is x, y and picture; marking the cell in `tallTile` makes it one of the tall
        // cells that the Off press is expected to repaint.
        for (const auto& t : tallPictures) {
            s().grids.tileImg.set(t[0], t[1], static_cast<std::int16_t>(t[2]));
            s().grids.tallTile.set(t[0], t[1], 1);
        }
        paintBoard();
        game.frame("showpref").setVisible(true);
    }
    // Off is expected to add 2 to `drawLoad` for each tall cell, so 8 for these four.
    static constexpr int kTallCells = 4;

    // One walker per direction; after 20 movement ticks each has crossed one cell and stands
    // mid-step, away from its start cell.
    void walkersOnTheRoads() {
        put(1, 6, 20, 0);
        put(2, 6, 10, 1);
        put(3, 10, 26, 2);
        put(4, 24, 26, 3);
        moveTicks(20);
    }
    void pressButton() { h.click(game, "spriteonoff"); }
};

TEST_F(Switch, OffStopsBothTimersErasesEveryWalkerAndRepaintsEveryTallCell) {
    const toolkit::Picture clean = board();
    walkersOnTheRoads();
    ASSERT_EQ(inUse(), 4);
    spawner().setEnabled(true);
    // Walker 3 heads toward X + 1 along row 26, so once it is erased its place must show the
    // road-along-X patch.
    const walker::Place place = walker::drawingPlace(slots(), 3);
    // Zeroed so that `drawLoad` afterwards counts only the repaint done by the press.
    s().drawLoad = 0;
    pressButton();
    EXPECT_EQ(s().spritesOn, 0);
    EXPECT_EQ(game.button("spriteonoff").caption(), "Off");
    EXPECT_FALSE(spawner().enabled());
    EXPECT_FALSE(movement().enabled());
    EXPECT_TRUE(allFree());
    EXPECT_EQ(crop(board(), place.left, place.top), boardPictures().tile[slot::kPatchAlongX]);
    EXPECT_EQ(s().drawLoad, 2 * kTallCells);
    EXPECT_EQ(board(), clean) << "the walkers leave nothing behind: "
                              << test_support::PictureDifference::between(board(), clean).describe();

    // Nobody walks or starts again while the walkers are off.
    s().population = 500;
    // 500 people pass the spawner's population check, and 10 s spans three spawn intervals, yet
    // with both timers off nothing may start or move.
    h.advance(10000);
    EXPECT_TRUE(allFree());
    EXPECT_EQ(board(), clean) << test_support::PictureDifference::between(board(), clean).describe();
}

TEST_F(Switch, OffRepaintsTheTallCellsAlsoWithNoWalkerOnTheBoard) {
    s().drawLoad = 0;
    pressButton();
    EXPECT_EQ(s().drawLoad, 2 * kTallCells);
    EXPECT_EQ(s().spritesOn, 0);
}

// The first press turns the walkers off and the second turns them back on.
TEST_F(Switch, OnStartsBothTimersAndTheFirstWalkerComesThreeSecondsLater) {
    pressButton();
    s().population = 20;
    pressButton();
    EXPECT_EQ(s().spritesOn, 1);
    EXPECT_EQ(game.button("spriteonoff").caption(), "On");
    EXPECT_TRUE(spawner().enabled());
    EXPECT_TRUE(movement().enabled());
    // Column 6 has middles at rows 5..25 (21 points) and row 26 at columns 9..25 (17); each axis
    // takes one point draw, then one direction draw.
    h.random.pushWhole(1, 21);  // the first of the 21 spawn points along Y
    h.random.pushWhole(1, 2);
    h.random.pushWhole(1, 17);  // the first of the 17 along X
    h.random.pushWhole(1, 2);
    h.advance(kSpawnMs - 1);
    EXPECT_EQ(inUse(), 0);
    h.advance(1);
    EXPECT_EQ(inUse(), 2);
}

// Only 0 and 1 switch; with 2 the fixture's timer states stay as they were.
TEST_F(Switch, AnyOtherValueOfThePreferenceLeavesEverythingAsItIs) {
    s().spritesOn = 2;
    pressButton();
    EXPECT_EQ(s().spritesOn, 2);
    EXPECT_EQ(game.button("spriteonoff").caption(), "On");
    EXPECT_TRUE(spawner().enabled());
    EXPECT_FALSE(movement().enabled());
}

// Demolition erases the walkers as the Off button does, wherever they are, but leaves the timers running.
TEST_F(Switch, DemolitionErasesEveryWalkerAndTheTimersRunOn) {
    walkersOnTheRoads();
    spawner().setEnabled(true);
    s().gold = 100;
    layRoad(s(), 12, 10);
    const walker::Place place = walker::drawingPlace(slots(), 1);
    h.click(game, "Command1", 6);  // Demolish
    // A point inside cell (12, 10), so the demolish lands on the new road.
    const LocalPoint far{cellLeft(12, 10) + 32, cellTop(12, 10) + 44};
    h.press(game, "picScroll", toolkit::kNoIndex, toolkit::kLeftButton, far);
    h.release(game, "picScroll", toolkit::kNoIndex, toolkit::kLeftButton, far);
    ASSERT_EQ(s().grids.cellCode.get(12, 10), 0) << "the road was demolished";
    EXPECT_TRUE(allFree());
    // Walker 1 was heading toward Y + 1 in column 6, so it is covered with the road-along-Y patch.
    EXPECT_EQ(crop(board(), place.left, place.top), boardPictures().tile[slot::kPatchAlongY]);
    EXPECT_TRUE(spawner().enabled());
    EXPECT_TRUE(movement().enabled());
    EXPECT_EQ(s().spritesOn, 1);
}

}  // namespace
}  // namespace game
