// The OPTIONS panel and its QUIT GAME: the game ends at once, unsaved and unasked, and the menu comes back.

#include "board/game_form.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kOptionsLeft = 250;
constexpr int kOptionsTop = 210;

}  // namespace

void GameForm::openOptions() {
    playSound("sound1.wav");
    toolkit::Frame& panel = frame("gamemenu");
    panel.move(kOptionsLeft, kOptionsTop);
    panel.setVisible(true);
}

// The menu's whole load runs before the game form goes; unloading the game form ends all its timers.
void GameForm::quitGame() {
    playSound("sound1.wav");
    app().services().music.close();
    menu_.show();
    hide();
    unload();
}

}  // namespace game
