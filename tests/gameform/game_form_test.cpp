// Showing the game form: the load's order and effects, and a new game's starting values per mission.

#include "tests/gameform/game_form_fixture.h"

#include "board/cell_codes.h"
#include "board/geometry.h"

namespace game {
namespace {

using testing::GameFormTest;

TEST_F(GameFormTest, NewGameStartingValuesPerMission) {
    struct Case {
        int mission, goldLevel;
        double gold, food;
    } cases[] = {
        {0, 2, 2000, 100}, {1, 1, 400, 0},  {4, 3, 800, 0},  {7, 2, 600, 0},  {10, 1, 300, 0}, {10, 2, 600, 0},
        {10, 3, 1000, 0},  {15, 1, 300, 0}, {15, 2, 600, 0}, {15, 3, 1000, 0}, {16, 2, 1000, 0},
        {20, 2, 2000, 0},  {21, 2, 2000, 0}, {22, 2, 300, 0}, {23, 1, 2000, 0}, {24, 2, 2000, 0},
        {25, 2, 300, 0},   {26, 2, 2000, 0}, {27, 2, 2000, 0}, {28, 2, 2000, 0}, {29, 3, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + " gold level " + std::to_string(c.goldLevel));
        // Whatever the previous game left behind.
        s().tool = 3;
        s().taxRate = 30;
        s().speedTicks = 16;
        handOver.soundOn = 0;
        s().farmAnim = 0;
        s().population = 77;
        s().viewMode = 3;  // ended in an access view, where every build click is refused
        s().lastTool = 1;
        s().grids.cellCode.set(33, 34, code::kRoad);  // beyond the board, inside the cleared 0..35
        start(c.mission, c.goldLevel);
        EXPECT_EQ(s().gold, c.gold);
        EXPECT_EQ(s().foodStored, c.food);
        EXPECT_EQ(handOver.freshMap, 0);
        EXPECT_EQ(handOver.soundOn, 1);
        EXPECT_EQ(s().farmAnim, 1);
        EXPECT_EQ(s().spritesOn, 1);
        EXPECT_EQ(s().tool, c.mission == 16 ? 11 : 8);
        EXPECT_EQ(s().toolSize, 1);
        EXPECT_EQ(s().taxRate, 15);
        EXPECT_EQ(s().speedTicks, 25);
        EXPECT_EQ(s().ticksPerMonth, 30);
        EXPECT_EQ(s().month, 1);
        EXPECT_EQ(s().statCol, 1);
        EXPECT_EQ(s().famineState, 1);
        EXPECT_EQ(s().population, 0);
        EXPECT_EQ(s().viewMode, 0);
        EXPECT_EQ(s().lastTool, 0);
        EXPECT_EQ(s().grids.cellCode.get(33, 34), 0);
        const int startYear = c.mission <= mission::kLastCampaign ? campaignStart(c.mission).year : kStartYear;
        EXPECT_EQ(game.label("tarih").caption(), "1/" + std::to_string(startYear));
        const bool puzzle = c.mission >= 20;
        EXPECT_EQ(game.timer("Timer14").enabled(), puzzle);
        EXPECT_EQ(game.timer("Timer13").enabled(), c.mission == 16);
        EXPECT_EQ(game.frame("Frame6").visible(), c.mission != 16);
        if (c.mission == 16) {
            EXPECT_EQ(game.frame("Frame20").left(), 623);
            EXPECT_EQ(game.frame("Frame20").top(), 0);
        }
        for (int k = 2; k <= 5; ++k) EXPECT_FALSE(game.label("Command1", k).enabled()) << k;
        EXPECT_TRUE(game.frame("tileinfo").visible());
        for (int i = 0; i < 8; ++i) EXPECT_FALSE(game.line("Line1", i).visible());
        // Trees only up to open play; every tree took a number of its own.
        int trees = 0;
        for (int y = 0; y <= 30; ++y)
            for (int x = 0; x <= 30; ++x) trees += s().grids.cellCode.get(x, y) != 0;
        EXPECT_EQ(s().nextBuildingId, 1 + trees);
        if (c.mission > 15) {
            EXPECT_EQ(trees, 0);
        }
        game.unload();
    }
}

TEST_F(GameFormTest, PuzzleGoalAndGoldLabel) {
    start(21);
    EXPECT_EQ(game.button("label18").caption(), "Goal: Place 22 houses on the map");
    EXPECT_EQ(game.label("para1").caption(), "2000");
    h.advance(1000);
    EXPECT_TRUE(game.frame("Frame21").visible());
    EXPECT_EQ(game.frame("Frame21").left(), 100);
    EXPECT_EQ(game.frame("Frame21").top(), 560);
}

TEST_F(GameFormTest, ANewGameLeavesTheseAsTheyWere) {
    s().selX = 12;
    s().selY = 13;
    s().demoKind = 4;
    s().maintMonthly = 90;
    s().spare12 = 7.5;
    s().quakePop = 321;
    s().grids.tileImg.set(33, 33, 5);
    s().grids.cellCode.set(-3, -3, 7);  // margins below 0 keep what earlier games wrote
    start(15);
    EXPECT_EQ(s().selX, 12);
    EXPECT_EQ(s().selY, 13);
    EXPECT_EQ(s().demoKind, 4);
    EXPECT_EQ(s().maintMonthly, 90);
    EXPECT_EQ(s().spare12, 7.5);
    EXPECT_EQ(s().quakePop, 321);
    EXPECT_EQ(s().grids.tileImg.get(33, 33), 5);
    EXPECT_EQ(s().grids.cellCode.get(-3, -3), 7);
}

TEST_F(GameFormTest, LoadClearsAPendingEarthquakeReport) {
    s().quakeOver = 1;
    start(15);
    EXPECT_EQ(s().quakeOver, 0);
}

TEST_F(GameFormTest, MusicStartsOnAutoPlayUnlessTheFormOpensOnlyToLoad) {
    s().musicMode = 3;
    s().autoTrack = 5;
    s().musicSec = 40;
    handOver.loadOnly = 1;
    handOver.missionNo = 15;
    handOver.mapSide = 24;
    handOver.freshMap = 1;  // left at 1 by an earlier fresh game: the new map runs all the same
    game.show();
    EXPECT_EQ(game.combo("Combo1").listIndex(), -1);
    EXPECT_EQ(s().musicMode, 3);
    EXPECT_EQ(s().autoTrack, 5);
    EXPECT_EQ(s().musicSec, 40);
    EXPECT_EQ(handOver.freshMap, 0);
    game.unload();

    start(15);
    EXPECT_EQ(game.combo("Combo1").text(), "Auto play");
    EXPECT_EQ(s().musicMode, 0);
    EXPECT_EQ(s().autoTrack, 0);
    EXPECT_EQ(s().musicSec, 0);
}

// The program folder holds no mission file, so each of these missions starts on a new map with a notice;
// tests/missions has the continued city.
TEST_F(GameFormTest, CampaignMissionsThatContinueACityStartANewMapWithoutTheirFile) {
    for (int mission : {2, 3, 5, 6, 8, 9, 11}) {
        s().nextBuildingId = 99;
        start(mission);
        EXPECT_NE(s().nextBuildingId, 99) << mission;
        EXPECT_EQ(s().ticksPerMonth, 30) << mission;
        game.unload();
    }
}

TEST_F(GameFormTest, TheBoardIsPaintedOnceWithItsDecorations) {
    struct Case {
        int mission;
        int drawLoad;
    } cases[] = {
        {15, 1922 + 1922},                    // full pass, then the flat pass over every flat cell
        {1, 1922 + 1922 + 1},                 // and the hills
        {10, 1922 + 2 * (961 - 27) + 2 * 27}, // the 27 castle cells by the tall pass, not the flat one
    };
    for (const Case& c : cases) {
        start(c.mission);
        EXPECT_EQ(s().drawLoad, c.drawLoad) << c.mission;
        EXPECT_EQ(game.picture("picScroll").left(), kBoardHomeLeft);
        EXPECT_EQ(game.picture("picScroll").top(), kBoardHomeTop);
        EXPECT_EQ(game.picture("picScroll").image().width(), kBoardPictureWidth);
        EXPECT_EQ(game.picture("picScroll").image().height(), kBoardPictureHeight);
        for (int y = 0; y <= 31; ++y)
            for (int x = 0; x <= 31; ++x) ASSERT_EQ(s().grids.redraw.get(x, y), 0);
        game.unload();
    }
}

// A fresh board is finished when the game starts: a later tall pass changes nothing, so the castle's front
// walls stand from the first moment rather than from the first repaint.
TEST_F(GameFormTest, AFreshBoardNeedsNoFurtherRepaint) {
    for (int mission : {15, 1, 4, 10}) {
        start(mission);
        const toolkit::Picture atStart = game.picture("picScroll").image();
        game.drawTall();
        EXPECT_TRUE(game.picture("picScroll").image() == atStart) << mission;
        game.unload();
    }
}

TEST_F(GameFormTest, PicturesOfFreshBoards) {
    struct Case {
        int mission;
        const char* file;
    } cases[] = {{15, "game_open_play.png"}, {4, "game_coast_mission.png"}, {1, "game_hills_mission.png"},
                 {10, "game_castle_mission.png"}, {16, "game_demonstration.png"}};
    for (const Case& c : cases) {
        start(c.mission);
        h.advance(250);
        h.saveFrame(c.file);
        test_support::FormHarness::savePicture(game.picture("picScroll").image(),
                                               std::string("board_") + c.file);
        game.unload();
    }
}

}  // namespace
}  // namespace game
