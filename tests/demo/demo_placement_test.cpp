// The demonstration's placements: the refusals they share with the player's click, the whole-board access
// evaluation, and the part of the board each one repaints.

#include <utility>
#include <vector>

#include "board/geometry.h"
#include "tests/demo/demo_fixture.h"

namespace game {
namespace {

using testing::DemoTest;
using testing::kSecond;

TEST_F(DemoTest, ARoadOnATakenCellIsRefusedAndChangesNothing) {
    withoutGameTick();
    s().grids.cellCode.set(18, 10, 9);  // a tree where the first road goes
    const GameState before = s();
    h.advance(kSecond);
    EXPECT_EQ(news(), "Area is not empty");
    EXPECT_EQ(s().grids.cellCode.get(18, 10), 9);
    EXPECT_EQ(s().grids.tileImg.get(18, 10), before.grids.tileImg.get(18, 10));
    EXPECT_EQ(s().nextBuildingId, before.nextBuildingId);
    EXPECT_EQ(s().gold, before.gold);
    EXPECT_EQ(s().buildSoFar, before.buildSoFar);
    EXPECT_TRUE(h.sound.played.empty());
    h.advance(kSecond);  // the script goes on with the next road
    EXPECT_EQ(s().grids.cellCode.get(18, 11), 7);
}

TEST_F(DemoTest, TheMarketNeedsARoadOnAnEdgeCellNotACorner) {
    // The market at (16, 13) finds its road in the street at X = 18: (18, 13) and (18, 14) are edge
    // cells, (18, 12) and (18, 15) corners.
    struct Case {
        std::vector<std::pair<int, int>> removed;
        bool placed;
    };
    const Case cases[] = {
        {{{18, 13}, {18, 14}}, false},  // only the corner roads are left
        {{{18, 13}}, true},             // (X + 2, Y + 1) is enough
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed.size());
        restart();
        withoutGameTick();
        runTo(39);
        for (auto [x, y] : c.removed) s().grids.cellCode.set(x, y, 0);
        const double gold = s().gold;
        h.advance(kSecond);
        EXPECT_EQ(s().grids.cellCode.get(16, 13), c.placed ? 21 : 0);
        EXPECT_EQ(s().gold, c.placed ? gold - 40 : gold);
        if (!c.placed) {
            EXPECT_EQ(news(), "Must be close to a road!");
        }
    }
}

TEST_F(DemoTest, TheMarketReachesTheHousesBuiltBeforeIt) {
    // Access is evaluated over the whole board after every placement, since the last tool is never House
    // in the demonstration: the houses along the street get the market the moment it opens.
    runTo(39);
    ASSERT_EQ(s().lastTool, 0);
    const std::pair<int, int> houses[] = {{19, 11}, {19, 17}, {21, 11}, {21, 17}};
    for (auto [x, y] : houses) EXPECT_EQ(s().grids.access.get(1, x, y), 0) << x << "," << y;
    h.advance(kSecond);
    for (auto [x, y] : houses) {
        for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
            EXPECT_EQ(s().grids.access.get(1, x + dx, y + dy), 1) << x + dx << "," << y + dy;
        EXPECT_GE(s().grids.serviceCount.get(x, y), 1);
    }
}

TEST_F(DemoTest, APlacementRepaintsItsOwnCellsByTheKindPlaced) {
    const toolkit::Pixel marker = toolkit::rgb(255, 0, 255);
    // The middle of a cell's ground diamond on the board picture.
    auto pixelAt = [&](int x, int y) {
        return game.picture("picScroll").image().at(cellLeft(x, y) + 32, cellTop(x, y) + 48);
    };
    auto mark = [&](int x, int y) {
        game.picture("picScroll").image().set(cellLeft(x, y) + 32, cellTop(x, y) + 48, marker);
    };
    struct Case {
        int second;
        std::vector<std::pair<int, int>> repainted, kept;
    };
    const Case cases[] = {
        // The first road, alone on its street: its own cell only, none of the block beside it.
        {1, {{18, 10}}, {{19, 10}, {18, 11}, {19, 11}}},
        // The first farm at (14, 1): all nine of its cells.
        {37, {{14, 1}, {15, 1}, {16, 1}, {14, 2}, {15, 2}, {16, 2}, {14, 3}, {15, 3}, {16, 3}}, {{17, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        runTo(c.second - 1);
        for (const auto& cells : {c.repainted, c.kept})
            for (auto [x, y] : cells) mark(x, y);
        h.advance(kSecond);
        for (auto [x, y] : c.repainted) EXPECT_NE(pixelAt(x, y), marker) << x << "," << y;
        for (auto [x, y] : c.kept) EXPECT_EQ(pixelAt(x, y), marker) << x << "," << y;
    }
}

}  // namespace
}  // namespace game
