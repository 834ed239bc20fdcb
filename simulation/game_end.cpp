// The end of a game: the result frame, the timers that return to the menu, and the objectives panel.

#include "board/game_form.h"

namespace game {

void GameForm::registerEndHandlers() {}

}  // namespace game
