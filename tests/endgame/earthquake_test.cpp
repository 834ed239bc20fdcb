// The earthquake: the board shakes for 59 ticks of 30 ms, the sixtieth brings it back and brings down a
// random part of the town, the services are worked out again over the whole board, the board is painted
// anew, and the game tick's next run reports the dead.

#include <array>
#include <cstdint>
#include <string>

#include "board/cell_codes.h"
#include "construction/effect_areas.h"
#include "construction/housing_capacity.h"
#include "construction/road_access.h"
#include "construction/service_kinds.h"
#include "tests/endgame/endgame_fixture.h"
#include "toolkit/controls.h"

namespace game::testing {
namespace {

constexpr int kQuakeTickMs = 30;
constexpr int kShakeTicks = 60;
constexpr int kShakeStep = 32;

struct Cell {
    int x, y;
};

// A small town along a road: three residences side by side (A, B, C), a market, a school, a doctor
// below the road, a farm and two trees far off.
constexpr Cell kResidenceA{5, 8}, kResidenceB{7, 8}, kResidenceC{9, 8};
constexpr Cell kMarket{11, 8}, kSchool{13, 8}, kDoctor{8, 11}, kFarm{5, 12};
constexpr Cell kTree{20, 20}, kForest{21, 20};
constexpr int kRoadRow = 10, kRoadFirst = 5, kRoadLast = 16;

struct Earthquake : EndGameTest {
    Earthquake() {
        // Walkers and the music's track choice draw from the random source too; they stay quiet so the
        // script reaches the quake alone.
        game.timer("Timer7").setEnabled(false);
        game.timer("Timer6").setEnabled(false);
        game.timer("Timer100").setEnabled(false);
        clearBoard();
    }

    void clearBoard() {
        BoardGrids& g = s().grids;
        for (int y = 0; y <= kLastCell; ++y) {
            for (int x = 0; x <= kLastCell; ++x) {
                if (g.cellCode.get(x, y) != code::kEmpty) g.tileImg.set(x, y, slot::kGrass);
                g.cellCode.set(x, y, code::kEmpty);
                g.tallTile.set(x, y, 0);
                g.buildingId.set(x, y, 0);
            }
        }
    }
    int newId() { return s().nextBuildingId++; }
    void twoByTwo(int base, Cell at) {
        const int id = newId();
        for (int k = 0; k < 4; ++k) {
            s().grids.cellCode.set(at.x + k % 2, at.y + k / 2, base + 1 + k);
            s().grids.buildingId.set(at.x + k % 2, at.y + k / 2, id);
        }
    }
    void single(int c, Cell at) {
        s().grids.cellCode.set(at.x, at.y, c);
        s().grids.buildingId.set(at.x, at.y, newId());
    }
    void road(int x, int y) {
        single(code::kRoad, {x, y});
        s().grids.tileImg.set(x, y, slot::kRoadAlongX);
    }
    void farm(Cell at) {
        const int id = newId();
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                s().grids.cellCode.set(at.x + i, at.y + j, code::kFarmAnchor + 3 * i + j);
                s().grids.buildingId.set(at.x + i, at.y + j, id);
            }
        }
        s().farmCount += 1;
    }

    // The town as the player would have left it: services worked out and the normal view painted.
    void buildTown() {
        for (int x = kRoadFirst; x <= kRoadLast; ++x) road(x, kRoadRow);
        twoByTwo(code::kResidence, kResidenceA);
        twoByTwo(code::kResidence, kResidenceB);
        twoByTwo(code::kResidence, kResidenceC);
        twoByTwo(code::kMarket, kMarket);
        twoByTwo(code::kSchool, kSchool);
        single(code::kDoctor, kDoctor);
        farm(kFarm);
        single(code::kTree, kTree);
        single(code::kForest, kForest);
        s().foodStored = 5000;
        CalcEffectAreas(s());
        CalcAccess(s(), AccessScope::Full);
        CalcHousing(s());
        s().grids.redraw.fill(0, kLastCell, 0, kLastCell, 1);
        h.click(game, "seer", 0);
    }

