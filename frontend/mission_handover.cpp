// The hand-over of a chosen game: the start writes its values, the loading banner shows, and half a
// second later a timer shows the game form, whose load reads the values, and closes the menu.

#include "frontend/mission_handover.h"

#include <array>

#include "board/mission_codes.h"
#include "frontend/briefings.h"
#include "frontend/first_menu.h"
#include "frontend/hand_over.h"
#include "frontend/menu_panels.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kHandOverMs = 500;
constexpr const char* kFreshMapTimer = "Timer2";
constexpr const char* kCampaignTimer = "Timer3";
constexpr const char* kBanner = "lblloading";  // the loading banner of the main menu's rows

constexpr MissionStart kDemonstration{16, 28, 1.2, kStartYear};
constexpr std::array<MissionStart, kLastCampaignEntry + 1> kCampaign{{
    {0, 22, 1.4, 1713},
    {1, 18, 1.2, 1715},
    {2, 18, 1.2, 1717},
    {3, 18, 1.2, 1719},
    {4, 22, 1, 1720},
    {5, 22, 1, 1721},
    {6, 22, 1, 1723},
    {7, 18, 0.8, 1725},
    {8, 18, 0.8, 1726},
    {9, 18, 0.8, 1727},
    {10, 12, 0.8, 1729},
    {11, 12, 0.8, 1730},
}};
constexpr std::array<int, 10> kPuzzleMapSides{4, 10, 8, 6, 10, 6, 8, 10, 10, 8};

// The demonstration, open play and the puzzles: a fresh map from the start year. The map side, fertility
// and starting gold are the caller's to set or keep.
void writeFreshMapStart(HandOver& h, int missionNo) {
    h.missionNo = missionNo;
    h.year = kStartYear;
    h.startMission = 0;
    h.freshMap = 1;
    h.fromMission = 0;
    h.loadOnly = 0;
}

}  // namespace

const MissionStart& demonstrationStart() { return kDemonstration; }
const MissionStart& campaignStart(int entry) { return kCampaign[entry]; }
int puzzleMapSide(int index) { return kPuzzleMapSides[index]; }

void writeCampaignStart(HandOver& h, int entry) {
    const MissionStart& start = campaignStart(entry);
    h.missionNo = start.missionNo;
    h.mapSide = start.mapSide;
    h.fertility = start.fertility;
    h.year = start.year;
    h.startMission = 1;
    h.freshMap = 0;
    h.loadOnly = 0;
}

void writeDemonstrationStart(HandOver& h) {
    const MissionStart& demo = demonstrationStart();
    h.mapSide = demo.mapSide;
    h.fertility = demo.fertility;
    writeFreshMapStart(h, demo.missionNo);
}

void writeOpenPlayStart(HandOver& h) { writeFreshMapStart(h, kOpenPlayMission); }

void writePuzzleStart(HandOver& h, int index) {
    h.mapSide = puzzleMapSide(index);
    writeFreshMapStart(h, mission::kFirstPuzzle + index);
}

std::vector<toolkit::ControlDesign> handOverDesign() {
    using namespace toolkit::design;
    return {
        timer(kFreshMapTimer).interval(kHandOverMs).disabled(),
        timer(kCampaignTimer).interval(kHandOverMs).disabled(),
    };
}

void FirstMenu::registerHandOverHandlers() {
    onClick("Command14", [this](int) { playBriefing(); });
    onTimer(kFreshMapTimer, [this](int) { handOverToGame(handOver_.freshMap); });
    onTimer(kCampaignTimer, [this](int) { handOverToGame(handOver_.startMission); });
}

// The finished campaign has nothing to start: its briefing stays open after the click. So does any entry
// outside the campaign, which a damaged config.dat can bring here.
void FirstMenu::playBriefing() {
    app().services().sound.play("sound1.wav");
    if (chosenEntry_ == kDemoEntry) {
        writeDemonstrationStart(handOver_);
        beginFreshMapHandOver("Framecpgn");
        return;
    }
    if (chosenEntry_ < 0 || chosenEntry_ > kLastCampaignEntry) return;
    writeCampaignStart(handOver_, chosenEntry_);
    beginHandOver("Framecpgn", kCampaignTimer);
}

void FirstMenu::beginFreshMapHandOver(std::string_view panel) { beginHandOver(panel, kFreshMapTimer); }

void FirstMenu::beginHandOver(std::string_view panel, std::string_view handOverTimer) {
    control(panel).setVisible(false);
    showCentred(label(kBanner));
    timer(handOverTimer).setEnabled(true);
}

// The game form's whole load runs inside its show. The menu's controls, this timer among them, go with
// its unload, so the timer ticks once per start. The game's load cleared the flag it used; it is set again
// for the whole game.
void FirstMenu::handOverToGame(int& startFlag) {
    gameForm_->show();
    hide();
    unload();
    startFlag = 1;
}

}  // namespace game
