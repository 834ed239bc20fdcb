// Edge scrolling: the pointer at a screen edge moves the board one column or row per tick, up to its
// limits.

#include "tests/cursor/cursor_fixture.h"

#include <string>

namespace game {
namespace {

using testing::CursorTest;
using testing::kCursorTick;

// Checks that a pointer near a screen edge scrolls the board picture picScroll by one step per
// cursor tick. The edge zones are x or y up to 9, x from 796 and y from 596. Each step is 64
// pixels across or 32 up or down, and scrolling stops at fixed limits. Through every tick, the
// board's Left and Top stay equal to the home position minus the state's scrollX and scrollY.
// Further tests repeat the scrolling with tool 11 chosen and in game 16, and picture a house
// outline on a scrolled board.
TEST_F(CursorTest, EdgesScrollOneStepPerTickUpToTheLimits) {
    struct Case {
        const char* where;
        int x, y;
        int stepX, stepsX;  // the change of Left per step, and the number of steps
        int stepY, stepsY;
    } cases[] = {
        {"left edge", 5, 300, 64, 9, 0, 0},          {"x = 9", 9, 300, 64, 9, 0, 0},
        {"x = 10", 10, 300, 0, 0, 0, 0},             {"right edge", 799, 300, -64, 12, 0, 0},
        {"x = 796", 796, 300, -64, 12, 0, 0},        {"x = 795", 795, 300, 0, 0, 0, 0},
        {"top edge", 300, 5, 0, 0, 32, 8},           {"y = 9", 300, 9, 0, 0, 32, 8},
        {"y = 10", 300, 10, 0, 0, 0, 0},             {"bottom edge", 300, 599, 0, 0, -32, 7},
        {"y = 596", 300, 596, 0, 0, -32, 7},         {"y = 595", 300, 595, 0, 0, 0, 0},
        {"top left corner", 0, 0, 64, 9, 32, 8},     {"bottom right corner", 799, 599, -64, 12, -32, 7},
        {"top right corner", 799, 0, -64, 12, 32, 8}, {"bottom left corner", 0, 599, 64, 9, -32, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Each case restarts game 15 so that the board begins at its home position, which the
        // assertions below check.
        begin(15);
        const toolkit::PictureBox& board = game.picture("picScroll");
        ASSERT_EQ(board.left(), kBoardHomeLeft);
        ASSERT_EQ(board.top(), kBoardHomeTop);
        // Fifteen ticks outrun the longest limit of 12 steps, so every case reaches its limit and
        // is held there; at the left edge, tick 12 expects kBoardHomeLeft + 64 * min(12, 9), which
        // is home + 576.
        for (int tick = 1; tick <= 15; ++tick) {
            pointTo(c.x, c.y);
            EXPECT_EQ(board.left(), kBoardHomeLeft + c.stepX * std::min(tick, c.stepsX)) << tick;
            EXPECT_EQ(board.top(), kBoardHomeTop + c.stepY * std::min(tick, c.stepsY)) << tick;
            // Left rises as scrollX falls: one step at the left edge gives scrollX -64 and Left
            // home + 64.
            EXPECT_EQ(board.left(), kBoardHomeLeft - s().scrollX);
            EXPECT_EQ(board.top(), kBoardHomeTop - s().scrollY);
        }
    }
}

TEST_F(CursorTest, TheLimitsAreTheBoardsLastPlacesOnTheScreen) {
    const toolkit::PictureBox& board = game.picture("picScroll");
    // Twenty ticks pass the top-left limits of 9 and 8 steps, giving scrollX -9 * 64 = -576 and
    // scrollY -8 * 32 = -256; Left -16 and Top 28 then put the home at -592 and -228.
    for (int tick = 0; tick < 20; ++tick) pointTo(0, 0);
    EXPECT_EQ(board.left(), -16);
    EXPECT_EQ(board.top(), 28);
    EXPECT_EQ(s().scrollX, -576);
    EXPECT_EQ(s().scrollY, -256);
    // From the top-left limit, the bottom-right limits lie 21 and 15 steps away, and thirty ticks
    // cover both: scrollX 12 * 64 = 768 and scrollY 7 * 32 = 224, so Top is -228 - 224 = -452.
    for (int tick = 0; tick < 30; ++tick) pointTo(799, 599);
    EXPECT_EQ(board.left(), -592 - 12 * 64);
    EXPECT_EQ(board.top(), -452);
    EXPECT_EQ(s().scrollX, 768);
    EXPECT_EQ(s().scrollY, 224);
}

TEST_F(CursorTest, TheBoardScrollsAlsoInTheInformationModeAndTheDemonstration) {
    const platform::Point p = overCell(15, 15);
    h.press(p.x, p.y, toolkit::kRightButton);
    h.release(p.x, p.y, toolkit::kRightButton);
    ASSERT_EQ(s().tool, 11);
    pointTo(5, 5);
    EXPECT_EQ(game.picture("picScroll").left(), kBoardHomeLeft + 64);
    EXPECT_EQ(game.picture("picScroll").top(), kBoardHomeTop + 32);

    // Game 16 is the demonstration; a single tick at the bottom right still moves the board one
    // step each way.
    begin(16);
    pointTo(799, 599);
    EXPECT_EQ(game.picture("picScroll").left(), kBoardHomeLeft - 64);
    EXPECT_EQ(game.picture("picScroll").top(), kBoardHomeTop - 32);
}

TEST_F(CursorTest, PictureOfAScrolledBoard) {
    // Six ticks at the left edge and four at the top give scrollX -384 and scrollY -128, within
    // both limits.
    for (int tick = 0; tick < 6; ++tick) pointTo(0, 300);
    for (int tick = 0; tick < 4; ++tick) pointTo(400, 0);
    // The board's left part comes into view; a house outline on free meadow there.
    game.label("Command1", 0).setEnabled(true);
    h.click(game, "Command1", 0);
    const auto [x, y] = anchorWith(2, 0, 6, 14);
    pointAtCell(x + 1, y);
    pointAtCell(x, y);
    ASSERT_EQ(visibleLines(), 6);
    // The outline is checked against the cell's screen position from cellLeft and cellTop, offset
    // by half a tile across and kFlatHeight down.
    EXPECT_EQ(outline(0).x1(), cellLeft(x, y) + kTileWidth / 2);
    EXPECT_EQ(outline(0).y1(), cellTop(x, y) + kFlatHeight);
    EXPECT_EQ(outline(0).borderColor(), testing::kGreen);
    h.saveFrame("board_scrolled.png");
}

}  // namespace
}  // namespace game
