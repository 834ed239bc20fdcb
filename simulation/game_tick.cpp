// The game tick: one second of the city's life. In this order: the statistics ring, the population label,
// the unlock announcements, the population, the farm pictures, the month start, maintenance and taxes, the
// month's statistics column, the ratings, the earthquake report and the end of the last campaign mission.

#include <array>
#include <string>

#include "board/cell_codes.h"
#include "board/game_form.h"
#include "board/mission_codes.h"
#include "board/number_text.h"
#include "simulation/ratings.h"
#include "simulation/statistics_table.h"
#include "simulation/tick_rules.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kCampaignGoalPopulation = 1250;
constexpr int kTaxPerInhabitant = 5;  // gold a month per inhabitant at a tax rate of 100 percent
constexpr double kPercent = 100;
constexpr int kFarmStages = 3;

struct Unlock {
    int threshold;
    int GameState::*shown;
    int flag;       // index into `unlocked`
    int toolLabel;  // Command1(k)
    const char* text;
};

constexpr std::array<Unlock, 4> kUnlocks{{
    {100, &GameState::churchShown, 1, 4,
     " Congratulations, your settlement  has more than 100 inhabitants,    you can now build church."},
    {250, &GameState::schoolShown, 2, 2,
     " Congratulations, your settlement  has more than 250 inhabitants,    you can now build school."},
    {500, &GameState::doctorShown, 3, 5,
     " Congratulations, your settlement  has more than 500 inhabitants,    you can now build doctor."},
    {1000, &GameState::tavernShown, 4, 3,
     " Congratulations, your settlement  has more than 1000 inhabitants,    you can now build tavern."},
}};

}  // namespace

void GameForm::registerTickHandlers() {
    onTimer("Timer2", [this](int) { gameTick(); });
}

void GameForm::gameTick() {
    GameState& s = *state_;
    if (s.statCol == kStatsRingEnd) wrapStatsRing(s);
    const int startPopulation = s.population;
    label("pop1").setCaption(numberText(startPopulation));
    if (handOver_.missionNo != mission::kDemonstration) announceUnlocks(startPopulation);
    s.population = nextPopulation(s.population, s.housingTotal);
    if (s.farmAnim == 1) advanceFarmPictures();
    if (s.monthTick >= s.ticksPerMonth) monthStart();
    s.maintMonthly = maintenanceDue(s.grids);
    bookTreasury();
    StoreStatsColumn(s, handOver_.fertility);
    if (frame("statusframe").visible()) ShowStatsColumns();
    CalcRatings(s);
    s.monthTick += 1;
    if (s.quakeOver == 1) reportEarthquake();
    if (handOver_.missionNo == mission::kLastCampaign && s.population >= kCampaignGoalPopulation) {
        handOver_.missionNo = mission::kCampaignFinished;
        CheckMission();
    }
}

// Each threshold is announced once per game; several passed since the last tick all fire now, and the
// frame keeps the last text.
void GameForm::announceUnlocks(int population) {
    GameState& s = *state_;
    for (const Unlock& u : kUnlocks) {
        if (population < u.threshold || s.*u.shown != 0) continue;
        s.*u.shown = 1;
        s.unlocked[u.flag] = 1;
        label("Command1", u.toolLabel).setEnabled(true);
        ShowMessageFrame(u.text);
    }
}

// The fields are ploughed at the month's first tick, green after a third of it and ripe after two thirds.
void GameForm::advanceFarmPictures() {
    const GameState& s = *state_;
    const int third = s.ticksPerMonth / kFarmStages;
    if (s.monthTick == 1) showFarmStage(slot::kFarmPloughed);
    if (s.monthTick == third) showFarmStage(slot::kFarmGreen);
    if (s.monthTick == 2 * third) showFarmStage(slot::kFarmRipe);
}

// Every farm cell takes the picture; only the normal view shows it at once.
void GameForm::showFarmStage(int picture) {
    GameState& s = *state_;
    BoardGrids& g = s.grids;
    for (int y = 0; y <= kLastCell; ++y) {
        for (int x = 0; x <= kLastCell; ++x) {
            if (!code::isFarm(g.cellCode.get(x, y))) continue;
            g.tileImg.set(x, y, static_cast<std::int16_t>(picture));
            g.redraw.set(x, y, 1);
        }
    }
    if (s.viewMode != 0) return;
    drawFlat();
    drawTall();
}

// A tick's share of the month's maintenance and taxes; the treasury has no lower bound.
void GameForm::bookTreasury() {
    GameState& s = *state_;
    s.maintTick = static_cast<double>(s.maintMonthly) / s.ticksPerMonth;
    s.maintSoFar = s.maintSoFar + s.maintTick;
    s.taxTick = static_cast<double>(s.population * kTaxPerInhabitant * s.taxRate) / kPercent / s.ticksPerMonth;
    s.taxSoFar = s.taxSoFar + s.taxTick;
    s.gold = (s.gold - s.maintTick) + s.taxTick;
}

// The dead are the people lost since the earthquake began; a town that went on growing lost nobody.
void GameForm::reportEarthquake() {
    GameState& s = *state_;
    const int dead = s.quakePop > s.population ? s.quakePop - s.population : 0;
    ShowMessageFrame("Disaster!A terrible earthquake hit your settlement,many buildings are collapsed and " +
                     numberText(dead) + " people died.");
    s.quakeOver = 0;
}

}  // namespace game
