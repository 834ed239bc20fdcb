// The values a game-state file may bring into a game: every value play can produce passes, and one value
// outside its domain is named, whatever the others hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iomanip>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/cell_codes.h"
#include "simulation/game_state_domains.h"
#include "simulation/game_state_file.h"
#include "tests/support/strict_bounds.h"

namespace game {
namespace {

// A game in its first month of open play, as a new game leaves it.
struct Game {
    // Each Game owns its own state on the heap, so an edit applied by one case never carries over
    // into the next.
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    // The values handed over with the state; valueOutsidePlay judges them together with the state,
    // so both must start from a new game.
    HandOver handOver;

    // Only values a new game sets away from their defaults are given here. speedTicks 25 differs
    // from ticksPerMonth 30 because 30 is not in speedTicks' domain (see the "first month's
    // length" case below), though 30 is a month length the game uses.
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

// One named edit of a new game; `what` only labels a failure message.
struct Change {
    const char* what;
    std::function<void(GameState&, HandOver&)> apply;
};

// Starts from a new game on every call, applies the edit and returns whatever valueOutsidePlay
// names, or nullptr when nothing is refused. Saved-game rules apply unless `use` says otherwise.
// Example: an edit setting taxRate to 35 returns "taxRate".
const char* judged(const Change& change, GameFileUse use = GameFileUse::SavedGame) {
    Game game;
    change.apply(*game.state, game.handOver);
    return valueOutsidePlay(*game.state, game.handOver, use);
}

// The baseline for every other test: if a new game were refused, each "passes" expectation below
// would fail for a reason unrelated to its own edit.
TEST(GameStateDomains, ANewGameIsPlayable) {
    const Game game;
    EXPECT_EQ(valueOutsidePlay(*game.state, game.handOver, GameFileUse::SavedGame), nullptr);
}

// Values at the edges of what play reaches, each of which a saved game may hold.
TEST(GameStateDomains, EveryValuePlayCanProducePasses) {
    // Each entry moves one or a few values to an edge that play reaches; none of them may be
    // refused.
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
             // Scratch and spare fields keep whatever play left in them, negative or large. Of
             // these, only tempValue, housingSum and spare12 have bounds in rangeEdges, and those
             // lie at ±1e15.
             s.selX = -3, s.loopI = 36, s.hoverCode = 22, s.spare[4] = -9, s.drawFlagB = 7;
             s.tempValue = 12, s.housingSum = 1.5e6, s.spare12 = 2.5;
         }},
        {"a month's sums", [](GameState& s, HandOver&) {
             // maintMonthly 51200 and buildSoFar 4000 sit well inside the 100,000,000 bound that
             // rangeEdges tests.
             s.taxTick = 12.5, s.maintTick = 3.125, s.taxSoFar = 300.5, s.maintSoFar = 75, s.buildSoFar = 4000;
             s.maintMonthly = 51200;
         }},
        {"statistics of a long game", [](GameState& s, HandOver&) {
             // Statistics may be negative or far beyond the town's size. Column -4, column 50 and
             // rows 1 and 18 are corners of the region the file fills, and -1.5e7 is far inside
             // the ±1e15 bound.
             s.stats.set(-4, 1, 16000), s.stats.set(50, 18, -51200), s.stats.set(7, 6, -1.5e7);
         }},
        {"a built cell", [](GameState& s, HandOver&) {
             // One place of each grid is set, at corners and in the middle of the 0..35 board. The
             // reach grids only run 0..30, so (30, 30) is their last place.
             BoardGrids& g = s.grids;
             g.cellCode.set(30, 30, 14), g.houseCap.set(30, 30, 15.6), g.serviceCount.set(30, 30, 5);
             g.buildingId.set(35, 0, 4000), g.tallTile.set(0, 35, 1), g.redraw.set(35, 35, 1);
             g.inDoctorArea.set(3, 3, 1), g.roadReach.set(5, 30, 30, 1), g.access.set(1, 0, 0, 1);
             s.unlocked[4] = 1, s.tavernShown = 1;
         }},
    };
    // A failure here means the judge refuses a value that play produces; the message names the
    // entry.
    for (const Change& c : playable) EXPECT_EQ(judged(c), nullptr) << c.what;
}

