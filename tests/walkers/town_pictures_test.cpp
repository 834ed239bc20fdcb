// Pictures of walkers in a small town, for a person to look at: walkers on roads along both axes, passing in
// front of buildings and behind them, and stopping at junctions, bends and the ends of roads.

#include "tests/walkers/walker_fixture.h"

#include <string>

#include "construction/placement.h"

namespace game {
namespace {

using testing::WalkerTest;

struct Town : WalkerTest {
    void clearTrees() {
        for (int y = 0; y <= kLastCell; ++y) {
            for (int x = 0; x <= kLastCell; ++x) {
                const int c = s().grids.cellCode.get(x, y);
                if (c != code::kTree && c != code::kForest) continue;
                s().grids.cellCode.set(x, y, code::kEmpty);
                s().grids.tileImg.set(x, y, slot::kGrass);
            }
        }
    }
    void build(int tool, int x, int y) {
        s().gold = 1000;
        ASSERT_FALSE(placeObject(s(), tool, x, y, h.random, [] {}).has_value()) << "tool " << tool;
    }
    void apartment(int x, int y) {
        build(1, x, y);
        const int pictures[] = {slot::kApartmentBack, slot::kApartment2, slot::kApartment3, slot::kApartment4};
        for (int i = 0; i < 4; ++i) s().grids.tileImg.set(x + i % 2, y + i / 2, static_cast<std::int16_t>(pictures[i]));
        s().grids.tallTile.set(x, y, 1);
    }
};

TEST_F(Town, WalkersInFrontOfAndBehindBuildings) {
    clearTrees();
    road(10, 6, 10, 21);   // along Y, a junction at (10, 14)
    road(11, 14, 22, 14);  // along X, a junction at (18, 14)
    road(18, 15, 18, 22);  // along Y, bending at (18, 22) into
    road(19, 22, 23, 22);  // along X
    build(2, 11, 8);       // market
    build(3, 8, 10);       // school
    build(5, 11, 15);      // church
    build(4, 14, 12);      // tavern
    build(6, 19, 16);      // doctor
    apartment(11, 11);
    apartment(16, 15);
    build(1, 8, 16);
    build(1, 19, 18);
    paintBoard();
    put(1, 10, 7, 1);   // down past the school and the market to the junction
    put(2, 12, 14, 2);  // along the tavern and the church
    put(3, 21, 14, 3);  // back toward the junction at (18, 14)
    put(4, 18, 20, 0);  // up past the doctor
    put(5, 20, 22, 2);  // from the bend to the end of the road
    put(6, 10, 20, 0);  // up behind the church
    game.picture("picScroll").move(-560, -220);
    for (int shot = 1; shot <= 6; ++shot) {
        moveTicks(8);
        h.saveFrame("walkers_town_" + std::to_string(shot) + ".png");
    }
    moveTicks(20 * 16);
    EXPECT_TRUE(allFree());
    h.saveFrame("walkers_town_after.png");
}

}  // namespace
}  // namespace game
