#pragma once
// The game's whole state: the variables of the game form, shared by all its procedures, and the hand-over
// values through which the menu hands a game to the game form and gets the result back.
//
// Types: `int` for values that only ever hold whole numbers, `double` for values that may become
// fractional, fixed-width integers where the game fixes the width. A value never written reads as 0.
// [file] marks the values carried in the game-state file; the grids say the same in board_grids.h.

#include <array>
#include <cstdint>
#include <optional>

#include "board/board_grids.h"
#include "board/cell_grid.h"
#include "platform/pointer.h"

namespace game {

constexpr int kWalkerSlots = 10;  // slots 1..10
constexpr int kUnlockFlags = 10;  // 1 church, 2 school, 3 doctor, 4 tavern; 5..10 unused

// Ten walker slots as parallel lists indexed 1..10 (index 0 unused). A free slot has every field 0.
struct WalkerSlots {
    template <typename T>
    using List = std::array<T, kWalkerSlots + 1>;
    List<int> walkerX{}, walkerY{};
    List<int> walkerDir{};    // 0 toward Y-1, 1 toward Y+1, 2 toward X+1, 3 toward X-1
    List<int> walkerFrame{};  // 0..3
    List<int> walkerOffX{}, walkerOffY{};
    List<int> walkerCellsX{}, walkerCellsY{};
    List<int> walkerOn{};
    List<int> walkerStop{};

    void clear() { *this = WalkerSlots{}; }
};

// The monthly statistics: column = month slot, row = measure (1 population .. 14 recreation rating).
using StatsTable = Grid<double, -14, 100, -4, 28>;

struct GameState {
    // Economy and population.
    double gold = 0;            // [file]
    double foodStored = 0;      // [file] whole after each month start
    int population = 0;         // [file]
    int housingTotal = 0;       // [file]
    int farmCount = 0;          // [file]
    int taxRate = 0;            // [file] 0..30 in steps of 5
    double taxTick = 0;         // [file]
    double maintTick = 0;       // [file]
    int maintMonthly = 0;       // [file]
    double taxSoFar = 0;        // [file]
    double maintSoFar = 0;      // [file]
    int buildSoFar = 0;         // [file]
    int famineState = 0;        // [file] 0 none, 1 changed, 2 goes on

    // Calendar and speed (the year is the hand-over value `year`).
    int month = 0;          // [file] 1..12
    int monthTick = 0;      // [file]
    int ticksPerMonth = 0;  // [file]
    int speedTicks = 0;     // [file] 16 Fast, 25 Normal, 34 Slow

    // Ratings and statistics.
    int marketRating = 0, schoolRating = 0, tavernRating = 0, churchRating = 0, doctorRating = 0;  // [file]
    StatsTable stats{"stats"};  // [file] columns -4..50, rows 1..18
    int statCol = 0;            // [file]

    // Unlocking of services.
    std::array<int, kUnlockFlags + 1> unlocked{};  // [file] indexed 1..10
    int churchShown = 0, schoolShown = 0, doctorShown = 0, tavernShown = 0;  // [file]

    // Tools, modes and selection.
    int tool = 0;                 // [file] 1..11
    int lastTool = 0;
    int toolSize = 0;             // 1, 2 or 3
    int viewMode = 0;             // [file] 0..5
    int selX = 0, selY = 0;       // [file]
    std::int16_t roadRemoved = 0;  // [file]

    // Options (sound effects are the hand-over value `soundOn`).
    int farmAnim = 0;   // [file]
    int spritesOn = 0;  // [file]

    // Board.
    int nextBuildingId = 0;  // [file]
    BoardGrids grids;

    // Drawing.
    std::int32_t tileW = 0, tileH = 0, boardCells = 0, tileMargin = 0;
    int drawLoad = 0;

    // Pointer, hover and scrolling.
    platform::Point cursorPos;
    int hoverCode = 0;  // [file]
    int scrollX = 0, scrollY = 0;
    int lastMouseX = 0, lastMouseY = 0;
    int lastCornerX = 0, lastCornerY = 0;
    int cursorRed = 0, cursorGreen = 0;
    int cursorOut = 0;

    // Walkers (not in the file).
    WalkerSlots walkers;

    // Music (not in the file).
    int musicMode = 0;
    int autoTrack = 0;
    int musicSec = 0;

    // News bar.
    int newsTicks = 0;  // [file]

    // Earthquake.
    int quakePhase = 0, quakeTicks = 0, quakePop = 0, quakeOver = 0;

    // Demonstration.
    std::int16_t demoClock = 0;
    int demoKind = 0;

    // Saved-only values: read by nothing but the game-state file's writer. spare12 and spare13 are never
    // given a value by the game and stay empty until a file gives them one.
    int drawFlagA = 0, drawFlagB = 0;  // [file]
    std::array<int, 12> spare{};       // [file] spare1 .. spare11 at indexes 1..11
    std::optional<double> spare12, spare13;  // [file]

    // Scratch values that travel in the file; every user sets them before use.
    int loopI = 0, loopJ = 0, loopK = 0, loopL = 0;  // [file]
    double tempValue = 0;                              // [file]
    double housingSum = 0;                             // [file]
    int roadLinks = 0, freeSlot = 0, pickCellX = 0, pickCellY = 0, cellCount = 0;  // [file]
    int withAccess = 0, withoutAccess = 0, serviceNo = 0;                          // [file]

    // Scratch values not saved.
    int genX = 0, genY = 0, randomRoll = 0;
    int runsY = 0, walkerCount = 0;
    std::int32_t drawCellX = 0, drawCellY = 0, drawLeft = 0, drawTop = 0;
};

// The hand-over values shared by the menu form and the game form. Empty (0) at program start.
struct HandOver {
    int missionNo = 0;          // [file]
    int mapSide = 0;            // [file] even, 4..28
    double fertility = 0;       // [file]
    int startGoldLevel = 0;     // 1 low, 2 normal, 3 high
    int year = 0;               // [file]
    int soundOn = 0;            // [file]
    int freshMap = 0, startMission = 0, loadOnly = 0;  // start flags
    int fromMission = 0, fromPuzzle = 0, replayed = 0;  // return flags
    std::array<int, 11> puzzleDone{};  // puzzleDone1 .. puzzleDone10 at indexes 1..10
    std::int32_t progress = 0;
    std::int32_t configField2 = 0;
    int openDifficulty = 0;
};

}  // namespace game
