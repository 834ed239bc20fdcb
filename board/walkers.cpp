// Walkers strolling along the straight roads: the spawner, the movement tick and the walkers On/Off button.

#include <vector>

#include "board/game_form.h"
#include "board/walker_drawing.h"
#include "board/walker_slots.h"
#include "platform/random.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

using walker::Cell;

constexpr int kMinPopulation = 20;  // fewer people start no walker
constexpr int kMaxDrawLoad = 100;   // more transfers since the last reset start no walker
constexpr int kBusySlots = 9;       // with this many walkers in use the spawner starts none

// A straight road axis: the picture of its cells, the two neighbours along it and the two directions on it.
struct RoadAxis {
    int road;
    int dx, dy;
    int firstDir, secondDir;
};
constexpr RoadAxis kAlongY{slot::kRoadAlongY, 0, 1, 0, 1};
constexpr RoadAxis kAlongX{slot::kRoadAlongX, 1, 0, 2, 3};

// The middles of three straight road cells in a row on the axis, rows ascending, then columns.
std::vector<Cell> spawnPoints(const PictureGrid& tileImg, const RoadAxis& axis) {
    std::vector<Cell> points;
    for (int y = 1; y <= kLastCell - 1; ++y) {
        for (int x = 1; x <= kLastCell - 1; ++x) {
            if (tileImg.get(x, y) == axis.road && tileImg.get(x - axis.dx, y - axis.dy) == axis.road &&
                tileImg.get(x + axis.dx, y + axis.dy) == axis.road)
                points.push_back({x, y});
        }
    }
    return points;
}

int walkersInUse(const WalkerSlots& w) {
    int count = 0;
    for (int k = 1; k <= kWalkerSlots; ++k) count += w.walkerOn[k] == 1 ? 1 : 0;
    return count;
}

int lowestFreeSlot(const WalkerSlots& w) {
    for (int k = 1; k <= kWalkerSlots; ++k)
        if (w.walkerOn[k] == 0) return k;
    return 0;
}

// Tries the spawn points of one axis in turn, each with a chance of one in their count; the first that draws 1
// gets a walker in the lowest free slot, going either way along the axis. Returns whether one started.
bool startWalker(GameState& s, platform::RandomSource& random, const std::vector<Cell>& points, const RoadAxis& axis) {
    const int runs = static_cast<int>(points.size());
    for (const Cell& p : points) {
        s.randomRoll = platform::drawWhole(random, runs);
        if (s.randomRoll != 1) continue;
        const int dirRoll = platform::drawWhole(random, 2);
        WalkerSlots& w = s.walkers;
        s.freeSlot = lowestFreeSlot(w);
        w.walkerX[s.freeSlot] = p.x;
        w.walkerY[s.freeSlot] = p.y;
        w.walkerDir[s.freeSlot] = dirRoll == 1 ? axis.firstDir : axis.secondDir;
        w.walkerOn[s.freeSlot] = 1;
        return true;
    }
    return false;
}

// One movement tick of slot k: the look-ahead, the next frame, the step, and the cell counter when the step
// completes a cell.
void stepWalker(GameState& s, int k) {
    WalkerSlots& w = s.walkers;
    const walker::Direction& d = walker::directionOf(w, k);
    const Cell at = walker::currentCell(w, k);
    if (s.grids.tileImg.get(at.x + d.aheadX, at.y + d.aheadY) != d.road) w.walkerStop[k] = 1;
    w.walkerFrame[k] = (w.walkerFrame[k] + 1) % walker::kFrameSteps;
    w.walkerOffX[k] += d.stepX;
    w.walkerOffY[k] += d.stepY;
    const int cells = w.walkerOffX[k] / walker::kCellPixelsX;
    if (w.walkerOffX[k] % walker::kCellPixelsX == 0 && cells >= -walker::kMaxCellsWalked &&
        cells <= walker::kMaxCellsWalked) {
        w.walkerCellsX[k] += d.aheadX;
        w.walkerCellsY[k] += d.aheadY;
    }
}

}  // namespace

// Every spawn tick may start one walker on a road along Y and one on a road along X. With at most 8 slots in
// use when it begins, both always find a free slot.
void GameForm::spawnWalkers() {
    GameState& s = *state_;
    if (s.population < kMinPopulation || s.drawLoad > kMaxDrawLoad) return;
    s.walkerCount = walkersInUse(s.walkers);
    if (s.walkerCount >= kBusySlots) return;
    const std::vector<Cell> alongY = spawnPoints(s.grids.tileImg, kAlongY);
    const std::vector<Cell> alongX = spawnPoints(s.grids.tileImg, kAlongX);
    s.runsY = static_cast<int>(alongY.size());
    platform::RandomSource& random = app().services().random;
    const bool startedAlongY = startWalker(s, random, alongY, kAlongY);
    const bool startedAlongX = startWalker(s, random, alongX, kAlongX);
    toolkit::Timer& movement = timer("Timer6");
    if ((startedAlongY || startedAlongX) && !movement.enabled()) movement.setEnabled(true);
}

void GameForm::moveWalkers() {
    GameState& s = *state_;
    for (int k = 1; k <= kWalkerSlots; ++k)
        if (s.walkers.walkerOn[k] == 1) stepWalker(s, k);
    DrawContext c = drawContext();
    DrawTiles4(c);
    for (int k = 1; k <= kWalkerSlots; ++k)
        if (s.walkers.walkerStop[k] == 1) walker::freeSlot(s.walkers, k);
}

void GameForm::toggleWalkers() {
    GameState& s = *state_;
    if (s.spritesOn == 1) {
        s.spritesOn = 0;
        button("spriteonoff").setCaption("Off");
        timer("Timer7").setEnabled(false);
        timer("Timer6").setEnabled(false);
        clearWalkers();
        DrawContext c = drawContext();
        repaintEveryTallCell(c);
        c.canvas.refresh();
    } else if (s.spritesOn == 0) {
        s.spritesOn = 1;
        button("spriteonoff").setCaption("On");
        timer("Timer6").setEnabled(true);
        timer("Timer7").setEnabled(true);
    }
}

// The Off button, demolition and the demonstration's demolition step; the timers are left as they are.
void GameForm::clearWalkers() {
    DrawContext c = drawContext();
    eraseEveryWalker(c);
}

}  // namespace game
