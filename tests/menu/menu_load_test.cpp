// Every load of the menu form: the defaults of a new game, the progress from config.dat and the first
// panel after a game.

#include <gtest/gtest.h>

#include "tests/menu/menu_fixture.h"

namespace game::testing {
namespace {

TEST_F(MenuTest, LoadWritesTheDefaultsAndReadsTheProgress) {
    writeConfig("7,3,1,0,0,0,0,0,0,0,0,1");
    handOver.mapSide = 10;
    handOver.fertility = 0.8;
    handOver.startGoldLevel = 3;
    handOver.loadOnly = 1;
    handOver.soundOn = 0;
    menu.show();
    EXPECT_EQ(handOver.openDifficulty, 100);
    EXPECT_EQ(handOver.mapSide, 24);
    EXPECT_EQ(handOver.fertility, 1);
    EXPECT_EQ(handOver.startGoldLevel, 2);
    EXPECT_EQ(handOver.loadOnly, 0);
    EXPECT_EQ(handOver.soundOn, 1);
    EXPECT_EQ(handOver.missionNo, 7) << "the progress while the menu is on show";
    EXPECT_EQ(handOver.configField2, 3);
    EXPECT_EQ(handOver.puzzleDone[1], 1);
    EXPECT_EQ(handOver.puzzleDone[2], 0);
    EXPECT_EQ(handOver.puzzleDone[10], 1);

    EXPECT_EQ(menu.left(), 0);
    EXPECT_EQ(menu.width(), 800);
    EXPECT_TRUE(centredAndShown("main"));
    EXPECT_FALSE(menu.label("lblloading").visible());
    EXPECT_FALSE(menu.frame("startnew").visible());
    EXPECT_FALSE(menu.frame("Frame10").visible());
    h.saveFrame("menu_main.png");
}

// A replayed mission, a cancelled game or a quit: the main menu. A replay keeps `fromMission` up.
TEST_F(MenuTest, ReturnsWithoutAResultShowTheMainMenu) {
    const struct {
        int fromMission, replayed;
    } cases[] = {{0, 0}, {0, 1}, {1, 1}};
    for (const auto& c : cases) {
        handOver.fromMission = c.fromMission;
        handOver.replayed = c.replayed;
        menu.show();
        EXPECT_TRUE(centredAndShown("main")) << c.fromMission << c.replayed;
        EXPECT_EQ(handOver.fromMission, c.fromMission);
        menu.unload();
    }
}

// The first completion of a mission opens the next mission's briefing in the words of a return.
TEST_F(MenuTest, ACompletedMissionOpensTheNextBriefing) {
    const struct {
        int progress;
        const char* caption;
        const char* goal;
    } cases[] = {
        {4, "MISSION 4", " 1000 people in one year"},
        {2, "MISSION 2", "  1000 people, 2500 golds and religion rating > 75% in two years"},
        {12, "CONGRATULATIONS", " You completed the campaign"},
    };
    for (const auto& c : cases) {
        writeConfig(std::to_string(c.progress) + ",0,0,0,0,0,0,0,0,0,0,0");
        handOver.fromMission = 1;
        menu.show();
        EXPECT_TRUE(centredAndShown("Framecpgn")) << c.caption;
        EXPECT_FALSE(menu.frame("main").visible());
        EXPECT_EQ(menu.frame("Frame1").caption(), c.caption);
        EXPECT_EQ(menu.label("goalinfo").caption(), c.goal);
        EXPECT_EQ(handOver.fromMission, 0);
        menu.unload();
    }
}

TEST_F(MenuTest, AnEndedPuzzleOpensThePuzzleList) {
    handOver.fromPuzzle = 1;
    menu.show();
    EXPECT_TRUE(centredAndShown("Frame15"));
    EXPECT_FALSE(menu.frame("main").visible());
    EXPECT_EQ(handOver.fromPuzzle, 0);
}

// The way back from a game: QUIT GAME shows the menu, whose load runs again from the design state.
TEST_F(MenuTest, AGameEndedByTheOptionsPanelComesBackToTheMainMenu) {
    start(15);
    handOver.soundOn = 0;
    game.frame("gamemenu").setVisible(true);
    h.click(game, "Command19");
    EXPECT_TRUE(menu.visible());
    EXPECT_FALSE(game.loaded());
    EXPECT_TRUE(centredAndShown("main"));
    EXPECT_EQ(handOver.soundOn, 1);
}

}  // namespace
}  // namespace game::testing
