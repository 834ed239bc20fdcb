#include "board/walker_drawing.h"

#include <array>

#include "board/walker_slots.h"
#include "toolkit/blit.h"

namespace game {
namespace {

using toolkit::RasterOp;
using walker::Cell;

// When a tall picture stands on one of the test cells around a walker's cell, every tall cell of the region
// (its rows and columns from the first ones given up to the board's last) is painted again over the walker.
struct CoverRule {
    int testCount;
    std::array<Cell, 4> testCells;  // offsets from the walker's cell
    int firstRow, firstColumn;      // offsets of the region's first row and column
};

// A walker on its way, by direction.
constexpr CoverRule kWalkingCover[] = {
    {3, {{{1, 0}, {1, 1}, {0, 1}}}, 0, 0},
    {3, {{{1, 2}, {1, 1}, {0, 1}}}, 0, 0},
    {4, {{{1, 1}, {0, 1}, {1, 0}, {2, 1}}}, 0, -1},
    {2, {{{1, 1}, {0, 1}}}, 0, -1},
};
// A walker that stopped, along Y and along X.
constexpr CoverRule kStoppedAlongY{4, {{{1, 0}, {1, 1}, {0, 1}, {1, -1}}}, -1, 0};
constexpr CoverRule kStoppedAlongX{3, {{{1, 0}, {1, 1}, {0, 1}}}, 0, -1};

// An exact copy of a 12 x 17 picture at the walker's place: AND, then OR of the same pixels.
void copyWalkerPicture(DrawContext& c, int k, const toolkit::Picture& tile, const toolkit::Picture& mask) {
    const walker::Place p = walker::drawingPlace(c.s.walkers, k);
    toolkit::Picture& board = c.canvas.image();
    toolkit::bitBlt(board, p.left, p.top, walker::kWidth, walker::kHeight, tile, 0, 0, RasterOp::And);
    toolkit::bitBlt(board, p.left, p.top, walker::kWidth, walker::kHeight, mask, 0, 0, RasterOp::Or);
}

// The frame lives in picTile only; both transfers take it from there, which leaves the same rectangle as
// staging it through the scratch slot 21 of both arrays.
void drawFrame(DrawContext& c, int k) {
    const WalkerSlots& w = c.s.walkers;
    const toolkit::Picture& frame = c.slots.tile[walker::directionOf(w, k).frames[w.walkerFrame[k]]];
    copyWalkerPicture(c, k, frame, frame);
}

void paintWalkerPatch(DrawContext& c, int k) {
    const int patch = walker::directionOf(c.s.walkers, k).patch;
    copyWalkerPicture(c, k, c.slots.tile[patch], c.slots.mask[patch]);
}

void coverWithTallInFront(DrawContext& c, const PassArgs& a, int k, const CoverRule& rule) {
    const Cell at = walker::currentCell(c.s.walkers, k);
    const auto& tall = c.s.grids.tallTile;
    bool found = false;
    for (int i = 0; i < rule.testCount; ++i) {
        const Cell t = rule.testCells[i];
        found = found || tall.get(at.x + t.x, at.y + t.y) == 1;
    }
    if (!found) return;
    for (int y = at.y + rule.firstRow; y <= kLastCell; ++y)
        for (int x = at.x + rule.firstColumn; x <= kLastCell; ++x)
            if (tall.get(x, y) == 1) drawTallCell(c, a, x, y);
}

}  // namespace

void eraseEveryWalker(DrawContext& c) {
    WalkerSlots& w = c.s.walkers;
    for (int k = 1; k <= kWalkerSlots; ++k)
        if (w.walkerOn[k] == 1) paintWalkerPatch(c, k);
    for (int k = 1; k <= kWalkerSlots; ++k) walker::freeSlot(w, k);
}

void repaintEveryTallCell(DrawContext& c) {
    for (int y = 0; y <= kLastCell; ++y)
        for (int x = 0; x <= kLastCell; ++x)
            if (c.s.grids.tallTile.get(x, y) == 1) drawTallCell(c, kTallArgs, x, y);
}

void DrawTiles4(DrawContext& c, const PassArgs& a) {
    const WalkerSlots& w = c.s.walkers;
    // Every walker first, so a region's repaint also hides the parts of other walkers behind its pictures.
    for (int k = 1; k <= kWalkerSlots; ++k)
        if (w.walkerOn[k] == 1) drawFrame(c, k);
    for (int k = 1; k <= kWalkerSlots; ++k)
        if (w.walkerOn[k] == 1) coverWithTallInFront(c, a, k, kWalkingCover[w.walkerDir[k]]);
    // A stopped walker was drawn above at the place it reached; only its patch is ever seen.
    for (int k = 1; k <= kWalkerSlots; ++k) {
        if (w.walkerOn[k] != 1 || w.walkerStop[k] != 1) continue;
        paintWalkerPatch(c, k);
        coverWithTallInFront(c, a, k, walker::walksAlongY(w.walkerDir[k]) ? kStoppedAlongY : kStoppedAlongX);
    }
    c.canvas.refresh();
}

}  // namespace game
