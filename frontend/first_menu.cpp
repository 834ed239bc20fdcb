// The menu form and its load: the defaults of a new game, the progress from config.dat, and the first
// panel the player sees after a game.

#include "frontend/first_menu.h"

#include "frontend/briefings.h"

#include <array>

#include "frontend/hand_over.h"
#include "frontend/menu_panels.h"
#include "simulation/progress_file.h"
#include "toolkit/application.h"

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

// The briefing that greets the player after a completed mission: its caption, the king's text and the goal.
struct ReturnBriefing {
    const char* caption;
    const char* kingsText;
    const char* goal;
};
constexpr int kLastEntry = 12;         // the finished campaign
constexpr int kLastOwnWordsEntry = 4;  // entries 5 to 11 read on a return as they do in the list
// The tutorial, missions 1 to 4, then the finished campaign.
constexpr std::array<ReturnBriefing, kLastOwnWordsEntry + 2> kReturnBriefings{{
    {"TUTORIAL", "    In this tutorial mission, you can practice building an effective city.",
     " 250 people and 500 food in two years"},
    {"MISSION 1",
     "    I,your mighty king,heard that you are very talented in planning your village's food production.If you "
     "are such a gifted person I can have use of you;I give you a chance of having the honor to serve your "
     "king.Our royal army grows and gets stronger each day; we need food for our soldiers,I will give you 400 "
     "golds from royal treasury and charge you with the foundation of a new farmer village in the fertile lands "
     "of our kingdom.Do not fail.",
     " 500 people and 1500 food in two years"},
    {"MISSION 2",
     "    Not bad,you build a pretty village.Do you remember the golds I gave you?Now it is time to pay back;I will "
     "take 2500 golds from your village soon,so plan your economy accordingly.Additionally, I frequently need "
     "soldiers and the best soldiers are religious ones, so keep the religion popular in your village.",
     "  1000 people, 2500 golds and religion rating > 75% in two years"},
    {"MISSION 3",
     "    Well,considering you are not noble,you are quite succesful,I will charge you with more important "
     "missions;but your village should be in good conditions before you leave.Go and be sure it has a stable "
     "economy.",
     " 1000 people,2000 food and 2000 golds in one year"},
    {"MISSION 4",
     "    Since you proved yourself ,I will give you an important duty,my advisors suggest that suitable locations "
     "in the shores of our kingdom can be good harbors for trade ships,so I made an harbor build in such a "
     "location,now you will build a village for merchants which will provide our kingdom high taxes,you will "
     "receive regular food supply so build a town quickly",
     " 1000 people in one year"},
    {"CONGRATULATIONS",
     "    After completed every mission you are assigned,you marry with the princess.The king retires and leaves "
     "the kingdom to you.Now you are the ruler and everyone is sure that you will lead the kingdom to the "
     "prosperity...As usual.",
     " You completed the campaign"},
}};

ReturnBriefing returnBriefing(int entry) {
    if (entry <= kLastOwnWordsEntry) return kReturnBriefings[entry];
    if (entry == kLastEntry) return kReturnBriefings.back();
    const Briefing& b = listBriefing(entry);
    return {b.title, b.kingText, b.goal};
}

}  // namespace

FirstMenu::FirstMenu(toolkit::Application& app, HandOver& handOver)
    : Form(app, menuDesign()), displayModes_(app.services().display), handOver_(handOver) {
    registerMainMenuHandlers();
    registerCampaignHandlers();
    registerOpenPlayHandlers();
    registerPuzzleListHandlers();
}

// The menu's timers and panels come fresh from the design at every load: the start timers are off and
// only the banner needs hiding.
void FirstMenu::onLoad() {
    move(0, 0, kMenuWidth, kMenuHeight);
    showPanel("main");
    resetMenuDefaults(handOver_);
    resetOpenPlayFactors();
    label("lblloading").setVisible(false);
    mainHover_ = 0;
    subHover_ = 0;
    loadProgress(app().services().programFolder, handOver_);
    showFirstPanel();
}

// After a first completion the next mission's briefing, after a puzzle the puzzle list, else the main menu
// (already on show). A completed replay leaves `fromMission` set, so every later return ends on the main menu.
void FirstMenu::showFirstPanel() {
    if (handOver_.fromMission == 1) {
        if (handOver_.replayed == 1) return;
        showReturnBriefing(handOver_.missionNo);
        handOver_.fromMission = 0;
    } else if (handOver_.fromPuzzle == 1) {
        frame("main").setVisible(false);
        showPuzzleList();
        handOver_.fromPuzzle = 0;
    }
}

// The briefing of `entry` in the words of a return from a mission; a progress outside the campaign finds
// no words and the briefing keeps its empty design texts.
void FirstMenu::showReturnBriefing(int entry) {
    frame("main").setVisible(false);
    showBriefing(entry);
    if (entry >= 0 && entry <= kLastEntry) {
        const ReturnBriefing b = returnBriefing(entry);
        frame("Frame1").setCaption(b.caption);
        label("cpgninfo").setCaption(b.kingsText);
        label("goalinfo").setCaption(b.goal);
    }
}

void FirstMenu::showPanel(std::string_view name) { showCentred(control(name)); }

}  // namespace game
