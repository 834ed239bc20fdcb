// The demonstration: a town built by itself from a timed script. Once a second the script keeps the
// sound effects off and the game speed Normal, places the building of that second, announces the end
// and, at its last second, goes back to the menu as the banner does.

#include <cstdint>
#include <optional>

#include "board/game_form.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kEndNoticeSecond = 115;
constexpr int kLastSecond = 135;
constexpr int kNormalSpeedTicks = 25;
constexpr const char* kEndNotice = "End of demonstration";

constexpr int kHouse = 1, kMarket = 2, kSchool = 3, kChurch = 5, kDoctor = 6, kRoad = 8, kFarm = 9;

// A run of consecutive seconds with one placement each, the cell moving by (dx, dy) from one second to
// the next. The roads of each block come before the buildings that need them.
struct ScriptRun {
    int firstSecond, lastSecond;
    int kind;
    int x, y;
    int dx, dy;
};

constexpr ScriptRun kScript[] = {
    {1, 10, kRoad, 18, 10, 0, 1},      {11, 14, kHouse, 19, 11, 0, 2},  {15, 19, kRoad, 19, 10, 1, 0},
    {20, 24, kRoad, 19, 19, 1, 0},     {25, 32, kRoad, 23, 11, 0, 1},   {33, 36, kHouse, 21, 11, 0, 2},
    {37, 39, kFarm, 14, 1, 3, 0},      {40, 40, kMarket, 16, 13, 0, 0}, {41, 49, kRoad, 15, 10, 0, 1},
    {50, 53, kHouse, 13, 11, 0, 2},    {54, 59, kRoad, 15, 19, -1, 0},  {60, 64, kRoad, 14, 10, -1, 0},
    {65, 72, kRoad, 10, 11, 0, 1},     {74, 74, kChurch, 16, 15, 0, 0}, {76, 79, kHouse, 11, 11, 0, 2},
    {80, 80, kSchool, 16, 11, 0, 0},   {81, 82, kFarm, 14, 4, 3, 0},    {83, 84, kRoad, 16, 19, 1, 0},
    {85, 86, kRoad, 16, 10, 1, 0},     {87, 91, kHouse, 12, 20, 2, 0},  {92, 96, kHouse, 12, 8, 2, 0},
    {97, 97, kDoctor, 24, 13, 0, 0},   {100, 100, kDoctor, 9, 15, 0, 0}, {103, 103, kSchool, 16, 17, 0, 0},
    {105, 105, kFarm, 20, 4, 0, 0},
};

struct ScriptStep {
    int kind, x, y;
};

std::optional<ScriptStep> stepAt(int second) {
    for (const ScriptRun& run : kScript) {
        if (second < run.firstSecond || second > run.lastSecond) continue;
        const int n = second - run.firstSecond;
        return ScriptStep{run.kind, run.x + n * run.dx, run.y + n * run.dy};
    }
    return std::nullopt;
}

}  // namespace

void GameForm::registerDemoHandlers() {
    onTimer("Timer13", [this](int) { demoScriptTick(); });
}

void GameForm::demoScriptTick() {
    GameState& s = *state_;
    s.demoClock = static_cast<std::int16_t>(s.demoClock + 1);
    if (frame("bilgi").visible()) frame("bilgi").setVisible(false);
    handOver_.soundOn = 0;
    if (s.speedTicks != kNormalSpeedTicks) s.speedTicks = kNormalSpeedTicks;
    if (const auto step = stepAt(s.demoClock)) {
        s.demoKind = step->kind;
        s.selX = step->x;
        s.selY = step->y;
        PlaceDemoBuilding();
    }
    if (s.demoClock == kEndNoticeSecond) PostNews(kEndNotice);
    if (s.demoClock == kLastSecond) endDemonstration();
}

}  // namespace game