TEST(GameStateDomains, EveryCellCodeTheGameUsesPassesAndNoOther) {
    // Looked up by value, so the order of the list does not matter.
    const int used[] = {0, 6, 7, 9, 91, 11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34, 41, 42, 43, 44, 51, 52,
                        53, 54, 81, 82, 83, 84, 85, 86, 87, 88, 89};
    // The scan runs one step past each end of the codes in use. A code missing from the list and a
    // refused code that is listed both fail. Every code goes into the same middle cell; where on
    // the grid a value is judged is tested on its own.
    for (int c = -1; c <= 100; ++c) {
        const bool isUsed = std::find(std::begin(used), std::end(used), c) != std::end(used);
        const Change change{"", [c](GameState& s, HandOver&) { s.grids.cellCode.set(17, 20, c); }};
        // The two booleans must match, so a listed code that is refused and an unlisted code that
        // passes both fail.
        EXPECT_EQ(judged(change) == nullptr, isUsed) << c;
    }
}

// One value outside its domain, the others as play leaves them: the value is named.
TEST(GameStateDomains, OneValueOutsideItsDomainIsNamed) {
    // Captured by value into the lambdas that need them.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int intMax = std::numeric_limits<int>::max();
    // Each row pairs the name the judge must report with the one edit that should provoke it. Some
    // fields report a group name rather than their own, such as "rating" for any of the five
    // ratings or "service area" for the area flags.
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
    // EXPECT_STREQ compares characters, not pointers, so any string with the right text matches. A
    // nullptr result, meaning nothing was refused, fails the check.
    for (const auto& o : outside) EXPECT_STREQ(judged(o.change), o.name) << o.change.what;
}

// A mission file carries the city of a campaign mission: the other codes a saved game may hold are refused.
TEST(GameStateDomains, AMissionFileNamesACampaignMission) {
    // The scan -1..30 covers every code a saved game accepts (0..12, 15, 16, 20..29) and the codes
    // around them. A mission file takes only 0..11, so 12, 15, 16 and the puzzle codes, which pass
    // for a saved game, must be refused here.
    for (int missionNo = -1; missionNo <= 30; ++missionNo) {
        const Change change{"", [missionNo](GameState&, HandOver& h) { h.missionNo = missionNo; }};
        // The codes a mission file must accept: 0 through 11.
        const bool campaign = missionNo >= 0 && missionNo <= 11;
        EXPECT_EQ(judged(change, GameFileUse::MissionFile) == nullptr, campaign) << missionNo;
    }
}

// Sets one value of a game to a number.
using Setter = std::function<void(GameState&, HandOver&, double)>;

