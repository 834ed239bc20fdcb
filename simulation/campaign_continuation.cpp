// The campaign continuation: a mission that goes on with the city of the mission before. The city comes
// back from the mission file that the completed mission left, in the normal view and the information mode,
// in January of the mission's start year, with what the mission before demanded paid for.

#include <array>
#include <memory>
#include <string>

#include "board/game_form.h"
#include "board/number_text.h"
#include "board/terrain.h"
#include "simulation/game_state_file.h"
#include "simulation/mission_file.h"
#include "simulation/road_pictures.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kFirstNonCampaignCode = 15;
constexpr int kInfoTool = 11;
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

struct SpeedCaption {
    int speedTicks;
    const char* caption;
};
constexpr std::array<SpeedCaption, 3> kSpeedCaptions{{{16, "Fast"}, {25, "Normal"}, {34, "Slow"}}};

// The toolbar labels the unlock flags enable: unlocked(1) Church, (2) School, (3) Doctor, (4) Tavern.
constexpr int kLockedToolLabels[] = {2, 3, 4, 5};
struct Unlocks {
    int flag;
    int toolLabel;
};
constexpr std::array<Unlocks, 4> kUnlockedTools{{{1, 4}, {2, 2}, {3, 5}, {4, 3}}};

// A city whose months have no length cannot run: the game clock divides by it.
bool monthsHaveALength(const GameState& s) { return s.ticksPerMonth > 0 && s.speedTicks > 0; }

}  // namespace

void GameForm::ContinueMission() {
    if (handOver_.missionNo >= kFirstNonCampaignCode) return;
    cursorOutlineVisible(false);
    if (handOver_.startMission != 1) return;
    if (!continuesACity(handOver_.missionNo)) return;
    if (!readContinuedCity()) {
        startMissionAfresh();
        return;
    }
    showContinuedCity();
    setContinuedMissionStart();
    handOver_.startMission = 0;
}

// Takes the whole file only when it was read to its end and holds a city that can run.
bool GameForm::readContinuedCity() {
    auto city = std::make_unique<GameState>(*state_);
    HandOver handOver = handOver_;
    const std::string path = missionFilePath(app().services().programFolder, handOver_.missionNo);
    if (ReadGameState(path, *city, handOver) != ReadStatus::Read || !monthsHaveALength(*city)) return false;
    *state_ = *city;
    handOver_ = handOver;
    return true;
}

// A missing or damaged mission file: the mission starts on a new map, which the new-map set-up lays out
// next, in the year the menu gave it.
void GameForm::startMissionAfresh() {
    handOver_.freshMap = 1;
    handOver_.startMission = 0;
    PostNews("The city of the last mission could not be read, a new map is laid out");
}

void GameForm::showContinuedCity() {
    GameState& s = *state_;
    s.spare[1] = 0;
    s.toolSize = 1;
    s.roadRemoved = 0;
    s.cellCount = 0;
    timer("Timer7").setEnabled(s.spritesOn == 1);
    timer("Timer6").setEnabled(false);

    readmap(s, handOver_, app().services().random, timer("Timer3").enabled());
    s.viewMode = 0;
    drawFull();
    deriveRoadPictures(s);
    ShowViewMode();

    label("para1").setCaption(numberText(s.gold));
    label("tarih").setCaption(numberText(s.month) + "/" + numberText(handOver_.year));
    PostNews("Game loaded");
    timer("Timer5").setEnabled(true);
    timer("Timer3").setEnabled(false);
    frame("Frame6").setVisible(true);
    frame("Frametoload").setVisible(false);
    s.walkers.clear();
    frame("tileinfo").move(kInfoFrameLeft, kInfoFrameTop);

    s.tool = kInfoTool;
    label("Label4").setCaption("INFO MODE");
    label("buildcurrent").setCaption("");
    label("buildprice").setCaption("");
    for (const SpeedCaption& speed : kSpeedCaptions)
        if (s.speedTicks == speed.speedTicks) label("gamespeed").setCaption(speed.caption);
    for (int k : kLockedToolLabels) label("Command1", k).setEnabled(false);
    for (const Unlocks& u : kUnlockedTools)
        if (s.unlocked[u.flag] == 1) label("Command1", u.toolLabel).setEnabled(true);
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
