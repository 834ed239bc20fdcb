#pragma once
// The menu form `firstmenu`: the main menu, the NEW GAME submenu, the campaign list with its briefings,
// the open-play settings, the puzzle list and the credits. It is made once and loaded anew every time a
// game hands the player back; its variables keep their values between loads.

#include <string_view>
#include <vector>

#include "board/game_state.h"
#include "frontend/startup.h"
#include "platform/pointer.h"
#include "toolkit/design.h"
#include "toolkit/form.h"

namespace game {

class FirstMenu final : public toolkit::Form {
public:
    FirstMenu(toolkit::Application& app, HandOver& handOver);

    // The game form the menu hands a chosen game to; set once, after both forms are made.
    void setGameForm(toolkit::Form& gameForm) { gameForm_ = &gameForm; }
    // The display modes of the run: the start-up switches with them, EXIT GAME restores through them.
    DisplayModes& displayModes() { return displayModes_; }

private:
    void onLoad() override;

    // The main menu, the NEW GAME submenu, the credits and their hover (frontend/main_menu.cpp).
    void registerMainMenuHandlers();
    void showFirstPanel();  // the load's last step: by the return flags (frontend/first_menu.cpp)
    void showReturnBriefing(int entry);
    void showPanel(std::string_view name);  // centred on the screen
    void click(std::string_view hide, std::string_view show);
    void exitGame();
    void loadGameHandOver();
    void hoverPoll();
    void hoverMainMenu();
    void hoverNewGameMenu();
    void clearCampaignHover(int lastEntry);
    DisplayModes displayModes_;
    platform::Point menuCursorPos_{};
    int mainHover_ = 0;  // 0 none, 1 NEW GAME, 2 LOAD GAME, 5 CREDITS, 6 EXIT GAME
    int subHover_ = 0;   // 0 none, 1 CAMPAIGN, 2 OPEN PLAY, 3 BACK TO MAIN, 4 PUZZLE PLAY

    // The campaign list, the briefings and the hand-over of a chosen mission (frontend/campaign_list.cpp,
    // frontend/mission_handover.cpp).
    void registerCampaignHandlers();
    // Makes `entry` the chosen one and puts the briefing panel in place of the list; the caller fills its texts.
    void showBriefing(int entry);
    void hoverCampaignEntry(int entry);  // kDemoEntry or 0..11
    void openCampaignEntry(int entry);
    void registerHandOverHandlers();
    void playBriefing();
    // The start steps shared by every new game, once its start is written: hide the panel it was chosen
    // from, show the loading banner and enable the hand-over timer.
    void beginHandOver(std::string_view panel, std::string_view handOverTimer);
    void beginFreshMapHandOver(std::string_view panel);  // the demonstration, open play and the puzzles
    void handOverToGame(int& startFlag);  // Timer2 and Timer3: set the flag again after the show
    int chosenEntry_ = 0;  // the campaign entry last clicked: kDemoEntry or 0..12

    // The open-play settings (frontend/open_play.cpp).
    void registerOpenPlayHandlers();
    // What every load of the menu form sets back: the three factors and the difficulty (the boxes and the
    // caption come back with the design).
    void resetOpenPlayFactors();
    void openPlayBoxClicked(int box);
    void playOpenPlay();
    double sizeFactor_ = 1, fertilityFactor_ = 1, goldFactor_ = 1;

    // The puzzle list (frontend/puzzle_list.cpp).
    void registerPuzzleListHandlers();
    // Refreshes the ticks, then centres the list and shows it.
    void showPuzzleList();
    void refreshPuzzleTicks();
    void hoverPuzzle(int index);
    void startPuzzle(int index);

    HandOver& handOver_;
    toolkit::Form* gameForm_ = nullptr;
};

// The menu form's design, panel by panel, each from the file that handles it.
std::vector<toolkit::ControlDesign> mainMenuDesign();
std::vector<toolkit::ControlDesign> campaignDesign();
std::vector<toolkit::ControlDesign> openPlayDesign();
std::vector<toolkit::ControlDesign> puzzleListDesign();

}  // namespace game
