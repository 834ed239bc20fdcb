// Ending the demonstration from its banner: either of its two labels stops the script, closes the music
// and goes back to the main menu. Nothing is saved and no game value changes.

#include "board/game_form.h"
#include "toolkit/controls.h"

namespace game {

void GameForm::endDemonstration() {
    // The script stops first, so that none of its steps runs while the forms change places.
    timer("Timer13").setEnabled(false);
    returnToMenu();
}

}  // namespace game