// Builds a setter from a pointer to a GameState member; the double is cast to the member's type,
// so 1'000'001.0 becomes the int 1000001 exactly. Every integer edge below uses a whole number, so
// the cast never drops a fraction.
template <typename T>
Setter of(T GameState::*member) {
    return [member](GameState& s, HandOver&, double v) { s.*member = static_cast<T>(v); };
}
// The same for a HandOver member.
template <typename T>
Setter of(T HandOver::*member) {
    return [member](GameState&, HandOver& h, double v) { h.*member = static_cast<T>(v); };
}
// unlocked is indexed rather than reached through a member pointer, so it needs its own setter;
// the index is captured by value.
Setter unlockedAt(int i) {
    return [i](GameState& s, HandOver&, double v) { s.unlocked[i] = static_cast<int>(v); };
}
// A cell in the middle of the board; where on the grids a value is judged is tested on its own.
template <typename T>
Setter cellOf(MarginGrid<T> BoardGrids::*grid) {
    // Always writes cell (17, 20), well inside the 0..35 region, so only the value is judged here
    // and never its place.
    return [grid](GameState& s, HandOver&, double v) { (s.grids.*grid).set(17, 20, static_cast<T>(v)); };
}
// Writes kind `kind` at place (12, 9), inside the 0..30 region that the file fills for reach
// grids.
Setter reachOf(ServiceGrids<std::uint8_t> BoardGrids::*grid, int kind) {
    return [grid, kind](GameState& s, HandOver&, double v) {
        (s.grids.*grid).set(kind, 12, 9, static_cast<std::uint8_t>(v));
    };
}
// The column and row are captured; the value is stored as the double it is.
Setter statsAt(int column, int row) {
    return [column, row](GameState& s, HandOver&, double v) { s.stats.set(column, row, v); };
}
// The month's tick in a month of `length` ticks.
Setter monthTickIn(int length) {
    // The month's length is set together with the tick because monthTick's upper bound follows
    // ticksPerMonth. monthTickIn(16) with 17 is refused, while 17 under the new game's 30 would
    // pass.
    return [length](GameState& s, HandOver&, double v) {
        s.ticksPerMonth = length;
        s.monthTick = static_cast<int>(v);
    };
}

// The inner lambda captures `set` and `value` by reference; judged runs it before judgedAt
// returns.
const char* judgedAt(const Setter& set, double value) {
    return judged({"", [&](GameState& s, HandOver& h) { set(s, h, value); }});
}

// One edge of a domain: the last value inside it and the first outside it, which is refused and named.
struct Edge {
    // The field the row is about, also used in the failure trace.
    const char* field;
    Setter set;
    // `inside` must pass and `outside` must be refused; the two are one representable step apart.
    double inside, outside;
    const char* named = nullptr;  // when the refusal names a group of values rather than the field
};

