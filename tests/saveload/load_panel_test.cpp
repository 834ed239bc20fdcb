// The load panel during play, the load screen opened from the menu, the deferred loader and what it
// rebuilds and resets, and a saved game that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board/cell_codes.h"
#include "board/geometry.h"
#include "tests/saveload/saveload_fixture.h"

namespace game::testing {
namespace {

constexpr int kRoad = 7;

void layRoad(GameState& s, int x, int y) {
    s.grids.cellCode.set(x, y, kRoad);
    s.grids.tileImg.set(x, y, 0);
}

TEST_F(SaveLoadTest, LoadPanelOpensFromOptionsOverTheRunningGame) {
    start(0);
    saveAs("mytown");
    openLoadPanel();
    expectPanelOpenWithItsList("frameload", "File1", "mytown.sav");
    EXPECT_TRUE(running("Timer2"));
    choose("File1", "mytown.sav");
    h.saveFrame("load_panel.png");
}

// Games saved under names in any script are listed as written and load.
TEST_F(SaveLoadTest, NamesInAnyScriptAreListedAndLoaded) {
    start(0);
    game.timer("Timer2").setEnabled(false);  // the city holds still between the saves and the checks
    struct Case {
        const char* typed;
        const char* file;
        int gold;
    };
    const Case cases[] = {{"Zürich", "Zürich.sav", 1111}, {"Ünïcødé 町 town", "Ünïcødé 町 town.sav", 2222}};
    for (const Case& c : cases) {
        s().gold = c.gold;
        game.textBox("txtsavename").setText("");  // the box keeps the last name
        saveAs(c.typed);
    }
    openLoadPanel();
    const toolkit::FileListBox& list = game.fileList("File1");
    ASSERT_EQ(list.listCount(), 2);
    EXPECT_EQ(list.list(0), "Zürich.sav");
    EXPECT_EQ(list.list(1), "Ünïcødé 町 town.sav");
    h.click(game, "cmdcancel");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        s().gold = 5;
        load(c.file);
        EXPECT_EQ(s().gold, c.gold);
        EXPECT_EQ(game.label("para1").caption(), std::to_string(c.gold));
    }
}

// Saved through the save panel, changed, then loaded back through the load panel: the file's values
// return, and what the file does not hold is rebuilt or reset.
TEST_F(SaveLoadTest, RoundTripThroughThePanels) {
    start(0);
    game.timer("Timer2").setEnabled(false);  // the city holds still between the save and the check
    s().gold = 4321;
    s().month = 7;
    s().speedTicks = 16;
    s().tool = 8;
    s().viewMode = 2;
    s().spare[1] = 5;
    s().roadRemoved = 1;
    s().cellCount = 9;
    s().unlocked[3] = 1;
    layRoad(s(), 10, 10);
    layRoad(s(), 9, 10);   // west of it
    layRoad(s(), 10, 11);  // south of it
    saveAs("mytown");
    const BoardGrids saved = s().grids;

    s().gold = 5;
    s().month = 2;
    s().toolSize = 3;
    for (int x : {9, 10}) s().grids.cellCode.set(x, 10, 0);
    openLoadPanel();
    choose("File1", "mytown.sav");
    h.click(game, "cmdload");
    EXPECT_TRUE(game.frame("Frametoload").visible());
    EXPECT_FALSE(game.frame("frameload").visible());
    EXPECT_FALSE(game.frame("Frame6").visible());
    EXPECT_FALSE(running("Timer5"));
    EXPECT_FALSE(running("Timer6"));
    EXPECT_EQ(game.picture("picScroll").left(), kBoardHomeLeft);
    h.advance(kLoaderDelay - 1);
    EXPECT_EQ(s().gold, 5);
    h.advance(1);

    EXPECT_EQ(s().gold, 4321);
    EXPECT_EQ(s().month, 7);
    EXPECT_EQ(game.label("para1").caption(), "4321");
    EXPECT_EQ(game.label("tarih").caption(), "7/1713");  // the tutorial starts in 1713
    EXPECT_EQ(news(), "Game loaded");
    EXPECT_EQ(game.label("gamespeed").caption(), "Fast");
    EXPECT_EQ(s().grids.tileImg.get(10, 10), 51);  // bend: roads west and south
    EXPECT_EQ(s().grids.tileImg.get(9, 10), 2);
    EXPECT_EQ(s().grids.tileImg.get(10, 11), 1);
    // The board comes back cell for cell.
    for (int y = 0; y <= kLastCell; ++y) {
        for (int x = 0; x <= kLastCell; ++x) {
            ASSERT_EQ(s().grids.cellCode.get(x, y), saved.cellCode.get(x, y)) << x << "," << y;
            ASSERT_EQ(s().grids.buildingId.get(x, y), saved.buildingId.get(x, y)) << x << "," << y;
        }
    }
    // What a load resets.
    EXPECT_EQ(s().tool, 11);
    EXPECT_EQ(game.label("Label4").caption(), "INFO MODE");
    EXPECT_EQ(game.label("buildcurrent").caption(), "");
    EXPECT_EQ(s().toolSize, 1);
    EXPECT_EQ(s().viewMode, 0);
    EXPECT_EQ(s().spare[1], 0);
    EXPECT_EQ(s().roadRemoved, 0);
    EXPECT_EQ(s().cellCount, 0);
    EXPECT_EQ(handOver.loadOnly, 0);
    // The Doctor by its flag; the other locked labels stay locked.
    EXPECT_TRUE(game.label("Command1", 5).enabled());
    for (int k : {2, 3, 4}) EXPECT_FALSE(game.label("Command1", k).enabled()) << k;
    // The panels and timers of a running game.
    EXPECT_TRUE(game.frame("Frame6").visible());
    EXPECT_TRUE(game.frame("Frame2").visible());
    EXPECT_FALSE(game.frame("Frametoload").visible());
    EXPECT_FALSE(game.frame("tileinfo").visible());
    EXPECT_EQ(game.frame("tileinfo").left(), 260);
    EXPECT_EQ(game.frame("tileinfo").top(), 170);
    EXPECT_FALSE(running("Timer3"));
    EXPECT_TRUE(running("Timer2"));
    EXPECT_TRUE(running("Timer5"));
    h.saveFrame("loaded_game.png");
}

TEST_F(SaveLoadTest, WalkersAfterALoadFollowTheWalkersOptionOfTheFile) {
    for (int spritesOn : {0, 1}) {
        SCOPED_TRACE(spritesOn);
        start(0);
        s().spritesOn = spritesOn;
        saveAs("walkers");
        s().spritesOn = 1 - spritesOn;
        openLoadPanel();
        choose("File1", "walkers.sav");
        h.click(game, "cmdload");
        s().walkers.walkerOn[1] = 1;
        h.advance(kLoaderDelay);
        EXPECT_EQ(running("Timer6"), spritesOn == 1);
        EXPECT_EQ(running("Timer7"), spritesOn == 1);
        EXPECT_EQ(s().walkers.walkerOn[1], 0);
        game.hide();
        game.unload();
    }
}

TEST_F(SaveLoadTest, LoadWithoutChoiceOnlyAsks) {
    start(0);
    saveAs("mytown");
    openLoadPanel();
    h.click(game, "cmdload");
    ASSERT_EQ(h.messageBox.shown.size(), 1u);
    EXPECT_EQ(h.messageBox.shown[0].text, "Please select a game for loading");
    EXPECT_EQ(h.messageBox.shown[0].title, "Error loading saved game");
    EXPECT_TRUE(game.frame("frameload").visible());
    EXPECT_FALSE(game.frame("Frametoload").visible());
    EXPECT_FALSE(running("Timer3"));
    EXPECT_TRUE(running("Timer5"));
}

TEST_F(SaveLoadTest, CancelLoadDuringPlayGoesBackToOptions) {
    start(0);
    openLoadPanel();
    h.click(game, "cmdcancel");
    EXPECT_FALSE(game.frame("frameload").visible());
    EXPECT_TRUE(game.frame("gamemenu").visible());
    EXPECT_EQ(game.frame("gamemenu").left(), 250);
    EXPECT_EQ(game.frame("gamemenu").top(), 210);
    h.advance(1000);
    EXPECT_TRUE(game.visible());
}

// From the menu's LOAD GAME: a black board, the panel centred on the window, no game time passing;
// Cancel goes back to the menu half a second later.
TEST_F(SaveLoadTest, LoadScreenStopsTheGameAndCancelReturnsToTheMenu) {
    openLoadScreen();
    for (const char* t : {"Timer2", "Timer5", "Timer6", "Timer7"}) EXPECT_FALSE(running(t)) << t;
    const toolkit::Frame& panel = game.frame("frameload");
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(panel.left(), (800 - panel.width()) / 2);
    EXPECT_EQ(panel.top(), (600 - panel.height()) / 2);
    EXPECT_FALSE(game.frame("Frame6").visible());
    EXPECT_FALSE(game.frame("tileinfo").visible());
    const toolkit::Picture& board = game.picture("picScroll").image();
    for (int y = 0; y < board.height(); y += 7)
        for (int x = 0; x < board.width(); x += 7) ASSERT_EQ(board.at(x, y), toolkit::kBlack) << x << "," << y;
    h.saveFrame("load_screen.png");

    h.click(game, "cmdcancel");
    EXPECT_FALSE(panel.visible());
    EXPECT_TRUE(running("Timer10"));
    h.advance(499);
    EXPECT_TRUE(game.visible());
    EXPECT_EQ(handOver.loadOnly, 1);  // until the menu's load clears it
    h.advance(1);
    EXPECT_FALSE(game.loaded());
    EXPECT_TRUE(menu.visible());
    ASSERT_FALSE(h.music.commands.empty());
    EXPECT_EQ(h.music.commands.back(), "close");
}

TEST_F(SaveLoadTest, LoadFromTheLoadScreenStartsTheGameWithAutomaticMusic) {
    start(0);
    saveAs("mytown");
    game.hide();
    game.unload();
    openLoadScreen();
    s().musicMode = 2;
    s().autoTrack = 3;
    choose("File1", "mytown.sav");
    h.click(game, "cmdload");
    EXPECT_EQ(game.combo("Combo1").text(), "Auto play");
    EXPECT_EQ(s().musicMode, 0);
    EXPECT_EQ(s().autoTrack, 0);
    h.advance(kLoaderDelay);
    EXPECT_EQ(handOver.loadOnly, 0);
    EXPECT_EQ(handOver.missionNo, 0);
    EXPECT_TRUE(running("Timer2"));
    EXPECT_TRUE(running("Timer5"));
    EXPECT_TRUE(game.frame("Frame6").visible());
    EXPECT_EQ(news(), "Game loaded");
}

TEST_F(SaveLoadTest, LoadedPuzzleShowsTheLoadersGoalText) {
    start(21);
    saveAs("puzzle");
    game.frame("Frame21").setVisible(true);
    game.timer("Timer14").setEnabled(true);
    openLoadPanel();
    choose("File1", "puzzle.sav");
    h.click(game, "cmdload");
    EXPECT_FALSE(game.frame("Frame21").visible());
    EXPECT_FALSE(running("Timer14"));
    h.advance(kLoaderDelay);
    EXPECT_TRUE(running("Timer14"));
    EXPECT_EQ(game.button("label18").caption(), "Goal: Place 22 residences on the map");
}

// A collapse or an earthquake pending on the old board does not act on the loaded one, and the report of an
// earthquake that struck the old board is never shown in the loaded game.
TEST_F(SaveLoadTest, LoadStopsAPendingCollapseAndEarthquake) {
    start(0);
    saveAs("calm");
    game.timer("Timer8").setEnabled(true);
    game.timer("Timer12").setEnabled(true);
    h.advance(100);  // the quake has shaken the board
    s().quakeOver = 1;  // and the report of an earlier one waits for the game tick
    load("calm.sav");
    EXPECT_FALSE(running("Timer8"));
    EXPECT_FALSE(running("Timer12"));
    EXPECT_EQ(game.picture("picScroll").left(), kBoardHomeLeft);
    h.advance(10000);
    EXPECT_EQ(game.picture("picScroll").left(), kBoardHomeLeft);
    EXPECT_EQ(s().quakeOver, 0);
    EXPECT_EQ(game.label("bilgilabel").caption().find("earthquake"), std::string::npos);

    // One that the old game's clock starts under the banner goes too.
    openLoadPanel();
    choose("File1", "calm.sav");
    h.click(game, "cmdload");
    game.timer("Timer8").setEnabled(true);
    game.timer("Timer12").setEnabled(true);
    h.advance(kLoaderDelay);
    EXPECT_EQ(news(), "Game loaded");
    EXPECT_FALSE(running("Timer8"));
    EXPECT_FALSE(running("Timer12"));
    EXPECT_EQ(game.picture("picScroll").left(), kBoardHomeLeft);
}

// A saved game that is damaged, cut short or gone by the time the loader runs: the game goes on as it
// was, where it was, with its pending collapse, earthquake and earthquake report, and the news bar says why.
TEST_F(SaveLoadTest, UnreadableFileKeepsTheGameAsItWas) {
    enum class Fault { Damaged, Short, Gone, NoMonthLength };
    for (Fault fault : {Fault::Damaged, Fault::Short, Fault::Gone, Fault::NoMonthLength}) {
        SCOPED_TRACE(static_cast<int>(fault));
        start(0);
        if (fault == Fault::NoMonthLength) s().ticksPerMonth = 0;
        saveAs("bad");
        s().ticksPerMonth = 30;
        if (fault == Fault::Damaged) writeFile("bad.sav", "1,2,x\r\n");
        if (fault == Fault::Short) writeFile("bad.sav", contents("bad.sav").substr(0, 4000));
        s().gold = 777;
        s().tool = 8;
        game.picture("picScroll").move(kBoardHomeLeft + 64, kBoardHomeTop - 32);
        s().scrollX = 64;
        s().scrollY = -32;
        game.timer("Timer8").setEnabled(true);
        game.timer("Timer12").setEnabled(true);
        s().quakeOver = 1;
        game.timer("Timer2").setEnabled(false);
        openLoadPanel();
        choose("File1", "bad.sav");
        if (fault == Fault::Gone) std::filesystem::remove(folder.file("bad.sav"));
        h.click(game, "cmdload");
        h.advance(kLoaderDelay);

        EXPECT_EQ(s().gold, 777);
        EXPECT_EQ(s().tool, 8);
        EXPECT_EQ(s().ticksPerMonth, 30);
        EXPECT_EQ(news(), "That saved game could not be read");
        EXPECT_EQ(game.picture("picScroll").left(), kBoardHomeLeft + 64);
        EXPECT_EQ(game.picture("picScroll").top(), kBoardHomeTop - 32);
        EXPECT_EQ(s().scrollX, 64);
        EXPECT_EQ(s().scrollY, -32);
        EXPECT_TRUE(game.frame("Frame6").visible());
        EXPECT_FALSE(game.frame("Frametoload").visible());
        EXPECT_FALSE(running("Timer3"));
        EXPECT_TRUE(running("Timer5"));
        EXPECT_TRUE(running("Timer8"));
        EXPECT_TRUE(running("Timer12"));
        EXPECT_EQ(s().quakeOver, 1);
        game.timer("Timer12").setEnabled(false);
        game.hide();
        game.unload();
        std::filesystem::remove(folder.file("bad.sav"));
    }
}

TEST_F(SaveLoadTest, UnreadablePuzzleFileKeepsThePuzzleCheck) {
    start(21);
    writeFile("bad.sav", "garbage");
    h.advance(1000);
    ASSERT_TRUE(game.frame("Frame21").visible());
    load("bad.sav");
    EXPECT_EQ(news(), "That saved game could not be read");
    EXPECT_TRUE(running("Timer14"));
    h.advance(1000);
    EXPECT_TRUE(game.frame("Frame21").visible());
}

TEST_F(SaveLoadTest, UnreadableFileOnTheLoadScreenBringsThePanelBack) {
    writeFile("bad.sav", "garbage");
    openLoadScreen();
    choose("File1", "bad.sav");
    h.click(game, "cmdload");
    h.advance(kLoaderDelay);
    EXPECT_TRUE(game.frame("frameload").visible());
    EXPECT_FALSE(game.frame("Frametoload").visible());
    EXPECT_FALSE(game.frame("Frame6").visible());
    EXPECT_EQ(news(), "That saved game could not be read");
    EXPECT_EQ(handOver.loadOnly, 1);
    for (const char* t : {"Timer2", "Timer3", "Timer5", "Timer6", "Timer7"}) EXPECT_FALSE(running(t)) << t;
    h.advance(1000);  // the news bar shows at its next tick
    h.saveFrame("load_screen_bad_file.png");
}

}  // namespace
}  // namespace game::testing
