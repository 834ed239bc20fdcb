// The PREFERENCES panel: shows the player's settings when it opens and changes the game speed and the
// sound effects. The music list acts on its own (music.cpp); the farm animation and walkers buttons act
// in the board's own files and are only labelled here.

#include "board/game_form.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kPrefsLeft = 200;
constexpr int kPrefsTop = 200;

// speedTicks: the month length in ticks.
constexpr int kFast = 16;
constexpr int kNormal = 25;
constexpr int kSlow = 34;

const char* speedCaption(int speedTicks) {
    if (speedTicks == kFast) return "Fast";
    if (speedTicks == kSlow) return "Slow";
    return "Normal";
}

// An On/Off caption for a switch; a value other than 0 and 1 leaves the caption as it was.
void showSwitch(toolkit::CommandButton& button, int value) {
    if (value == 0) button.setCaption("Off");
    if (value == 1) button.setCaption("On");
}

}  // namespace

void GameForm::openPreferences() {
    GameState& s = *state_;
    playSound("sound1.wav");
    toolkit::Frame& panel = frame("showpref");
    panel.move(kPrefsLeft, kPrefsTop);
    panel.setVisible(true);
    if (s.speedTicks != kFast && s.speedTicks != kNormal && s.speedTicks != kSlow) s.speedTicks = kNormal;
    label("gamespeed").setCaption(speedCaption(s.speedTicks));
    showSwitch(button("scrollspeedminus"), handOver_.soundOn);
    showSwitch(button("zoomminus"), s.farmAnim);
    showSwitch(button("spriteonoff"), s.spritesOn);
}

// "<": one step slower. The running month keeps its length; the next month start takes the new one.
void GameForm::slowerGame() {
    GameState& s = *state_;
    if (s.speedTicks == kFast) s.speedTicks = kNormal;
    else if (s.speedTicks == kNormal) s.speedTicks = kSlow;
    else return;
    label("gamespeed").setCaption(speedCaption(s.speedTicks));
}

// ">": one step faster.
void GameForm::fasterGame() {
    GameState& s = *state_;
    if (s.speedTicks == kSlow) s.speedTicks = kNormal;
    else if (s.speedTicks == kNormal) s.speedTicks = kFast;
    else return;
    label("gamespeed").setCaption(speedCaption(s.speedTicks));
}

void GameForm::toggleSoundEffects() {
    int& soundOn = handOver_.soundOn;
    if (soundOn == 1) soundOn = 0;
    else if (soundOn == 0) soundOn = 1;
    else return;
    showSwitch(button("scrollspeedminus"), soundOn);
}

}  // namespace game
