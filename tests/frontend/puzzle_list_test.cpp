// The puzzle list: the ticks from the puzzle flags, the frame and click over the entry under the pointer,
// and a puzzle's start.

#include "tests/frontend/frontend_fixture.h"

namespace game {
namespace {

using testing::FrontEndTest;

// Widths of a tick picture: 12 for a solved puzzle and 7 for an open one.
constexpr int kDoneWidth = 12, kOpenWidth = 7;

struct PuzzleListTest : FrontEndTest {
    void openList() {
        openPanel("startnew");
        h.click(menu, "stpuzzle");
    }
    // Tick pictures Picture10 to Picture19 belong to list entries 0 to 9.
    int tickWidth(int index) { return menu.picture("Picture" + std::to_string(10 + index)).width(); }
};

TEST_F(PuzzleListTest, TicksFollowTheFlags) {
    // Puzzle 3 solved, puzzle 4 empty, puzzle 5 neither 0 nor 1.
    loadMenu("0,0,0,0,1,,2,0,0,0,0,0");
    openList();
    EXPECT_TRUE(shownCentred("Frame15"));
    EXPECT_FALSE(menu.frame("startnew").visible());
    const int expected[10] = {kOpenWidth, kOpenWidth, kDoneWidth, kOpenWidth, kDoneWidth,
                              kOpenWidth, kOpenWidth, kOpenWidth, kOpenWidth, kOpenWidth};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(tickWidth(k), expected[k]) << "puzzle " << k + 1;
}

TEST_F(PuzzleListTest, AFlagOfTwoLeavesTheTickAsItWas) {
    loadMenu();
    openList();
    ASSERT_EQ(tickWidth(4), kOpenWidth);
    // puzzleDone counts from 1, so [5] and [6] drive ticks 4 and 5. Opening the list again reads
    // the flags afresh: the 2 keeps tick 4 at its open width, and the 1 widens tick 5.
    handOver.puzzleDone[5] = 2;
    handOver.puzzleDone[6] = 1;
    openList();
    EXPECT_EQ(tickWidth(4), kOpenWidth);
    EXPECT_EQ(tickWidth(5), kDoneWidth);
}

TEST_F(PuzzleListTest, TheTicksStandOnTheirEntries) {
    loadMenu();
    EXPECT_EQ(menu.label("Label20", 9).caption(), " Mission 10");
    for (int k : {0, 4, 5, 9}) {
        toolkit::Control& tick = menu.control("Picture" + std::to_string(10 + k));
        toolkit::Label& entry = menu.label("Label20", k);
        // Each tick sits 24 pixels right of and 8 below its entry's label, and it is disabled.
        EXPECT_EQ(tick.left(), entry.left() + 24);
        EXPECT_EQ(tick.top(), entry.top() + 8);
        EXPECT_FALSE(tick.enabled());
    }
}

TEST_F(PuzzleListTest, HoverFramesOneEntryWithOneClick) {
    loadMenu();
    openList();
    const int before = clicks();
    // Entering a different entry sounds one click and borders only that entry; moves within the
    // entry already framed sound nothing more.
    h.moveTo(menu, "Label20", 1);
    h.moveTo(menu, "Label20", 6);
    EXPECT_EQ(clicks(), before + 2);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(menu.label("Label20", k).bordered(), k == 6) << k;
    h.moveTo(menu, "Label20", 6, test_support::LocalPoint{5, 5});
    h.moveTo(menu, "Label20", 6, test_support::LocalPoint{100, 12});
    EXPECT_EQ(clicks(), before + 2);
    // The click sounds whatever the sound switch says.
    handOver.soundOn = 0;
    h.moveTo(menu, "Label20", 2);
    EXPECT_EQ(clicks(), before + 3);
}

TEST_F(PuzzleListTest, APuzzleStartsWithItsCodeAndMapSide) {
    struct Case {
        int index, missionNo, mapSide;
    } cases[] = {{0, 20, 4}, {3, 23, 6}, {9, 29, 8}};
    loadMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE("puzzle " + std::to_string(c.index));
        handOver.fromMission = 1;
        handOver.startMission = 1;
        handOver.fertility = 0.8;  // as open play left it in this visit
        handOver.startGoldLevel = 3;
        openList();
        h.moveTo(menu, "Label20", c.index);  // the hover sounds a click of its own
        const int before = clicks();
        h.click(menu, "Label20", c.index);
        EXPECT_EQ(clicks(), before + 1);
        EXPECT_EQ(handOver.missionNo, c.missionNo);
        EXPECT_EQ(handOver.mapSide, c.mapSide);
        EXPECT_EQ(handOver.year, 1715);
        EXPECT_EQ(handOver.freshMap, 1);
        EXPECT_EQ(handOver.startMission, 0);
        EXPECT_EQ(handOver.fromMission, 0);
        EXPECT_EQ(handOver.loadOnly, 0);
        EXPECT_EQ(handOver.fertility, 0.8);
        EXPECT_EQ(handOver.startGoldLevel, 3);
        EXPECT_FALSE(menu.frame("Frame15").visible());
        EXPECT_TRUE(menu.timer("Timer2").enabled());
        h.advance(500);
        EXPECT_TRUE(game.visible());
        EXPECT_TRUE(game.timer("Timer14").enabled());  // the puzzle's goal check
        EXPECT_EQ(handOver.freshMap, 1);
        // Returns to the menu as a finished game does, so the next case starts from a loaded menu.
        menu.show();
        game.hide();
        game.unload();
    }
}

TEST_F(PuzzleListTest, APuzzleTakesTheOpenPlayChoicesOfTheSameVisit) {
    loadMenu();
    openPanel("openplay");
    h.click(menu, "Check6");  // Bad
    h.click(menu, "Check9");  // High
    openList();
    // The puzzle's own side, 8 for entry 2, replaces the size, while the fertility and gold level
    // chosen in open play carry into the puzzle.
    h.click(menu, "Label20", 2);
    EXPECT_EQ(handOver.fertility, 0.8);
    EXPECT_EQ(handOver.startGoldLevel, 3);
    EXPECT_EQ(handOver.mapSide, 8);
}

TEST_F(PuzzleListTest, CancelReturnsToTheSubmenu) {
    loadMenu();
    openList();
    // Command23 hides the list and centres the submenu again.
    h.click(menu, "Command23");
    EXPECT_FALSE(menu.frame("Frame15").visible());
    EXPECT_TRUE(shownCentred("startnew"));
}

TEST_F(PuzzleListTest, PictureOfTheList) {
    // Puzzles 1, 3, 4 and 10 are flagged solved, with entry 3 framed under the pointer.
    loadMenu("3,0,1,0,1,1,0,0,0,0,0,1");
    openList();
    h.moveTo(menu, "Label20", 3);
    h.saveFrame("menu_puzzle_list.png");
}

}  // namespace
}  // namespace game
