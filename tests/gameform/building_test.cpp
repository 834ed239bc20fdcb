// Building on the game form: the toolbar, the press on the board, refusals on the news bar, the status
// labels and the message frame.

#include "tests/gameform/game_form_fixture.h"

#include "board/cell_codes.h"
#include "board/geometry.h"
#include "construction/effect_areas.h"
#include "construction/house_levels.h"
#include "construction/housing_capacity.h"
#include "construction/placement.h"
#include "construction/road_access.h"
#include "construction/service_kinds.h"

namespace game {
namespace {

using test_support::LocalPoint;
using testing::boardPictures;
using testing::GameFormTest;

struct Building : GameFormTest {
    Building() { start(15); }

    // A point inside cell (x, y)'s ground diamond on the board picture.
    static LocalPoint inCell(int x, int y) { return {cellLeft(x, y) + 32, cellTop(x, y) + 44}; }
    void pressCell(int x, int y, int button = toolkit::kLeftButton) {
        h.press(game, "picScroll", toolkit::kNoIndex, button, inCell(x, y));
        h.release(game, "picScroll", toolkit::kNoIndex, button, inCell(x, y));
    }
    void unlockAll() {
        for (int k = 0; k < 10; ++k) game.label("Command1", k).setEnabled(true);
    }
    void clearBoard() {
        for (int y = 0; y <= 30; ++y)
            for (int x = 0; x <= 30; ++x) s().grids.cellCode.set(x, y, 0);
    }
};

TEST_F(Building, ToolbarChoosesToolFootprintAndCaptions) {
    struct Case {
        int label, tool, size;
        const char* current;
        const char* price;
    } cases[] = {
        {0, 1, 2, "Current:House", "Price:10"},   {1, 2, 2, "Current:Market", "Price:40"},
        {2, 3, 2, "Current:School", "Price:75"},  {3, 4, 2, "Current:Tavern", "Price:50"},
        {4, 5, 2, "Current:Church", "Price:60"},  {5, 6, 1, "Current:Doctor", "Price:40"},
        {6, 7, 1, "Current:Demolish", "Price:-"}, {7, 8, 1, "Current:Road", "Price:5"},
        {8, 9, 3, "Current:Farm", "Price:30"},    {9, 10, 1, "Current:Park", "Price:0"},
    };
    unlockAll();
    for (const Case& c : cases) {
        game.label("Label4").setCaption("INFO MODE");
        h.sound.played.clear();
        h.click(game, "Command1", c.label);
        EXPECT_EQ(s().tool, c.tool);
        EXPECT_EQ(s().toolSize, c.size);
        EXPECT_EQ(s().lastTool, c.tool);
        EXPECT_EQ(game.label("buildcurrent").caption(), c.current);
        EXPECT_EQ(game.label("buildprice").caption(), c.price);
        EXPECT_EQ(game.label("Label4").caption(), "BUILD MODE");
        EXPECT_EQ(h.sound.played, std::vector<std::string>{"sound2.wav"});
    }
}

TEST_F(Building, LockedLabelsTakeNoClickAndSoundsFollowTheSwitch) {
    h.click(game, "Command1", 2);  // School, locked at the start
    EXPECT_EQ(s().tool, 8);
    EXPECT_TRUE(h.sound.played.empty());
    handOver.soundOn = 0;
    h.click(game, "Command1", 0);
    EXPECT_EQ(s().tool, 1);
    EXPECT_TRUE(h.sound.played.empty());
}

TEST_F(Building, TheXButtonRestoresTheLocksFromTheUnlockFlags) {
    const int lockedLabel[] = {4, 2, 5, 3};  // by flag 1..4: Church, School, Doctor, Tavern
    for (unsigned flags = 0; flags < 16; ++flags) {
        for (int f = 1; f <= 4; ++f) s().unlocked[f] = (flags >> (f - 1)) & 1;
        h.click(game, "Command1", 8);  // the Farm, then the information mode
        pressCell(15, 15, toolkit::kRightButton);
        for (int k = 0; k < 10; ++k) ASSERT_FALSE(game.label("Command1", k).enabled());
        h.click(game, "Command2");
        EXPECT_EQ(s().tool, 8);
        EXPECT_EQ(s().lastTool, 8);
        EXPECT_EQ(s().toolSize, 1);
        EXPECT_FALSE(game.frame("tileinfo").visible());
        EXPECT_EQ(game.label("buildcurrent").caption(), "Current:Road");
        EXPECT_EQ(game.label("buildprice").caption(), "Price:5");
        EXPECT_EQ(game.label("buildsize").caption(), "Effect area:  ");
        EXPECT_EQ(game.label("Label4").caption(), "BUILD MODE");
        for (int k : {0, 1, 6, 7, 8, 9}) EXPECT_TRUE(game.label("Command1", k).enabled());
        for (int f = 1; f <= 4; ++f)
            EXPECT_EQ(game.label("Command1", lockedLabel[f - 1]).enabled(), s().unlocked[f] == 1) << flags;
    }
}

TEST_F(Building, RightPressDescribesTheCellPressedWhateverTheFootprint) {
    game.unload();
    start(20);  // map side 4: the square 13..17
    game.label("Command1", 8).setEnabled(true);
    h.click(game, "Command1", 8);  // the Farm: a footprint of three
    pressCell(17, 17, toolkit::kRightButton);
    EXPECT_EQ(s().selX, 17);
    EXPECT_EQ(s().selY, 17);
    EXPECT_EQ(s().tool, 11);
    EXPECT_TRUE(game.frame("tileinfo").visible());
    EXPECT_EQ(game.frame("tileinfo").left(), 260);
    EXPECT_EQ(game.frame("tileinfo").top(), 170);
    EXPECT_EQ(game.label("Label4").caption(), "INFO MODE");
    EXPECT_EQ(game.label("buildcurrent").caption(), "");
    game.frame("tileinfo").setVisible(false);  // it covers the small square
    pressCell(16, 17);                         // a left press in the information mode describes too
    EXPECT_EQ(s().selX, 16);
    EXPECT_EQ(s().selY, 17);
}

TEST_F(Building, APressBuildsWithTheChosenToolAndRepaints) {
    clearBoard();
    s().gold = 100;
    h.click(game, "Command1", 7);  // Road
    pressCell(14, 15);
    EXPECT_EQ(s().grids.cellCode.get(14, 15), code::kRoad);
    h.click(game, "Command1", 0);  // House beside it
    pressCell(15, 15);
    EXPECT_EQ(s().grids.cellCode.get(15, 15), 11);
    EXPECT_EQ(s().gold, 100 - 5 - 10);
    EXPECT_EQ(s().buildSoFar, 15);
    EXPECT_EQ(h.sound.played.back(), "sound3.wav");
    for (int y = 0; y <= 30; ++y)
        for (int x = 0; x <= 30; ++x) ASSERT_EQ(s().grids.redraw.get(x, y), 0);
    // The tent is on the board picture: the centre of its diamond shows the tent picture's centre.
    const toolkit::Picture& board = game.picture("picScroll").image();
    const toolkit::Picture& tent = boardPictures().mask[slot::kTent];
    ASSERT_EQ(boardPictures().tile[slot::kTent].at(32, 16), tent.at(32, 16)) << "the tent's centre is inside it";
    EXPECT_EQ(board.at(cellLeft(15, 15) + 32, cellTop(15, 15) + 48), tent.at(32, 16));
}

// A house chosen on the toolbar and placed by a press is evaluated alone: it takes the services whose
// reach already stands on its road, and no road flag moves. Along this road the market's reach runs the
// whole way, while the doctor's has come only twelve cells back from one evaluation; a whole-board
// evaluation would carry it on to the house.
TEST_F(Building, AHouseClickEvaluatesTheNewHouseAlone) {
    clearBoard();
    s().gold = 1000;
    for (int x = 3; x <= 27; ++x) s().grids.cellCode.set(x, 9, code::kRoad);
    ASSERT_FALSE(placeObject(s(), 2, 3, 10, h.random, [] {}));   // a market at the road's near end
    ASSERT_FALSE(placeObject(s(), 6, 27, 10, h.random, [] {}));  // a doctor at its far end
    CalcEffectAreas(s());
    CalcAccess(s(), AccessScope::Full);
    const auto reach = [&](int kind) {
        int n = 0;
        for (int x = 3; x <= 27; ++x) n += s().grids.roadReach.get(kind, x, 9);
        return n;
    };
    ASSERT_EQ(reach(service::kMarket), 25);
    ASSERT_EQ(reach(service::kDoctor), 13) << "cells 15..27";

    unlockAll();
    h.click(game, "Command1", 0);  // House
    pressCell(5, 10);
    ASSERT_EQ(s().grids.cellCode.get(5, 10), code::kResidence + 1);
    EXPECT_EQ(s().grids.access.get(service::kMarket, 5, 10), 1);
    EXPECT_EQ(s().grids.access.get(service::kDoctor, 5, 10), 0);
    EXPECT_EQ(reach(service::kMarket), 25);
    EXPECT_EQ(reach(service::kDoctor), 13);
}

TEST_F(Building, RefusalsGoToTheNewsBarAndChangeNothing) {
    struct Case {
        int view;
        double gold;
        int tool;
        const char* message;
    } cases[] = {
        {2, 0, 8, "Switch to normal view first"},
        {0, 0.5, 8, "You don't have enough money"},
        {0, 0.5, 10, "You don't have enough money"},  // a free tree needs a treasury of 1 all the same
        {0, 100, 1, "Must be close to a road!"},
        {0, 100, 2, "Must be close to a road!"},
    };
    for (const Case& c : cases) {
        clearBoard();
        s().viewMode = c.view;
        s().gold = c.gold;
        unlockAll();
        h.click(game, "Command1", c.tool - 1);
        h.sound.played.clear();
        const int ids = s().nextBuildingId;
        pressCell(15, 15);
        EXPECT_EQ(game.button("haber").caption(), c.message);
        EXPECT_TRUE(game.timer("Timer4").enabled());
        EXPECT_EQ(s().grids.cellCode.get(15, 15), 0);
        EXPECT_EQ(s().nextBuildingId, ids);
        EXPECT_EQ(s().gold, c.gold);
        EXPECT_TRUE(h.sound.played.empty());
        EXPECT_EQ(s().selX, 15) << "the picked cell is kept";
    }
}

TEST_F(Building, NewsBarShowsForFifteenTicksAndANewNoticeKeepsTheCount) {
    s().gold = 0;
    pressCell(15, 15);
    EXPECT_FALSE(game.button("haber").visible());
    h.advance(249);
    EXPECT_FALSE(game.button("haber").visible());
    h.advance(1);
    EXPECT_TRUE(game.button("haber").visible());
    h.advance(750);  // one second after the first notice, a second one
    s().viewMode = 1;
    pressCell(15, 15);
    EXPECT_EQ(game.button("haber").caption(), "Switch to normal view first");
    h.advance(2749);
    EXPECT_TRUE(game.button("haber").visible());
    h.advance(1);
    EXPECT_FALSE(game.button("haber").visible());
    EXPECT_FALSE(game.timer("Timer4").enabled());
    EXPECT_EQ(s().newsTicks, 0);
}

// A saved game carries the count of the notice it was saved with; one at or near the end, or past it, is
// ended by the next tick rather than kept up for ever.
TEST_F(Building, NewsBarCountBroughtBackAtOrPastItsEndGoesAtTheNextTick) {
    for (int carried : {14, 15, 16, 40}) {
        s().gold = 0;
        pressCell(15, 15);
        s().newsTicks = carried;
        h.advance(250);
        EXPECT_FALSE(game.button("haber").visible()) << carried;
        EXPECT_FALSE(game.timer("Timer4").enabled()) << carried;
        EXPECT_EQ(s().newsTicks, 0) << carried;
    }
}

TEST_F(Building, StatusLabelsShowTheWholePartRoundedDown) {
    struct Case {
        double gold, food;
        const char* goldText;
        const char* foodText;
    } cases[] = {{99.9, 0, "99", "0"}, {-0.5, 12, "-1", "12"}, {-12.25, 3.99, "-13", "3"}, {1000, 250, "1000", "250"}};
    for (const Case& c : cases) {
        s().gold = c.gold;
        s().foodStored = c.food;
        s().drawLoad = 500;
        h.advance(200);
        EXPECT_EQ(game.label("para1").caption(), c.goldText);
        EXPECT_EQ(game.label("FoodS").caption(), c.foodText);
        EXPECT_EQ(s().drawLoad, 0);
    }
}

TEST_F(Building, OkHidesTheMessageFrameSilently) {
    game.frame("bilgi").setVisible(true);
    h.sound.played.clear();
    h.click(game, "Command21");
    EXPECT_FALSE(game.frame("bilgi").visible());
    EXPECT_TRUE(h.sound.played.empty());
}

// A small town drawn through the real passes: roads, each residence level, one of each service, farms
// and trees, with food in store and every service unlocked.
TEST_F(Building, PictureOfASmallTown) {
    game.unload();
    start(15);
    clearBoard();
    GameState& st = s();
    st.foodStored = 500;
    st.taxRate = 0;
    for (int f = 1; f <= 4; ++f) st.unlocked[f] = 1;
    auto place = [&](int tool, int x, int y) {
        ASSERT_FALSE(placeObject(st, tool, x, y, h.random, [] {})) << tool << " at " << x << "," << y;
    };
    for (int x = 8; x <= 22; ++x) place(8, x, 14);
    for (int y = 9; y <= 21; ++y)
        if (y != 14) place(8, 15, y);
    for (int x = 9; x <= 13; ++x) place(8, x, 18);
    place(8, 11, 17);
    place(2, 16, 12);
    place(3, 18, 12);
    place(4, 16, 15);
    place(5, 18, 15);
    place(6, 14, 13);
    place(1, 9, 12);
    place(1, 11, 12);
    place(1, 9, 15);
    place(1, 12, 15);
    place(1, 20, 15);
    place(9, 17, 18);
    place(9, 9, 19);
    place(10, 20, 12);
    place(10, 21, 12);
    place(10, 13, 20);
    st.lastTool = 0;
    CalcEffectAreas(st);
    CalcAccess(st, AccessScope::Full);
    CalcHousing(st);
    UpdateHouseLevels(st);
    markAll(st, 30, 1);
    game.drawFlat();
    game.drawTallClear();
    h.advance(250);
    h.saveFrame("game_small_town.png");
    test_support::FormHarness::savePicture(game.picture("picScroll").image(), "board_small_town.png");
}

}  // namespace
}  // namespace game
