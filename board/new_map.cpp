// Starting a fresh game: the board grids, the statistics and the walkers cleared, every game value at its
// starting value, the terrain generated and the whole board painted.

#include <array>

#include "board/game_form.h"
#include "board/mission_codes.h"
#include "board/number_text.h"
#include "board/terrain.h"
#include "construction/tools.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

// Starting gold by `startGoldLevel`: 1 low, 2 normal, 3 high.
int startingGold(int level) {
    // Only levels 1..3 give gold. Any other level, such as the 0 an unset hand-over value reads
    // as, gives 0, which a puzzle or mission start may then replace.
    switch (level) {
        case 1: return 300;
        case 2: return 600;
        case 3: return 1000;
        default: return 0;
    }
}

// One puzzle's starting gold and goal caption. kPuzzles is indexed by missionNo - kFirstPuzzle, so
// code 20 picks the first entry: 2000 gold and the 60-people goal.
struct PuzzleStart {
    int gold;
    const char* goal;
};
constexpr std::array<PuzzleStart, 10> kPuzzles{{
    {2000, "Goal: 60 people"},
    {2000, "Goal: Place 22 houses on the map"},
    {300, "Goal: 1600 gold in one year"},
    {2000, "Goal: 200 people"},
    {2000, "Goal: Place 23 houses on the map"},
    {300, "Goal: 1050 gold in one year"},
    {2000, "Goal: 450 people"},
    {2000, "Goal: 900 people"},
    {2000, "Goal: Place 24 houses on the map"},
    {300, "Goal: 2000 gold in one year"},
}};
constexpr int kLastMarkedCell = 31;
constexpr int kLastStatsColumn = 50;
constexpr int kLastStatsRow = 18;
constexpr int kDemoBannerLeft = 623;

// The tutorial and missions 1, 4, 7 and 10 always get a newly generated map. For other codes the
// caller's freshMap flag decides.
bool startsFreshCampaignMap(int mission) {
    return mission == 0 || mission == 1 || mission == 4 || mission == 7 || mission == 10;
}

}  // namespace

// Clears every board grid over cells 0..35 on both axes and gives each game value its starting
// number. Gold, the year and the loop scratch values are left for others to set.
void GameForm::clearNewGameState() {
    GameState& s = *state_;
    s.stats.fill(-4, kLastStatsColumn, 1, kLastStatsRow, 0);
    BoardGrids& g = s.grids;
    g.cellCode.fill(0, 35, 0, 35, 0);
    g.houseCap.fill(0, 35, 0, 35, 0);
    g.inMarketArea.fill(0, 35, 0, 35, 0);
    g.inSchoolArea.fill(0, 35, 0, 35, 0);
    g.inTavernArea.fill(0, 35, 0, 35, 0);
    g.inChurchArea.fill(0, 35, 0, 35, 0);
    g.inDoctorArea.fill(0, 35, 0, 35, 0);
    g.serviceCount.fill(0, 35, 0, 35, 0);
    g.tallTile.fill(0, 35, 0, 35, 0);
    g.redraw.clear();  // the marks behind and in front of the board too: none carries into this game
    g.buildingId.fill(0, 35, 0, 35, 0);
    s.walkers.clear();
    s.unlocked.fill(0);
    // roadReach and access take a service kind as well as a cell. Each kind 1..kServiceKinds is
    // zeroed over cells 0..kLastCell.
    for (int kind = 1; kind <= kServiceKinds; ++kind) {
        for (int y = 0; y <= kLastCell; ++y) {
            for (int x = 0; x <= kLastCell; ++x) {
                g.roadReach.set(kind, x, y, 0);
                g.access.set(kind, x, y, 0);
            }
        }
    }

    // soundOn is a hand-over value, so each new game switches sound effects back on even if the
    // menu had them off.
    handOver_.soundOn = 1;
    s.farmAnim = 1;
    s.spritesOn = 1;
    s.toolSize = 1;
    s.month = 1;
    s.nextBuildingId = 1;
    s.statCol = 1;
    s.famineState = 1;
    s.tool = 8;
    // 25 ticks is the Normal speed, and a tax rate of 15 lies midway in its 0..30 range.
    s.speedTicks = 25;
    s.taxRate = 15;
    s.ticksPerMonth = 30;

    // Values left from an earlier game in the same state go back to 0 here, so none of them
    // carries into the new map.
    s.hoverCode = s.freeSlot = s.drawFlagA = s.drawFlagB = 0;
    s.churchShown = s.schoolShown = s.doctorShown = s.tavernShown = 0;
    s.taxTick = s.maintTick = 0;
    s.lastTool = s.cursorOut = s.cursorRed = s.cursorGreen = 0;
    s.scrollX = s.scrollY = s.lastMouseX = s.lastMouseY = s.lastCornerX = s.lastCornerY = 0;
    s.runsY = s.walkerCount = s.drawLoad = s.roadLinks = s.roadRemoved = 0;
    s.housingSum = 0;
    s.buildSoFar = 0;
    s.taxSoFar = s.maintSoFar = 0;
    s.housingTotal = s.population = s.newsTicks = s.farmCount = 0;
    s.foodStored = 0;
    s.viewMode = s.cellCount = s.pickCellX = s.pickCellY = s.monthTick = 0;
    s.marketRating = s.churchRating = s.tavernRating = s.doctorRating = s.schoolRating = 0;
    // Indexes 1..11 are spare1..spare11. Index 0 and the optional spare12 and spare13 keep
    // whatever they hold.
    for (int i = 1; i <= 11; ++i) s.spare[i] = 0;
}

