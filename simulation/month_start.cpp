// The month start, inside the game tick when a month is over: the game speed, the statistics column and
// the calendar, the food account with the king's supplies, the famine, the events scripted for missions
// and dates, and the campaign check.

#include <cmath>

#include "board/game_form.h"
#include "board/mission_codes.h"
#include "board/number_text.h"
#include "construction/effect_areas.h"
#include "construction/house_levels.h"
#include "construction/housing_capacity.h"
#include "simulation/tick_rules.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kMonthsPerYear = 12;
constexpr double kShortageShare = 8;  // the store is low below an eighth of the population

enum Famine { kNoFamine = 0, kFamineChanged = 1, kFamineGoesOn = 2 };

// The king's supplies.
constexpr int kSmallFoodSupply = 100;
constexpr int kLargeFoodSupply = 200;
constexpr int kGoldSupply = 150;

// The earthquake of the third mission, in March.
constexpr int kQuakeMission = 3;
constexpr int kQuakeMonth = 3;

// The theft of the second mission: a quarter of the treasury in February 1718.
constexpr int kTheftMission = 2;
constexpr int kTheftYear = 1718;
constexpr int kTheftMonth = 2;
constexpr double kStolenShare = 0.25;
constexpr double kKeptShare = 0.75;

// The tutorial's hints in 1713.
constexpr int kTutorialMission = 0;
constexpr int kHintYear = 1713;
constexpr int kBuildHintMonth = 2;
constexpr int kFarmHintMonth = 4;

}  // namespace

void GameForm::monthStart() {
    GameState& s = *state_;
    if (s.speedTicks != s.ticksPerMonth) s.ticksPerMonth = s.speedTicks;
    s.statCol += 1;
    s.month += 1;
    if (s.month == kMonthsPerYear + 1) {
        handOver_.year += 1;
        s.month = 1;
    }
    label("tarih").setCaption(numberText(s.month) + "/" + numberText(handOver_.year));
    s.buildSoFar = 0;
    s.maintSoFar = 0;
    s.taxSoFar = 0;
    s.monthTick = 0;
    settleFood();
    followFamine();
    scriptedEvents();
    if (handOver_.missionNo != mission::kOpenPlay) CheckMission();
}

// The harvest, the king's supplies and what the people eat; the fraction of the harvest is lost.
void GameForm::settleFood() {
    GameState& s = *state_;
    s.foodStored = s.foodStored + farmProduction(s.farmCount, handOver_.fertility);
    switch (handOver_.missionNo) {
        case 4:
        case 5:
            s.foodStored = s.foodStored + kSmallFoodSupply;
            PostNews("The king has sent you 100 units of food");
            break;
        case 7:
        case 8:
        case 9:
            s.foodStored = s.foodStored + kLargeFoodSupply;
            s.gold = s.gold + kGoldSupply;
            PostNews("The king has sent you food and gold");
            break;
        default: break;
    }
    s.foodStored = afterConsumption(s.foodStored, s.population);
    if (s.foodStored > 0 && s.foodStored < s.population / kShortageShare) PostNews("Your food supply is low");
}

// An empty store caps every residence at a tent; food again lets them rise. The population follows the
// capacity at the next tick.
void GameForm::followFamine() {
    GameState& s = *state_;
    if (s.famineState == kNoFamine && s.foodStored <= 0) {
        s.famineState = kFamineChanged;
        PostNews("Famine started,people leave your city!");
    }
    if (s.famineState == kFamineGoesOn && s.foodStored > 0) s.famineState = kFamineChanged;
    if (s.famineState != kFamineChanged) return;
    CalcEffectAreas(s);
    CalcHousing(s);
    UpdateHouseLevels(s);
    if (s.viewMode == 0) {
        drawFlat();
        drawTall();
        s.grids.redraw.fill(0, kLastCell, 0, kLastCell, 0);
    }
    s.famineState = s.foodStored <= 0 ? kFamineGoesOn : kNoFamine;
}

void GameForm::scriptedEvents() {
    GameState& s = *state_;
    const int mission = handOver_.missionNo;
    if (mission == kQuakeMission && s.month == kQuakeMonth) {
        s.quakePhase = 0;
        s.quakeTicks = 0;
        s.quakePop = s.population;
        timer("Timer12").setEnabled(true);
        PostNews("EARTHQUAKE!!!");
    }
    if (mission == kTheftMission && handOver_.year == kTheftYear && s.month == kTheftMonth) {
        // A treasury in debt has nothing to steal: the thieves must not pay off part of the debt.
        const double stolen = s.gold < 0 ? 0 : std::floor(kStolenShare * s.gold);
        ShowMessageFrame("Theft! " + numberText(stolen) + " golds are stolen from your treasury.");
        if (s.gold >= 0) s.gold = std::floor(kKeptShare * s.gold);
    }
    if (mission == kTutorialMission && handOver_.year == kHintYear) {
        if (s.month == kBuildHintMonth) ShowMessageFrame("Use left click to build, right click to get information.");
        if (s.month == kFarmHintMonth) ShowMessageFrame("Do not forget to build farms, people need food.");
    }
}

}  // namespace game
