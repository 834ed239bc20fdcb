// The handlers of the music list, the statistics panel and the preferences and options panels.

#include "board/game_form.h"

namespace game {

void GameForm::registerPanelHandlers() {}

}  // namespace game
