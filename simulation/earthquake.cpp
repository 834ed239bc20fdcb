// The earthquake: the board shakes, buildings fall, and the city's services are worked out anew.

#include "board/game_form.h"

namespace game {

void GameForm::registerQuakeHandlers() {}

}  // namespace game
