#pragma once
// The start of every new game from the menu: the values each start hands the game form, the loading
// banner and the two half-second timers that show the game form and close the menu.

#include <vector>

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

// The hand-over timers, rows of the menu form's design.
std::vector<toolkit::ControlDesign> handOverDesign();

}  // namespace game
