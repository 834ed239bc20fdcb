// The open-play settings: one box per group, the values they hand over, the difficulty caption, and Play.

#include <vector>

#include "tests/frontend/frontend_fixture.h"

namespace game {
namespace {

using testing::FrontEndTest;

// Each test starts from a freshly loaded menu with an all-zero config.dat and only the open-play
// panel on show. The boxes Check1 to Check9 form three groups of three: size (1 Medium, 2 Large, 3
// Small), fertility (4 Good, 5 Normal, 6 Bad) and starting gold (7 Low, 8 Normal, 9 High).
struct OpenPlayTest : FrontEndTest {
    OpenPlayTest() {
        loadMenu();
        openPanel("openplay");
    }
    void clickBox(int box) { h.click(menu, "Check" + std::to_string(box)); }
    int checked(int box) { return menu.check("Check" + std::to_string(box)).value(); }
    std::string difficulty() { return menu.label("openplaydiff").caption(); }
};

TEST_F(OpenPlayTest, DesignChoicesAndCaption) {
    EXPECT_EQ(difficulty(), "Overall difficulty:100%");
    // The design checks only Medium (1), Normal fertility (5) and Normal gold (8).
    for (int box = 1; box <= 9; ++box) EXPECT_EQ(checked(box), box == 1 || box == 5 || box == 8) << box;
    EXPECT_EQ(menu.check("Check3").caption(), "Small ");
    EXPECT_EQ(menu.check("Check2").caption(), "Large ");
}

// The expected captions fit one factor per group multiplied together and then truncated. Small is
// 1.75, Large 0.65, Good 0.8, Bad 1.35, Low 1.2 and High 0.85. So Small, Bad and Low gives 1.75 ×
// 1.35 × 1.2 = 2.835, shown as 283%, and Large with Bad gives 0.8775, shown as 87% rather than
// rounded up.
TEST_F(OpenPlayTest, BoxesSetTheirValuesAndTheDifficulty) {
    struct Case {
        std::vector<int> boxes;
        const char* caption;
        int mapSide;
        double fertility;
        int goldLevel;
    } cases[] = {
        {{3}, "Overall difficulty:175%", 16, 1, 2},           // Small
        {{3, 6, 7}, "Overall difficulty:283%", 16, 0.8, 1},   // Small, Bad, Low: 283.5
        {{2, 4, 9}, "Overall difficulty:44%", 28, 1.2, 3},    // Large, Good, High: 44.1999...
        {{2, 6}, "Overall difficulty:87%", 28, 0.8, 2},       // Large, Bad, Normal: 87.75
        {{3, 1}, "Overall difficulty:100%", 22, 1, 2},        // back to Medium
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Back to Medium, Normal and Normal before each case.
        for (int box : {1, 5, 8})
            if (checked(box) == 0) clickBox(box);
        for (int box : c.boxes) clickBox(box);
        EXPECT_EQ(difficulty(), c.caption);
        EXPECT_EQ(handOver.mapSide, c.mapSide);
        EXPECT_EQ(handOver.fertility, c.fertility);
        EXPECT_EQ(handOver.startGoldLevel, c.goldLevel);
    }
}

// Checking a box clears the rest of its own group and leaves the other two groups alone.
TEST_F(OpenPlayTest, OneBoxPerGroupStaysChecked) {
    clickBox(3);
    EXPECT_EQ(checked(3), 1);
    EXPECT_EQ(checked(1), 0);
    EXPECT_EQ(checked(2), 0);
    clickBox(2);
    EXPECT_EQ(checked(3), 0);
    EXPECT_EQ(checked(2), 1);
    // The other groups are untouched.
    EXPECT_EQ(checked(5), 1);
    EXPECT_EQ(checked(8), 1);
}

TEST_F(OpenPlayTest, ClickingTheCheckedBoxUnchecksItAndKeepsItsValue) {
    clickBox(3);
    ASSERT_EQ(difficulty(), "Overall difficulty:175%");
    // Unchecking leaves no size box checked, but the last choice's value and factor stay in force.
    // Bad then multiplies with Small's 1.75 (1.75 × 1.35 = 2.3625, shown as 236%), and Play still
    // hands over side 16.
    clickBox(3);
    EXPECT_EQ(checked(1) + checked(2) + checked(3), 0);
    EXPECT_EQ(handOver.mapSide, 16);
    EXPECT_EQ(difficulty(), "Overall difficulty:175%");
    // The size factor is still Small's.
    clickBox(6);
    EXPECT_EQ(difficulty(), "Overall difficulty:236%");
    h.click(menu, "opengo");
    EXPECT_EQ(handOver.mapSide, 16);
}

// Play without a box clicked hands over what the menu's load set: side 24, fertility 1 and gold
// level 2. Side 24 differs from the 22 that a click on Medium sets. It starts mission 15 in 1715
// on a fresh map and clears the campaign flags. It runs Timer2, not the campaign's Timer3, so the
// game form appears 500 ms later.
TEST_F(OpenPlayTest, PlayWithNoBoxClickedTakesTheLoadsValues) {
    handOver.fromMission = 1;
    handOver.startMission = 1;
    const int before = clicks();
    h.click(menu, "opengo");
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(handOver.missionNo, 15);
    EXPECT_EQ(handOver.mapSide, 24);
    EXPECT_EQ(handOver.fertility, 1);
    EXPECT_EQ(handOver.startGoldLevel, 2);
    EXPECT_EQ(handOver.year, 1715);
    EXPECT_EQ(handOver.freshMap, 1);
    EXPECT_EQ(handOver.startMission, 0);
    EXPECT_EQ(handOver.fromMission, 0);
    EXPECT_EQ(handOver.loadOnly, 0);
    EXPECT_FALSE(menu.frame("openplay").visible());
    EXPECT_TRUE(shownCentred("lblloading"));
    EXPECT_TRUE(menu.timer("Timer2").enabled());
    h.advance(500);
    EXPECT_TRUE(game.visible());
    EXPECT_FALSE(menu.loaded());
    EXPECT_EQ(handOver.freshMap, 1);
    EXPECT_EQ(game.label("tarih").caption(), "1/1715");
}

// Large, Good and Low hand over side 28, fertility 1.2 and gold level 1.
TEST_F(OpenPlayTest, PlayTakesTheChosenValues) {
    clickBox(2);
    clickBox(4);
    clickBox(7);
    h.click(menu, "opengo");
    EXPECT_EQ(handOver.mapSide, 28);
    EXPECT_EQ(handOver.fertility, 1.2);
    EXPECT_EQ(handOver.startGoldLevel, 1);
    h.advance(500);
    EXPECT_TRUE(game.visible());
    EXPECT_EQ(game.state().gold, 300);  // the low starting gold of open play
}

TEST_F(OpenPlayTest, CancelKeepsTheChoices) {
    clickBox(3);
    // Cancel hides the panel and centres the submenu, but the menu stays loaded, so the checks,
    // the caption and the handed-over side survive a reopening.
    h.click(menu, "openback");
    EXPECT_FALSE(menu.frame("openplay").visible());
    EXPECT_TRUE(shownCentred("startnew"));
    openPanel("openplay");
    EXPECT_EQ(checked(3), 1);
    EXPECT_EQ(difficulty(), "Overall difficulty:175%");
    EXPECT_EQ(handOver.mapSide, 16);
}

// After a game the menu loads anew: the boxes, the caption, the values and the factors are the design's.
TEST_F(OpenPlayTest, EveryLoadOfTheMenuBringsTheDefaultsBack) {
    clickBox(3);
    clickBox(6);
    clickBox(7);
    ASSERT_EQ(difficulty(), "Overall difficulty:283%");
    // A fresh load resets the boxes, the caption, the handed-over values, openDifficulty and the
    // group factors.
    menu.unload();
    loadMenu();
    openPanel("openplay");
    EXPECT_EQ(difficulty(), "Overall difficulty:100%");
    EXPECT_EQ(checked(1) + checked(5) + checked(8), 3);
    EXPECT_EQ(handOver.mapSide, 24);
    EXPECT_EQ(handOver.fertility, 1);
    EXPECT_EQ(handOver.startGoldLevel, 2);
    EXPECT_EQ(handOver.openDifficulty, 100);
    // Only the fertility's factor counts now.
    clickBox(4);
    EXPECT_EQ(difficulty(), "Overall difficulty:80%");
}

TEST_F(OpenPlayTest, PictureOfTheSettings) {
    clickBox(3);
    clickBox(6);
    // Saves the menu as a picture with Small and Bad checked.
    h.saveFrame("menu_open_play.png");
}

}  // namespace
}  // namespace game
