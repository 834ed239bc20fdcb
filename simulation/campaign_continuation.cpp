// The campaign continuation: a mission that goes on with the city of the mission before. The city comes
// back from the mission file that the completed mission left, in the normal view and the information mode,
// in January of the mission's start year, with what the mission before demanded paid for.

#include <array>

#include "board/game_form.h"
#include "board/mission_codes.h"
#include "simulation/game_state_domains.h"
#include "simulation/mission_file.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kLastStatsColumn = 50;
constexpr int kLastStatsRow = 18;
constexpr int kFirstStatsColumn = -4;
constexpr int kFirstStatsRow = 1;

// The missions that go on with a stored city; the others start on a new map.
bool continuesACity(int mission) {
    switch (mission) {
        case 2: case 3: case 5: case 6: case 8: case 9: case 11: return true;
        default: return false;
    }
}

// What a continued mission pays at its start for the goal of the mission before.
enum class Payment { None, Food, Gold };

struct MissionStart {
    int year;
    Payment payment;
    double amount;
};

// By the code read from the file, 0..6; the later codes keep the year read.
constexpr std::array<MissionStart, 7> kMissionStarts{{
    {1713, Payment::None, 0},
    {1715, Payment::None, 0},
    {1717, Payment::Food, 1500},
    {1719, Payment::Gold, 2500},
    {1720, Payment::None, 0},
    {1721, Payment::None, 0},
    {1723, Payment::Gold, 6000},
}};

}  // namespace

void GameForm::ContinueMission() {
    if (handOver_.missionNo >= mission::kOpenPlay) return;
    cursorOutlineVisible(false);
    if (handOver_.startMission != 1) return;
    if (!continuesACity(handOver_.missionNo)) return;
    if (!takeGameFile(missionFilePath(app().services().programFolder, handOver_.missionNo),
                      GameFileUse::MissionFile)) {
        startMissionAfresh();
        return;
    }
    rebuildFromGameFile();
    infoModeWithSavedLocks();
    setContinuedMissionStart();
    handOver_.startMission = 0;
}

// A missing or damaged mission file: the mission starts on a new map, which the new-map set-up lays out
// next, in the year the menu gave it.
void GameForm::startMissionAfresh() {
    handOver_.freshMap = 1;
    handOver_.startMission = 0;
    PostNews("The city of the last mission could not be read, a new map is laid out");
}

// The start date and the payment by the code read from the file, and statistics that start empty.
void GameForm::setContinuedMissionStart() {
    GameState& s = *state_;
    const int mission = handOver_.missionNo;
    if (mission >= 0 && mission < static_cast<int>(kMissionStarts.size())) {
        const MissionStart& start = kMissionStarts[mission];
        handOver_.year = start.year;
        if (start.payment == Payment::Food) s.foodStored -= start.amount;
        if (start.payment == Payment::Gold) s.gold -= start.amount;
    }
    s.month = 1;
    s.stats.fill(kFirstStatsColumn, kLastStatsColumn, kFirstStatsRow, kLastStatsRow, 0);
}

}  // namespace game
