// The road-access check after a road is removed, and the collapse of buildings left without a road.

#include "board/game_form.h"

namespace game {

void GameForm::CheckRoadAccess() {}

void GameForm::collapseTick() {}

}  // namespace game
