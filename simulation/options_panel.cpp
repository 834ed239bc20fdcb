// The OPTIONS panel and its QUIT GAME: the game ends at once, unsaved and unasked, and the menu comes back.

#include "board/game_form.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kOptionsLeft = 250;
constexpr int kOptionsTop = 210;

}  // namespace

void GameForm::openOptions() {
    playSound("sound1.wav");
    showOptionsFrame();
}

void GameForm::showOptionsFrame() {
    toolkit::Frame& panel = frame("gamemenu");
    panel.move(kOptionsLeft, kOptionsTop);
    panel.setVisible(true);
}

void GameForm::quitGame() {
    playSound("sound1.wav");
    returnToMenu();
}

}  // namespace game
