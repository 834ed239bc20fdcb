// The end of a game: the timers that go back to the menu a second after a result, and the OBJECTIVES
// panel, which tells the player the goal of the game in progress.

#include <string>

#include "board/game_form.h"
#include "board/mission_codes.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr const char* kCompletedTimer = "Timer9";
constexpr const char* kFailedTimer = "Timer11";
constexpr const char* kPuzzleTimer = "Timer15";


constexpr const char* kCampaignObjectives[mission::kLastCampaign + 1] = {
    " Tutorial : 250 people and 500 food in two years",
    " Mission 1 : 500 people and 1500 food in two years",
    " Mission 2 : 1000 people, 2500 golds and religion rating > 75% in two years",
    " Mission 3 : 1000 people,2000 food and 2000 gold in one year",
    " Mission 4 : 1000 people in one year",
    " Mission 5 : 1500 people and 6000 gold in two years",
    " Mission 6 : 1750 people,1000 food and 1000 gold in two years",
    " Mission 7 : 750 people,all the residences are apartments",
    " Mission 8 : 1000 people,all the residences are apartments and all ratings > 90 in one year",
    " Mission 9 : 1250 people,all the residences are apartments and all ratings = 100 in two years",
    " Mission 10 : 750 people in one year",
    " Mission 11 : 1250 people",
};
constexpr const char* kOpenPlayObjectives = " Open play : There are no goals in open play mode";
constexpr const char* kPuzzleObjectives = " If you can't solve this puzzle, see the solution file.";

// The goal of the game `missionNo` stands for; nullptr for the finished campaign and the demonstration.
const char* objectivesOf(int missionNo) {
    if (missionNo >= 0 && missionNo <= mission::kLastCampaign) return kCampaignObjectives[missionNo];
    if (missionNo == mission::kOpenPlay) return kOpenPlayObjectives;
    if (missionNo >= mission::kFirstPuzzle) return kPuzzleObjectives;
    return nullptr;
}

}  // namespace

void GameForm::registerEndHandlers() {
    onTimer(kCompletedTimer, [this](int) {
        timer(kCompletedTimer).setEnabled(false);
        // The menu's load reads the flag to open the next mission's briefing.
        handOver_.fromMission = 1;
        returnToMenu();
    });
    onTimer(kFailedTimer, [this](int) {
        timer(kFailedTimer).setEnabled(false);
        returnToMenu();
    });
    onTimer(kPuzzleTimer, [this](int) {
        timer(kPuzzleTimer).setEnabled(false);
        returnToMenu();
    });
    onClick("Label3", [this](int) { showObjectives(); });
}

// The menu's whole load runs before the game form goes; unloading the game form ends all its timers.
void GameForm::returnToMenu() {
    app().services().music.close();
    menu_.show();
    hide();
    unload();
}

// A game without a goal text leaves the frame's last text in place.
void GameForm::showObjectives() {
    playSound("sound1.wav");
    const char* text = objectivesOf(handOver_.missionNo);
    ShowMessageFrame(text != nullptr ? std::string(text) : label("bilgilabel").caption());
}

}  // namespace game
