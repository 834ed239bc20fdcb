#pragma once
// A small open-play town for the views and the information panel: a cross of roads with a side street,
// one building of each service, residences of every level, with and without access, two farms and trees
// of both looks, recomputed and drawn as play leaves it.

#include "board/cell_codes.h"
#include "board/geometry.h"
#include "construction/effect_areas.h"
#include "construction/house_levels.h"
#include "construction/housing_capacity.h"
#include "construction/placement.h"
#include "construction/road_access.h"
#include "tests/gameform/game_form_fixture.h"

namespace game::testing {

struct TownTest : GameFormTest {
    // Tools.
    static constexpr int kHouse = 1, kMarket = 2, kSchool = 3, kTavern = 4, kChurch = 5, kDoctor = 6;
    static constexpr int kRoad = 8, kFarm = 9, kTree = 10;

    TownTest() { start(15); }

    void clearBoard() {
        for (int y = 0; y <= 30; ++y)
            for (int x = 0; x <= 30; ++x) s().grids.cellCode.set(x, y, 0);
    }
    void place(int tool, int x, int y) {
        ASSERT_FALSE(placeObject(s(), tool, x, y, h.random, [] {})) << tool << " at " << x << "," << y;
    }
    // Recomputes the whole city and repaints the board as a map click does.
    void recompute() {
        GameState& st = s();
        st.lastTool = 0;
        CalcEffectAreas(st);
        CalcAccess(st, AccessScope::Full);
        CalcHousing(st);
        UpdateHouseLevels(st);
        markAll(st, 30, 1);
        game.drawFlat();
        game.drawTallClear();
        markAll(st, 31, 0);
    }
    void buildTown() {
        clearBoard();
        GameState& st = s();
        st.foodStored = 500;
        st.taxRate = 0;
        st.gold = 100000;
        for (int x = 8; x <= 22; ++x) place(kRoad, x, 14);
        for (int y = 9; y <= 21; ++y)
            if (y != 14) place(kRoad, 15, y);
        for (int x = 9; x <= 13; ++x) place(kRoad, x, 18);
        place(kRoad, 11, 17);
        place(kMarket, 16, 12);
        place(kSchool, 18, 12);
        place(kTavern, 16, 15);
        place(kChurch, 18, 15);
        place(kDoctor, 14, 13);
        place(kHouse, 9, 12);
        place(kHouse, 11, 12);
        place(kHouse, 9, 15);
        place(kHouse, 12, 15);
        place(kHouse, 20, 15);
        place(kHouse, 7, 17);  // on the side street, out of every area: a tent without access
        place(kFarm, 17, 18);
        place(kFarm, 9, 19);
        place(kTree, 20, 12);
        place(kTree, 21, 12);
        place(kTree, 13, 20);
        recompute();
    }
};

}  // namespace game::testing
