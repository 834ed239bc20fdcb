// Demolition: removing whole objects from the board.

#include "board/game_form.h"

namespace game {

bool GameForm::demolishAt(int, int) { return false; }

}  // namespace game
