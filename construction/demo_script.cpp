// The demonstration: a city built by itself from a timed script.

#include "board/game_form.h"

namespace game {

void GameForm::registerDemoHandlers() {}

}  // namespace game
