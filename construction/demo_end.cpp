// Ending the demonstration from its banner.

#include "board/game_form.h"

namespace game {

void GameForm::endDemonstration() {}

}  // namespace game
