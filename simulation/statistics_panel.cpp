// The STATISTICS panel and the tax rate: opening it brings the current month's column up to date and
// shows the last four months; its tax buttons change the rate, which acts on the housing capacity at once.

#include "board/game_form.h"
#include "board/number_text.h"
#include "construction/effect_areas.h"
#include "construction/house_levels.h"
#include "construction/housing_capacity.h"
#include "simulation/ratings.h"
#include "simulation/statistics_table.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kPanelLeft = 75;
constexpr int kPanelTop = 85;
constexpr int kLegendLeft = 100;
constexpr int kLegendTop = 520;

constexpr int kTaxStep = 5;
constexpr int kLowestTax = 0;
constexpr int kHighestTax = 30;

}  // namespace

// The rating rows shown are those stored before the ratings are worked out anew: the new ratings reach
// the table at the next tick.
void GameForm::openStatistics() {
    GameState& s = *state_;
    playSound("sound1.wav");
    label("showtaxrate").setCaption(numberText(s.taxRate));
    StoreStatsColumn(s, handOver_.fertility);
    ShowStatsColumns();
    CalcRatings(s);
    toolkit::Frame& panel = frame("statusframe");
    panel.move(kPanelLeft, kPanelTop);
    panel.setVisible(true);
    frame("Frame13").setVisible(false);
}

void GameForm::closeStatistics() {
    frame("statusframe").setVisible(false);
    if (state_->viewMode != 0) {
        toolkit::Frame& legend = frame("Frame13");
        legend.move(kLegendLeft, kLegendTop);
        legend.setVisible(true);
    }
}

// One step down (-1) or up (1). The rate acts through the housing capacity; road reach and access do not
// change with it. Only the normal view is repainted: an access view keeps its colours and the repaint
// marks stay for later.
void GameForm::changeTaxRate(int direction) {
    GameState& s = *state_;
    s.taxRate += direction * kTaxStep;
    if (s.taxRate <= kLowestTax - kTaxStep) s.taxRate = kLowestTax;
    if (s.taxRate >= kHighestTax + kTaxStep) s.taxRate = kHighestTax;
    label("showtaxrate").setCaption(numberText(s.taxRate));
    CalcEffectAreas(s);
    CalcHousing(s);
    UpdateHouseLevels(s);
    if (s.viewMode != 0) return;
    drawFlat();
    drawTall();
    markAll(s, kLastCell, 0);
}

}  // namespace game
