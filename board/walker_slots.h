#pragma once
// A walker slot as the walk and the walker pass read it: the four ways a walker goes, the cell it stands on,
// where its picture stands on the board picture, and freeing the slot.
//
// A walker keeps its direction for its whole life. Every movement tick it moves 2 pixels sideways and 1 up or
// down, so 16 ticks carry it across one cell (32 pixels sideways, 16 up or down).

#include <array>

#include "board/cell_codes.h"
#include "board/game_state.h"
#include "board/geometry.h"

namespace game::walker {

constexpr int kWidth = 12;  // every frame and patch is 12 x 17 and opaque
constexpr int kHeight = 17;
constexpr int kFrameSteps = 4;    // walkerFrame 0..3
constexpr int kCellPixelsX = 32;  // pixels sideways from one cell to the next along its road
constexpr int kMaxCellsWalked = 30;

struct Direction {
    int aheadX, aheadY;  // the neighbour it walks toward
    int stepX, stepY;    // walkerOffX, walkerOffY per movement tick
    int road;            // the picture every cell ahead must show
    std::array<int, kFrameSteps> frames;
    int patch;      // the blank road that covers it when it stops
    int left, top;  // its picture's corner from its start cell's box corner
};

// Indexed by walkerDir: 0 toward Y - 1, 1 toward Y + 1, 2 toward X + 1, 3 toward X - 1.
constexpr std::array<Direction, 4> kDirections{{
    {0, -1, +2, -1, slot::kRoadAlongY, {22, 23, 22, 24}, slot::kPatchAlongY, 20, 38},
    {0, +1, -2, +1, slot::kRoadAlongY, {39, 38, 39, 38}, slot::kPatchAlongY, 20, 38},
    {+1, 0, +2, +1, slot::kRoadAlongX, {40, 41, 36, 41}, slot::kPatchAlongX, 24, 34},
    {-1, 0, -2, -1, slot::kRoadAlongX, {43, 42, 43, 42}, slot::kPatchAlongX, 24, 34},
}};

constexpr bool walksAlongY(int dir) { return dir == 0 || dir == 1; }

inline const Direction& directionOf(const WalkerSlots& w, int k) { return kDirections[w.walkerDir[k]]; }

struct Cell {
    int x, y;
};

// The cell the walker stands on: its start cell plus the whole cells it has walked.
inline Cell currentCell(const WalkerSlots& w, int k) {
    return {w.walkerX[k] + w.walkerCellsX[k], w.walkerY[k] + w.walkerCellsY[k]};
}

// The top-left corner of its picture on the board picture. The numbers are fixed: they do not follow the
// arguments of the drawing passes.
struct Place {
    int left, top;
};
inline Place drawingPlace(const WalkerSlots& w, int k) {
    const Direction& d = directionOf(w, k);
    return {cellLeft(w.walkerX[k], w.walkerY[k]) + d.left + w.walkerOffX[k],
            cellTop(w.walkerX[k], w.walkerY[k]) + d.top + w.walkerOffY[k]};
}

// A free slot has every field 0.
inline void freeSlot(WalkerSlots& w, int k) {
    w.walkerX[k] = w.walkerY[k] = w.walkerDir[k] = w.walkerFrame[k] = 0;
    w.walkerOffX[k] = w.walkerOffY[k] = w.walkerCellsX[k] = w.walkerCellsY[k] = 0;
    w.walkerOn[k] = w.walkerStop[k] = 0;
}

}  // namespace game::walker
