// A walker is an opaque 12 x 17 frame moved two pixels sideways and one up or down every tick over a straight
// road, and a stopped one is covered by its blank patch. So wherever a walker stands on a straight road the
// road under its rectangle is the patch, and every frame shows the patch around its figure.

#include <gtest/gtest.h>

#include "board_painter.h"

namespace pictures_test {
namespace {

struct Axis {
    const char* name;
    bool alongX;
    int patch;
    int left, top;      // the frame's corner in its start cell's box
    int stepX, stepY;   // one tick forward
    std::vector<std::vector<int>> frames;  // per direction of this axis
};

const Axis kAxes[] = {
    {"along Y", false, 56, 20, 38, 2, -1, {{22, 23, 22, 24}, {39, 38, 39, 38}}},
    {"along X", true, 57, 24, 34, 2, 1, {{40, 41, 36, 41}, {43, 42, 43, 42}}},
};

toolkit::Picture crop(const toolkit::Picture& p, int x, int y) {
    toolkit::Picture out(12, 17);
    for (int j = 0; j < 17; ++j)
        for (int i = 0; i < 12; ++i) out.set(i, j, p.at(x + i, y + j));
    return out;
}

TEST(BoardWalkers, AStraightRoadShowsItsPatchWhereverAWalkerStandsOnIt) {
    const game::SlotPictures& s = loadedSlots();
    for (const Axis& a : kAxes) {
        BoardPainter painter(s);
        painter.freshBoard({3, 27});
        for (int k = 5; k <= 25; ++k) painter.setCell(a.alongX ? k : 15, a.alongX ? 15 : k, a.alongX ? 2 : 1, false);
        const toolkit::Picture board = painter.paint(0);
        int wrong = 0;
        for (int t = -64; t <= 64; ++t) {  // four cells either way from the start cell (15, 15)
            const int x = cellLeft(15, 15) + a.left + a.stepX * t, y = cellTop(15, 15) + a.top + a.stepY * t;
            if (!(crop(board, x, y) == s.mask[a.patch])) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << a.name << ": places where the road differs from its patch";
    }
}

TEST(BoardWalkers, EveryFrameIsItsPatchAroundAFigureKeptClearOfItsEdges) {
    const game::SlotPictures& s = loadedSlots();
    for (const Axis& a : kAxes) {
        const toolkit::Picture& patch = s.tile[a.patch];
        for (const auto& direction : a.frames) {
            for (int f : direction) {
                const toolkit::Picture& frame = s.tile[f];
                int edgeDiffers = 0, figure = 0;
                for (int y = 0; y < 17; ++y) {
                    for (int x = 0; x < 12; ++x) {
                        const bool edge = x < 2 || x >= 10 || y < 1 || y >= 16;
                        const bool differs = frame.at(x, y) != patch.at(x, y);
                        if (edge && differs) ++edgeDiffers;
                        if (!edge && differs) ++figure;
                    }
                }
                EXPECT_EQ(edgeDiffers, 0) << "frame " << f << " leaves the road at its edges";
                EXPECT_GT(figure, 40) << "frame " << f << " shows no figure";
            }
        }
    }
}

}  // namespace
}  // namespace pictures_test
