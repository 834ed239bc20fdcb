// The OPTIONS panel and its QUIT GAME: the game ends at once, unsaved and unasked, and the menu comes back.

#include "board/game_form.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kOptionsLeft = 250;
constexpr int kOptionsTop = 210;
constexpr int kPanelSquare = 700;  // frames opened from OPTIONS are centred in this square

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

void GameForm::showCentred(toolkit::Frame& panel, int width, int height) {
    panel.move((width - panel.width()) / 2, (height - panel.height()) / 2);
    panel.setVisible(true);
}

void GameForm::showFromOptions(toolkit::Frame& panel) { showCentred(panel, kPanelSquare, kPanelSquare); }

void GameForm::quitGame() {
    playSound("sound1.wav");
    returnToMenu();
}

}  // namespace game
