/*
 * Turns a point of the board picture into a cell by testing 32 diagonal bands on each axis, and
 * pulls a footprint's anchor back inside the buildable square.
 */
#include "construction/cell_pick.h"

#include "board/geometry.h"

namespace game {
namespace {

constexpr int kBands = 32;
constexpr float kBandHeight = 32;
constexpr float kFirstXBand = 525;
constexpr float kFirstYBand = 525;

}  // namespace

void pickCell(float x, float y, int& selX, int& selY) {
    const float half = x / 2.0f;
    for (int i = 0; i < kBands; ++i) {
        const float step = kBandHeight * static_cast<float>(i);
        // Example: x = 200, y = 550 gives u = 650, which falls in band 3 (621..653), so column 3.
        // It also gives v = 450, which falls in band i = 2 (429 < v <= 461), so row 28.
        if (kFirstXBand + step - half <= y && y < kFirstXBand + kBandHeight + step - half) selX = i;
        if (kFirstYBand - kBandHeight - step + half < y && y <= kFirstYBand - step + half) selY = 30 - i;
    }
}

void clampToSquare(int& selX, int& selY, int mapSide, int toolSize) {
    const BuildableSquare sq = BuildableSquare::of(mapSide);
    const int last = sq.lastAnchor(toolSize);
    // The upper bounds are applied last, so when `last` is below `sq.lo`, `last` wins.
    if (selX < sq.lo) selX = sq.lo;
    if (selY < sq.lo) selY = sq.lo;
    if (selX > last) selX = last;
    if (selY > last) selY = last;
}

}  // namespace game
