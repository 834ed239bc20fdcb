#pragma once
// Housing capacity: how many people each residence cell can hold, by the services it reaches, the tax rate
// and the food store, and the city's housing total that the population moves toward.

#include "board/game_state.h"

namespace game {

// Recomputes `serviceCount` and `houseCap` over cells 0..31 from `access`, `cellCode`, `taxRate` and
// `foodStored`, adds the capacities onto `housingTotal` and keeps the whole part of the sum.
// `housingTotal` is not cleared here: CalcEffectAreas must run first.
void CalcHousing(GameState& s);

}  // namespace game
