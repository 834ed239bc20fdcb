// The result frame over the board at the end of a mission or a puzzle.

#include "board/game_form.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kResultLeft = 200;
constexpr int kResultTop = 200;

}  // namespace

void GameForm::showResult(const char* caption) {
    button("Command4").setCaption(caption);
    frame("mscompfrm").move(kResultLeft, kResultTop);
    frame("mscompfrm").setVisible(true);
}

}  // namespace game
