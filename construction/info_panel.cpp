// The information panel: what the INFORMATION frame says of a clicked cell.

#include "board/game_form.h"

namespace game {

void GameForm::describeCell() {}

}  // namespace game
