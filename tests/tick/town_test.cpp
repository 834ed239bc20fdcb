// A small town living through its first game months, with a picture of it for a person to look at: the
// population fills the houses, the farms feed them, the treasury and the statistics follow.

#include <string>

#include "board/drawing.h"
#include "construction/effect_areas.h"
#include "construction/house_levels.h"
#include "construction/housing_capacity.h"
#include "construction/placement.h"
#include "construction/road_access.h"
#include "construction/roads.h"
#include "tests/tick/tick_fixture.h"

namespace game {
namespace {

using testing::TickTest;

constexpr int kHouse = 1, kMarket = 2, kFarm = 9;

struct Town : TickTest {
    void build(int tool, int x, int y) {
        const double gold = s().gold;
        s().gold = 1000;
        ASSERT_FALSE(placeObject(s(), tool, x, y, h.random, [] {}).has_value()) << "tool " << tool;
        s().gold = gold;
    }
    void road(int x0, int x1, int y) {
        for (int x = x0; x <= x1; ++x) layRoad(s(), x, y);
    }
    void recompute() {
        CalcEffectAreas(s());
        CalcAccess(s(), AccessScope::Full);
        CalcHousing(s());
        UpdateHouseLevels(s());
        game.drawFull();
        markAll(s(), kLastCell, 1);
        game.drawFlat();
        game.drawTall();
        markAll(s(), kLastCell, 0);
    }
};

TEST_F(Town, LivesThroughItsFirstMonths) {
    game.timer("Timer7").setEnabled(false);  // no walkers in the picture
    road(6, 22, 14);
    for (int x : {7, 9, 11, 13}) build(kHouse, x, 12);
    for (int x : {7, 9, 11}) build(kHouse, x, 15);
    build(kMarket, 15, 12);
    build(kFarm, 17, 15);
    build(kFarm, 20, 15);
    s().gold = 600;
    s().foodStored = 100;
    recompute();
    const int housing = s().housingTotal;
    ASSERT_GT(housing, 0);

    ticks(30 + 25 + 25 + 5);  // into the fourth month
    EXPECT_EQ(s().month, 4);
    EXPECT_EQ(game.label("tarih").caption(), "4/1715");
    EXPECT_EQ(s().population, s().housingTotal);
    EXPECT_GT(s().population, 0);
    EXPECT_EQ(game.label("pop1").caption(), std::to_string(s().population));
    EXPECT_GT(s().foodStored, 0);
    EXPECT_EQ(s().famineState, 0);
    EXPECT_EQ(s().marketRating, 100 * 20 / 28);  // five of the seven houses lie in the market's area
    EXPECT_EQ(s().stats.get(3, 1), s().population);
    EXPECT_EQ(s().stats.get(3, 7), 66);  // two farms
    h.advance(250);                      // the gold and food labels follow
    h.saveFrame("tick_town_month4.png");

    // The STATISTICS frame, refreshed by the tick while it is open: the last four months side by side.
    game.frame("statusframe").setVisible(true);
    ticks(1);
    EXPECT_EQ(game.label("mon4lbl").caption(), "4/1715");
    EXPECT_EQ(game.label("stlbl3", 0).caption(), std::to_string(s().population));
    h.saveFrame("tick_town_statistics.png");
}

}  // namespace
}  // namespace game