// Every edge of every domain that is a range: a bound moved by one step either way fails a row.
std::vector<Edge> rangeEdges() {
    // The bound shared by the floating fields whose range is otherwise wide open.
    constexpr double kMost = 1e15;
    // Near 1e15, doubles are 0.125 apart, since 1e15 lies between 2^49 and 2^50. So pastMost is
    // 1000000000000000.125, the first double a bound at 1e15 must refuse; the file test spells out
    // the same number.
    const double pastMost = std::nextafter(kMost, 2 * kMost);
    const double pastLeast = -pastMost;
    // A sign-bit test would refuse -0.0, so a field whose least value is 0 must be checked by
    // comparison.
    const double negativeZero = -0.0;  // equal to 0 in every sum: not below it
    // The negative double nearest zero, about -4.9e-324. Any check that treats it as zero, for
    // example after rounding, would let it through.
    const double smallestNegative = -std::numeric_limits<double>::denorm_min();
    // Rows run as: hand-over values, header values, values reported under a group name, scratch
    // values, then one cell or place of each grid.
    return {
        {"fertility", of(&HandOver::fertility), negativeZero, smallestNegative},
        {"fertility", of(&HandOver::fertility), 10, std::nextafter(10.0, 11.0)},
        {"year", of(&HandOver::year), 1713, 1712},
        {"year", of(&HandOver::year), 1'000'000, 1'000'001},
        {"soundOn", of(&HandOver::soundOn), 0, -1},
        {"soundOn", of(&HandOver::soundOn), 1, 2},

        {"month", of(&GameState::month), 1, 0},
        {"month", of(&GameState::month), 12, 13},
        {"monthTick", monthTickIn(30), 0, -1},
        {"monthTick", monthTickIn(16), 16, 17},
        {"monthTick", monthTickIn(25), 25, 26},
        {"monthTick", monthTickIn(30), 30, 31},
        {"monthTick", monthTickIn(34), 34, 35},
        {"statCol", of(&GameState::statCol), 1, 0},
        {"statCol", of(&GameState::statCol), 43, 44},
        {"gold", of(&GameState::gold), -kMost, pastLeast},
        {"gold", of(&GameState::gold), kMost, pastMost},
        {"foodStored", of(&GameState::foodStored), negativeZero, smallestNegative},
        {"foodStored", of(&GameState::foodStored), kMost, pastMost},
        {"population", of(&GameState::population), 0, -1},
        {"population", of(&GameState::population), 1'000'000, 1'000'001},
        {"housingTotal", of(&GameState::housingTotal), 0, -1},
        {"housingTotal", of(&GameState::housingTotal), 1'000'000, 1'000'001},
        {"farmCount", of(&GameState::farmCount), 0, -1},
        {"farmCount", of(&GameState::farmCount), 1'000'000, 1'000'001},
        {"taxRate", of(&GameState::taxRate), 0, -1},
        {"taxRate", of(&GameState::taxRate), 30, 31},
        {"taxTick", of(&GameState::taxTick), negativeZero, smallestNegative},
        {"taxTick", of(&GameState::taxTick), kMost, pastMost},
        {"maintTick", of(&GameState::maintTick), negativeZero, smallestNegative},
        {"maintTick", of(&GameState::maintTick), kMost, pastMost},
        {"taxSoFar", of(&GameState::taxSoFar), negativeZero, smallestNegative},
        {"taxSoFar", of(&GameState::taxSoFar), kMost, pastMost},
        {"maintSoFar", of(&GameState::maintSoFar), negativeZero, smallestNegative},
        {"maintSoFar", of(&GameState::maintSoFar), kMost, pastMost},
        {"maintMonthly", of(&GameState::maintMonthly), 0, -1},
        {"maintMonthly", of(&GameState::maintMonthly), 100'000'000, 100'000'001},
        {"buildSoFar", of(&GameState::buildSoFar), 0, -1},
        {"buildSoFar", of(&GameState::buildSoFar), 100'000'000, 100'000'001},
        {"famineState", of(&GameState::famineState), 0, -1},
        {"famineState", of(&GameState::famineState), 2, 3},

        {"marketRating", of(&GameState::marketRating), 0, -1, "rating"},
        {"marketRating", of(&GameState::marketRating), 100, 101, "rating"},
        {"schoolRating", of(&GameState::schoolRating), 0, -1, "rating"},
        {"schoolRating", of(&GameState::schoolRating), 100, 101, "rating"},
        {"tavernRating", of(&GameState::tavernRating), 0, -1, "rating"},
        {"tavernRating", of(&GameState::tavernRating), 100, 101, "rating"},
        {"churchRating", of(&GameState::churchRating), 0, -1, "rating"},
        {"churchRating", of(&GameState::churchRating), 100, 101, "rating"},
        {"doctorRating", of(&GameState::doctorRating), 0, -1, "rating"},
        {"doctorRating", of(&GameState::doctorRating), 100, 101, "rating"},
        {"churchShown", of(&GameState::churchShown), 0, -1, "unlock shown"},
        {"churchShown", of(&GameState::churchShown), 1, 2, "unlock shown"},
        {"schoolShown", of(&GameState::schoolShown), 1, 2, "unlock shown"},
        {"doctorShown", of(&GameState::doctorShown), 1, 2, "unlock shown"},
        {"tavernShown", of(&GameState::tavernShown), 1, 2, "unlock shown"},
        {"unlocked 1", unlockedAt(1), 0, -1, "unlocked"},
        {"unlocked 1", unlockedAt(1), 1, 2, "unlocked"},
        {"unlocked 10", unlockedAt(10), 1, 2, "unlocked"},
        {"tool", of(&GameState::tool), 1, 0},
        {"tool", of(&GameState::tool), 11, 12},
        {"viewMode", of(&GameState::viewMode), 0, -1},
        {"viewMode", of(&GameState::viewMode), 5, 6},
        {"roadRemoved", of(&GameState::roadRemoved), 0, -1},
        {"roadRemoved", of(&GameState::roadRemoved), 1, 2},
        {"farmAnim", of(&GameState::farmAnim), 0, -1},
        {"farmAnim", of(&GameState::farmAnim), 1, 2},
        {"spritesOn", of(&GameState::spritesOn), 0, -1},
        {"spritesOn", of(&GameState::spritesOn), 1, 2},
        {"nextBuildingId", of(&GameState::nextBuildingId), 1, 0},
        {"nextBuildingId", of(&GameState::nextBuildingId), 100'000'000, 100'000'001},
        {"newsTicks", of(&GameState::newsTicks), 0, -1},
        {"newsTicks", of(&GameState::newsTicks), 100'000'000, 100'000'001},

        {"tempValue", of(&GameState::tempValue), -kMost, pastLeast},
        {"tempValue", of(&GameState::tempValue), kMost, pastMost},
        {"housingSum", of(&GameState::housingSum), -kMost, pastLeast},
        {"housingSum", of(&GameState::housingSum), kMost, pastMost},
        {"spare12", of(&GameState::spare12), -kMost, pastLeast, "spare12, spare13"},
        {"spare12", of(&GameState::spare12), kMost, pastMost, "spare12, spare13"},
        {"spare13", of(&GameState::spare13), -kMost, pastLeast, "spare12, spare13"},
        {"spare13", of(&GameState::spare13), kMost, pastMost, "spare12, spare13"},

        {"houseCap", cellOf(&BoardGrids::houseCap), negativeZero, smallestNegative},
        {"houseCap", cellOf(&BoardGrids::houseCap), kMost, pastMost},
        {"inMarketArea", cellOf(&BoardGrids::inMarketArea), 1, 2, "service area"},
        {"inSchoolArea", cellOf(&BoardGrids::inSchoolArea), 1, 2, "service area"},
        {"inTavernArea", cellOf(&BoardGrids::inTavernArea), 1, 2, "service area"},
        {"inChurchArea", cellOf(&BoardGrids::inChurchArea), 1, 2, "service area"},
        {"inDoctorArea", cellOf(&BoardGrids::inDoctorArea), 1, 2, "service area"},
        {"serviceCount", cellOf(&BoardGrids::serviceCount), 0, -1},
        {"serviceCount", cellOf(&BoardGrids::serviceCount), 5, 6},
        {"tallTile", cellOf(&BoardGrids::tallTile), 1, 2},
        {"redraw", cellOf(&BoardGrids::redraw), 1, 2},
        {"buildingId", cellOf(&BoardGrids::buildingId), 0, -1},
        {"buildingId", cellOf(&BoardGrids::buildingId), 100'000'000, 100'000'001},
        {"stats", statsAt(7, 6), -kMost, pastLeast},
        {"stats", statsAt(7, 6), kMost, pastMost},
        {"roadReach of markets", reachOf(&BoardGrids::roadReach, 1), 1, 2, "roadReach"},
        {"roadReach of doctors", reachOf(&BoardGrids::roadReach, 5), 1, 2, "roadReach"},
        {"access of markets", reachOf(&BoardGrids::access, 1), 1, 2, "access"},
        {"access of doctors", reachOf(&BoardGrids::access, 5), 1, 2, "access"},
    };
}

