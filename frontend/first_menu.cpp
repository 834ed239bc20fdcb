// The menu form and its load: the defaults of a new game, the progress from config.dat, and the first
// panel the player sees after a game.

#include "frontend/first_menu.h"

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
constexpr int kLastEntry = 12;  // the finished campaign
constexpr std::array<ReturnBriefing, kLastEntry + 1> kReturnBriefings{{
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
    {"MISSION 5",
     "    Well done,now concentrate on attracting wealthy people to your village and collect as much tax as "
     "possible,do not forget,this is not a farmer city,you must provide various public services to your people "
     "if you want to attract merchants and nobles to your city",
     " 1500 people and 6000 golds in two years"},
    {"MISSION 6",
     "    You are surprising me with your progress,now grow your city more and be sure it has a stable economy "
     "before you finish with there.By the way,you will not get food supply anymore,produce your own food. ",
     " 1750 people,1000 food and 1000 golds in two years"},
    {"MISSION 7",
     "    You are indeed very talented,now you will be charged with a somewhat more challenging task,create a "
     "pretty city for the noble people of our kingdom,you will be provided with food and gold regularly so be "
     "quick.",
     " 750 people,all the residences are apartments"},
    {"MISSION 8", "    Well done but this is not enough, keep growing your city.",
     " 1000 people,all the residences are apartments and all ratings > 90 in one year"},
    {"MISSION 9",
     "    I am planning a final challenge for you,at the end of which you will have your reward for spending your "
     "life in the service of your king,but this will be a surprise,now focus on your city,this is where I plan "
     "to live in the future,so be careful and make it more prosperous",
     " 1250 people,all the residences are apartments and all ratings = 100 in two years"},
    {"MISSION 10",
     "    Now it makes about 14 years since you started to serve me,I must admit that you are very intelligent "
     "-even more than most of the nobles around me- .I will charge you with a last duty,in which you will have "
     "to use your abilities very effectively to overcome.You will build a city in one of our eastern castles.The "
     "outside of castle is quite unsafe so build your city inside.",
     " 750 people in one year"},
    {"MISSION 11",
     "    Very good,now since you completed every mission I charged to you,I can speak without doubt.I am not as "
     "healthy as when I was once.I am too tired,Since I do not have a son,I will give my daughter to you;then "
     "you will be noble,noble enough to be the new king,then I can retire.Yes my son,these are my plans,but if "
     "you achieve one last mission...",
     " 1250 people"},
    {"CONGRATULATIONS",
     "    After completed every mission you are assigned,you marry with the princess.The king retires and leaves "
     "the kingdom to you.Now you are the ruler and everyone is sure that you will lead the kingdom to the "
     "prosperity...As usual.",
     " You completed the campaign"},
}};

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
        const ReturnBriefing& b = kReturnBriefings[entry];
        frame("Frame1").setCaption(b.caption);
        label("cpgninfo").setCaption(b.kingsText);
        label("goalinfo").setCaption(b.goal);
    }
}

void FirstMenu::showPanel(std::string_view name) { showCentred(control(name)); }

}  // namespace game