    void startQuake() {
        s().quakePhase = 0;
        s().quakeTicks = 0;
        s().quakePop = s().population;
        game.timer("Timer12").setEnabled(true);
    }
    void quakeTicks(int n) { h.advance(static_cast<std::int64_t>(kQuakeTickMs) * n); }
    int boardLeft() { return game.picture("picScroll").left(); }
    bool shaking() { return game.timer("Timer12").enabled(); }

    // Queues the collapse draws (1..10) in the order the damage pass visits the cells.
    void script(std::initializer_list<int> draws) {
        for (int d : draws) h.random.pushWhole(d, 10);
    }
    // The draws of buildTown's town, row by row: A falls on its first cell, B on its last, C stands,
    // the market falls on its second, the school stands, the doctor and the tree fall, the forest stands.
    void scriptTownDamage() {
        script({1, 5, 5, 5, 5, 2, 1, 10, 10,  // row 8: A1, B1, B2, C1, C2, market 1 and 2, school 1 and 2
                5, 1, 5, 5, 9, 9,             // row 9: B3, B4, C3, C4, school 3 and 4
                1,                            // row 11: the doctor
                1, 3});                       // row 20: the tree, the forest
    }
    static constexpr int kTownDraws = 18;

    int codeAt(Cell c, int dx = 0, int dy = 0) { return s().grids.cellCode.get(c.x + dx, c.y + dy); }
    bool objectStands(Cell at, int side) {
        for (int i = 0; i < side; ++i)
            for (int j = 0; j < side; ++j)
                if (codeAt(at, i, j) == code::kEmpty) return false;
        return true;
    }
    bool objectCleared(Cell at, int side) {
        const BoardGrids& g = s().grids;
        for (int i = 0; i < side; ++i) {
            for (int j = 0; j < side; ++j) {
                const int x = at.x + i, y = at.y + j;
                if (g.cellCode.get(x, y) != code::kEmpty || g.tileImg.get(x, y) != slot::kGrass ||
                    g.tallTile.get(x, y) != 0)
                    return false;
            }
        }
        return true;
    }
    bool allMarksClear() {
        for (int y = 0; y <= kLastCell; ++y)
            for (int x = 0; x <= kLastCell; ++x)
                if (s().grids.redraw.get(x, y) != 0) return false;
        return true;
    }
    int accessOf(int kind, Cell c) { return s().grids.access.get(kind, c.x, c.y); }
};

// Odd ticks move the board a column to the left and even ticks bring it back; the sixtieth leaves it where
// it stood and ends the quake.
TEST_F(Earthquake, TheBoardShakesAndComesBackToItsPlace) {
    const int home = boardLeft();
    startQuake();
    for (int tick = 1; tick < kShakeTicks; ++tick) {
        quakeTicks(1);
        ASSERT_EQ(boardLeft(), tick % 2 == 1 ? home - kShakeStep : home) << "tick " << tick;
        ASSERT_EQ(s().quakeTicks, tick);
        ASSERT_EQ(s().quakePhase, tick % 2);
        ASSERT_TRUE(shaking());
        ASSERT_EQ(s().quakeOver, 0);
    }
    quakeTicks(1);
    EXPECT_EQ(boardLeft(), home);
    EXPECT_FALSE(shaking());
    EXPECT_EQ(s().quakeOver, 1);
    EXPECT_EQ(s().quakeTicks, 0);
    EXPECT_EQ(s().quakePhase, 0);
    quakeTicks(20);
    EXPECT_EQ(boardLeft(), home) << "the timer is off";
}

// The shake moves the board from wherever it stands, so a scroll made meanwhile stays.
TEST_F(Earthquake, AScrollDuringTheQuakeStays) {
    const int home = boardLeft();
    startQuake();
    quakeTicks(7);
    game.picture("picScroll").setLeft(boardLeft() + 64);
    quakeTicks(kShakeTicks - 7);
    EXPECT_EQ(boardLeft(), home + 64);
}

