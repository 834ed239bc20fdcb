// What the campaign continuation and the loader share: taking a game-state file only when it is whole and
// holds nothing that play cannot produce, rebuilding the board and the panel from it, and going on in the
// information mode with the toolbar the unlock flags allow.

#include <array>
#include <memory>

#include "board/game_form.h"
#include "board/number_text.h"
#include "board/terrain.h"
#include "construction/tools.h"
#include "simulation/game_state_domains.h"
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

}  // namespace

bool GameForm::takeGameFile(const std::string& path, GameFileUse use) {
    auto game = std::make_unique<GameState>(*state_);
    HandOver handOver = handOver_;
    if (ReadGameState(path, *game, handOver) != ReadStatus::Read) return false;
    if (valueOutsidePlay(*game, handOver, use) != nullptr) return false;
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
