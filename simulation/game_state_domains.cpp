#include "simulation/game_state_domains.h"

#include <algorithm>
#include <array>

#include "board/cell_codes.h"
#include "board/mission_codes.h"
#include "construction/tools.h"
#include "simulation/statistics_table.h"

namespace game {
namespace {

// The sides of the buildable square that the game hands over: the open-play sizes, the mission table,
// the puzzles, the demonstration and the menu's default.
constexpr std::array<int, 10> kMapSides{4, 6, 8, 10, 12, 16, 18, 22, 24, 28};

constexpr std::array<int, 3> kSpeeds{16, 25, 34};  // Fast, Normal, Slow
// A month lasts as the speed says, or 30 ticks in the first month of a new game.
constexpr std::array<int, 4> kMonthLengths{16, 25, 30, 34};

constexpr int kMonthsPerYear = 12;
constexpr int kFirstYear = 1713;  // no game starts before the tutorial mission's year
// A year of play lasts at least twelve months of sixteen seconds: a million years is over six years of
// play without a pause.
constexpr int kLastYear = 1'000'000;

constexpr double kMostFertility = 10;  // the menu offers land of 0.8 to 1.4

constexpr int kMostTaxRate = 30;
constexpr int kMostRating = 100;
constexpr int kLastFamineState = 2;
constexpr int kLastViewMode = 5;
constexpr int kFirstStatsColumn = 1;  // a new game's first month

// People and farms: a board of 31 x 31 cells houses at most about 16,000 people (a residence cell reached
// by all five services at a tax rate of 0 holds 15.6) and a hundred farms. A million keeps the tick's
// products (people x 5 x tax rate, farms x 400) far inside an int.
constexpr int kMostOnTheBoard = 1'000'000;
// Object numbers, news-bar ticks and a month's whole sums of money grow by a few a click or a tick at most;
// a hundred million lies beyond any game and far from the limit of an int.
constexpr int kMostCounted = 100'000'000;
// Fractions: gold, food and the statistics move by a few thousand a tick at most (16,000 people taxed at 30
// percent, a board full of doctors to keep, a hundred farms' harvest), so a game would need some 10^11
// ticks, thousands of years of play, to pass 10^15 either way. Below it every sum stays finite and every
// value is written as a number that reads back.
constexpr double kMostAmount = 1e15;

// The cells and the statistics block the file carries (reach and access it carries for cells 0..30).
constexpr int kFileCellLast = 35;
constexpr int kStatsFileFirstColumn = -4, kStatsFileLastColumn = 50;
constexpr int kStatsFileFirstRow = 1, kStatsFileLastRow = 18;

bool within(double value, double lo, double hi) { return value >= lo && value <= hi; }  // false for NaN
bool isFlag(int value) { return value == 0 || value == 1; }
template <std::size_t N>
bool oneOf(int value, const std::array<int, N>& allowed) {
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}
bool isAmount(double value) { return within(value, -kMostAmount, kMostAmount); }
bool isAmountFromZero(double value) { return within(value, 0, kMostAmount); }

// A game runs under the codes the menu starts, and under 12 from the moment the eleventh mission is won
// until its game closes a second later.
bool isPlayedMission(int m) {
    return within(m, mission::kTutorial, mission::kCampaignFinished) || m == mission::kOpenPlay ||
           m == mission::kDemonstration || within(m, mission::kFirstPuzzle, mission::kLastPuzzle);
}
bool isCampaignMission(int m) { return within(m, mission::kTutorial, mission::kLastCampaign); }

bool isBuildingCell(int c, int base) { return c > base && c <= base + 4; }
bool isCellCode(int c) {
    return c == code::kEmpty || c == code::kDoctor || c == code::kRoad || c == code::kTree || c == code::kForest ||
           isBuildingCell(c, code::kResidence) || isBuildingCell(c, code::kMarket) ||
           isBuildingCell(c, code::kSchool) || isBuildingCell(c, code::kTavern) ||
           isBuildingCell(c, code::kChurch) || code::isFarm(c);
}

// Keeps the name of the first value found outside its domain.
class Judgement {
public:
    void require(bool holds, const char* name) {
        if (!holds && outside_ == nullptr) outside_ = name;
    }
    const char* outside() const { return outside_; }

private:
    const char* outside_ = nullptr;
};

void judgeHandOver(Judgement& j, const HandOver& h, GameFileUse use) {
    j.require(use == GameFileUse::MissionFile ? isCampaignMission(h.missionNo) : isPlayedMission(h.missionNo),
              "missionNo");
    j.require(oneOf(h.mapSide, kMapSides), "mapSide");
    j.require(within(h.fertility, 0, kMostFertility), "fertility");
    j.require(within(h.year, kFirstYear, kLastYear), "year");
    j.require(isFlag(h.soundOn), "soundOn");
}

void judgeCalendarAndEconomy(Judgement& j, const GameState& s) {
    j.require(within(s.month, 1, kMonthsPerYear), "month");
    j.require(oneOf(s.ticksPerMonth, kMonthLengths), "ticksPerMonth");
    j.require(within(s.monthTick, 0, s.ticksPerMonth), "monthTick");
    j.require(oneOf(s.speedTicks, kSpeeds), "speedTicks");
    j.require(within(s.statCol, kFirstStatsColumn, kStatsRingEnd), "statCol");
    j.require(isAmount(s.gold), "gold");
    j.require(isAmountFromZero(s.foodStored), "foodStored");
    j.require(within(s.population, 0, kMostOnTheBoard), "population");
    j.require(within(s.housingTotal, 0, kMostOnTheBoard), "housingTotal");
    j.require(within(s.farmCount, 0, kMostOnTheBoard), "farmCount");
    j.require(within(s.taxRate, 0, kMostTaxRate), "taxRate");
    j.require(isAmountFromZero(s.taxTick), "taxTick");
    j.require(isAmountFromZero(s.maintTick), "maintTick");
    j.require(isAmountFromZero(s.taxSoFar), "taxSoFar");
    j.require(isAmountFromZero(s.maintSoFar), "maintSoFar");
    j.require(within(s.maintMonthly, 0, kMostCounted), "maintMonthly");
    j.require(within(s.buildSoFar, 0, kMostCounted), "buildSoFar");
    j.require(within(s.famineState, 0, kLastFamineState), "famineState");
}

void judgeRatingsToolsAndFlags(Judgement& j, const GameState& s) {
    for (const int rating : {s.marketRating, s.schoolRating, s.tavernRating, s.churchRating, s.doctorRating})
        j.require(within(rating, 0, kMostRating), "rating");
    for (const int shown : {s.churchShown, s.schoolShown, s.doctorShown, s.tavernShown})
        j.require(isFlag(shown), "unlock shown");
    for (int i = 1; i <= kUnlockFlags; ++i) j.require(isFlag(s.unlocked[i]), "unlocked");
    j.require(within(s.tool, tool::kHouse, tool::kInfo), "tool");
    j.require(within(s.viewMode, 0, kLastViewMode), "viewMode");
    j.require(isFlag(s.roadRemoved), "roadRemoved");
    j.require(isFlag(s.farmAnim), "farmAnim");
    j.require(isFlag(s.spritesOn), "spritesOn");
    j.require(within(s.nextBuildingId, 1, kMostCounted), "nextBuildingId");
    j.require(within(s.newsTicks, 0, kMostCounted), "newsTicks");
}

// Scratch and reserved values are never read before they are set, but a fraction in them must still be a
// number the game can write and read back.
void judgeScratchFractions(Judgement& j, const GameState& s) {
    j.require(isAmount(s.tempValue), "tempValue");
    j.require(isAmount(s.housingSum), "housingSum");
    for (const auto& spare : {s.spare12, s.spare13}) j.require(!spare || isAmount(*spare), "spare12, spare13");
}

void judgeCell(Judgement& j, const BoardGrids& g, int x, int y) {
    j.require(isCellCode(g.cellCode.get(x, y)), "cellCode");
    j.require(isAmountFromZero(g.houseCap.get(x, y)), "houseCap");
    for (const auto* area : {&g.inMarketArea, &g.inSchoolArea, &g.inTavernArea, &g.inChurchArea, &g.inDoctorArea})
        j.require(isFlag(area->get(x, y)), "service area");
    j.require(within(g.serviceCount.get(x, y), 0, kServiceKinds), "serviceCount");
    j.require(isFlag(g.tallTile.get(x, y)), "tallTile");
    j.require(isFlag(g.redraw.get(x, y)), "redraw");
    j.require(within(g.buildingId.get(x, y), 0, kMostCounted), "buildingId");
}

void judgeGrids(Judgement& j, const GameState& s) {
    const BoardGrids& g = s.grids;
    for (int x = 0; x <= kFileCellLast; ++x)
        for (int y = 0; y <= kFileCellLast; ++y) judgeCell(j, g, x, y);
    for (int column = kStatsFileFirstColumn; column <= kStatsFileLastColumn; ++column)
        for (int row = kStatsFileFirstRow; row <= kStatsFileLastRow; ++row)
            j.require(isAmount(s.stats.get(column, row)), "stats");
    for (int kind = 1; kind <= kServiceKinds; ++kind)
        for (int y = 0; y <= kLastCell; ++y)
            for (int x = 0; x <= kLastCell; ++x) {
                j.require(isFlag(g.roadReach.get(kind, x, y)), "roadReach");
                j.require(isFlag(g.access.get(kind, x, y)), "access");
            }
}

}  // namespace

const char* valueOutsidePlay(const GameState& s, const HandOver& h, GameFileUse use) {
    Judgement j;
    judgeHandOver(j, h, use);
    judgeCalendarAndEconomy(j, s);
    judgeRatingsToolsAndFlags(j, s);
    judgeScratchFractions(j, s);
    judgeGrids(j, s);
    return j.outside();
}

}  // namespace game