// Roads and farms stand and draw nothing; the recomputation, the full repaint and the flag still come.
TEST_F(Earthquake, RoadsAndFarmsStandWithoutADraw) {
    for (int x = kRoadFirst; x <= kRoadLast; ++x) road(x, kRoadRow);
    farm(kFarm);
    s().grids.redraw.set(3, 3, 1);
    const int draws = h.random.draws();
    startQuake();
    quakeTicks(kShakeTicks);
    EXPECT_EQ(h.random.draws(), draws);
    EXPECT_TRUE(objectStands(kFarm, 3));
    for (int x = kRoadFirst; x <= kRoadLast; ++x) EXPECT_EQ(codeAt({x, kRoadRow}), code::kRoad);
    EXPECT_EQ(s().quakeOver, 1);
    EXPECT_TRUE(allMarksClear());
}

// Each standing cell draws once; an object falls whole with any of its cells and its fallen cells draw no
// more; a neighbour with another object number stands; the object numbers stay on the cleared cells.
TEST_F(Earthquake, TheDamagePassBringsDownWholeObjectsByTheirOwnDraws) {
    buildTown();
    const int idA = s().grids.buildingId.get(kResidenceA.x, kResidenceA.y);
    const int idB = s().grids.buildingId.get(kResidenceB.x + 1, kResidenceB.y + 1);
    scriptTownDamage();
    const int draws = h.random.draws();
    startQuake();
    quakeTicks(kShakeTicks - 1);
    EXPECT_EQ(h.random.draws(), draws) << "nothing falls while the board shakes";
    quakeTicks(1);

    EXPECT_EQ(h.random.draws() - draws, kTownDraws);
    EXPECT_EQ(h.random.pending(), 0u);
    EXPECT_TRUE(objectCleared(kResidenceA, 2));
    EXPECT_TRUE(objectCleared(kResidenceB, 2));
    EXPECT_TRUE(objectStands(kResidenceC, 2));
    EXPECT_TRUE(objectCleared(kMarket, 2));
    EXPECT_TRUE(objectStands(kSchool, 2));
    EXPECT_TRUE(objectCleared(kDoctor, 1));
    EXPECT_TRUE(objectCleared(kTree, 1));
    EXPECT_EQ(codeAt(kForest), code::kForest);
    EXPECT_TRUE(objectStands(kFarm, 3));
    for (int x = kRoadFirst; x <= kRoadLast; ++x) EXPECT_EQ(codeAt({x, kRoadRow}), code::kRoad);
    EXPECT_EQ(s().grids.buildingId.get(kResidenceA.x + 1, kResidenceA.y + 1), idA);
    EXPECT_EQ(s().grids.buildingId.get(kResidenceB.x, kResidenceB.y), idB);
    EXPECT_TRUE(allMarksClear());
}

// The fallen market and doctor take their reach and access with them although the last tool was House:
// the whole board is worked out again, and the standing school's reach is built anew from its roads.
TEST_F(Earthquake, TheServicesAreWorkedOutAgainOverTheWholeBoard) {
    buildTown();
    ASSERT_EQ(accessOf(service::kMarket, kResidenceC), 1);
    ASSERT_EQ(accessOf(service::kDoctor, kResidenceC), 1);
    ASSERT_EQ(s().grids.tileImg.get(kResidenceC.x, kResidenceC.y), slot::kHouse1);
    s().lastTool = 1;
    scriptTownDamage();
    startQuake();
    quakeTicks(kShakeTicks);

    for (int k = 0; k < 4; ++k) {
        const Cell c{kResidenceC.x + k % 2, kResidenceC.y + k / 2};
        EXPECT_EQ(accessOf(service::kMarket, c), 0);
        EXPECT_EQ(accessOf(service::kSchool, c), 1);
        EXPECT_EQ(accessOf(service::kDoctor, c), 0);
        EXPECT_EQ(s().grids.serviceCount.get(c.x, c.y), 1);
        EXPECT_EQ(s().grids.houseCap.get(c.x, c.y), 4);
        EXPECT_EQ(s().grids.tileImg.get(c.x, c.y), slot::kTent) << "the house is a tent again";
    }
    EXPECT_EQ(s().grids.roadReach.get(service::kMarket, kMarket.x, kRoadRow), 0);
    EXPECT_EQ(s().grids.roadReach.get(service::kSchool, kSchool.x, kRoadRow), 1);
    EXPECT_EQ(s().grids.roadReach.get(service::kSchool, kRoadFirst, kRoadRow), 1) << "spread along the road";
    EXPECT_EQ(s().housingTotal, 16);
}