TEST(GameStateDomains, AtEachEdgeOfARangeTheLastValueInsidePassesAndTheFirstOutsideIsNamed) {
    // Kept for the whole loop, so every judgement below runs while it exists.
    const test_support::StrictBounds strict;
    for (const Edge& e : rangeEdges()) {
        // At 17 significant digits, 1e15 and 1e15 + 0.125 print differently in a failure trace.
        SCOPED_TRACE(::testing::Message() << e.field << ": " << std::setprecision(17) << e.inside << " | "
                                        << e.outside);
        // The last value inside the domain must leave nothing refused.
        EXPECT_EQ(judgedAt(e.set, e.inside), nullptr);
        // The first value outside must be refused, under the group name when the row gives one and
        // under the field's own name otherwise.
        EXPECT_STREQ(judgedAt(e.set, e.outside), e.named != nullptr ? e.named : e.field);
    }
}

// A domain that is a set of values: each value of the set passes, every other value in a span that reaches
// past both ends of the set is refused and named.
struct ValueSet {
    // The name the refusal must report.
    const char* field;
    Setter set;
    // The values that must pass; every other value in the scan must be refused.
    std::vector<int> allowed;
    // The scan's ends, chosen to reach past both ends of `allowed`.
    int scanFrom, scanTo;
};

