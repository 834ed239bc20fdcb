/*
 * Loads the game's slot pictures once and paints whole test boards from them, so the picture tests
 * can check pixels against what the game would show. A BoardPainter holds a 31 x 31 grid of slot
 * numbers with a tall flag and borrows the loaded pictures by reference, so they must outlive it.
 * Callers fill the grid with setCell or freshBoard, then call paint, which lays flat cells, the
 * mission's decorations and tall cells in that order. decorationsOf and squareOf share the same
 * mission ranges, so a board and its decorations agree on the map side.
 */
#include "board_painter.h"

#include <gtest/gtest.h>

#include <optional>

#include "toolkit/blit.h"
#include "toolkit/png.h"

namespace pictures_test {

using toolkit::RasterOp;

// The optional is static, so the load runs on the first call only; on failure a non-fatal failure
// is recorded and an empty static set is returned, letting the calling test carry on instead of
// crashing.
const game::SlotPictures& loadedSlots() {
    static const std::optional<game::SlotPictures> slots = game::loadSlotPictures(HAMLET_BIN_DIR);
    if (!slots) {
        ADD_FAILURE() << "the board's pictures do not load from " << HAMLET_BIN_DIR;
        static const game::SlotPictures none{};
        return none;
    }
    return *slots;
}

bool insideOutline(const game::SlotPictures& s, int k, int x, int y) {
    return s.tile[k].at(x, y) == s.mask[k].at(x, y);
}

// For pixel (32, 16), the centre, across is 64 and along is 0, both inside; for (0, 0), across is
// 0, below 31, so it is off the diamond.
bool onDiamond(int x, int y) {
    const int across = x + 2 * y, along = x - 2 * y;
    return across >= 31 && across <= 94 && along >= -31 && along <= 32;
}

// Missions 1 to 3 get one piece, 4 to 6 get eight, 10 and 11 get one, and any other mission, 0
// included, gets none; the order of the list is the drawing order.
std::vector<Decoration> decorationsOf(int mission) {
    if (mission > 0 && mission < 4) return {{true, 48, 73, 29}};
    if (mission >= 4 && mission < 7)
        return {{false, 48, 983, 67}, {true, 22, 455, 202}, {false, 53, 821, 19}, {true, 53, 699, 80},
                {true, 53, 577, 141}, {true, 53, 333, 263}, {true, 53, 211, 324}, {true, 53, 89, 385}};
    if (mission == 10 || mission == 11) return {{false, 62, 508, 254}};
    return {};
}

Square squareOf(int mission) {
    if (mission > 0 && mission < 4) return {6, 24};
    if (mission >= 4 && mission < 7) return {4, 26};
    if (mission == 10 || mission == 11) return {9, 21};
    return {3, 27};
}

BoardPainter::BoardPainter(const game::SlotPictures& slots) : slots_(slots) {}

void BoardPainter::freshBoard(Square s) {
    std::array<std::array<int, 31>, 31> g{};
    // A fixed seed makes the linear congruential sequence, and so the grass pattern, the same on
    // every run; bit 16 of each step picks slot 28 or slot 0.
    unsigned seed = 12345;
    for (auto& row : g)
        for (int& c : row) {
            seed = seed * 1103515245u + 12345u;
            c = (seed >> 16) % 2 ? 28 : 0;
        }
    // The scan changes the grid in place, so a cell already turned to 29 no longer counts as a 28
    // neighbour for the cells after it.
    for (int y = 1; y < 30; ++y)
        for (int x = 1; x < 30; ++x) {
            if (g[y][x] != 28) continue;
            int dense = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i) dense += (i || j) && g[y + j][x + i] == 28;
            if (dense > 5) g[y][x] = 29;
        }
    // Each 29 turns its eight neighbours to 28, so of two touching 29s only the first in scan
    // order survives; the later one is overwritten before it is reached.
    for (int y = 1; y < 30; ++y)
        for (int x = 1; x < 30; ++x)
            if (g[y][x] == 29)
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i)
                        if (i || j) g[y + j][x + i] = 28;
    for (int y = 0; y < 31; ++y) {
        for (int x = 0; x < 31; ++x) {
            int c = g[y][x];
            // The three checks run in order so each overrides the one before: for squareOf(1) =
            // {6, 24}, columns 7 and 23 become 28, 6 and 24 become 29, and anything below 6 or
            // above 24 becomes 20.
            if (x == s.lo + 1 || x == s.hi - 1 || y == s.lo + 1 || y == s.hi - 1) c = 28;
            if (x == s.lo || x == s.hi || y == s.lo || y == s.hi) c = 29;
            if (x < s.lo || x > s.hi || y < s.lo || y > s.hi) c = 20;
            setCell(x, y, c, false);
        }
    }
}

void BoardPainter::put(toolkit::Picture& board, const game::SlotPictures& slots, int slot, int left, int top) {
    const toolkit::Picture& tile = slots.tile[slot];
    // The AND of the white-surround form keeps the board outside the outline and clears it inside,
    // then the OR of the black-surround form adds the picture there.
    toolkit::bitBlt(board, left, top, tile.width(), tile.height(), tile, 0, 0, RasterOp::And);
    toolkit::bitBlt(board, left, top, tile.width(), tile.height(), slots.mask[slot], 0, 0, RasterOp::Or);
}

toolkit::Picture BoardPainter::paint(int mission) const {
    toolkit::Picture board(1984, 1056, toolkit::kBlack);
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 31; ++x)
            if (!cells_[y][x].tall) put(board, slots_, cells_[y][x].slot, cellLeft(x, y), cellTop(x, y) + 32);
    for (const Decoration& d : decorationsOf(mission)) {
        const toolkit::Picture& p = d.fromMask ? slots_.mask[d.slot] : slots_.tile[d.slot];
        // A decoration is a single OR of one form, so any non-black pixel lightens whatever the
        // flat pass left under it.
        toolkit::bitBlt(board, d.left, d.top, p.width(), p.height(), p, 0, 0, RasterOp::Or);
    }
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 31; ++x)
            if (cells_[y][x].tall) put(board, slots_, cells_[y][x].slot, cellLeft(x, y), cellTop(x, y));
    return board;
}

void saveArtifact(const toolkit::Picture& picture, const std::string& name) {
    const std::string path = std::string(HAMLET_ARTIFACT_DIR) + "/" + name;
    // EXPECT rather than ASSERT, so a failed write is reported with its path without ending the
    // test.
    EXPECT_TRUE(toolkit::savePng(picture, path)) << path;
}

}  // namespace pictures_test
