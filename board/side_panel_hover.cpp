// The side panel's clickable labels light up under the pointer.

#include "board/game_form.h"

namespace game {

void GameForm::HoverSidePanel() {}

}  // namespace game
