#pragma once
// A game of open play on a cleared board, with the Demolish tool chosen: objects are placed straight into
// the state, settled through the recomputation and the passes, and demolished by presses on the board.

#include "tests/gameform/game_form_fixture.h"

#include "board/cell_codes.h"
#include "board/geometry.h"
#include "construction/effect_areas.h"
#include "construction/house_levels.h"
#include "construction/housing_capacity.h"
#include "construction/placement.h"
#include "construction/road_access.h"

namespace game::testing {

constexpr int kDemolishLabel = 6;  // Command1(6) chooses tool 7

// Tool numbers as the toolbar gives them.
namespace tool {
constexpr int kHouse = 1, kMarket = 2, kSchool = 3, kTavern = 4, kChurch = 5, kDoctor = 6, kRoad = 8, kFarm = 9,
              kTree = 10;
}

struct DemolitionTest : GameFormTest {
    DemolitionTest() { begin(15, menuMapSide(15)); }  // open play, map side 24: the square 3..27

    // A new game of `mission` on a map of side `mapSide`, cleared, with money, every tool unlocked and
    // the Demolish tool chosen.
    void begin(int mission, int mapSide) {
        startOn(mission, mapSide);
        clearBoard();
        s().gold = 5000;
        s().foodStored = 500;
        for (int f = 1; f <= 4; ++f) s().unlocked[f] = 1;
        h.click(game, "Command1", kDemolishLabel);
        h.sound.played.clear();
    }

    // Every object off the board, the ground left as it lies.
    void clearBoard() {
        for (int y = 0; y <= 30; ++y) {
            for (int x = 0; x <= 30; ++x) {
                if (s().grids.cellCode.get(x, y) == 0) continue;
                s().grids.cellCode.set(x, y, 0);
                s().grids.tileImg.set(x, y, slot::kGrass);
            }
        }
    }

    // Places with the game's own rules; returns the object number taken.
    int place(int toolNo, int x, int y) {
        const int id = s().nextBuildingId;
        const auto refusal = placeObject(s(), toolNo, x, y, h.random, [] {});
        EXPECT_FALSE(refusal) << "tool " << toolNo << " at " << x << "," << y << ": " << refusal.value_or("");
        return id;
    }
    void roadRow(int y, int x0, int x1) {
        for (int x = x0; x <= x1; ++x) place(tool::kRoad, x, y);
    }
    void roadColumn(int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y) place(tool::kRoad, x, y);
    }

    // The recomputation and both passes over the whole board, as after a game is set up.
    void settle() {
        s().lastTool = 0;
        CalcEffectAreas(s());
        CalcAccess(s(), AccessScope::Full);
        CalcHousing(s());
        UpdateHouseLevels(s());
        markAll(s(), kLastCell, 1);
        game.drawFlat();
        game.drawTallClear();
        markAll(s(), kLastCell, 0);
        s().lastTool = 7;
    }

    // A point inside cell (x, y)'s ground diamond on the board picture.
    static test_support::LocalPoint inCell(int x, int y) { return {cellLeft(x, y) + 32, cellTop(x, y) + 44}; }
    void pressCell(int x, int y) {
        h.press(game, "picScroll", toolkit::kNoIndex, toolkit::kLeftButton, inCell(x, y));
        h.release(game, "picScroll", toolkit::kNoIndex, toolkit::kLeftButton, inCell(x, y));
    }

    int code(int x, int y) { return s().grids.cellCode.get(x, y); }
    int picture(int x, int y) { return s().grids.tileImg.get(x, y); }
    int id(int x, int y) { return s().grids.buildingId.get(x, y); }
    bool collapsePending() { return game.timer("Timer8").enabled(); }
    std::string news() { return game.button("haber").caption(); }
    const toolkit::Picture& board() { return game.picture("picScroll").image(); }
};

}  // namespace game::testing
