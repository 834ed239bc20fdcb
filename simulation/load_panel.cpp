// The load panel, the load screen and the deferred loader.

#include "board/game_form.h"

namespace game {

void GameForm::OpenLoadScreen() {}

}  // namespace game
