// The puzzle check: the goal bar, and the goal tested every second.

#include "board/game_form.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kPuzzleBarLeft = 100;
constexpr int kPuzzleBarTop = 560;
constexpr int kFirstPuzzle = 20;

}  // namespace

// The goal bar shows in the normal view; testing the goals comes with the puzzles.
void GameForm::puzzleCheckTick() {
    if (handOver_.missionNo < kFirstPuzzle) {
        frame("Frame21").setVisible(false);
        timer("Timer14").setEnabled(false);
        return;
    }
    if (state_->viewMode == 0) {
        frame("Frame21").move(kPuzzleBarLeft, kPuzzleBarTop);
        frame("Frame21").setVisible(true);
    }
}

}  // namespace game
