// The puzzle check, once a second: people, residences placed and gold in one year, with the result on the
// board, the solved puzzle stored in config.dat and the return flag set.

#include "tests/missions/mission_fixture.h"
#include "tests/support/file_size_limit.h"

namespace game {
namespace {

using testing::MissionTest;

// Field 0 is the campaign progress; from field 2 on, field k+1 holds puzzle flag k, so this line
// has flag 3 already set.
constexpr const char* kProgress = "4,9,0,0,1,0,0,0,0,0,0,0\r\n";

// Each test starts with kProgress in config.dat, and each case that loops stores it again.
struct PuzzleCheck : MissionTest {
    PuzzleCheck() { storeProgress(kProgress); }

    // Unloading first lets a test play several puzzles in turn. The held flags are set to match
    // kProgress, flag 3 included, so a solve changes only its own field.
    void play(int mission) {
        game.unload();
        handOver.fromPuzzle = 0;
        handOver.puzzleDone = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
        playPuzzle(mission);
    }
    // Tents on `count` two-by-two plots along the board, counted by their pictures.
    void tents(int count, int picture = slot::kTent) {
        // Thirteen plots fit on a row before the next row starts. For example, n = 14 gives x = 4
        // and y = 4, and the plot covers (4,4) to (5,5).
        for (int n = 0; n < count; ++n) {
            const int x = 2 + 2 * (n % 13), y = 2 + 2 * (n / 13);
            for (int k = 0; k < 4; ++k)
                s().grids.tileImg.set(x + k % 2, y + k / 2, static_cast<std::int16_t>(picture));
        }
    }
    // While Timer14 runs, the puzzle is still being checked.
    bool checking() { return game.timer("Timer14").enabled(); }
    std::string goalBar() { return game.button("label18").caption(); }
    // A puzzle still in play shows no result and leaves the return flag at 0 with Timer15 off.
    void expectOpen(const std::string& what) {
        EXPECT_TRUE(checking()) << what;
        EXPECT_FALSE(resultShown()) << what;
        EXPECT_EQ(handOver.fromPuzzle, 0) << what;
        EXPECT_FALSE(game.timer("Timer15").enabled()) << what;
    }
    // An ended puzzle shows its result at (200,200), stops the check, sets the return flag and
    // starts Timer15, whether it was solved or failed.
    void expectEnded(const char* text, const std::string& what) {
        EXPECT_EQ(result(), text) << what;
        EXPECT_TRUE(resultShown()) << what;
        EXPECT_EQ(game.frame("mscompfrm").left(), 200) << what;
        EXPECT_EQ(game.frame("mscompfrm").top(), 200) << what;
        EXPECT_FALSE(checking()) << what;
        EXPECT_EQ(handOver.fromPuzzle, 1) << what;
        EXPECT_TRUE(game.timer("Timer15").enabled()) << what;
    }
};

// Each case is one person short on the first tick, then at the goal on the second. Field flag+1 of
// config.dat rises, and pop1 shows the population.
TEST_F(PuzzleCheck, PeoplePuzzlesAreSolvedAtTheirNumber) {
    struct Case {
        int mission, people, flag;
        const char* stored;
    };
    const Case cases[] = {
        {20, 60, 1, "4,9,1,0,1,0,0,0,0,0,0,0\r\n"},
        {23, 200, 4, "4,9,0,0,1,1,0,0,0,0,0,0\r\n"},
        {26, 450, 7, "4,9,0,0,1,0,0,0,1,0,0,0\r\n"},
        {27, 900, 8, "4,9,0,0,1,0,0,0,0,1,0,0\r\n"},
    };
    for (const Case& c : cases) {
        const std::string what = "puzzle " + std::to_string(c.mission);
        storeProgress(kProgress);
        play(c.mission);
        settle(c.people - 1);
        ticks(1);
        expectOpen(what);
        EXPECT_TRUE(game.frame("Frame21").visible()) << what;

        settle(c.people);
        ticks(1);
        expectEnded("MISSION COMPLETED", what);
        EXPECT_EQ(handOver.puzzleDone[c.flag], 1) << what;
        EXPECT_EQ(progressText(), c.stored) << what;
        EXPECT_EQ(game.label("pop1").caption(), std::to_string(c.people)) << what;
    }
}

TEST_F(PuzzleCheck, ResidencePuzzlesCountTheTentsOnShow) {
    play(21);
    tents(21);
    // A plot showing house pictures is not counted: 21 plots with one turned into a house read as
    // 20.
    tents(1, slot::kHouse1);  // the first plot has grown into a house
    s().grids.tileImg.set(3, 2, slot::kHouse2);
    s().grids.tileImg.set(2, 3, slot::kHouse3);
    s().grids.tileImg.set(3, 3, slot::kHouse4);
    ticks(1);
    EXPECT_EQ(goalBar(), "Goal: Place 22 residences on the map (current:20)");
    expectOpen("twenty tents and a house");

    // Putting tents on 22 plots covers the house plot with tents again, so all 22 are counted.
    tents(22);
    ticks(1);
    EXPECT_EQ(goalBar(), "Goal: Place 22 residences on the map (current:22)");
    expectEnded("MISSION COMPLETED", "twenty-two tents");
    EXPECT_EQ(progressText(), "4,9,0,1,1,0,0,0,0,0,0,0\r\n");
}

// While Timer8 runs, the goal bar keeps its last count of 10 and no result is given. The tick
// after Timer8 stops counts the 24 plots and ends the puzzle.
TEST_F(PuzzleCheck, NoResidenceCountOrResultWhileACollapseIsPending) {
    play(28);
    tents(10);
    ticks(1);
    EXPECT_EQ(goalBar(), "Goal: Place 24 residences on the map (current:10)");
    tents(24);
    game.timer("Timer8").setEnabled(true);
    ticks(1);
    EXPECT_EQ(goalBar(), "Goal: Place 24 residences on the map (current:10)");
    expectOpen("collapse pending");
    game.timer("Timer8").setEnabled(false);
    ticks(1);
    expectEnded("MISSION COMPLETED", "collapse over");
}

// Gold is not judged in 1715, even at 100000. In 1716 it is judged once, and a pass or a failure
// both end the puzzle. A failure leaves config.dat as it was.
TEST_F(PuzzleCheck, GoldPuzzlesAreJudgedInTheirYear) {
    struct Case {
        int mission;
        double gold;
        const char* text;
        const char* stored;
    };
    const Case cases[] = {
        {22, 1600, "MISSION COMPLETED", "4,9,0,0,1,0,0,0,0,0,0,0\r\n"},  // the third flag was set already
        {22, 1599.5, "MISSION FAILED", kProgress},
        {25, 1050, "MISSION COMPLETED", "4,9,0,0,1,0,0,1,0,0,0,0\r\n"},
        {25, 1049, "MISSION FAILED", kProgress},
        {29, 2000, "MISSION COMPLETED", "4,9,0,0,1,0,0,0,0,0,0,1\r\n"},
        {29, 1999, "MISSION FAILED", kProgress},
    };
    for (const Case& c : cases) {
        const std::string what = "puzzle " + std::to_string(c.mission) + " with " + std::to_string(c.gold);
        storeProgress(kProgress);
        play(c.mission);
        s().gold = 100000;
        ticks(1);
        expectOpen(what + " in 1715");

        handOver.year = 1716;
        s().gold = c.gold;
        ticks(1);
        expectEnded(c.text, what);
        EXPECT_EQ(progressText(), c.stored) << what;
    }
}

// A config.dat that cannot be rewritten is told on the news bar; the puzzle is solved all the same.
TEST_F(PuzzleCheck, AProgressFileThatCannotBeWrittenIsToldOnTheNewsBar) {
    play(20);
    settle(60);
    {
        const test_support::FileSizeLimit limit(0);  // no write gets through
        ticks(1);
    }
    expectEnded("MISSION COMPLETED", "puzzle 20");
    EXPECT_EQ(news(), "Your progress could not be saved");
    // The write was refused, so config.dat keeps its old text even though the flag is set in the
    // hand-over.
    EXPECT_EQ(progressText(), kProgress);
}

// A campaign mission code found on a tick hides the puzzle bar and stops Timer14 without giving a
// result.
TEST_F(PuzzleCheck, ACampaignCodeHidesTheBarAndStopsTheCheck) {
    play(20);
    ticks(1);
    EXPECT_TRUE(game.frame("Frame21").visible());
    handOver.missionNo = 3;
    ticks(1);
    EXPECT_FALSE(game.frame("Frame21").visible());
    EXPECT_FALSE(checking());
    EXPECT_FALSE(resultShown());
}

}  // namespace
}  // namespace game
