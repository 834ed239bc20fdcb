#pragma once
// The city's rules for one tick and one month, as plain arithmetic on the game's values: how the population
// moves toward the housing capacity, what the buildings cost to keep, and how much food the farms grow and
// the people eat.

#include "board/board_grids.h"

namespace game {

// The population after one tick: a fifth of the gap to the housing capacity while the gap exceeds five,
// then one inhabitant a tick (both may apply in one tick), never above the capacity; a loss of housing
// takes effect at once.
int nextPopulation(int population, int housingTotal);

// The maintenance due per month for the buildings on the board: 20 per farm and 50 per market, school,
// tavern, church or doctor, each building counted once at its first cell.
int maintenanceDue(const BoardGrids& g);

// A month's harvest: 400 per farm and year at fertility 1, shared over twelve months (a fraction).
double farmProduction(int farmCount, double fertility);

// What the people eat in a month: a quarter of their number (a fraction).
double monthlyConsumption(int population);

// The store after the month's consumption: whole, and never below 0.
double afterConsumption(double foodStored, int population);

}  // namespace game
