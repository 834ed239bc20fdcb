// The open-play settings: map size, land fertility and starting gold.

#include "frontend/first_menu.h"

namespace game {

std::vector<toolkit::ControlDesign> openPlayDesign() { return {}; }

void FirstMenu::registerOpenPlayHandlers() {}

}  // namespace game
