// The main menu, the NEW GAME submenu, the credits, the hover poll and LOAD GAME's hand-over.

#include <gtest/gtest.h>

#include "tests/menu/menu_fixture.h"

namespace game::testing {
namespace {

constexpr toolkit::Pixel kYellow = toolkit::rgb(255, 255, 0);
const char* const kMainItems[] = {"mainnew", "mainload", "maincredits", "mainquit"};

struct MainMenuTest : MenuTest {
    MainMenuTest() {
        h.pointer.at = {0, 0};
        menu.show();
    }
    // Rests the pointer at a screen pixel for one hover tick.
    void pointAt(int x, int y) {
        h.pointer.at = {x, y};
        h.advance(30);
    }
    std::string litMainItem() {
        std::string lit;
        for (const char* item : kMainItems)
            if (menu.label(item).foreColor() == kYellow) lit += item;
        return lit;
    }
};

// The fixed rectangles, inclusive, with the gap between two items.
TEST_F(MainMenuTest, HoverLightsTheItemUnderThePointer) {
    const struct {
        int x, y;
        const char* lit;
    } cases[] = {
        {330, 259, "mainnew"}, {470, 281, "mainnew"}, {329, 270, ""},           {471, 270, ""},
        {400, 282, ""},        {400, 298, ""},        {400, 299, "mainload"},   {400, 350, "maincredits"},
        {400, 401, "mainquit"}, {400, 402, ""},
    };
    for (const auto& c : cases) {
        pointAt(c.x, c.y);
        EXPECT_EQ(litMainItem(), c.lit) << c.x << "," << c.y;
    }
}

// One hover sound as an item lights up, none while it stays lit, and none at all with the effects off.
TEST_F(MainMenuTest, HoverSoundsOncePerItemLit) {
    pointAt(400, 310);
    for (int i = 0; i < 20; ++i) pointAt(400, 310);
    EXPECT_EQ(soundsOf("sound2.wav"), 1);
    pointAt(400, 270);
    EXPECT_EQ(soundsOf("sound2.wav"), 2) << "moving straight onto another item";
    EXPECT_EQ(litMainItem(), "mainnew");

    pointAt(500, 270);  // sideways off the panel
    EXPECT_EQ(litMainItem(), "");

    handOver.soundOn = 0;
    pointAt(400, 350);
    EXPECT_EQ(litMainItem(), "maincredits");
    EXPECT_EQ(soundsOf("sound2.wav"), 2);
    h.click(menu, "mainnew");
    EXPECT_EQ(soundsOf("sound1.wav"), 1) << "clicks sound whatever the switch says";
}

TEST_F(MainMenuTest, NewGameSubmenuHoverAndHints) {
    h.click(menu, "mainnew");
    EXPECT_FALSE(menu.frame("main").visible());
    EXPECT_TRUE(centredAndShown("startnew"));
    const struct {
        int y;
        const char* lit;
    } cases[] = {{169, "stcampaign"}, {229, "stpuzzle"}, {249, "stopen"}, {429, "stback"}, {300, ""}};
    for (const auto& c : cases) {
        pointAt(400, c.y);
        for (const char* item : {"stcampaign", "stpuzzle", "stopen", "stback"})
            EXPECT_EQ(menu.label(item).foreColor() == kYellow, std::string(item) == c.lit) << c.y << item;
    }
    EXPECT_EQ(soundsOf("sound2.wav"), 4);

    h.moveTo(menu, "stopen");
    EXPECT_EQ(menu.label("Label4").caption(),
              "In the open play mode, there are no specific goals to be met,you can create your city as you like");
    h.moveTo(menu, "stback");
    EXPECT_EQ(menu.label("Label4").caption(), "Back to main menu");
    h.moveTo(menu, "Frame7", toolkit::kNoIndex, test_support::LocalPoint{178, 240});
    EXPECT_EQ(menu.label("Label4").caption(), "");
    h.moveTo(menu, "stcampaign");
    h.saveFrame("menu_new_game.png");

    h.click(menu, "stback");
    EXPECT_FALSE(menu.frame("startnew").visible());
    EXPECT_TRUE(centredAndShown("main"));
}

TEST_F(MainMenuTest, CreditsAndBack) {
    h.click(menu, "maincredits");
    EXPECT_FALSE(menu.frame("main").visible());
    EXPECT_TRUE(centredAndShown("Frame10"));
    EXPECT_EQ(menu.label("creditsTitle").caption(), "HAMLET CREDITS");
    h.saveFrame("menu_credits.png");
    h.click(menu, "creditsOk");
    EXPECT_FALSE(menu.frame("Frame10").visible());
    EXPECT_TRUE(centredAndShown("main"));
    EXPECT_EQ(soundsOf("sound1.wav"), 2);
}

// CAMPAIGN tells the campaign's status; the list's background clears the entries' hover marks, the outer
// background only those of the first ten entries.
TEST_F(MainMenuTest, CampaignStatusAndTheListsBackgroundClearingTheHover) {
    for (int progress : {0, 1}) {
        menu.unload();
        writeConfig(std::to_string(progress) + ",0,0,0,0,0,0,0,0,0,0,0");
        menu.show();
        h.click(menu, "mainnew");
        h.click(menu, "stcampaign");
        EXPECT_TRUE(centredAndShown("campaign"));
        EXPECT_FALSE(menu.frame("startnew").visible());
        EXPECT_EQ(menu.label("statuslbl").caption(), progress > 0 ? "Status: COMPLETED" : "Status: NOT COMPLETED");
    }
    for (int entry : {3, 11}) {
        menu.label("Label6", entry).setBordered(true);
        h.moveTo(menu, "Command1", toolkit::kNoIndex, test_support::LocalPoint{4, 4});
        EXPECT_EQ(menu.label("Label6", entry).bordered(), entry > 9) << entry;
        EXPECT_EQ(menu.label("difflbl").caption(), "Difficulty: ");
        EXPECT_EQ(menu.label("statuslbl").caption(), "Status: ");
    }
    h.moveTo(menu, "Frame9", toolkit::kNoIndex, test_support::LocalPoint{2, 2});
    EXPECT_FALSE(menu.label("Label6", 11).bordered());
    EXPECT_EQ(menu.label("fertilelbl").caption(), "Land fertiliy: ");
}

// EXIT GAME asks for the display mode found at start and ends the program with the menu form.
TEST_F(MainMenuTest, ExitGameRestoresTheDisplayAndEnds) {
    menu.displayModes().saveDisplayMode();
    menu.displayModes().setDisplayMode(800, 600, 0, 0);
    h.click(menu, "mainquit");
    ASSERT_EQ(h.display.applied.size(), 2u);
    EXPECT_EQ(h.display.applied[1], (platform::DisplayMode{1024, 768, 32, 60}));
    EXPECT_FALSE(menu.loaded());
    EXPECT_TRUE(h.app.ended());
}

TEST_F(MainMenuTest, ExitGameWithoutASwitchAtStartChangesNoMode) {
    h.click(menu, "mainquit");
    EXPECT_TRUE(h.display.applied.empty());
    EXPECT_TRUE(h.app.ended());
}

// LOAD GAME: the banner at once; half a second later the game form on its load screen and the menu gone.
TEST_F(MainMenuTest, LoadGameHandsOverToTheGameFormsLoadScreen) {
    handOver.freshMap = 0;
    handOver.startMission = 0;
    h.click(menu, "mainload");
    EXPECT_EQ(handOver.missionNo, 15);
    EXPECT_TRUE(centredAndShown("lblloading"));
    EXPECT_FALSE(menu.frame("main").visible());
    h.advance(499);
    EXPECT_FALSE(game.loaded());
    EXPECT_EQ(handOver.loadOnly, 0);
    h.advance(1);
    EXPECT_TRUE(game.visible());
    EXPECT_FALSE(menu.loaded());
    EXPECT_EQ(handOver.missionNo, 15);
    EXPECT_FALSE(h.app.ended());
}

}  // namespace
}  // namespace game::testing
