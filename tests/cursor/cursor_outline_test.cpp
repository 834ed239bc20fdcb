// The cursor outline: where it lies, its lines per footprint, its colour, and where it hides.

#include "tests/cursor/cursor_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace game {
namespace {

using testing::CursorTest;
using testing::kGreen;
using testing::kCursorTick;
using testing::kRed;

constexpr int kHouse = 0, kDemolish = 6, kRoad = 7, kFarm = 8;  // toolbar labels

// The top vertex of the ground diamond that holds the board-picture point (px, py) strictly inside,
// with every diamond moved 1 pixel left and 3 up; none when the point lies on an edge.
std::optional<platform::Point> topVertexAround(int px, int py) {
    for (int y = 0; y <= 30; ++y) {
        for (int x = 0; x <= 30; ++x) {
            const int dx = px - (cellLeft(x, y) + kTileWidth / 2 - 1);
            const int dy = py - (cellTop(x, y) + 3 * kFlatHeight / 2 - 3);
            if (std::abs(dx) + 2 * std::abs(dy) < kTileWidth / 2)
                return platform::Point{cellLeft(x, y) + kTileWidth / 2, cellTop(x, y) + kFlatHeight};
        }
    }
    return std::nullopt;
}

using Segment = std::tuple<int, int, int, int>;
Segment ends(const toolkit::Line& l) { return {l.x1(), l.y1(), l.x2(), l.y2()}; }

TEST_F(CursorTest, OutlineStartsAtTheTopVertexOfTheDiamondUnderThePointer) {
    // Every pixel of a stretch of the board, first at the start place, then with the board scrolled.
    const auto sweep = [this] {
        const toolkit::PictureBox& board = game.picture("picScroll");
        int checked = 0;
        for (int y = 250; y < 330; ++y) {
            for (int x = 250; x < 410; ++x) {
                pointTo(x, y);
                const auto vertex = topVertexAround(x - board.left(), y - board.top());
                if (!vertex) continue;
                ASSERT_TRUE(outline(0).visible()) << x << ", " << y;
                ASSERT_EQ(outline(0).x1(), vertex->x) << x << ", " << y;
                ASSERT_EQ(outline(0).y1(), vertex->y) << x << ", " << y;
                ++checked;
            }
        }
        EXPECT_GT(checked, 160 * 80 * 9 / 10);  // the few points on an edge may go either way
    };
    sweep();
    pointTo(3, 300);  // two columns to the right, one row up
    h.advance(kCursorTick);
    pointTo(300, 598);
    ASSERT_EQ(game.picture("picScroll").left(), -592 + 2 * 64);
    ASSERT_EQ(game.picture("picScroll").top(), -228 - 32);
    sweep();
}

TEST_F(CursorTest, PointsOnAnEdgeGoToTheDiamondInTheMiddleOfTheirPickRectangle) {
    // The pick rectangle from screen (399, 297) holds the ground diamond of cell (16, 15); its upper
    // right neighbour is cell (16, 14).
    struct Case {
        int x, y, cellX, cellY;
    } cases[] = {
        {399, 313, 16, 15},  // left corner
        {415, 305, 16, 15},  // upper left edge
        {415, 321, 16, 15},  // lower left edge
        {447, 305, 16, 15},  // upper right edge
        {447, 321, 16, 15},  // lower right edge
        {431, 297, 16, 15},  // top corner
        {432, 297, 16, 14},  // just right of it, above the upper right edge
        {414, 305, 15, 15},  // just left of the upper left edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        pointTo(300, 300);
        pointTo(c.x, c.y);
        EXPECT_EQ(outline(0).x1(), cellLeft(c.cellX, c.cellY) + kTileWidth / 2);
        EXPECT_EQ(outline(0).y1(), cellTop(c.cellX, c.cellY) + kFlatHeight);
    }
}

TEST_F(CursorTest, ARestingPointerLeavesThePressedCellInSelXAndSelY) {
    clearBoard();
    const platform::Point p = overCell(15, 15);
    h.press(p.x, p.y);
    h.release(p.x, p.y);
    ASSERT_EQ(s().grids.cellCode.get(15, 15), 7);  // a road was laid
    h.advance(10 * kCursorTick);
    EXPECT_EQ(s().selX, 15);
    EXPECT_EQ(s().selY, 15);
    pointTo(p.x + 1, p.y);  // the tick then works on the picked vertex, in pixels
    EXPECT_EQ(s().selX % 32, 0);
    EXPECT_GT(s().selX, 30);
}

TEST_F(CursorTest, OutlineDrawsTheCellsOfEachFootprint) {
    struct Case {
        int label, side;
    } cases[] = {{kRoad, 1}, {kHouse, 2}, {kFarm, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("side " + std::to_string(c.side));
        choose(c.label);
        pointAtCell(12, 15);  // back on the cell last drawn the outline would stay hidden
        pointAtCell(12, 14);
        // Corner (i, j) of the footprint's cells: 30 pixels across and 15 down per cell from the top vertex
        // of the anchor cell.
        const int topX = cellLeft(12, 14) + kTileWidth / 2;
        const int topY = cellTop(12, 14) + kFlatHeight;
        const auto corner = [&](int i, int j) { return std::pair{topX + 30 * (i - j), topY + 15 * (i + j)}; };
        const auto segment = [&](std::pair<int, int> a, std::pair<int, int> b) {
            return Segment{a.first, a.second, b.first, b.second};
        };
        const int n = c.side;
        EXPECT_EQ(visibleLines(), 2 * (n + 1));
        EXPECT_EQ(ends(outline(0)), segment(corner(0, 0), corner(n, 0)));
        EXPECT_EQ(ends(outline(1)), segment(corner(0, 0), corner(0, n)));
        EXPECT_EQ(ends(outline(2)), segment(corner(n, n), corner(n, 0)));
        EXPECT_EQ(ends(outline(3)), segment(corner(n, n), corner(0, n)));
        // The inner lines divide the footprint into its cells, one across each axis per cell boundary.
        std::set<Segment> inner, expected;
        for (int i = 4; i < 2 * (n + 1); ++i) {
            EXPECT_TRUE(outline(i).visible()) << i;
            inner.insert(ends(outline(i)));
        }
        for (int k = 1; k < n; ++k) {
            expected.insert(segment(corner(k, 0), corner(k, n)));
            expected.insert(segment(corner(n, k), corner(0, k)));
        }
        EXPECT_EQ(inner, expected);
    }
}

TEST_F(CursorTest, ColourFollowsWhetherTheFootprintIsFree) {
    struct Case {
        int label;
        int x, y, code;  // one occupied cell (code 0: none)
        toolkit::Pixel expected;
    } cases[] = {
        {kRoad, 15, 15, 0, kGreen},  {kRoad, 15, 15, 7, kRed},   // a road counts
        {kRoad, 15, 15, 9, kRed},    {kRoad, 16, 15, 11, kGreen},
        {kHouse, 16, 16, 11, kRed},  {kHouse, 17, 15, 21, kGreen}, {kHouse, 15, 17, 7, kGreen},
        {kFarm, 17, 17, 81, kRed},   {kFarm, 15, 17, 91, kRed},    {kFarm, 18, 15, 6, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.label) + " with " + std::to_string(c.code) + " at " + std::to_string(c.x) +
                     ", " + std::to_string(c.y));
        clearBoard();
        s().grids.cellCode.set(c.x, c.y, c.code);
        choose(c.label);
        for (int i = 0; i < 8; ++i) outline(i).setBorderColor(c.expected == kRed ? kGreen : kRed);
        pointAtCell(15, 15);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(outline(i).borderColor(), c.expected) << i;
        EXPECT_EQ(s().cursorRed, 0);
        EXPECT_EQ(s().cursorGreen, 0);
    }
}

TEST_F(CursorTest, DemolishKeepsTheColourItFinds) {
    for (toolkit::Pixel before : {kRed, kGreen}) {
        clearBoard();
        s().grids.cellCode.set(14, 14, 11);
        choose(kDemolish);
        for (int i = 0; i < 8; ++i) outline(i).setBorderColor(before);
        pointAtCell(14, 14);  // occupied
        pointAtCell(16, 16);  // free
        EXPECT_TRUE(outline(0).visible());
        for (int i = 0; i < 8; ++i) EXPECT_EQ(outline(i).borderColor(), before) << i;
    }
}

TEST_F(CursorTest, GreenWinsWhenBothColoursWereAskedFor) {
    pointAtCell(15, 15);
    s().cursorRed = 1;
    s().cursorGreen = 1;
    pointTo(overCell(15, 15).x + 1, overCell(15, 15).y);  // a free cell: the move asks for nothing more
    for (int i = 0; i < 8; ++i) EXPECT_EQ(outline(i).borderColor(), kGreen) << i;
    EXPECT_EQ(s().cursorRed, 0);
    EXPECT_EQ(s().cursorGreen, 0);
}

// From an outline shown at the square's centre, the pointer goes somewhere else.
TEST_F(CursorTest, OutlineHidesOffTheBoardAreaAndWhereTheFootprintDoesNotFit) {
    struct Case {
        const char* where;
        int mission, label;
        std::optional<std::pair<int, int>> cell;  // a cell's centre, or the screen point below
        int x, y;
        bool shown;
    } cases[] = {
        {"side panel", 15, kRoad, {}, 650, 300, false},
        {"left of the panel, right of the board area", 15, kRoad, {}, 623, 300, false},
        {"board area's right column", 15, kRoad, {}, 622, 300, true},
        {"top strip", 15, kRoad, {}, 400, 49, false},
        {"board area's top row", 15, kRoad, {}, 400, 50, true},
        {"screen top", 15, kRoad, {}, 400, 20, false},
        {"left of the square", 20, kRoad, std::pair{12, 15}, 0, 0, false},
        {"below the square", 20, kRoad, std::pair{15, 18}, 0, 0, false},
        {"square's last cell", 20, kRoad, std::pair{17, 17}, 0, 0, true},
        {"house on the last row", 20, kHouse, std::pair{15, 17}, 0, 0, false},
        {"house one row up", 20, kHouse, std::pair{15, 16}, 0, 0, true},
        {"farm on the last row", 20, kFarm, std::pair{17, 15}, 0, 0, false},
        {"farm two rows up", 20, kFarm, std::pair{15, 15}, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        begin(c.mission);
        choose(c.label);
        pointAtCell(14, 14);
        pointAtCell(c.label == kRoad ? 15 : 14, 15);
        ASSERT_EQ(visibleLines(), c.label == kFarm ? 8 : c.label == kHouse ? 6 : 4);
        if (c.cell) pointAtCell(c.cell->first, c.cell->second);
        else pointTo(c.x, c.y);
        EXPECT_EQ(visibleLines() > 0, c.shown);
        EXPECT_EQ(s().cursorOut, c.cell && !c.shown ? 1 : 0);
    }
}

TEST_F(CursorTest, BackOnTheCellLastDrawnTheOutlineStaysHidden) {
    pointAtCell(15, 15);
    const platform::Point there = overCell(15, 15);
    ASSERT_EQ(visibleLines(), 4);
    pointTo(700, 300);  // over the side panel
    EXPECT_EQ(visibleLines(), 0);
    pointTo(there);
    EXPECT_EQ(visibleLines(), 0);
    pointTo(there.x + 2, there.y + 1);  // the same diamond
    EXPECT_EQ(visibleLines(), 0);
    pointAtCell(15, 16);
    EXPECT_EQ(visibleLines(), 4);
}

TEST_F(CursorTest, AChosenToolShowsAtTheFirstNewCell) {
    pointAtCell(15, 15);
    ASSERT_EQ(visibleLines(), 4);
    choose(kFarm);
    pointAtCell(15, 15);
    EXPECT_EQ(visibleLines(), 0);
    pointAtCell(16, 15);
    EXPECT_EQ(visibleLines(), 8);
    EXPECT_EQ(outline(0).x1(), cellLeft(16, 15) + kTileWidth / 2);
    EXPECT_EQ(outline(0).x2() - outline(0).x1(), 90);
}

TEST_F(CursorTest, NoOutlineInTheInformationModeNorInTheDemonstration) {
    pointAtCell(15, 15);
    ASSERT_EQ(visibleLines(), 4);
    const platform::Point p = overCell(15, 15);
    h.press(p.x, p.y, toolkit::kRightButton);
    h.release(p.x, p.y, toolkit::kRightButton);
    game.frame("tileinfo").setVisible(false);  // out of the way of the pointer
    for (auto [x, y] : {std::pair{13, 13}, std::pair{16, 18}, std::pair{15, 15}}) {
        pointAtCell(x, y);
        EXPECT_EQ(visibleLines(), 0);
    }
    EXPECT_EQ(s().cursorRed + s().cursorGreen + s().cursorOut, 0);  // the board ignores the pointer

    begin(16);
    for (auto [x, y] : {std::pair{13, 13}, std::pair{16, 18}, std::pair{15, 15}}) {
        pointAtCell(x, y);
        EXPECT_EQ(visibleLines(), 0);
    }
}

TEST_F(CursorTest, ARestingPointerAsksForNoNewFrame) {
    h.advance(1000);  // the status labels take their first values
    for (auto [x, y] : {std::pair{400, 300}, std::pair{650, 190}, std::pair{700, 300}}) {
        pointTo(x, y);
        h.frame();
        h.advance(10 * kCursorTick);
        EXPECT_FALSE(h.app.frameWanted()) << x << ", " << y;
    }
}

TEST_F(CursorTest, PicturesOfTheOutline) {
    // A house on free meadow, then a farm over a tree.
    choose(kHouse);
    const auto [hx, hy] = anchorWith(2, 0);
    pointAtCell(hx + 1, hy);
    pointAtCell(hx, hy);
    ASSERT_EQ(outline(0).borderColor(), kGreen);
    ASSERT_EQ(visibleLines(), 6);
    h.saveFrame("cursor_outline_green.png");
    choose(kFarm);
    const auto [fx, fy] = anchorWith(3, 1);
    pointAtCell(fx + 1, fy);
    pointAtCell(fx, fy);
    ASSERT_EQ(outline(0).borderColor(), kRed);
    ASSERT_EQ(visibleLines(), 8);
    h.saveFrame("cursor_outline_red.png");
}

}  // namespace
}  // namespace game
