// Walkers strolling along the straight roads.

#include "board/game_form.h"

namespace game {

void GameForm::spawnWalkers() {}

void GameForm::moveWalkers() {}

void GameForm::toggleWalkers() {}

void GameForm::clearWalkers() {}

}  // namespace game