// The report waits for the game tick after the damage pass, names the people lost since the quake began,
// and the treasury and the food store are as the tick alone leaves them.
TEST_F(Earthquake, TheNextGameTickReportsTheDead) {
    buildTown();
    s().population = s().housingTotal;
    const int before = s().population;
    scriptTownDamage();
    h.advance(1000 - 10);  // just before a game tick
    startQuake();
    quakeTicks(kShakeTicks);
    EXPECT_EQ(s().quakeOver, 1);
    EXPECT_EQ(s().population, before) << "the quake itself kills nobody";
    EXPECT_FALSE(messageShown());
    h.advance(1000);
    EXPECT_EQ(s().quakeOver, 0);
    EXPECT_TRUE(messageShown());
    EXPECT_LT(s().population, before);
    EXPECT_EQ(message(), "Disaster!A terrible earthquake hit your settlement,many buildings are collapsed and " +
                             std::to_string(before - s().population) + " people died.");
}

// In an access view the board shows the access worked out after the quake: no residence shows a house
// picture, and a residence that lost the market is red.
TEST_F(Earthquake, AnAccessViewShowsTheAccessLeftAfterTheQuake) {
    buildTown();
    h.click(game, "seer", service::kMarket);
    ASSERT_EQ(s().grids.tileImg.get(kResidenceC.x, kResidenceC.y), slot::kAccessYes);
    scriptTownDamage();
    startQuake();
    quakeTicks(kShakeTicks);
    for (int k = 0; k < 4; ++k) {
        const int x = kResidenceC.x + k % 2, y = kResidenceC.y + k / 2;
        EXPECT_EQ(s().grids.tileImg.get(x, y), slot::kAccessNo);
        EXPECT_EQ(s().grids.tallTile.get(x, y), 0);
    }
    EXPECT_EQ(s().grids.tileImg.get(kSchool.x, kSchool.y), slot::kAccessOther);
    EXPECT_TRUE(objectCleared(kResidenceA, 2));
    EXPECT_EQ(game.label("currentview").caption(), "Market access");
    EXPECT_TRUE(allMarksClear());
    h.saveFrame("earthquake_market_view_after.png");
}

// A game that ends while the board shakes takes its quake with it: the next game opens calm, in its place.
TEST_F(Earthquake, AQuakeCutShortByTheEndOfAGameDoesNotGoOn) {
    const int home = boardLeft();
    buildTown();
    startQuake();
    game.timer("Timer11").setEnabled(true);  // a failed mission's way out, a second from now
    quakeTicks(kShakeTicks - 1);
    ASSERT_FALSE(game.loaded());
    game.show();
    EXPECT_FALSE(shaking());
    EXPECT_EQ(boardLeft(), home);
    game.timer("Timer7").setEnabled(false);
    game.timer("Timer100").setEnabled(false);
    const int drawsAfterLoad = h.random.draws();
    quakeTicks(kShakeTicks);
    EXPECT_EQ(h.random.draws(), drawsAfterLoad) << "no damage pass over the town still on the board";
    EXPECT_EQ(s().quakeOver, 0);
}

// The pictures: the town shaken a column to the left, then the town after the damage pass.
TEST_F(Earthquake, PicturesDuringAndAfter) {
    buildTown();
    h.saveFrame("earthquake_before.png");
    scriptTownDamage();
    startQuake();
    quakeTicks(1);
    h.saveFrame("earthquake_shaken.png");
    quakeTicks(kShakeTicks - 1);
    h.saveFrame("earthquake_after.png");
    // A fallen cell shows plain ground where the building stood.
    EXPECT_EQ(s().grids.tileImg.get(kMarket.x, kMarket.y), slot::kGrass);
}

}  // namespace
}  // namespace game::testing
