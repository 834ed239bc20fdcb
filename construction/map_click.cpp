// A press on the board: the cell it picks, the refusals, the branch of the current tool, and the
// recomputation and repaint that follow every change.

#include "board/game_form.h"
#include "board/geometry.h"
#include "construction/cell_pick.h"
#include "construction/effect_areas.h"
#include "construction/house_levels.h"
#include "construction/housing_capacity.h"
#include "construction/placement.h"
#include "construction/road_access.h"
#include "construction/tools.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {

void GameForm::mapPress(const toolkit::MouseArgs& m) {
    GameState& s = *state_;
    pickCell(m.x, m.y, s.selX, s.selY);
    // The information mode describes the very cell pressed: its footprint is one cell.
    const bool describes = m.button == toolkit::kRightButton || s.tool == tool::kInfo;
    clampToSquare(s.selX, s.selY, handOver_.mapSide, describes ? 1 : s.toolSize);
    if (m.button == toolkit::kRightButton) enterInfoMode();

    if (s.tool == tool::kInfo) {
        describeCell();
        return;
    }
    if (s.viewMode != 0) {
        PostNews("Switch to normal view first");
        return;
    }
    if (s.gold < 1 && s.tool != tool::kDemolish) {
        PostNews("You don't have enough money");
        return;
    }
    if (s.tool == tool::kDemolish) {
        if (demolishAt(s.selX, s.selY)) finishChange(s.tool, s.selX, s.selY);
        return;
    }
    buildAt(s.selX, s.selY);
}

void GameForm::buildAt(int x, int y) {
    GameState& s = *state_;
    const auto refusal =
        placeObject(s, s.tool, x, y, app().services().random, [this] { playSound("sound3.wav"); });
    if (refusal) {
        PostNews(*refusal);
        return;
    }
    finishChange(s.tool, x, y);
}

// The common tail of every change: effect areas, access, housing and house levels recomputed, then the
// cells changed by an object of `kind` (a tool number) at (x, y) repainted.
void GameForm::finishChange(int kind, int x, int y) {
    GameState& s = *state_;
    CalcEffectAreas(s);
    CalcAccess(s, AccessScope::AsLastToolSays);
    CalcHousing(s);
    UpdateHouseLevels(s);
    if (kind != tool::kRoad) s.grids.redraw.fill(x, x + 1, y, y + 1, 1);
    if (kind == tool::kFarm) s.grids.redraw.fill(x, x + 2, y, y + 2, 1);
    drawFlat();
    drawTallClear();
    markAll(s, kLastCell, 0);
}

}  // namespace game
