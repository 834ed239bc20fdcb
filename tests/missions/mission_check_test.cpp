// The campaign check: judged at the month start that opens the deadline year; a completion raises the
// stored progress, stops the game clock and writes the next mission's file; a failure only shows.

#include <functional>

#include "tests/missions/mission_fixture.h"
#include "tests/support/file_size_limit.h"

namespace game {
namespace {

using testing::MissionTest;
namespace fs = std::filesystem;

constexpr const char* kFreshPlayer = "0,7,0,0,1,0,0,0,0,0,0,0\r\n";

struct TutorialCheck : MissionTest {
    TutorialCheck() {
        storeProgress(kFreshPlayer);
        playingMission(0);
        settle(250);
        s().farmCount = 0;
    }
    // What is left in store after the month's meal of a quarter of the people.
    void storeAfterMeal(double food) { s().foodStored = food + s().population / 4.0; }
};

TEST_F(TutorialCheck, CompletedInJanuaryOfTheDeadlineYear) {
    storeAfterMeal(500);
    s().gold = 1234;
    monthStartInto(1715);
    EXPECT_EQ(s().foodStored, 500);
    EXPECT_EQ(result(), "MISSION COMPLETED");
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(game.frame("mscompfrm").left(), 200);
    EXPECT_EQ(game.frame("mscompfrm").top(), 200);
    EXPECT_EQ(game.label("pop1").caption(), "250");
    EXPECT_EQ(handOver.missionNo, 1);
    EXPECT_EQ(handOver.replayed, 0);
    EXPECT_FALSE(game.timer("Timer2").enabled());
    EXPECT_TRUE(game.timer("Timer9").enabled());
    EXPECT_FALSE(game.timer("Timer11").enabled());
    // Only the progress rises; field 2 and the puzzle flags come back as they were.
    EXPECT_EQ(progressText(), "1,7,0,0,1,0,0,0,0,0,0,0\r\n");

    // The city goes to the next mission's file, which names that mission and the progress read first.
    GameState kept;
    HandOver keptHandOver;
    ASSERT_EQ(ReadGameState(missionFilePath(folder.string(), 1), kept, keptHandOver), ReadStatus::Read);
    EXPECT_EQ(keptHandOver.missionNo, 1);
    EXPECT_EQ(keptHandOver.year, 1715);
    EXPECT_EQ(kept.population, 250);
    EXPECT_EQ(kept.gold, 1234);
    EXPECT_EQ(kept.tempValue, 0);
}

// A file that cannot be written is told on the news bar; the mission is completed all the same. Without the
// progress the next mission stays locked, so when both fail that notice is the one on show.
TEST_F(MissionTest, AFileThatCannotBeWrittenIsToldOnTheNewsBar) {
    struct Case {
        const char* what;
        std::function<void(const std::string& folder)> spoil;
        rlim_t sizeLimit;
        const char* news;
        bool progressKept, cityKept;
    };
    const Case cases[] = {
        {"mission file", [](const std::string& f) { fs::create_directory(missionFilePath(f, 1)); }, RLIM_INFINITY,
         "The city could not be kept for the next mission", true, false},
        {"config.dat",
         [](const std::string& f) {
             fs::remove(f + "/config.dat");
             fs::create_directory(f + "/config.dat");
         },
         RLIM_INFINITY,
         "Your progress could not be saved", false, true},
        {"both", [](const std::string&) {}, 0, "Your progress could not be saved", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(path("config.dat"));
        fs::remove_all(missionFilePath(folder.string(), 1));
        storeProgress(kFreshPlayer);
        c.spoil(folder.string());
        playingMission(0);
        settle(250);
        s().farmCount = 0;
        s().foodStored = 500 + 250 / 4.0;
        {
            const test_support::FileSizeLimit limit(c.sizeLimit);
            monthStartInto(1715);
        }
        EXPECT_EQ(result(), "MISSION COMPLETED");
        EXPECT_TRUE(resultShown());
        EXPECT_TRUE(game.timer("Timer9").enabled());
        EXPECT_EQ(news(), c.news);
        if (c.progressKept) {
            EXPECT_EQ(progressText(), "1,7,0,0,1,0,0,0,0,0,0,0\r\n");
        }
        EXPECT_EQ(fs::is_regular_file(missionFilePath(folder.string(), 1)), c.cityKept);
        game.hide();
        game.unload();
    }
}

TEST_F(TutorialCheck, FailedOneShortOnlyShowsAndTheClockRunsOn) {
    storeAfterMeal(499);
    monthStartInto(1715);
    EXPECT_EQ(result(), "MISSION FAILED");
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(game.frame("mscompfrm").left(), 200);
    EXPECT_TRUE(game.timer("Timer11").enabled());
    EXPECT_FALSE(game.timer("Timer9").enabled());
    EXPECT_TRUE(game.timer("Timer2").enabled());
    EXPECT_EQ(handOver.missionNo, 0);
    EXPECT_EQ(progressText(), kFreshPlayer);
    EXPECT_FALSE(missionFileExists(1));
}

TEST_F(TutorialCheck, NotJudgedBeforeTheDeadlineYear) {
    storeAfterMeal(5000);
    monthStartInto(1714);
    EXPECT_FALSE(resultShown());
    EXPECT_TRUE(game.timer("Timer2").enabled());
    EXPECT_EQ(handOver.missionNo, 0);
    EXPECT_FALSE(missionFileExists(1));
}

// The stored progress never falls; a mission completed behind it is a replay.
TEST_F(MissionTest, TheStoredProgressIsRaisedNeverLowered) {
    struct Case {
        int stored;
        const char* after;
        int replayed;
    };
    // Completing mission 2 (the next code is 3).
    const Case cases[] = {
        {2, "3,5,1,1,1,1,1,1,1,1,1,1\r\n", 0},
        {3, "3,5,1,1,1,1,1,1,1,1,1,1\r\n", 0},
        {5, "5,5,1,1,1,1,1,1,1,1,1,1\r\n", 1},
    };
    for (const Case& c : cases) {
        storeProgress(std::to_string(c.stored) + ",5,1,1,1,1,1,1,1,1,1,1\r\n");
        fs::remove(missionFilePath(folder.string(), 3));
        game.unload();
        playingMission(2);
        handOver.replayed = 0;
        settle(1000);
        s().gold = 2600;
        s().churchRating = 75;
        monthStartInto(1719);
        EXPECT_EQ(result(), "MISSION COMPLETED") << c.stored;
        EXPECT_EQ(progressText(), c.after) << c.stored;
        EXPECT_EQ(handOver.replayed, c.replayed) << c.stored;
        EXPECT_EQ(handOver.missionNo, 3) << c.stored;
        EXPECT_TRUE(missionFileExists(3)) << "a replay hands its city on as well";
    }
}

TEST_F(MissionTest, AMissingProgressFileCountsAsAFreshPlayersAndIsWritten) {
    playingMission(4);
    settle(1000);
    monthStartInto(1721);
    EXPECT_EQ(result(), "MISSION COMPLETED");
    EXPECT_EQ(handOver.missionNo, 5);
    EXPECT_EQ(progressText(), "5,0,0,0,0,0,0,0,0,0,0,0\r\n");
    EXPECT_TRUE(missionFileExists(5));
}

TEST_F(MissionTest, TheLastMissionEndsAtTwelveHundredFiftyPeopleInAnyMonth) {
    storeProgress("11,0,0,0,0,0,0,0,0,0,0,0\r\n");
    playingMission(11);
    settle(1249);
    ticks(1);
    EXPECT_FALSE(resultShown());
    EXPECT_EQ(handOver.missionNo, 11);

    settle(1250);
    ticks(1);
    EXPECT_EQ(result(), "MISSION COMPLETED");
    EXPECT_EQ(handOver.missionNo, 12);
    EXPECT_EQ(progressText(), "12,0,0,0,0,0,0,0,0,0,0,0\r\n");
    EXPECT_FALSE(game.timer("Timer2").enabled());
    EXPECT_TRUE(game.timer("Timer9").enabled());
    EXPECT_FALSE(missionFileExists(12));
}

// The tenth mission completed with 1250 people already: the same tick finishes the campaign too.
TEST_F(MissionTest, TheTenthMissionAndTheCampaignEndInOneTick) {
    storeProgress("10,0,0,0,0,0,0,0,0,0,0,0\r\n");
    playingMission(10);
    settle(1300);
    monthStartInto(1730);
    EXPECT_EQ(result(), "MISSION COMPLETED");
    EXPECT_EQ(handOver.missionNo, 12);
    EXPECT_TRUE(missionFileExists(11));
    EXPECT_EQ(progressText(), "12,0,0,0,0,0,0,0,0,0,0,0\r\n");
}

TEST_F(MissionTest, OtherGamesGetNoResult) {
    for (int code : {15, 16, 20}) {
        game.unload();
        playingMission(code);
        settle(5000);
        s().gold = 100000;
        monthStartInto(1715);
        EXPECT_FALSE(resultShown()) << code;
        EXPECT_TRUE(game.timer("Timer2").enabled()) << code;
        EXPECT_FALSE(fs::exists(path("config.dat"))) << code;
    }
}

}  // namespace
}  // namespace game
