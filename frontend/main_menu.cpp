// The main menu, the NEW GAME submenu, the credits and the hover over their items.

#include "frontend/first_menu.h"

namespace game {

std::vector<toolkit::ControlDesign> mainMenuDesign() { return {}; }

void FirstMenu::registerMainMenuHandlers() {}

}  // namespace game
