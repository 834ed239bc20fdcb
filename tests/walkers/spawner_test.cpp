// The spawner: when it starts walkers, where, which way, and in which slots.

#include "tests/walkers/walker_fixture.h"

namespace game {
namespace {

using testing::WalkerTest;

struct Spawner : WalkerTest {
    // One spawn point along Y, (10, 9), and one along X, (9, 20).
    void shortRoads() {
        road(10, 8, 10, 10);
        road(8, 20, 10, 20);
    }
};

TEST_F(Spawner, StartsWalkersOnlyWithPeopleALightDrawingLoadAndRoomInTheSlots) {
    struct Case {
        int population, drawLoad, busy, started;
    } cases[] = {
        {19, 0, 0, 0}, {20, 0, 0, 2}, {20, 100, 0, 2}, {20, 101, 0, 0}, {20, 0, 8, 2}, {20, 0, 9, 0},
    };
    shortRoads();
    for (const Case& c : cases) {
        slots().clear();
        for (int k = 1; k <= c.busy; ++k) put(k, 25, 25, 0);
        movement().setEnabled(false);
        s().population = c.population;
        s().drawLoad = c.drawLoad;
        spawnTick();
        EXPECT_EQ(inUse(), c.busy + c.started)
            << "population " << c.population << ", drawLoad " << c.drawLoad << ", " << c.busy << " in use";
        EXPECT_EQ(movement().enabled(), c.started > 0);
    }
}

TEST_F(Spawner, TheOnlySpawnPointOfAnAxisIsAlwaysTakenAndTheWayIsDrawn) {
    shortRoads();
    s().population = 20;
    const int reseedsBefore = h.random.reseeds();
    h.random.pushWhole(1, 1);  // the one point along Y
    h.random.pushWhole(2, 2);  // toward Y + 1
    h.random.pushWhole(1, 1);  // the one point along X
    h.random.pushWhole(1, 2);  // toward X + 1
    spawnTick();
    EXPECT_EQ(h.random.pending(), 0u);
    EXPECT_EQ(h.random.reseeds() - reseedsBefore, 4) << "re-seeded before every draw";
    const WalkerSlots& w = slots();
    EXPECT_EQ(w.walkerX[1], 10);
    EXPECT_EQ(w.walkerY[1], 9);
    EXPECT_EQ(w.walkerDir[1], 1);
    EXPECT_EQ(w.walkerX[2], 9);
    EXPECT_EQ(w.walkerY[2], 20);
    EXPECT_EQ(w.walkerDir[2], 2);
    for (int k : {1, 2}) {
        EXPECT_EQ(w.walkerOn[k], 1);
        EXPECT_EQ(w.walkerFrame[k] + w.walkerOffX[k] + w.walkerOffY[k] + w.walkerCellsX[k] + w.walkerCellsY[k] +
                      w.walkerStop[k],
                  0)
            << "a spawn writes only the start cell, the direction and the slot in use";
    }
    EXPECT_EQ(s().walkerCount, 0);
    EXPECT_EQ(s().runsY, 1);
    EXPECT_EQ(s().freeSlot, 2);
}

// Spawn points are the middles of three straight cells in a row: junctions, bends, the ends of a run and
// a road of two cells never are. They are tried rows first, then columns.
TEST_F(Spawner, TriesTheMiddlesOfStraightRunsInRowOrderWithAChanceOfOneInTheirCount) {
    road(5, 15, 11, 15);   // along X, with a junction at (8, 15) once the next road joins it
    road(8, 16, 8, 19);    // along Y from the junction
    road(20, 5, 20, 8);    // along Y, bending at (20, 8) into
    road(21, 8, 22, 8);    // along X
    road(25, 25, 25, 26);  // two cells
    road(14, 5, 14, 7);    // along Y: (14, 6)
    ASSERT_EQ(s().grids.tileImg.get(8, 15), slot::kRoadJunction);
    ASSERT_GE(s().grids.tileImg.get(20, 8), slot::kBendUpLeft);
    ASSERT_LE(s().grids.tileImg.get(20, 8), slot::kBendRightDown);
    s().population = 20;
    const int drawsBefore = h.random.draws();
    // Along Y the points are (14, 6), (20, 6), (8, 17), (8, 18); along X (6, 15) and (10, 15). None draws 1.
    for (int i = 0; i < 4; ++i) h.random.pushWhole(2, 4);
    for (int i = 0; i < 2; ++i) h.random.pushWhole(2, 2);
    spawnTick();
    EXPECT_EQ(h.random.pending(), 0u);
    EXPECT_EQ(h.random.draws() - drawsBefore, 6);
    EXPECT_EQ(s().runsY, 4);
    EXPECT_EQ(inUse(), 0);
    EXPECT_FALSE(movement().enabled());

    // The third point along Y draws 1, the first along X too: the first success wins.
    for (int roll : {4, 3, 1}) h.random.pushWhole(roll, 4);
    h.random.pushWhole(1, 2);
    h.random.pushWhole(1, 2);
    h.random.pushWhole(2, 2);
    spawnTick();
    EXPECT_EQ(h.random.pending(), 0u);
    const WalkerSlots& w = slots();
    EXPECT_EQ(w.walkerX[1], 8);
    EXPECT_EQ(w.walkerY[1], 17);
    EXPECT_EQ(w.walkerDir[1], 0);
    EXPECT_EQ(w.walkerX[2], 6);
    EXPECT_EQ(w.walkerY[2], 15);
    EXPECT_EQ(w.walkerDir[2], 3);
    EXPECT_EQ(s().randomRoll, 1);
}

TEST_F(Spawner, WithoutASpawnPointAlongYTheWalkerAlongXTakesTheLowestFreeSlot) {
    road(8, 20, 10, 20);
    s().population = 20;
    put(1, 25, 25, 0);
    put(3, 25, 25, 0);
    spawnTick();
    EXPECT_EQ(inUse(), 3);
    EXPECT_EQ(slots().walkerOn[2], 1);
    EXPECT_EQ(slots().walkerY[2], 20);
    EXPECT_GE(slots().walkerDir[2], 2);
    EXPECT_EQ(s().runsY, 0);
    EXPECT_EQ(s().walkerCount, 2);
}

TEST_F(Spawner, ARunningMovementTimerKeepsItsPhase) {
    shortRoads();
    s().population = 20;
    spawner().setEnabled(false);
    movement().setEnabled(true);
    h.advance(100);  // the next movement tick is due 50 ms from now
    spawner().setEnabled(true);
    h.advance(kSpawnMs);
    ASSERT_EQ(inUse(), 2);
    EXPECT_EQ(slots().walkerFrame[1], 0);
    h.advance(49);
    EXPECT_EQ(slots().walkerFrame[1], 0);
    h.advance(1);
    EXPECT_EQ(slots().walkerFrame[1], 1) << "the movement tick came on its old phase";
}

}  // namespace
}  // namespace game
