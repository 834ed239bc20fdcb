// The save panel.

#include "board/game_form.h"

namespace game {

void GameForm::registerSaveLoadHandlers() {}

}  // namespace game
