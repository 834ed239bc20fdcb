#include "board/drawing.h"

#include <cmath>

#include "board/cell_codes.h"
#include "board/geometry.h"
#include "platform/window.h"
#include "toolkit/blit.h"

namespace game {
namespace {

using toolkit::RasterOp;

struct Decoration {
    bool fromMask;  // picMask, else picTile
    int slot;
    int left, top, width, height;
};

constexpr Decoration kHills{true, slot::kHillsAndRiver, 73, 29, 1804, 504};
constexpr Decoration kCoast[] = {
    {false, slot::kHillsAndRiver, 983, 67, 1004, 464},  // a river with a hill
    {true, slot::kHarbour, 455, 202, 290, 146},         // the sea with a pier
    {false, slot::kSea, 821, 19, 290, 146},             // a sea corner with the river mouth
    {true, slot::kSea, 699, 80, 290, 146},              // the sea along the shore, five times
    {true, slot::kSea, 577, 141, 290, 146},
    {true, slot::kSea, 333, 263, 290, 146},
    {true, slot::kSea, 211, 324, 290, 146},
    {true, slot::kSea, 89, 385, 290, 146},
};
constexpr Decoration kCastle{false, slot::kCastle, 508, 254, 965, 293};

bool hasHills(int mission) { return mission > 0 && mission < 4; }
bool hasCoast(int mission) { return mission >= 4 && mission < 7; }
bool hasCastle(int mission) { return mission == 10 || mission == 11; }

// The products of the cell-to-pixel rules are computed in floating point and rounded to the nearest.
int cellLeftFor(const PassArgs& a, int x, int y) {
    return static_cast<int>(std::lround(a.w * a.n / 2.0 + (a.w / 2.0) * (x - y) - a.w / 2.0));
}
int tallTopFor(const PassArgs& a, int x, int y) { return static_cast<int>(std::lround((a.h / 2.0 - a.m) * (x + y))); }
int flatTopFor(const PassArgs& a, int x, int y) {
    return static_cast<int>(std::lround(2 * (a.h / 2.0 - a.m) * (x + y) + 32));
}

void paint(const Decoration& d, DrawContext& c) {
    const auto& source = d.fromMask ? c.slots.mask[d.slot] : c.slots.tile[d.slot];
    toolkit::bitBlt(c.canvas.image(), d.left, d.top, d.width, d.height, source, 0, 0, RasterOp::Or);
}

// A picture put on the board: AND of its white-surround form, then OR of its black-surround form.
void putPicture(DrawContext& c, int picture, int left, int top, int w, int h) {
    toolkit::Picture& board = c.canvas.image();
    toolkit::bitBlt(board, left, top, w, h, c.slots.tile[picture], 0, 0, RasterOp::And);
    toolkit::bitBlt(board, left, top, w, h, c.slots.mask[picture], 0, 0, RasterOp::Or);
}

// A cell picture, counted as two transfers.
void drawCell(DrawContext& c, int picture, int left, int top, int w, int h) {
    putPicture(c, picture, left, top, w, h);
    c.s.drawLoad += 2;
}

// The cells behind the board (X or Y below 0) have no picture of their own and are black on a fresh
// board: the background, or the black outer row and column that the full pass leaves one row step up.
// The tall pictures of the square's outer cells reach over them; a removal there, a fall in the earthquake
// or an access view that flattens such a picture marks them, and a marked one is painted black again. They
// are no cells of the board: they count no drawing work and leave the pass's scratch values alone. The
// callers clear the marks on the board only, so each mark here is cleared once its cell is painted. Cells
// beyond 30 lie in front of the board, where no picture reaches.
void repaintMarksBehindBoard(DrawContext& c, const PassArgs& a) {
    MarginGrid<std::uint8_t>& redraw = c.s.grids.redraw;
    for (int y = redraw.kYLo; y <= kLastCell; ++y) {
        const int lastX = y < 0 ? kLastCell : -1;  // on the board's rows, X below 0 only
        for (int x = redraw.kXLo; x <= lastX; ++x) {
            if (redraw.get(x, y) != 1) continue;
            putPicture(c, slot::kBlack, cellLeftFor(a, x, y), flatTopFor(a, x, y), a.w, a.h);
            redraw.set(x, y, 0);
        }
    }
}

}  // namespace

void drawTallCell(DrawContext& c, const PassArgs& a, int x, int y) {
    const int picture = c.s.grids.tileImg.get(x, y);
    c.s.drawCellX = x;
    c.s.drawCellY = y;
    c.s.drawLeft = cellLeftFor(a, x, y);
    c.s.drawTop = tallTopFor(a, x, y);
    toolkit::Picture& board = c.canvas.image();
    toolkit::stretchBlt(board, c.s.drawLeft, c.s.drawTop, a.w, a.h, c.slots.tile[picture], 0, 0, kTileWidth,
                        kTileHeight, RasterOp::And);
    c.s.drawLoad += 1;
    toolkit::stretchBlt(board, c.s.drawLeft, c.s.drawTop, a.w, a.h, c.slots.mask[picture], 0, 0, kTileWidth,
                        kTileHeight, RasterOp::Or);
    c.s.drawLoad += 1;
}

void paintDecorations(DrawContext& c) {
    if (hasHills(c.missionNo)) {
        paint(kHills, c);
        c.s.drawLoad += 1;
        c.canvas.refresh();
    }
    if (hasCoast(c.missionNo)) {
        for (const Decoration& d : kCoast) paint(d, c);
        c.canvas.refresh();
    }
    if (hasCastle(c.missionNo)) {
        paint(kCastle, c);
        c.canvas.refresh();
    }
}

void DrawTiles(DrawContext& c, const PassArgs& a) {
    const int width = a.w * a.n;
    const int height = a.h * a.n / 2 + a.h;
    c.canvas.resize(width, height);
    c.canvas.place(platform::kScreenWidth / 2 - width / 2, platform::kScreenHeight / 2 - height / 2);
    for (int y = 0; y < a.n; ++y)
        for (int x = 0; x < a.n; ++x)
            drawCell(c, c.s.grids.tileImg.get(x, y), cellLeftFor(a, x, y), tallTopFor(a, x, y), a.w, a.h);
}

void DrawTiles32(DrawContext& c, const PassArgs& a) {
    repaintMarksBehindBoard(c, a);
    for (int y = 0; y <= kLastCell; ++y) {
        for (int x = 0; x <= kLastCell; ++x) {
            c.s.drawCellY = y;
            c.s.drawCellX = x;
            if (c.s.grids.tallTile.get(x, y) != 0 || c.s.grids.redraw.get(x, y) != 1) continue;
            c.s.drawLeft = cellLeftFor(a, x, y);
            c.s.drawTop = flatTopFor(a, x, y);
            drawCell(c, c.s.grids.tileImg.get(x, y), c.s.drawLeft, c.s.drawTop, a.w, a.h);
        }
    }
}

void DrawTiles2(DrawContext& c, const PassArgs& a) {
    paintDecorations(c);
    for (int y = 0; y <= kLastCell; ++y) {
        for (int x = 0; x <= kLastCell; ++x) {
            // Every tall cell once, whatever its repaint mark holds.
            if (c.s.grids.tallTile.get(x, y) == 1) drawTallCell(c, a, x, y);
        }
    }
    c.canvas.refresh();
}

void DrawTiles3(DrawContext& c, const PassArgs& a) {
    DrawTiles2(c, a);
    c.s.drawFlagA = 0;
    c.s.drawFlagB = 0;
}

void markAll(GameState& s, int last, std::uint8_t value) { s.grids.redraw.fill(0, last, 0, last, value); }

}  // namespace game