TEST(GameStateDomains, EachValueOfASetPassesAndEveryNeighbourIsNamed) {
    // Set domains cannot be tested by edges alone: gaps such as 13, 14 and 17..19 for missionNo,
    // or 14 for mapSide, must also be refused.
    const ValueSet sets[] = {
        // The codes a game runs under: the campaign, the campaign just won, open play, the demonstration
        // and the puzzles.
        {"missionNo", of(&HandOver::missionNo), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 20, 21, 22,
                                                 23, 24, 25, 26, 27, 28, 29}, -2, 32},
        // The sides the game hands over: open play, the campaign, the puzzles, the menu's default.
        {"mapSide", of(&HandOver::mapSide), {4, 6, 8, 10, 12, 16, 18, 22, 24, 28}, -1, 40},
        {"ticksPerMonth", of(&GameState::ticksPerMonth), {16, 25, 30, 34}, -1, 40},
        {"speedTicks", of(&GameState::speedTicks), {16, 25, 34}, -1, 40},
    };
    // Each value is judged on a new game with only this field changed.
    for (const ValueSet& set : sets) {
        for (int v = set.scanFrom; v <= set.scanTo; ++v) {
            SCOPED_TRACE(::testing::Message() << set.field << " " << v);
            const bool allowed = std::find(set.allowed.begin(), set.allowed.end(), v) != set.allowed.end();
            // When a value is allowed, the expectation is a null pointer, so any name returned
            // fails it.
            EXPECT_STREQ(judgedAt(set.set, v), allowed ? nullptr : set.field);
        }
    }
}

// A grid is judged over exactly the places the file fills: a value outside its domain is named in each
// corner of them, and is not the file's one place further out.
TEST(GameStateDomains, AGridIsJudgedOverThePlacesTheFileFills) {
    // Kept for the whole test.
    const test_support::StrictBounds strict;
    // Each region lists the first and last coordinates the file fills for one grid, together with
    // an edit that puts a refused value at a given place.
    const struct {
        const char* name;
        std::function<void(GameState&, int, int)> spoil;
        int firstX, lastX, firstY, lastY;
    } regions[] = {
        {"cellCode", [](GameState& s, int x, int y) { s.grids.cellCode.set(x, y, 99); }, 0, 35, 0, 35},
        {"houseCap", [](GameState& s, int x, int y) { s.grids.houseCap.set(x, y, -1); }, 0, 35, 0, 35},
        {"buildingId", [](GameState& s, int x, int y) { s.grids.buildingId.set(x, y, -1); }, 0, 35, 0, 35},
        {"stats", [](GameState& s, int column, int row) { s.stats.set(column, row, 1e16); }, -4, 50, 1, 18},
        {"roadReach", [](GameState& s, int x, int y) { s.grids.roadReach.set(1, x, y, 2); }, 0, 30, 0, 30},
        {"access", [](GameState& s, int x, int y) { s.grids.access.set(5, x, y, 2); }, 0, 30, 0, 30},
    };
    for (const auto& r : regions) {
        // Each probe starts from a new game and spoils exactly one place of one grid.
        const auto judgedWith = [&r](int x, int y) {
            return judged({"", [&r, x, y](GameState& s, HandOver&) { r.spoil(s, x, y); }});
        };
        // All four corners of the region must be refused, so a judge that stops one short on any
        // side fails.
        for (const int x : {r.firstX, r.lastX})
            for (const int y : {r.firstY, r.lastY}) EXPECT_STREQ(judgedWith(x, y), r.name) << x << ", " << y;
        // Each probe steps one place past an edge, keeping the other coordinate at a corner: for
        // cellCode, (-1, 0), (36, 35), (0, -1) and (35, 36). These must pass, because the file
        // does not fill those places.
        for (const auto& [x, y] : {std::pair{r.firstX - 1, r.firstY}, std::pair{r.lastX + 1, r.lastY},
                                   std::pair{r.firstX, r.firstY - 1}, std::pair{r.lastX, r.lastY + 1}})
            EXPECT_EQ(judgedWith(x, y), nullptr) << r.name << " " << x << ", " << y;
    }
}

