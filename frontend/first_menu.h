#pragma once
// The menu form `firstmenu`: the main menu, the NEW GAME submenu, the campaign list with its briefings,
// the open-play settings, the puzzle list and the credits. It is made once and loaded anew every time a
// game hands the player back; its variables keep their values between loads.

#include <vector>

#include "board/game_state.h"
#include "toolkit/design.h"
#include "toolkit/form.h"

namespace game {

class FirstMenu final : public toolkit::Form {
public:
    FirstMenu(toolkit::Application& app, HandOver& handOver);

    // The game form the menu hands a chosen game to; set once, after both forms are made.
    void setGameForm(toolkit::Form& gameForm) { gameForm_ = &gameForm; }

private:
    void onLoad() override;

    // The main menu, the NEW GAME submenu, the credits and their hover (frontend/main_menu.cpp).
    void registerMainMenuHandlers();

    // The campaign list, the briefings and the hand-over of a chosen mission (frontend/campaign_list.cpp,
    // frontend/mission_handover.cpp).
    void registerCampaignHandlers();
    void showBriefing(int entry);

    // The open-play settings (frontend/open_play.cpp).
    void registerOpenPlayHandlers();

    // The puzzle list (frontend/puzzle_list.cpp).
    void registerPuzzleListHandlers();
    void showPuzzleList();

    HandOver& handOver_;
    toolkit::Form* gameForm_ = nullptr;
};

// The menu form's design, panel by panel, each from the file that handles it.
std::vector<toolkit::ControlDesign> mainMenuDesign();
std::vector<toolkit::ControlDesign> campaignDesign();
std::vector<toolkit::ControlDesign> openPlayDesign();
std::vector<toolkit::ControlDesign> puzzleListDesign();

}  // namespace game
