// The puzzle list with the ticks of the solved puzzles.

#include "frontend/first_menu.h"

namespace game {

std::vector<toolkit::ControlDesign> puzzleListDesign() { return {}; }

void FirstMenu::registerPuzzleListHandlers() {}

void FirstMenu::showPuzzleList() {}

}  // namespace game
