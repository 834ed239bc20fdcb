#pragma once
// The hand-over values the menu sets before it shows the game form.

#include "board/game_state.h"
#include "board/mission_codes.h"

namespace game {

constexpr int kOpenPlayMission = mission::kOpenPlay;
constexpr int kStartYear = 1715;
constexpr int kDefaultDifficulty = 100;  // the open-play difficulty shown, in percent

// What every load of the menu form resets: the open-play defaults, the load flag, the mission code (open
// play until config.dat gives the progress) and the sound switch.
void resetMenuDefaults(HandOver& h);

}  // namespace game
