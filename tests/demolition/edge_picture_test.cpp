// The board picture after a demolition on the board's outer cells: a tall picture reaches one row step
// above its cell, over the black behind the board, and a demolition must take that part away too. The
// picture is compared with the same state drawn afresh, as a game set up on it draws it.

#include "tests/demolition/edge_board.h"

namespace game {
namespace {

using testing::kChurch;
using testing::kDoctor;
using testing::kLargestSide;
using testing::kMarket;
using testing::kSchool;
using testing::kTallKinds;
using testing::Kind;
namespace tool = testing::tool;

using EdgeDemolition = testing::EdgeBoardTest;

// Every kind with a tall picture, demolished by a press on the board at each edge and corner of the
// largest square: the board shows afterwards exactly what a fresh drawing of the same state shows.
TEST_F(EdgeDemolition, TallObjectsAtTheEdgesLeaveNothingBehind) {
    forEachTallObjectAtTheEdges(kTallKinds, kNormalView, [&](const Kind&, int x, int y) {
        pressInView(x, y);
        ASSERT_EQ(code(x, y), 0);
        EXPECT_EQ(fromFresh().pixels, 0) << fromFresh().describe();
        EXPECT_EQ(marksBehindTheBoard(), 0);
    });
}

// Two tall objects side by side at an edge, demolished one after the other: the second press repaints what
// its own picture reached over behind the board, after the first press's pass has cleared its marks there.
TEST_F(EdgeDemolition, NeighboursDemolishedOneAfterTheOtherLeaveNothingBehind) {
    struct Case {
        const char* name;
        Kind first, second;
        int x1, y1, x2, y2;
    } cases[] = {
        {"upper right edge", kMarket, kChurch, 12, 1, 14, 1},
        {"upper left edge", kSchool, kDoctor, 1, 12, 1, 16},
        {"top corner", kChurch, kDoctor, 1, 1, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.unload();
        begin(mission::kOpenPlay, kLargestSide);
        placeWithStreet(c.first, c.x1, c.y1);
        placeWithStreet(c.second, c.x2, c.y2);
        settle();
        ASSERT_EQ(fromFresh().pixels, 0) << "before the presses: " << fromFresh().describe();

        pressInView(c.x1, c.y1);
        ASSERT_EQ(code(c.x1, c.y1), 0);
        EXPECT_EQ(fromFresh().pixels, 0) << "after the first press: " << fromFresh().describe();
        pressInView(c.x2, c.y2);
        ASSERT_EQ(code(c.x2, c.y2), 0);
        EXPECT_EQ(fromFresh().pixels, 0) << "after the second press: " << fromFresh().describe();
        EXPECT_EQ(marksBehindTheBoard(), 0);
    }
}

// Demolitions beside the missions' decorations and the castle's walls, on the map side the menu gives the
// mission and on the largest one, where the marks reach beyond the board under the hills and the sea.
TEST_F(EdgeDemolition, DecorationsStandAsAFreshBoardShowsThem) {
    struct Case {
        const char* name;
        int mission;
        int mapSide;
        int x, y;
    } cases[] = {
        {"hills, upper right edge of the square", 1, 18, 14, 6},
        {"hills, upper right edge of the board", 1, kLargestSide, 14, 1},
        {"hills, upper left edge of the board", 1, kLargestSide, 1, 14},
        {"coast, upper left edge of the square", 4, 22, 4, 14},
        {"coast, upper left edge of the board", 4, kLargestSide, 1, 14},
        {"coast, top corner of the board", 4, kLargestSide, 1, 1},
        {"castle, behind its front wall", 10, 12, 19, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.unload();
        begin(c.mission, c.mapSide);
        placeWithStreet(kChurch, c.x, c.y);
        settle();
        ASSERT_EQ(fromFresh().pixels, 0) << "before the press: " << fromFresh().describe();

        pressInView(c.x, c.y);
        ASSERT_EQ(code(c.x, c.y), 0);
        EXPECT_EQ(fromFresh().pixels, 0) << fromFresh().describe();
        EXPECT_EQ(marksBehindTheBoard(), 0);
    }
}

// A church at the edge left without its only road collapses 7.5 seconds later, and leaves nothing behind
// either.
TEST_F(EdgeDemolition, BuildingsCollapsingAtTheEdgesLeaveNothingBehind) {
    constexpr int kCollapseDelay = 7500;
    struct Case {
        const char* name;
        int x, y;   // the church
        int roadY;  // its one road, below its first cell
    } cases[] = {
        {"upper right edge", 14, 1, 3},
        {"upper left edge", 1, 14, 16},
        {"top corner", 1, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.unload();
        begin(15, kLargestSide);
        place(tool::kRoad, c.x, c.roadY);
        place(tool::kChurch, c.x, c.y);
        settle();
        pressInView(c.x, c.roadY);
        ASSERT_TRUE(collapsePending());
        h.advance(kCollapseDelay);
        ASSERT_EQ(code(c.x, c.y), 0) << "the church has collapsed";
        EXPECT_EQ(fromFresh().pixels, 0) << fromFresh().describe();
        EXPECT_EQ(marksBehindTheBoard(), 0);
    }
}

// A game may end with repaint marks anywhere, behind the board and in front of it, where no pass paints
// them; a new game starts with none.
TEST_F(EdgeDemolition, ANewGameStartsWithNoRepaintMarks) {
    MarginGrid<std::uint8_t>& redraw = s().grids.redraw;
    redraw.fill(redraw.kXLo, redraw.kXHi, redraw.kYLo, redraw.kYHi, 1);
    game.unload();
    begin(mission::kOpenPlay, kLargestSide);
    int marks = 0;
    for (int y = redraw.kYLo; y <= redraw.kYHi; ++y)
        for (int x = redraw.kXLo; x <= redraw.kXHi; ++x) marks += redraw.get(x, y);
    EXPECT_EQ(marks, 0);
}

}  // namespace
}  // namespace game