// One item of a file the game wrote replaced, at (line, position), both counted from 1.
std::string withItem(const std::string& text, int line, int position, const std::string& item) {
    // Counts bytes from the start of the text; lines end in "\r\n" as the writer produces them.
    std::size_t start = 0;
    for (int l = 1; l < line; ++l) start = text.find("\r\n", start) + 2;
    for (int p = 1; p < position; ++p) start = text.find(',', start) + 1;
    // The item ends at whichever comes first, the next comma or the line end. The last item of a
    // line is therefore replaced without touching the next line.
    const std::size_t end = std::min(text.find(',', start), text.find("\r\n", start));
    // Only the item changes; every other byte of the text is kept.
    return text.substr(0, start) + item + text.substr(end);
}

// The edges hold for the numbers a file spells out: each item is read to the very value judged.
TEST(GameStateDomains, AFileReadsItsEdgeValuesExactly) {
    const struct {
        const char* name;
        int line, position;
        const char* inside;
        const char* outside;
    } edges[] = {
        {"year", 2, 3, "1000000", "1000001"},
        {"gold", 9, 8, "1E+15", "1000000000000000.125"},
        {"gold", 9, 8, "-1E+15", "-1000000000000000.125"},
        {"foodStored", 9, 17, "-0", "-4.9E-324"},
        {"missionNo", 1, 1, "29", "30"},
    };
    // The new game's text is the base that every edited file starts from.
    const Game game;
    std::ostringstream out;
    WriteGameState(out, *game.state, game.handOver);
    const std::string written = out.str();
    // A text that fails to read returns "not read", so a read failure can never pass as "nothing
    // refused" and shows up as a string mismatch.
    const auto judgedFile = [](const std::string& text) -> const char* {
        Game loaded;
        std::istringstream in(text);
        if (ReadGameState(in, *loaded.state, loaded.handOver) != ReadStatus::Read) return "not read";
        return valueOutsidePlay(*loaded.state, loaded.handOver, GameFileUse::SavedGame);
    };
    // The unedited text must pass first, or each edge below could fail for a reason unrelated to
    // its item.
    EXPECT_EQ(judgedFile(written), nullptr);
    for (const auto& e : edges) {
        SCOPED_TRACE(::testing::Message() << e.name << ": " << e.inside << " | " << e.outside);
        // Written as in the file ("1E+15", "-0"), the inside value must read back as exactly the
        // value the range test judges, and pass.
        EXPECT_EQ(judgedFile(withItem(written, e.line, e.position, e.inside)), nullptr);
        // The outside value must survive the reading, for example as 1e15 + 0.125 rather than
        // being rounded back to 1e15, and be refused.
        EXPECT_STREQ(judgedFile(withItem(written, e.line, e.position, e.outside)), e.name);
    }
}

}  // namespace
}  // namespace game
