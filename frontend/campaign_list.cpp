// The campaign list and the briefings of its missions.

#include "frontend/first_menu.h"

namespace game {

std::vector<toolkit::ControlDesign> campaignDesign() { return {}; }

void FirstMenu::registerCampaignHandlers() {}

void FirstMenu::showBriefing(int) {}

}  // namespace game
