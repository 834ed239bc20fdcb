// What the campaign continuation and the loader share: taking a game-state file only when it is whole,
// rebuilding the board and the panel from it, and going on in the information mode with the toolbar the
// unlock flags allow.

#include <array>
#include <memory>

#include "board/game_form.h"
#include "board/number_text.h"
#include "board/terrain.h"
#include "construction/tools.h"
#include "simulation/game_state_file.h"
#include "simulation/road_pictures.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

struct SpeedCaption {
    int speedTicks;
    const char* caption;
};
constexpr std::array<SpeedCaption, 3> kSpeedCaptions{{{16, "Fast"}, {25, "Normal"}, {34, "Slow"}}};

// A city whose months have no length cannot run: the game clock divides by it.
bool monthsHaveALength(const GameState& s) { return s.ticksPerMonth > 0 && s.speedTicks > 0; }

}  // namespace

bool GameForm::takeGameFile(const std::string& path) {
    auto game = std::make_unique<GameState>(*state_);
    HandOver handOver = handOver_;
    if (ReadGameState(path, *game, handOver) != ReadStatus::Read || !monthsHaveALength(*game)) return false;
    *state_ = *game;
    handOver_ = handOver;
    return true;
}

void GameForm::rebuildFromGameFile() {
    GameState& s = *state_;
    s.spare[1] = 0;
    s.toolSize = 1;
    s.roadRemoved = 0;
    s.cellCount = 0;
    timer("Timer7").setEnabled(s.spritesOn == 1);
    timer("Timer6").setEnabled(false);
    readmap(s, handOver_, app().services().random, timer("Timer3").enabled());
    s.viewMode = 0;
    drawFull();
    deriveRoadPictures(s);
    ShowViewMode();
    label("para1").setCaption(numberText(s.gold));
    label("tarih").setCaption(numberText(s.month) + "/" + numberText(handOver_.year));
    PostNews("Game loaded");
    timer("Timer5").setEnabled(true);
    timer("Timer3").setEnabled(false);
    frame("Frame6").setVisible(true);
    frame("Frametoload").setVisible(false);
    s.walkers.clear();
    frame("tileinfo").move(kInfoFrameLeft, kInfoFrameTop);
}

void GameForm::infoModeWithSavedLocks() {
    GameState& s = *state_;
    s.tool = tool::kInfo;
    label("Label4").setCaption("INFO MODE");
    label("buildcurrent").setCaption("");
    label("buildprice").setCaption("");
    for (const SpeedCaption& speed : kSpeedCaptions)
        if (s.speedTicks == speed.speedTicks) label("gamespeed").setCaption(speed.caption);
    for (const tool::Lock& lock : tool::kLocks)
        label("Command1", lock.label).setEnabled(s.unlocked[lock.flag] == 1);
}

}  // namespace game
