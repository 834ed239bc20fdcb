// The cursor outline that follows the pointer over the board, and edge scrolling.

#include "board/game_form.h"

namespace game {

void GameForm::cursorTick() {}

void GameForm::boardPointerMove(const toolkit::MouseArgs&) {}

}  // namespace game
