// The mission decorations are drawn by one OR transfer each, so they must be pure black wherever the board
// shows land, and the coast's overlapping pieces must agree wherever both paint.

#include <gtest/gtest.h>

#include "board_painter.h"

namespace pictures_test {
namespace {

const toolkit::Picture& pictureOf(const game::SlotPictures& s, const Decoration& d) {
    return d.fromMask ? s.mask[d.slot] : s.tile[d.slot];
}

TEST(BoardDecorations, AreBlackWhereverTheBoardShowsLandForTheirMapSide) {
    const game::SlotPictures& s = loadedSlots();
    for (int mission : {1, 4, 10}) {
        BoardPainter painter(s);
        painter.freshBoard(squareOf(mission));
        const toolkit::Picture land = painter.paint(0);  // the flat pass alone
        for (const Decoration& d : decorationsOf(mission)) {
            const toolkit::Picture& p = pictureOf(s, d);
            int overLand = 0;
            for (int y = 0; y < p.height(); ++y)
                for (int x = 0; x < p.width(); ++x)
                    if (land.contains(d.left + x, d.top + y) && land.at(d.left + x, d.top + y) != toolkit::kBlack &&
                        p.at(x, y) != toolkit::kBlack)
                        ++overLand;
            EXPECT_EQ(overLand, 0) << "mission " << mission << ", slot " << d.slot << " at " << d.left << ","
                                   << d.top << " paints over land";
        }
    }
}

TEST(BoardDecorations, TheCoastPiecesAgreeWhereverTwoOfThemPaint) {
    const game::SlotPictures& s = loadedSlots();
    const std::vector<Decoration> pieces = decorationsOf(4);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const toolkit::Picture& a = pictureOf(s, pieces[i]);
            const toolkit::Picture& b = pictureOf(s, pieces[j]);
            int clashes = 0, shared = 0;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    const int bx = pieces[i].left + x - pieces[j].left, by = pieces[i].top + y - pieces[j].top;
                    if (!b.contains(bx, by) || a.at(x, y) == toolkit::kBlack || b.at(bx, by) == toolkit::kBlack)
                        continue;
                    ++shared;
                    if (a.at(x, y) != b.at(bx, by)) ++clashes;
                }
            }
            EXPECT_EQ(clashes, 0) << "pieces " << i << " and " << j << " differ on " << clashes << " of " << shared
                                  << " pixels that both paint";
        }
    }
}

TEST(BoardDecorations, TheSeaPiecesLeaveNoGapAlongTheShore) {
    // Every sea pixel beside the shore is painted by one piece or another: the row of water just off the
    // land's upper left edge, from the top corner down to the land's left corner.
    const game::SlotPictures& s = loadedSlots();
    BoardPainter painter(s);
    painter.freshBoard(squareOf(4));
    const toolkit::Picture board = painter.paint(4);
    const Square sq = squareOf(4);
    int gaps = 0;
    for (int y = sq.lo; y <= sq.hi; ++y) {
        // the cell just outside the land's upper left edge, at mid height of its diamond
        const int x = cellLeft(sq.lo - 1, y) + 32, top = cellTop(sq.lo - 1, y) + 48;
        if (board.at(x, top) == toolkit::kBlack) ++gaps;
    }
    EXPECT_EQ(gaps, 0);
}

}  // namespace
}  // namespace pictures_test
