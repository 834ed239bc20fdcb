// The campaign continuation: a mission that goes on with the city of the mission before.

#include "board/game_form.h"

namespace game {

// Reading the previous mission's city comes with the mission hand-over files.
void GameForm::ContinueMission() {
    if (handOver_.missionNo >= 15) return;
    cursorOutlineVisible(false);
}

}  // namespace game
