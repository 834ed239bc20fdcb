// The PREFERENCES panel: what it shows when it opens, the game speed and the sound effects switch.

#include <string>
#include <vector>

#include "tests/gameform/game_form_fixture.h"

namespace game {
namespace {

using testing::GameFormTest;

// Clearing the recorded sounds after start(15) means each test counts only the sounds made by its
// own clicks.
struct Preferences : GameFormTest {
    Preferences() {
        start(15);
        h.sound.played.clear();
    }
    toolkit::Frame& panel() { return game.frame("showpref"); }
    std::string speed() { return game.label("gamespeed").caption(); }
    std::string caption(const char* button) { return game.button(button).caption(); }
};

TEST_F(Preferences, OpeningShowsThePanelWithTheSettings) {
    ASSERT_FALSE(panel().visible());
    // As the checks below show, speedTicks 34 reads "Slow", and the three switches appear on
    // scrollspeedminus for the sound, zoomminus for farmAnim and spriteonoff for the sprites.
    s().speedTicks = 34;
    handOver.soundOn = 1;
    s().farmAnim = 0;
    s().spritesOn = 1;
    h.click(game, "Command5");
    EXPECT_TRUE(panel().visible());
    EXPECT_EQ(panel().left(), 200);
    EXPECT_EQ(panel().top(), 200);
    EXPECT_EQ(h.sound.played, std::vector<std::string>{"sound1.wav"});
    EXPECT_EQ(speed(), "Slow");
    EXPECT_EQ(caption("scrollspeedminus"), "On");
    EXPECT_EQ(caption("zoomminus"), "Off");
    EXPECT_EQ(caption("spriteonoff"), "On");
    EXPECT_EQ(game.combo("Combo1").text(), "Auto play") << "the music list keeps its choice";

    h.click(game, "command7");
    EXPECT_FALSE(panel().visible());
    EXPECT_EQ(h.sound.played.size(), 1u) << "closing is silent";
}

TEST_F(Preferences, ASpeedOutsideTheThreeBecomesNormal) {
    // The label is preset to "Fast" so that reading "Normal" proves opening rewrote it; each of 0,
    // 20 and 99 is reset to 25.
    for (int odd : {0, 20, 99}) {
        SCOPED_TRACE(odd);
        s().speedTicks = odd;
        game.label("gamespeed").setCaption("Fast");
        h.click(game, "Command5");
        EXPECT_EQ(s().speedTicks, 25);
        EXPECT_EQ(speed(), "Normal");
    }
}

// A switch value other than 0 and 1 (from a saved game) leaves its caption as it was.
TEST_F(Preferences, SwitchCaptionsFollowOnlyZeroAndOne) {
    struct Case {
        int value;
        const char* shown;
    };
    // Value 2 expects the preset "keep", so any caption other than "keep" shows that opening wrote
    // something it should have left.
    const Case cases[] = {{0, "Off"}, {1, "On"}, {2, "keep"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        for (const char* b : {"scrollspeedminus", "zoomminus", "spriteonoff"}) game.button(b).setCaption("keep");
        handOver.soundOn = c.value;
        s().farmAnim = c.value;
        s().spritesOn = c.value;
        h.click(game, "Command5");
        EXPECT_EQ(caption("scrollspeedminus"), c.shown);
        EXPECT_EQ(caption("zoomminus"), c.shown);
        EXPECT_EQ(caption("spriteonoff"), c.shown);
    }
}

// "<" is slower, ">" faster; the ends stay. The running month keeps its length.
TEST_F(Preferences, GameSpeedButtons) {
    struct Case {
        const char* button;
        int from, to;
        const char* shown;
    };
    // Minus steps 16, 25, 34 and plus steps back; at either end the label keeps "keep", showing it
    // is not rewritten there.
    const Case cases[] = {
        {"gamespeedminus", 16, 25, "Normal"}, {"gamespeedminus", 25, 34, "Slow"}, {"gamespeedminus", 34, 34, "keep"},
        {"gamespeedplus", 34, 25, "Normal"},  {"gamespeedplus", 25, 16, "Fast"},  {"gamespeedplus", 16, 16, "keep"},
    };
    h.click(game, "Command5");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.from));
        s().speedTicks = c.from;
        // ticksPerMonth is set, then checked after the click, so a speed change must not rescale
        // the month already running.
        s().ticksPerMonth = 30;
        game.label("gamespeed").setCaption("keep");
        h.sound.played.clear();
        h.click(game, c.button);
        EXPECT_EQ(s().speedTicks, c.to);
        EXPECT_EQ(speed(), c.shown);
        EXPECT_EQ(s().ticksPerMonth, 30);
        EXPECT_TRUE(h.sound.played.empty());
    }
}

TEST_F(Preferences, SoundEffectsSwitchSilencesTheNextClicks) {
    handOver.soundOn = 1;
    h.click(game, "Command5");
    h.sound.played.clear();
    // The switch flips soundOn from 1 to 0; the reopening click just after must then play nothing.
    h.click(game, "scrollspeedminus");
    EXPECT_EQ(handOver.soundOn, 0);
    EXPECT_EQ(caption("scrollspeedminus"), "Off");
    h.click(game, "Command5");
    EXPECT_TRUE(h.sound.played.empty());

    h.click(game, "scrollspeedminus");
    EXPECT_EQ(handOver.soundOn, 1);
    EXPECT_EQ(caption("scrollspeedminus"), "On");
    EXPECT_TRUE(h.sound.played.empty()) << "switching on is silent itself";
    // With sound back on, only this reopening click plays sound1.wav.
    h.click(game, "Command5");
    EXPECT_EQ(h.sound.played, std::vector<std::string>{"sound1.wav"});
}

// Writes a picture of the panel with farmAnim off and the speed one step faster than the default.
TEST_F(Preferences, PictureOfTheOpenPanel) {
    s().farmAnim = 0;
    h.click(game, "Command5");
    h.click(game, "gamespeedplus");
    h.saveFrame("preferences_panel.png");
}

}  // namespace
}  // namespace game
