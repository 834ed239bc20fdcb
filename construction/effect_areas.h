#pragma once
// The effect areas of the services: which cells lie close enough to a market, school, tavern, church or
// doctor to be served by it.

#include "board/game_state.h"

namespace game {

// Rebuilds the five area grids from the buildings on the board and clears `houseCap`, `serviceCount`
// (over cells -5..35) and `housingTotal`, ready for CalcHousing. Road reach and access are left as they are.
void CalcEffectAreas(GameState& s);

}  // namespace game
