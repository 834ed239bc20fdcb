// The road-access check after a road is removed, and the collapse of buildings left without a road.

#include "board/cell_codes.h"
#include "board/game_form.h"
#include "construction/effect_areas.h"
#include "construction/housing_capacity.h"
#include "construction/road_rule.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr const char* kLostRoadAccess = "Some buildings lost their road access";
constexpr const char* kCollapseTimer = "Timer8";

// The first cell of a residence, market, school, tavern or church.
bool isTwoByTwoFirstCell(int c) {
    return c == code::kResidence + 1 || c == code::kMarket + 1 || c == code::kSchool + 1 || c == code::kTavern + 1 ||
           c == code::kChurch + 1;
}

// A building whose first cell is (x, y) and that has no road on any of its sides.
bool cutOffAt(const GameState& s, int x, int y) {
    const int c = s.grids.cellCode.get(x, y);
    if (isTwoByTwoFirstCell(c)) return !roadBesideTwoByTwo(s, x, y);
    return c == code::kDoctor && !roadBesideCell(s, x, y);
}

bool anyCutOff(const GameState& s) {
    for (int x = 0; x <= kLastCell; ++x)
        for (int y = 0; y <= kLastCell; ++y)
            if (cutOffAt(s, x, y)) return true;
    return false;
}

}  // namespace

// Every building found without a road is reported once and collapses 7.5 seconds after the last report,
// so each report gives the player the whole delay to lay a road back.
void GameForm::CheckRoadAccess() {
    if (!anyCutOff(*state_)) return;
    PostNews(kLostRoadAccess);
    toolkit::Timer& collapse = timer(kCollapseTimer);
    collapse.setEnabled(false);
    collapse.setEnabled(true);
}

// The collapse: the buildings still without a road go, with no refund and no word; road reach, access and
// the house pictures stay as they were.
void GameForm::collapseTick() {
    GameState& s = *state_;
    for (int x = 0; x <= kLastCell; ++x)
        for (int y = 0; y <= kLastCell; ++y)
            if (cutOffAt(s, x, y)) removeObject(x, y);
    CalcEffectAreas(s);
    CalcHousing(s);
    if (s.viewMode == 0) {
        drawFlat();
        drawTall();
    }
    timer(kCollapseTimer).setEnabled(false);
}

}  // namespace game
