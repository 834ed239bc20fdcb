// The month start: the statistics column, the food account, the famine and the events scripted for
// missions and dates.

#include "tests/tick/tick_fixture.h"

namespace game {
namespace {

using testing::TickTest;

// The fixture's first month start moves to column 2, so play begins in column 1. The sums set
// beforehand must be cleared, and this tick adds nothing back on an empty board.
TEST_F(TickTest, MonthStartOpensANewColumnAndZeroesTheMonthsSums) {
    s().buildSoFar = 300;
    s().maintSoFar = 40;
    s().taxSoFar = 70;
    toMonthStart();
    EXPECT_EQ(s().statCol, 2);
    EXPECT_EQ(s().buildSoFar, 0);
    EXPECT_DOUBLE_EQ(s().maintSoFar, 0);  // nothing stands on the board, nobody lives here
    EXPECT_DOUBLE_EQ(s().taxSoFar, 0);
}

TEST_F(TickTest, FarmsFeedTheStoreByFertility) {
    struct Case {
        int farms;
        double fertility;
        double food;
    };
    // The harvest is farms times fertility times 100 / 3, and the store keeps only whole units: 2
    // farms at 0.8 give 53.33, stored as 53. famineState 2 marks a famine already running, so the
    // case that ends with an empty store raises no new notice.
    const Case cases[] = {{1, 1, 33}, {3, 1.2, 120}, {2, 0.8, 53}, {0, 1, 0}};
    for (const Case& c : cases) {
        s().farmCount = c.farms;
        handOver.fertility = c.fertility;
        s().foodStored = 0;
        s().famineState = 2;
        toMonthStart();
        EXPECT_EQ(s().foodStored, c.food) << c.farms << " farms at " << c.fertility;
    }
}

struct FoodCase {
    double stored;
    double left;
    const char* news;
    int famineAfter;
};

TEST_F(TickTest, ConsumptionShortageAndFamineWithTwoHundredPeople) {
    // 200 people eat 50 a month, a quarter each. A store of 40 or less empties and starts a
    // famine; 60 leaves 10 with a warning; 100 leaves 50 with no notice.
    const FoodCase cases[] = {
        {20, 0, "Famine started,people leave your city!", 2},
        {40, 0, "Famine started,people leave your city!", 2},
        {60, 10, "Your food supply is low", 0},
        {100, 50, "", 0},
    };
    for (const FoodCase& c : cases) {
        settle(200);
        s().famineState = 0;
        s().foodStored = c.stored;
        // Clearing the caption lets the empty expectation prove that this month start announced
        // nothing.
        game.button("haber").setCaption("");
        toMonthStart();
        EXPECT_EQ(s().foodStored, c.left) << c.stored;
        EXPECT_EQ(news(), c.news) << c.stored;
        EXPECT_EQ(s().famineState, c.famineAfter) << c.stored;
    }
}

TEST_F(TickTest, FamineStates) {
    // 40 people eat 10 a month; a recomputation sets the housing from the (empty) board, to 0.
    struct Case {
        int before;
        double stored;
        int after;
        bool recomputed;
        bool message;
    };
    // Storing exactly the 10 that is eaten leaves 0, and the test expects a famine; 15 leaves 5
    // and none. The housing is expected to be recomputed whenever the state changes, and the
    // famine notice only on the step from 0 to 2, so state 1 falls into famine silently.
    const Case cases[] = {
        {0, 10, 2, true, true},   {0, 15, 0, false, false}, {1, 10, 2, true, false},
        {1, 15, 0, true, false},  {2, 10, 2, false, false}, {2, 15, 0, true, false},
    };
    for (const Case& c : cases) {
        settle(40);
        s().famineState = c.before;
        s().foodStored = c.stored;
        game.button("haber").setCaption("");
        toMonthStart();
        EXPECT_EQ(s().famineState, c.after) << c.before << " with " << c.stored;
        // settle set the housing to 40, so only a recomputation from the empty board brings it to
        // 0.
        EXPECT_EQ(s().housingTotal == 0, c.recomputed) << c.before << " with " << c.stored;
        EXPECT_EQ(news() == "Famine started,people leave your city!", c.message) << c.before << " with " << c.stored;
    }
}

TEST_F(TickTest, AnEmptyStoreTurnsResidencesIntoTents) {
    // Full service on one residence, then the food runs out.
    residence(10, 10, 1);
    // residence() gave the four cells kind 1; this adds every further kind to the same cells.
    for (int kind = 2; kind <= kServiceKinds; ++kind)
        for (int k = 0; k < 4; ++k) s().grids.access.set(kind, 10 + k % 2, 10 + k / 2, 1);
    s().famineState = 2;
    s().foodStored = 50;
    toMonthStart();  // food again: the recomputation raises the residence
    EXPECT_EQ(s().famineState, 0);
    EXPECT_NE(s().grids.tileImg.get(10, 10), slot::kTent);
    EXPECT_GT(s().housingTotal, 16);
    // An empty store after the eating is a famine, as in the table above where 10 eaten from 10
    // left 0.
    s().foodStored = 0;
    toMonthStart();
    EXPECT_EQ(s().famineState, 2);
    EXPECT_EQ(s().housingTotal, 16);  // four cells capped at 4
    EXPECT_EQ(s().grids.tileImg.get(10, 10), slot::kTent);
    EXPECT_EQ(s().grids.redraw.get(10, 10), 0);  // repainted in the normal view and cleared
}

TEST_F(TickTest, KingsSupplies) {
    struct Case {
        int mission;
        double food, gold;
        const char* news;
    };
    // The expected store holds only the supply: 100 food in missions 4 and 5, 200 food plus 150
    // gold in 7 to 9, and nothing in mission 6 or in open play's 15.
    const Case cases[] = {
        {4, 100, 500, "The king has sent you 100 units of food"},
        {5, 100, 500, "The king has sent you 100 units of food"},
        {7, 200, 650, "The king has sent you food and gold"},
        {8, 200, 650, "The king has sent you food and gold"},
        {9, 200, 650, "The king has sent you food and gold"},
        {6, 0, 500, ""},
        {15, 0, 500, ""},
    };
    for (const Case& c : cases) {
        handOver.missionNo = c.mission;
        s().foodStored = 0;
        s().famineState = 2;
        s().gold = 500;
        game.button("haber").setCaption("");
        toMonthStart();
        EXPECT_EQ(s().foodStored, c.food) << c.mission;
        EXPECT_EQ(s().gold, c.gold) << c.mission;
        EXPECT_EQ(news(), c.news) << c.mission;
    }
}

// The supply comes before the eating: 200 + 100 = 300, less the 250 eaten, gives the expected 50.
// The shortage warning is written after the supply notice, so it is the news that remains.
TEST_F(TickTest, ALaterNoticeOfTheSameMonthStartReplacesTheSupplyNotice) {
    handOver.missionNo = 4;
    settle(1000);  // eats 250 of the 100 + 200 in store
    s().foodStored = 200;
    s().famineState = 0;
    toMonthStart();
    EXPECT_EQ(s().foodStored, 50);
    EXPECT_EQ(news(), "Your food supply is low");
}

TEST_F(TickTest, EarthquakeStartsInMarchOfTheThirdMission) {
    handOver.missionNo = 3;
    s().month = 1;
    toMonthStart();
    EXPECT_FALSE(game.timer("Timer12").enabled());
    // Mission 3 starting from month 1 reached only February above, so no timer ran; this month
    // start opens March. Phase and tick counters are preset to leftovers so the test can check
    // that they are reset to 0.
    s().population = 80;
    s().housingTotal = 70;  // this tick's population step comes first
    s().quakePhase = 5;
    s().quakeTicks = 9;
    toMonthStart();
    EXPECT_EQ(s().month, 3);
    EXPECT_TRUE(game.timer("Timer12").enabled());
    EXPECT_EQ(s().quakePop, 70);
    EXPECT_EQ(s().quakePhase, 0);
    EXPECT_EQ(s().quakeTicks, 0);
    EXPECT_EQ(news(), "EARTHQUAKE!!!");
}

// Open play's mission 15, passing into March, starts no earthquake.
TEST_F(TickTest, NoEarthquakeInOtherMissions) {
    s().month = 2;
    toMonthStart();
    EXPECT_FALSE(game.timer("Timer12").enabled());
}

struct TheftCase {
    double gold;
    const char* text;
    double after;
};

TEST_F(TickTest, TheftInFebruary1718OfTheSecondMission) {
    // A quarter is stolen, and both numbers are cut to whole ones: 400.5 loses 100.125, reported
    // as 100, and keeps 300.375, stored as 300.
    const TheftCase cases[] = {
        {333, "Theft! 83 golds are stolen from your treasury.", 249},  // one gold is lost to the whole parts
        {400.5, "Theft! 100 golds are stolen from your treasury.", 300},
        {0, "Theft! 0 golds are stolen from your treasury.", 0},
        // A treasury in debt has nothing to steal, and the theft does not pay off part of the debt.
        {-10, "Theft! 0 golds are stolen from your treasury.", -10},
    };
    for (const TheftCase& c : cases) {
        handOver.missionNo = 2;
        handOver.year = 1718;
        s().month = 1;
        s().gold = c.gold;
        game.frame("bilgi").setVisible(false);
        toMonthStart();
        EXPECT_TRUE(messageShown()) << c.gold;
        EXPECT_EQ(message(), c.text) << c.gold;
        EXPECT_EQ(s().gold, c.after) << c.gold;
    }
}

TEST_F(TickTest, NoTheftAtOtherDatesOrMissions) {
    struct Case {
        int mission, year, monthBefore;
    };
    // Each case misses one condition: the month start is into March, the year is 1717, or the
    // mission is 3.
    const Case cases[] = {{2, 1718, 2}, {2, 1717, 1}, {3, 1718, 1}};
    for (const Case& c : cases) {
        handOver.missionNo = c.mission;
        handOver.year = c.year;
        s().month = c.monthBefore;
        s().gold = 400;
        toMonthStart();
        EXPECT_EQ(s().gold, 400) << c.mission << " " << c.year << " " << c.monthBefore;
        EXPECT_FALSE(messageShown());
    }
}

TEST_F(TickTest, TutorialHintsIn1713) {
    struct Case {
        int year, monthBefore;
        const char* text;
    };
    // A month before of 1 or 3 means the month start opens February or April of 1713. March, and
    // any month of 1714, leave the label empty.
    const Case cases[] = {
        {1713, 1, "Use left click to build, right click to get information."},
        {1713, 3, "Do not forget to build farms, people need food."},
        {1713, 2, ""},
        {1714, 1, ""},
    };
    for (const Case& c : cases) {
        handOver.missionNo = 0;
        handOver.year = c.year;
        s().month = c.monthBefore;
        game.label("bilgilabel").setCaption("");
        toMonthStart();
        EXPECT_EQ(message(), c.text) << c.year << " " << c.monthBefore;
    }
}

// 100 people unlock the church in this tick, yet the February hint, written later in the same
// tick, is the text that stays. The full store keeps any famine notice out.
TEST_F(TickTest, AHintReplacesAnUnlockAnnouncementOfTheSameTick) {
    handOver.missionNo = 0;
    handOver.year = 1713;
    s().month = 1;
    settle(100);
    s().foodStored = 500;
    s().famineState = 2;
    toMonthStart();
    EXPECT_EQ(s().churchShown, 1);
    EXPECT_EQ(message(), "Use left click to build, right click to get information.");
}

}  // namespace
}  // namespace game
