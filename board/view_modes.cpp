// The normal view and the five access views, and the farm animation switch.

#include "board/game_form.h"

namespace game {

void GameForm::chooseView(int) {}

void GameForm::ShowViewMode() {}

void GameForm::toggleFarmAnimation() {}

}  // namespace game
