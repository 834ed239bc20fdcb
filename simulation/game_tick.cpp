// The game tick: one second of the city's life.

#include "board/game_form.h"

namespace game {

void GameForm::registerTickHandlers() {}

}  // namespace game
