// The campaign check at a month start.

#include "board/game_form.h"

namespace game {

void GameForm::CheckMission() {}

}  // namespace game