// Only codes 20..29 map to an entry. Any other mission leaves the gold, the goal caption and
// Timer14 as they are. For example, code 25 gives index 5: 300 gold and the 1050-gold goal.
void GameForm::setPuzzleStart() {
    const int puzzle = handOver_.missionNo - mission::kFirstPuzzle;
    if (puzzle < 0 || puzzle >= static_cast<int>(kPuzzles.size())) return;
    state_->gold = kPuzzles[puzzle].gold;
    button("label18").setCaption(kPuzzles[puzzle].goal);
    timer("Timer14").setEnabled(true);
}

void GameForm::startDemonstration() {
    GameState& s = *state_;
    s.gold = 1000;
    frame("Frame6").setVisible(false);
    timer("Timer13").setEnabled(true);
    s.demoClock = 0;
    s.tool = 11;
    cursorOutlineVisible(false);
    frame("Frame20").move(kDemoBannerLeft, 0);
}

// The starting values that follow the drawing of the board.
void GameForm::applyMissionStart() {
    GameState& s = *state_;
    // These amounts replace the gold NewMap set from the start level, so mission 4 begins with 800
    // at any level. Unlisted missions keep NewMap's gold.
    switch (handOver_.missionNo) {
        case 0:
            s.gold = 2000;
            s.foodStored = 100;
            break;
        case 1: s.gold = 400; break;
        case 4: s.gold = 800; break;
        case 7: s.gold = 600; break;
        case mission::kDemonstration: startDemonstration(); break;
        default: break;
    }
}

void GameForm::NewMap() {
    GameState& s = *state_;
    // The forced flag means these missions never return early below.
    if (startsFreshCampaignMap(handOver_.missionNo)) handOver_.freshMap = 1;
    if (handOver_.freshMap != 1) return;

    clearNewGameState();
    s.gold = startingGold(handOver_.startGoldLevel);
    // For a puzzle, this overrides the level gold set just before.
    setPuzzleStart();
    label("para1").setCaption(numberText(s.gold));
    label("tarih").setCaption(numberText(s.month) + "/" + numberText(handOver_.year));
    frame("tileinfo").setVisible(true);
    cursorOutlineVisible(false);
    // Every tool listed in tool::kLocks starts with its Command1 button disabled.
    for (const tool::Lock& lock : tool::kLocks) label("Command1", lock.label).setEnabled(false);

    readmap(s, handOver_, app().services().random, timer("Timer3").enabled());
    // Cells up to kLastMarkedCell get mark 1 before both drawing passes and are reset to 0 after
    // them, so the marks last only for this full paint.
    markAll(s, kLastMarkedCell, 1);
    drawFull();
    drawFlat();
    markAll(s, kLastMarkedCell, 0);
    // Clearing the flag makes a later NewMap call return at once, unless the mission forces a
    // fresh map or the flag is set again.
    handOver_.freshMap = 0;
    applyMissionStart();
}

}  // namespace game
