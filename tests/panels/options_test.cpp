// The OPTIONS panel and QUIT GAME.

#include <string>
#include <vector>

#include "tests/gameform/game_form_fixture.h"

namespace game {
namespace {

using testing::GameFormTest;

struct Options : GameFormTest {
    Options() {
        start(15);
        h.sound.played.clear();
    }
};

TEST_F(Options, OpensAndClosesWithItsButtons) {
    toolkit::Frame& panel = game.frame("gamemenu");
    ASSERT_FALSE(panel.visible());
    h.click(game, "gmmenu");
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(panel.left(), 250);
    EXPECT_EQ(panel.top(), 210);
    EXPECT_EQ(h.sound.played, std::vector<std::string>{"sound1.wav"});
    h.click(game, "Command17");
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(h.sound.played.size(), 1u);
}

TEST_F(Options, PanelsOpenTogether) {
    h.click(game, "gmmenu");
    h.click(game, "Command5");
    EXPECT_TRUE(game.frame("gamemenu").visible());
    EXPECT_TRUE(game.frame("showpref").visible());
}

// QUIT GAME in the middle of a month: the music stops, the menu comes back loaded anew, the game form and
// its timers go, and the game's values stay as they were.
TEST_F(Options, QuitGameGoesBackToTheMenu) {
    menu.unload();  // as the hand-over to the game form leaves it
    h.advance(5000);
    s().speedTicks = 16;
    handOver.mapSide = 10;
    h.music.commands.clear();
    h.sound.played.clear();
    const double gold = s().gold;
    const int month = s().month;
    h.click(game, "gmmenu");
    h.click(game, "Command19");

    EXPECT_FALSE(game.loaded());
    EXPECT_FALSE(game.visible());
    EXPECT_TRUE(menu.visible());
    EXPECT_EQ(handOver.mapSide, 24) << "the menu's load ran";
    EXPECT_EQ(h.sound.played, (std::vector<std::string>{"sound1.wav", "sound1.wav"}));
    EXPECT_EQ(h.music.commands, std::vector<std::string>{"close"});
    EXPECT_EQ(handOver.fromMission, 0);
    EXPECT_EQ(handOver.fromPuzzle, 0);
    EXPECT_EQ(s().gold, gold);
    EXPECT_EQ(s().month, month);
    EXPECT_EQ(s().speedTicks, 16);
    h.advance(5000);  // the music and every other timer of the game form stay stopped
    EXPECT_EQ(h.music.commands.size(), 1u);
}

TEST_F(Options, QuitGameIsSilentWithSoundEffectsOff) {
    handOver.soundOn = 0;
    h.click(game, "gmmenu");
    h.click(game, "Command19");
    EXPECT_TRUE(h.sound.played.empty());
    EXPECT_FALSE(game.loaded());
}

}  // namespace
}  // namespace game
