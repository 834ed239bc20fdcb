// Road pictures: for every layout of roads in the twelve cells around a new road, the new road and each
// road neighbour show the picture their own four neighbours call for, and every changed picture is marked.

#include <gtest/gtest.h>

#include <array>

#include "board/cell_codes.h"
#include "construction/roads.h"
#include "tests/board/board_fixture.h"

namespace game {
namespace {

// The shape a road shows for the roads on its four edges, told in words: along Y for N, S or both (and
// for none), along X for W, E or both, a bend for exactly two that meet, a junction for three or four.
int expectedPicture(bool w, bool e, bool n, bool s) {
    if (w + e + n + s >= 3) return slot::kRoadJunction;
    if (n && w) return slot::kBendUpLeft;
    if (n && e) return slot::kBendUpRight;
    if (w && s) return slot::kBendLeftDown;
    if (e && s) return slot::kBendRightDown;
    if (w || e) return slot::kRoadAlongX;
    return slot::kRoadAlongY;
}

constexpr int kX = 10, kY = 10;
// The twelve cells the rules look at, relative to the new road.
constexpr std::array<std::pair<int, int>, 12> kTested{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1},
                                                        {-1, 1}, {1, 1}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}}};

struct Roads : ::testing::Test {
    testing::StrictBounds strict;
    std::unique_ptr<GameState> s;

    bool road(int x, int y) const { return s->grids.cellCode.get(x, y) == code::kRoad; }
    int shapeAt(int x, int y) const { return expectedPicture(road(x - 1, y), road(x + 1, y), road(x, y - 1), road(x, y + 1)); }

    // Lays the roads of `layout` (bit i: kTested[i]) with the pictures they would show on their own.
    void build(unsigned layout) {
        s = std::make_unique<GameState>();
        s->nextBuildingId = 1;
        for (std::size_t i = 0; i < kTested.size(); ++i)
            if (layout & (1u << i)) s->grids.cellCode.set(kX + kTested[i].first, kY + kTested[i].second, code::kRoad);
        for (std::size_t i = 0; i < kTested.size(); ++i) {
            const int x = kX + kTested[i].first, y = kY + kTested[i].second;
            if (road(x, y)) s->grids.tileImg.set(x, y, static_cast<std::int16_t>(shapeAt(x, y)));
        }
    }
};

TEST_F(Roads, EveryLayoutGivesTheShapesOfTheirNeighbours) {
    for (unsigned layout = 0; layout < 4096; ++layout) {
        build(layout);
        std::array<int, 4> before{};
        for (int i = 0; i < 4; ++i) before[i] = s->grids.tileImg.get(kX + kTested[i].first, kY + kTested[i].second);
        layRoad(*s, kX, kY);
        ASSERT_EQ(s->grids.tileImg.get(kX, kY), shapeAt(kX, kY)) << "layout " << layout;
        ASSERT_EQ(s->grids.redraw.get(kX, kY), 1) << "layout " << layout;
        for (int i = 0; i < 4; ++i) {
            const int x = kX + kTested[i].first, y = kY + kTested[i].second;
            if (!road(x, y)) continue;
            ASSERT_EQ(s->grids.tileImg.get(x, y), shapeAt(x, y)) << "layout " << layout << " neighbour " << i;
            if (s->grids.tileImg.get(x, y) != before[i]) {
                ASSERT_EQ(s->grids.redraw.get(x, y), 1) << "layout " << layout << " neighbour " << i;
            }
        }
    }
}

TEST_F(Roads, AStaleNeighbourIsRepaintedWhenItsPictureChanges) {
    // N has no other road, so the straight rules give it picture 1 and no rule marks it; it shows 2, left
    // there by a demolition, so its picture changes and it must be repainted.
    build(0);
    s->grids.cellCode.set(kX, kY - 1, code::kRoad);
    s->grids.tileImg.set(kX, kY - 1, slot::kRoadAlongX);
    layRoad(*s, kX, kY);
    EXPECT_EQ(s->grids.tileImg.get(kX, kY - 1), slot::kRoadAlongY);
    EXPECT_EQ(s->grids.redraw.get(kX, kY - 1), 1);
}

TEST_F(Roads, LinksCountAndIds) {
    struct Case {
        unsigned layout;  // bits of W, E, N, S
        int before, after;
    } cases[] = {{0b0000, 5, 5}, {0b0001, 5, 1}, {0b0101, 5, 2}, {0b0111, 5, 0}, {0b1111, 5, 0}};
    for (const Case& c : cases) {
        build(c.layout);
        s->roadLinks = c.before;
        s->nextBuildingId = 30;
        layRoad(*s, kX, kY);
        EXPECT_EQ(s->roadLinks, c.after) << c.layout;
        EXPECT_EQ(s->grids.buildingId.get(kX, kY), 30);
        EXPECT_EQ(s->nextBuildingId, 31);
        EXPECT_EQ(s->grids.cellCode.get(kX, kY), code::kRoad);
        EXPECT_EQ(s->grids.tallTile.get(kX, kY), 0);
    }
}

}  // namespace
}  // namespace game
