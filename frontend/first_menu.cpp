#include "frontend/first_menu.h"

#include "frontend/hand_over.h"

namespace game {
namespace {

toolkit::FormDesign menuDesign() {
    toolkit::FormDesign d;
    d.name = "firstmenu";
    for (auto part : {mainMenuDesign, campaignDesign, openPlayDesign, puzzleListDesign}) {
        auto rows = part();
        d.controls.insert(d.controls.end(), rows.begin(), rows.end());
    }
    return d;
}

}  // namespace

FirstMenu::FirstMenu(toolkit::Application& app, HandOver& handOver) : Form(app, menuDesign()), handOver_(handOver) {
    registerMainMenuHandlers();
    registerCampaignHandlers();
    registerOpenPlayHandlers();
    registerPuzzleListHandlers();
}

void FirstMenu::onLoad() {
    move(0, 0, 800, 600);
    resetMenuDefaults(handOver_);
}

}  // namespace game
