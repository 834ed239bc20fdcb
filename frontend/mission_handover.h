#pragma once
// The start of every new game from the menu: the values each start hands the game form, the loading
// banner and the two half-second timers that show the game form and close the menu.

#include <vector>

#include "board/game_state.h"
#include "toolkit/design.h"

namespace game {

// What a start writes besides the start flags.
struct MissionStart {
    int missionNo;
    int mapSide;
    double fertility;
    int year;
};

// The demonstration's start and the start of campaign entry 0..11.
const MissionStart& demonstrationStart();
const MissionStart& campaignStart(int entry);
// The map side of puzzle `index` (0..9), whose mission code is 20 + index.
int puzzleMapSide(int index);

// What each start writes into the hand-over before the loading banner shows: its values and its start flags.
// Campaign entry 0..11: its row; `fromMission` stays as the menu's load left it.
void writeCampaignStart(HandOver& h, int entry);
// The demonstration: its land on a fresh map.
void writeDemonstrationStart(HandOver& h);
// Open play: a fresh map with the map side, fertility and starting gold as they stand.
void writeOpenPlayStart(HandOver& h);
// Puzzle `index` (0..9): its map side on a fresh map; fertility and the starting gold stay as they are.
void writePuzzleStart(HandOver& h, int index);

// The hand-over timers, rows of the menu form's design.
std::vector<toolkit::ControlDesign> handOverDesign();

}  // namespace game
