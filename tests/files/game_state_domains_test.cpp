// The values a game-state file may bring into a game: every value play can produce passes, and one value
// outside its domain is named, whatever the others hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "board/cell_codes.h"
#include "simulation/game_state_domains.h"

namespace game {
namespace {

// A game in its first month of open play, as a new game leaves it.
struct Game {
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    HandOver handOver;

    Game() {
        GameState& s = *state;
        handOver.missionNo = 15;
        handOver.mapSide = 24;
        handOver.fertility = 1;
        handOver.year = 1715;
        handOver.soundOn = 1;
        s.gold = 600;
        s.taxRate = 15;
        s.famineState = 1;
        s.month = 1;
        s.ticksPerMonth = 30;
        s.speedTicks = 25;
        s.statCol = 1;
        s.tool = 8;
        s.farmAnim = 1;
        s.spritesOn = 1;
        s.nextBuildingId = 1;
    }
};

struct Change {
    const char* what;
    std::function<void(GameState&, HandOver&)> apply;
};

const char* judged(const Change& change, GameFileUse use = GameFileUse::SavedGame) {
    Game game;
    change.apply(*game.state, game.handOver);
    return valueOutsidePlay(*game.state, game.handOver, use);
}

TEST(GameStateDomains, ANewGameIsPlayable) {
    const Game game;
    EXPECT_EQ(valueOutsidePlay(*game.state, game.handOver, GameFileUse::SavedGame), nullptr);
}

// Values at the edges of what play reaches, each of which a saved game may hold.
TEST(GameStateDomains, EveryValuePlayCanProducePasses) {
    const Change playable[] = {
        {"the tutorial", [](GameState&, HandOver& h) { h.missionNo = 0; }},
        {"the last mission", [](GameState&, HandOver& h) { h.missionNo = 11; }},
        {"the campaign just won", [](GameState&, HandOver& h) { h.missionNo = 12; }},
        {"the demonstration", [](GameState&, HandOver& h) { h.missionNo = 16; }},
        {"the first puzzle", [](GameState&, HandOver& h) { h.missionNo = 20; }},
        {"the last puzzle", [](GameState&, HandOver& h) { h.missionNo = 29; }},
        {"the smallest map", [](GameState&, HandOver& h) { h.mapSide = 4; }},
        {"the largest map", [](GameState&, HandOver& h) { h.mapSide = 28; }},
        {"poor land", [](GameState&, HandOver& h) { h.fertility = 0.8; }},
        {"no fertility handed over", [](GameState&, HandOver& h) { h.fertility = 0; }},
        {"the tutorial's year", [](GameState&, HandOver& h) { h.year = 1713; }},
        {"a century later", [](GameState&, HandOver& h) { h.year = 1815; }},
        {"sound off", [](GameState&, HandOver& h) { h.soundOn = 0; }},
        {"December", [](GameState& s, HandOver&) { s.month = 12; }},
        {"the month's last tick", [](GameState& s, HandOver&) { s.monthTick = 30; }},
        {"a fast month", [](GameState& s, HandOver&) { s.ticksPerMonth = 16, s.speedTicks = 16, s.monthTick = 9; }},
        {"slow", [](GameState& s, HandOver&) { s.ticksPerMonth = 34, s.speedTicks = 34; }},
        {"the column before the wrap", [](GameState& s, HandOver&) { s.statCol = 43; }},
        {"a debt", [](GameState& s, HandOver&) { s.gold = -123456.75; }},
        {"a rich treasury", [](GameState& s, HandOver&) { s.gold = 987654321.125; }},
        {"a full store", [](GameState& s, HandOver&) { s.foodStored = 250000; }},
        {"a large town", [](GameState& s, HandOver&) { s.population = s.housingTotal = 16000; }},
        {"many farms", [](GameState& s, HandOver&) { s.farmCount = 90; }},
        {"no tax", [](GameState& s, HandOver&) { s.taxRate = 0; }},
        {"the highest tax", [](GameState& s, HandOver&) { s.taxRate = 30; }},
        {"famine goes on", [](GameState& s, HandOver&) { s.famineState = 2; }},
        {"full ratings", [](GameState& s, HandOver&) { s.marketRating = s.doctorRating = 100; }},
        {"the information mode", [](GameState& s, HandOver&) { s.tool = 11; }},
        {"the House", [](GameState& s, HandOver&) { s.tool = 1; }},
        {"the doctor view", [](GameState& s, HandOver&) { s.viewMode = 5; }},
        {"a news count past its end", [](GameState& s, HandOver&) { s.newsTicks = 40; }},
        {"a road removed", [](GameState& s, HandOver&) { s.roadRemoved = 1; }},
        {"many objects", [](GameState& s, HandOver&) { s.nextBuildingId = 250000; }},
        {"scratch values as they stand", [](GameState& s, HandOver&) {
             s.selX = -3, s.loopI = 36, s.hoverCode = 22, s.spare[4] = -9, s.drawFlagB = 7;
             s.tempValue = 12, s.housingSum = 1.5e6, s.spare12 = 2.5;
         }},
        {"a month's sums", [](GameState& s, HandOver&) {
             s.taxTick = 12.5, s.maintTick = 3.125, s.taxSoFar = 300.5, s.maintSoFar = 75, s.buildSoFar = 4000;
             s.maintMonthly = 51200;
         }},
        {"statistics of a long game", [](GameState& s, HandOver&) {
             s.stats.set(-4, 1, 16000), s.stats.set(50, 18, -51200), s.stats.set(7, 6, -1.5e7);
         }},
        {"a built cell", [](GameState& s, HandOver&) {
             BoardGrids& g = s.grids;
             g.cellCode.set(30, 30, 14), g.houseCap.set(30, 30, 15.6), g.serviceCount.set(30, 30, 5);
             g.buildingId.set(35, 0, 4000), g.tallTile.set(0, 35, 1), g.redraw.set(35, 35, 1);
             g.inDoctorArea.set(3, 3, 1), g.roadReach.set(5, 30, 30, 1), g.access.set(1, 0, 0, 1);
             s.unlocked[4] = 1, s.tavernShown = 1;
         }},
    };
    for (const Change& c : playable) EXPECT_EQ(judged(c), nullptr) << c.what;
}

TEST(GameStateDomains, EveryCellCodeTheGameUsesPassesAndNoOther) {
    const int used[] = {0, 6, 7, 9, 91, 11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34, 41, 42, 43, 44, 51, 52,
                        53, 54, 81, 82, 83, 84, 85, 86, 87, 88, 89};
    for (int c = -1; c <= 100; ++c) {
        const bool isUsed = std::find(std::begin(used), std::end(used), c) != std::end(used);
        const Change change{"", [c](GameState& s, HandOver&) { s.grids.cellCode.set(17, 20, c); }};
        EXPECT_EQ(judged(change) == nullptr, isUsed) << c;
    }
}

// One value outside its domain, the others as play leaves them: the value is named.
TEST(GameStateDomains, OneValueOutsideItsDomainIsNamed) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int intMax = std::numeric_limits<int>::max();
    const struct {
        const char* name;
        Change change;
    } outside[] = {
        {"missionNo", {"below the tutorial", [](GameState&, HandOver& h) { h.missionNo = -7; }}},
        {"missionNo", {"between the campaign and open play", [](GameState&, HandOver& h) { h.missionNo = 13; }}},
        {"missionNo", {"before the puzzles", [](GameState&, HandOver& h) { h.missionNo = 19; }}},
        {"missionNo", {"after the puzzles", [](GameState&, HandOver& h) { h.missionNo = 30; }}},
        {"mapSide", {"negative", [](GameState&, HandOver& h) { h.mapSide = -739; }}},
        {"mapSide", {"never offered", [](GameState&, HandOver& h) { h.mapSide = 14; }}},
        {"mapSide", {"beyond the board", [](GameState&, HandOver& h) { h.mapSide = 30; }}},
        {"fertility", {"huge", [](GameState&, HandOver& h) { h.fertility = 1e306; }}},
        {"fertility", {"negative", [](GameState&, HandOver& h) { h.fertility = -1; }}},
        {"fertility", {"not a number", [nan](GameState&, HandOver& h) { h.fertility = nan; }}},
        {"year", {"before any game", [](GameState&, HandOver& h) { h.year = 1712; }}},
        {"year", {"at the limit", [intMax](GameState&, HandOver& h) { h.year = intMax; }}},
        {"soundOn", {"not a switch", [](GameState&, HandOver& h) { h.soundOn = 2; }}},
        {"month", {"thirteen", [](GameState& s, HandOver&) { s.month = 13; }}},
        {"month", {"at the limit", [intMax](GameState& s, HandOver&) { s.month = intMax; }}},
        {"month", {"none", [](GameState& s, HandOver&) { s.month = 0; }}},
        {"ticksPerMonth", {"no length", [](GameState& s, HandOver&) { s.ticksPerMonth = 0; }}},
        {"ticksPerMonth", {"no speed's length", [](GameState& s, HandOver&) { s.ticksPerMonth = 20; }}},
        {"monthTick", {"past the month", [](GameState& s, HandOver&) { s.monthTick = 31; }}},
        {"monthTick", {"negative", [](GameState& s, HandOver&) { s.monthTick = -1; }}},
        {"speedTicks", {"the first month's length", [](GameState& s, HandOver&) { s.speedTicks = 30; }}},
        {"statCol", {"before the columns", [](GameState& s, HandOver&) { s.statCol = -20; }}},
        {"statCol", {"zero", [](GameState& s, HandOver&) { s.statCol = 0; }}},
        {"statCol", {"past the ring", [](GameState& s, HandOver&) { s.statCol = 60; }}},
        {"gold", {"the largest number", [](GameState& s, HandOver&) { s.gold = 1.79e308; }}},
        {"gold", {"infinite", [inf](GameState& s, HandOver&) { s.gold = -inf; }}},
        {"foodStored", {"negative", [](GameState& s, HandOver&) { s.foodStored = -1; }}},
        {"population", {"near the limit", [](GameState& s, HandOver&) { s.population = 2147483000; }}},
        {"population", {"negative", [](GameState& s, HandOver&) { s.population = -5; }}},
        {"housingTotal", {"near the limit", [intMax](GameState& s, HandOver&) { s.housingTotal = intMax; }}},
        {"farmCount", {"near the limit", [](GameState& s, HandOver&) { s.farmCount = 2147483000; }}},
        {"farmCount", {"negative", [](GameState& s, HandOver&) { s.farmCount = -1; }}},
        {"taxRate", {"above thirty", [](GameState& s, HandOver&) { s.taxRate = 35; }}},
        {"taxRate", {"negative", [](GameState& s, HandOver&) { s.taxRate = -5; }}},
        {"taxTick", {"negative", [](GameState& s, HandOver&) { s.taxTick = -0.5; }}},
        {"maintSoFar", {"huge", [](GameState& s, HandOver&) { s.maintSoFar = 1e20; }}},
        {"maintMonthly", {"negative", [](GameState& s, HandOver&) { s.maintMonthly = -20; }}},
        {"buildSoFar", {"near the limit", [intMax](GameState& s, HandOver&) { s.buildSoFar = intMax; }}},
        {"famineState", {"no such state", [](GameState& s, HandOver&) { s.famineState = 3; }}},
        {"rating", {"above a hundred", [](GameState& s, HandOver&) { s.churchRating = 101; }}},
        {"unlock shown", {"not a flag", [](GameState& s, HandOver&) { s.doctorShown = -1; }}},
        {"unlocked", {"not a flag", [](GameState& s, HandOver&) { s.unlocked[7] = 2; }}},
        {"tool", {"none", [](GameState& s, HandOver&) { s.tool = 0; }}},
        {"tool", {"past the last", [](GameState& s, HandOver&) { s.tool = 12; }}},
        {"viewMode", {"past the last", [](GameState& s, HandOver&) { s.viewMode = 6; }}},
        {"roadRemoved", {"not a flag", [](GameState& s, HandOver&) { s.roadRemoved = 2; }}},
        {"farmAnim", {"not a flag", [](GameState& s, HandOver&) { s.farmAnim = 5; }}},
        {"spritesOn", {"not a flag", [](GameState& s, HandOver&) { s.spritesOn = -1; }}},
        {"nextBuildingId", {"none", [](GameState& s, HandOver&) { s.nextBuildingId = 0; }}},
        {"nextBuildingId", {"at the limit", [intMax](GameState& s, HandOver&) { s.nextBuildingId = intMax; }}},
        {"newsTicks", {"negative", [](GameState& s, HandOver&) { s.newsTicks = -3; }}},
        {"tempValue", {"huge", [](GameState& s, HandOver&) { s.tempValue = -1e300; }}},
        {"spare12, spare13", {"huge", [](GameState& s, HandOver&) { s.spare13 = 1e306; }}},
        {"cellCode", {"no such code", [](GameState& s, HandOver&) { s.grids.cellCode.set(35, 35, 99); }}},
        {"houseCap", {"negative", [](GameState& s, HandOver&) { s.grids.houseCap.set(0, 0, -1); }}},
        {"houseCap", {"huge", [](GameState& s, HandOver&) { s.grids.houseCap.set(9, 9, 1e300); }}},
        {"service area", {"not a flag", [](GameState& s, HandOver&) { s.grids.inTavernArea.set(4, 4, 2); }}},
        {"serviceCount", {"more than the kinds", [](GameState& s, HandOver&) { s.grids.serviceCount.set(1, 2, 6); }}},
        {"tallTile", {"not a flag", [](GameState& s, HandOver&) { s.grids.tallTile.set(2, 2, 255); }}},
        {"redraw", {"not a flag", [](GameState& s, HandOver&) { s.grids.redraw.set(33, 1, 2); }}},
        {"buildingId", {"negative", [](GameState& s, HandOver&) { s.grids.buildingId.set(5, 6, -1); }}},
        {"stats", {"infinite", [inf](GameState& s, HandOver&) { s.stats.set(50, 18, inf); }}},
        {"stats", {"huge", [](GameState& s, HandOver&) { s.stats.set(-4, 1, 1e16); }}},
        {"roadReach", {"not a flag", [](GameState& s, HandOver&) { s.grids.roadReach.set(3, 30, 0, 2); }}},
        {"access", {"not a flag", [](GameState& s, HandOver&) { s.grids.access.set(5, 0, 30, 9); }}},
    };
    for (const auto& o : outside) EXPECT_STREQ(judged(o.change), o.name) << o.change.what;
}

// A mission file carries the city of a campaign mission: the other codes a saved game may hold are refused.
TEST(GameStateDomains, AMissionFileNamesACampaignMission) {
    for (int missionNo = -1; missionNo <= 30; ++missionNo) {
        const Change change{"", [missionNo](GameState&, HandOver& h) { h.missionNo = missionNo; }};
        const bool campaign = missionNo >= 0 && missionNo <= 11;
        EXPECT_EQ(judged(change, GameFileUse::MissionFile) == nullptr, campaign) << missionNo;
    }
}

}  // namespace
}  // namespace game
