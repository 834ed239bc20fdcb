// Play of a briefing: each start's values, the loading banner, and half a second later the game form on
// show with the menu gone and the start flag set again.

#include "tests/frontend/frontend_fixture.h"

#include "simulation/game_state_file.h"
#include "simulation/mission_file.h"

namespace game {
namespace {

using testing::FrontEndTest;

struct HandOverTest : FrontEndTest {
    void playEntry(int entry) {
        openPanel("campaign");
        if (entry < 0) h.click(menu, "Label10");
        else h.click(menu, "Label6", entry);
        ASSERT_TRUE(menu.frame("Framecpgn").visible());
        h.click(menu, "Command14");
    }
    // The way every game ends: the menu's load, then the game form goes.
    void backToMenu() {
        menu.show();
        game.hide();
        game.unload();
    }
};

TEST_F(HandOverTest, EveryCampaignEntryHandsOverItsRow) {
    struct Case {
        int entry, mapSide;
        double fertility;
        int year;
    } cases[] = {
        {0, 22, 1.4, 1713}, {1, 18, 1.2, 1715}, {2, 18, 1.2, 1717},  {3, 18, 1.2, 1719},
        {4, 22, 1, 1720},   {5, 22, 1, 1721},   {6, 22, 1, 1723},    {7, 18, 0.8, 1725},
        {8, 18, 0.8, 1726}, {9, 18, 0.8, 1727}, {10, 12, 0.8, 1729}, {11, 12, 0.8, 1730},
    };
    loadMenu("12,0,0,0,0,0,0,0,0,0,0,0");
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        handOver.fromMission = 1;  // as a return after a completion would leave it: a campaign start keeps it
        handOver.freshMap = 1;
        handOver.loadOnly = 1;
        handOver.startGoldLevel = 3;
        playEntry(c.entry);
        EXPECT_EQ(handOver.missionNo, c.entry);
        EXPECT_EQ(handOver.mapSide, c.mapSide);
        EXPECT_EQ(handOver.fertility, c.fertility);
        EXPECT_EQ(handOver.year, c.year);
        EXPECT_EQ(handOver.startMission, 1);
        EXPECT_EQ(handOver.freshMap, 0);
        EXPECT_EQ(handOver.loadOnly, 0);
        EXPECT_EQ(handOver.fromMission, 1);
        EXPECT_EQ(handOver.startGoldLevel, 3);
        EXPECT_FALSE(menu.frame("Framecpgn").visible());
        EXPECT_TRUE(shownCentred("lblloading"));
        EXPECT_TRUE(menu.timer("Timer3").enabled());
        EXPECT_FALSE(menu.timer("Timer2").enabled());

        h.advance(499);
        EXPECT_FALSE(game.loaded());
        h.advance(1);
        EXPECT_TRUE(game.visible());
        EXPECT_FALSE(menu.loaded());
        // The flag the game's load used is up again for the whole game.
        EXPECT_EQ(handOver.startMission, 1);
        EXPECT_EQ(handOver.freshMap, 0);
        EXPECT_EQ(game.label("tarih").caption(), "1/" + std::to_string(c.year));
        backToMenu();
        handOver.missionNo = 12;
    }
}

// No mission file lies in the program folder: the continued mission starts on a new map in its own year.
TEST_F(HandOverTest, AContinuedMissionWithoutItsFileStartsOnANewMap) {
    loadMenu("2,0,0,0,0,0,0,0,0,0,0,0");
    playEntry(2);
    h.advance(500);
    ASSERT_TRUE(game.visible());
    EXPECT_EQ(game.button("haber").caption(), "The city of the last mission could not be read, a new map is laid out");
    EXPECT_EQ(game.label("tarih").caption(), "1/1717");
    EXPECT_EQ(handOver.missionNo, 2);
    EXPECT_EQ(handOver.mapSide, 18);
    EXPECT_EQ(handOver.startMission, 1);
    EXPECT_EQ(handOver.freshMap, 0);
}

// The city the mission before left in its file comes back: the continuation reads it and clears the flag,
// and the hand-over sets it again.
TEST_F(HandOverTest, AContinuedMissionGoesOnWithTheStoredCity) {
    loadMenu("3,0,0,0,0,0,0,0,0,0,0,0");
    playEntry(1);
    h.advance(500);
    ASSERT_TRUE(game.visible());
    s().population = 345;
    HandOver stored = handOver;
    stored.missionNo = 3;
    stored.year = 1719;
    ASSERT_TRUE(WriteGameState(missionFilePath(folder.string(), 3), s(), stored));
    backToMenu();

    playEntry(3);
    h.advance(500);
    ASSERT_TRUE(game.visible());
    // A new map would have started with nobody.
    EXPECT_EQ(s().population, 345);
    EXPECT_EQ(game.label("tarih").caption(), "1/1719");
    EXPECT_EQ(handOver.missionNo, 3);
    EXPECT_EQ(handOver.startMission, 1);
    EXPECT_EQ(handOver.freshMap, 0);
}

TEST_F(HandOverTest, TheDemonstrationStartsOnAFreshMap) {
    loadMenu();
    handOver.fromMission = 1;
    handOver.startMission = 1;
    handOver.loadOnly = 1;
    playEntry(-1);
    EXPECT_EQ(handOver.missionNo, 16);
    EXPECT_EQ(handOver.mapSide, 28);
    EXPECT_EQ(handOver.fertility, 1.2);
    EXPECT_EQ(handOver.year, 1715);
    EXPECT_EQ(handOver.freshMap, 1);
    EXPECT_EQ(handOver.startMission, 0);
    EXPECT_EQ(handOver.fromMission, 0);
    EXPECT_EQ(handOver.loadOnly, 0);
    EXPECT_TRUE(menu.timer("Timer2").enabled());
    EXPECT_FALSE(menu.timer("Timer3").enabled());
    EXPECT_TRUE(shownCentred("lblloading"));
    h.advance(500);
    EXPECT_TRUE(game.visible());
    EXPECT_FALSE(menu.loaded());
    EXPECT_TRUE(game.timer("Timer13").enabled());  // the demonstration's script runs
    EXPECT_EQ(handOver.freshMap, 1);
    EXPECT_EQ(handOver.startMission, 0);
}

TEST_F(HandOverTest, TheFinishedCampaignOnlyClicks) {
    handOver.fromMission = 1;
    loadMenu("12,0,0,0,0,0,0,0,0,0,0,0");
    ASSERT_EQ(menu.frame("Frame1").caption(), "CONGRATULATIONS");
    const HandOver before = handOver;
    const int clicksBefore = clicks();
    h.click(menu, "Command14");
    EXPECT_EQ(clicks(), clicksBefore + 1);
    EXPECT_EQ(handOver.missionNo, before.missionNo);
    EXPECT_EQ(handOver.mapSide, before.mapSide);
    EXPECT_EQ(handOver.freshMap, before.freshMap);
    EXPECT_EQ(handOver.startMission, before.startMission);
    EXPECT_TRUE(menu.frame("Framecpgn").visible());
    EXPECT_FALSE(menu.label("lblloading").visible());
    EXPECT_FALSE(menu.timer("Timer2").enabled());
    EXPECT_FALSE(menu.timer("Timer3").enabled());
    h.advance(1000);
    EXPECT_FALSE(game.loaded());
}

// A progress beyond the campaign (a damaged config.dat) opens an empty briefing; its Play starts nothing
// rather than a game no mission describes.
TEST_F(HandOverTest, AProgressBeyondTheCampaignStartsNothing) {
    handOver.fromMission = 1;
    loadMenu("13,0,0,0,0,0,0,0,0,0,0,0");
    ASSERT_TRUE(menu.frame("Framecpgn").visible());
    h.click(menu, "Command14");
    EXPECT_TRUE(menu.frame("Framecpgn").visible());
    EXPECT_FALSE(menu.timer("Timer3").enabled());
    h.advance(1000);
    EXPECT_FALSE(game.loaded());
}

}  // namespace
}  // namespace game
