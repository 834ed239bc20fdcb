// The game tick on the game form: the month's length, the population and its label, the unlock
// announcements, the farm pictures, the treasury, the earthquake report and the end of the last mission.

#include "tests/tick/tick_fixture.h"

namespace game {
namespace {

using testing::TickTest;

TEST_F(TickTest, FirstMonthHoldsThirtyTicksThenTheGameSpeedsLength) {
    EXPECT_EQ(game.label("tarih").caption(), "1/1715");
    // Ticks counted from the start of the game, and the month they fall in.
    struct Step {
        int tick, month, monthTick;
    };
    // Ticks 1 to 30 fill January. From tick 31, each month takes the game speed's 25 ticks, so
    // month 2 runs to tick 55 and tick 56 opens month 3.
    const Step steps[] = {{1, 1, 1}, {30, 1, 30}, {31, 2, 1}, {55, 2, 25}, {56, 3, 1}};
    int done = 0;
    for (const Step& step : steps) {
        ticks(step.tick - done);
        done = step.tick;
        EXPECT_EQ(s().month, step.month) << "tick " << step.tick;
        EXPECT_EQ(s().monthTick, step.monthTick) << "tick " << step.tick;
    }
    EXPECT_EQ(s().ticksPerMonth, 25);
    EXPECT_EQ(game.label("tarih").caption(), "3/1715");
}

TEST_F(TickTest, ASpeedChangedInTheMonthTakesEffectAtTheNextMonthStart) {
    ticks(35);  // month 2, its fifth tick
    // The new speed becomes ticksPerMonth only at the next month start, so month 2 keeps its 25
    // ticks.
    s().speedTicks = 16;
    ticks(20);  // tick 55: still the 25-tick month
    EXPECT_EQ(s().month, 2);
    ticks(1);
    EXPECT_EQ(s().month, 3);
    EXPECT_EQ(s().ticksPerMonth, 16);
    ticks(16);
    EXPECT_EQ(s().month, 4);
}

TEST_F(TickTest, TheDateTurnsTheYear) {
    s().month = 12;
    toMonthStart();
    EXPECT_EQ(s().month, 1);
    EXPECT_EQ(handOver.year, 1716);
    EXPECT_EQ(game.label("tarih").caption(), "1/1716");
}

TEST_F(TickTest, PopulationFollowsTheHousingAndItsLabelLagsOneTick) {
    s().housingTotal = 100;
    const int expected[] = {20, 36, 48, 58, 66, 72, 77, 81};
    int shown = 0;
    for (int p : expected) {
        ticks(1);
        EXPECT_EQ(s().population, p);
        // The label shows the population from before this tick's step, so it trails by one. When
        // the housing drops to 0, the town empties at once while the label still shows 81.
        EXPECT_EQ(game.label("pop1").caption(), std::to_string(shown));
        shown = p;
    }
    s().housingTotal = 0;
    ticks(1);
    EXPECT_EQ(s().population, 0);
    EXPECT_EQ(game.label("pop1").caption(), "81");
}

const char* const kChurchText =
    " Congratulations, your settlement  has more than 100 inhabitants,    you can now build church.";
const char* const kTavernText =
    " Congratulations, your settlement  has more than 1000 inhabitants,    you can now build tavern.";

TEST_F(TickTest, UnlockThresholdsAreInclusiveAndFireOnce) {
    // Command1 buttons 2 to 5 start disabled.
    for (int k = 2; k <= 5; ++k) EXPECT_FALSE(game.label("Command1", k).enabled()) << k;
    settle(99);
    ticks(1);
    EXPECT_EQ(s().churchShown, 0);
    EXPECT_FALSE(messageShown());
    settle(100);
    ticks(1);
    // 100 people are enough, so the threshold is inclusive. The church sets unlocked[1] and
    // enables button 4 alone.
    EXPECT_EQ(s().churchShown, 1);
    EXPECT_EQ(s().unlocked[1], 1);
    EXPECT_TRUE(game.label("Command1", 4).enabled());
    EXPECT_FALSE(game.label("Command1", 2).enabled());
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(message(), kChurchText);
    game.frame("bilgi").setVisible(false);
    // With the flag already set, three more ticks at 100 people do not show the message frame
    // again.
    ticks(3);
    EXPECT_FALSE(messageShown());  // announced once
}

TEST_F(TickTest, SeveralThresholdsPassedAtOnceAllFireAndTheLastTextStays) {
    settle(1000);
    ticks(1);
    // All four thresholds up to 1000 are passed in one tick; the tavern's announcement is written
    // last, so its text stays.
    EXPECT_EQ(message(), kTavernText);
    EXPECT_EQ((std::array<int, 4>{s().churchShown, s().schoolShown, s().doctorShown, s().tavernShown}),
              (std::array<int, 4>{1, 1, 1, 1}));
    for (int flag = 1; flag <= 4; ++flag) EXPECT_EQ(s().unlocked[flag], 1) << flag;
    for (int k = 2; k <= 5; ++k) EXPECT_TRUE(game.label("Command1", k).enabled()) << k;
}

TEST_F(TickTest, UnlocksUseThePopulationFromTheStartOfTheTick) {
    s().population = 250;  // no housing: the population falls to 0 in this same tick
    ticks(1);
    EXPECT_EQ(s().population, 0);
    // The unlocks see the 250 from before the step: enough for the school but not the doctor.
    EXPECT_EQ(s().schoolShown, 1);
    EXPECT_EQ(s().doctorShown, 0);
}

struct DemonstrationTick : TickTest {
    // Mission 16 is used in place of open play's 15.
    DemonstrationTick() : TickTest(16) {}
};

TEST_F(DemonstrationTick, AnnouncesNoUnlock) {
    s().population = 1000;
    ticks(1);
    EXPECT_EQ(s().churchShown + s().schoolShown + s().doctorShown + s().tavernShown, 0);
    EXPECT_EQ(s().unlocked[1] + s().unlocked[2] + s().unlocked[3] + s().unlocked[4], 0);
    EXPECT_FALSE(messageShown());
}

TEST_F(TickTest, FarmStagesByTheMonthsTick) {
    farm(10, 10);
    farm(14, 10);
    auto picture = [&] { return s().grids.tileImg.get(11, 11); };
    s().grids.tileImg.set(11, 11, 0);
    // Ticks of a 30-tick month that find `monthTick` at 1, 10 and 20 set the three stages.
    ticks(1);
    // The first tick finds monthTick at 0, so the ploughing appears only on the second.
    EXPECT_EQ(picture(), 0);
    ticks(1);
    EXPECT_EQ(picture(), slot::kFarmPloughed);
    ticks(8);
    EXPECT_EQ(picture(), slot::kFarmPloughed);
    ticks(1);
    EXPECT_EQ(picture(), slot::kFarmGreen);
    ticks(10);
    EXPECT_EQ(picture(), slot::kFarmRipe);
    // Every cell of both 3-by-3 farms changes, x 10 to 12 and 14 to 16, and each keeps its redraw
    // mark.
    for (int x : {10, 11, 12, 14, 15, 16}) {
        EXPECT_EQ(s().grids.tileImg.get(x, 12), slot::kFarmRipe) << x;
        EXPECT_EQ(s().grids.redraw.get(x, 12), 1) << x;  // the marks stay after the passes
    }
    EXPECT_NE(s().grids.tileImg.get(13, 12), slot::kFarmRipe);  // the ground between the farms
}

TEST_F(TickTest, FarmStagesForEachMonthLength) {
    farm(10, 10);
    for (int length : {16, 25, 34}) {
        s().ticksPerMonth = s().speedTicks = length;
        // Stages fall at monthTick 1 and at a third and two thirds of the month, rounded down: a
        // 25-tick month turns green at 8 and ripe at 16. The tick just before each stage must
        // leave the picture at 0.
        const int third = length / 3;
        struct Stage {
            int monthTick, picture;
        };
        for (Stage st : {Stage{1, slot::kFarmPloughed}, Stage{third, slot::kFarmGreen}, Stage{2 * third, slot::kFarmRipe}}) {
            s().grids.tileImg.set(10, 10, 0);
            s().monthTick = st.monthTick - 1;
            ticks(1);
            EXPECT_EQ(s().grids.tileImg.get(10, 10), 0) << length << " at " << st.monthTick - 1;
            ticks(1);
            EXPECT_EQ(s().grids.tileImg.get(10, 10), st.picture) << length << " at " << st.monthTick;
        }
    }
}

TEST_F(TickTest, FarmPicturesInAnAccessViewChangeWithoutARepaint) {
    farm(10, 10);
    const toolkit::Picture before = game.picture("picScroll").image();
    s().viewMode = 1;
    s().monthTick = 1;
    ticks(1);
    EXPECT_EQ(s().grids.tileImg.get(10, 10), slot::kFarmPloughed);
    // In view mode 1 the tile picture changes but the board picture stays as it was; view mode 0
    // repaints it.
    EXPECT_TRUE(game.picture("picScroll").image() == before);
    s().viewMode = 0;
    s().monthTick = 1;
    ticks(1);
    EXPECT_FALSE(game.picture("picScroll").image() == before);
}

TEST_F(TickTest, FarmAnimationOffLeavesThePictures) {
    farm(10, 10);
    s().farmAnim = 0;
    s().grids.tileImg.set(10, 10, 0);
    s().monthTick = 1;
    ticks(1);
    // With farmAnim at 0, a tick that would plough leaves the tile picture as it was.
    EXPECT_EQ(s().grids.tileImg.get(10, 10), 0);
}

TEST_F(TickTest, MaintenanceWithoutTaxesDrivesTheTreasuryBelowZero) {
    twoByTwo(code::kMarket, 10, 10);
    s().taxRate = 0;
    s().ticksPerMonth = s().speedTicks = 25;
    s().gold = 3;
    // A market's 50 a month over a 25-tick month costs 2 a tick, and the treasury keeps falling
    // below zero.
    const double expected[] = {1, -1, -3, -5};
    for (double g : expected) {
        ticks(1);
        EXPECT_DOUBLE_EQ(s().gold, g);
    }
    EXPECT_EQ(s().maintMonthly, 50);
    EXPECT_DOUBLE_EQ(s().maintTick, 2);
    EXPECT_DOUBLE_EQ(s().maintSoFar, 8);
}

TEST_F(TickTest, TaxesAndMaintenanceAreBookedEveryTick) {
    farm(3, 3);
    settle(100);
    s().gold = 500;
    ticks(3);
    // 100 people at 15 percent give 100 * 5 * 15 / 100 / 30 = 2.5 a tick; a farm costs 20 / 30.
    EXPECT_DOUBLE_EQ(s().taxTick, 2.5);
    EXPECT_DOUBLE_EQ(s().maintTick, 20.0 / 30);
    EXPECT_DOUBLE_EQ(s().taxSoFar, 7.5);
    // The expected gold takes maintenance off before adding taxes on each tick. EXPECT_EQ needs
    // the floating values to match exactly, not just closely.
    double gold = 500;
    for (int i = 0; i < 3; ++i) gold = (gold - 20.0 / 30) + 2.5;
    EXPECT_EQ(s().gold, gold);
}

TEST_F(TickTest, AMonthStartsTickBooksIntoTheNewMonth) {
    settle(100);
    s().taxSoFar = 70;
    toMonthStart();
    // The 70 booked earlier is cleared first, then this tick adds 3, using the new month's 25
    // ticks rather than January's 30.
    EXPECT_DOUBLE_EQ(s().taxSoFar, 100 * 5 * 15 / 100.0 / 25);
    EXPECT_EQ(s().monthTick, 1);
}

TEST_F(TickTest, EarthquakeReportNamesTheDead) {
    settle(30);
    s().quakePop = 50;
    s().quakeOver = 1;
    ticks(1);
    // The dead are quakePop less the population: 50 - 30 = 20. The flag is then cleared, so the
    // report is shown once.
    EXPECT_EQ(message(),
              "Disaster!A terrible earthquake hit your settlement,many buildings are collapsed and 20 people died.");
    EXPECT_EQ(s().quakeOver, 0);
}

TEST_F(TickTest, EarthquakeReportUsesThePopulationAfterThisTicksStep) {
    s().population = 60;
    s().housingTotal = 45;  // the damage lowered the housing: 15 leave in this tick
    s().quakePop = 60;
    s().quakeOver = 1;
    // The step takes 60 down to the housing's 45 first, so the report counts 60 - 45 = 15 dead.
    ticks(1);
    EXPECT_EQ(message(),
              "Disaster!A terrible earthquake hit your settlement,many buildings are collapsed and 15 people died.");
}

TEST_F(TickTest, AnEarthquakeThatCostNoLivesReportsNoDead) {
    s().population = 40;
    s().housingTotal = 60;  // the town grew since the earthquake began with 40 people
    s().quakePop = 40;
    s().quakeOver = 1;
    ticks(1);
    // The population grows past quakePop, from 40 to 44, and the test expects 0 dead rather than a
    // negative number.
    EXPECT_EQ(s().population, 44);
    EXPECT_EQ(message(),
              "Disaster!A terrible earthquake hit your settlement,many buildings are collapsed and 0 people died.");
}

TEST_F(TickTest, TheLastCampaignMissionEndsAtTwelveHundredFiftyPeople) {
    handOver.missionNo = 11;
    settle(1249);
    ticks(1);
    // 1249 people keep mission 11; 1250 advance it to 12.
    EXPECT_EQ(handOver.missionNo, 11);
    settle(1250);
    ticks(1);
    EXPECT_EQ(handOver.missionNo, 12);
}

}  // namespace
}  // namespace game
