#pragma once
// The monthly history in `stats`: one column per month, rows 1..14 (population, net immigration, taxes,
// maintenance, construction, net income, food production, consumption and store, the five ratings).
// Months 1..42 of a game fill columns 1..42; later months run on in the ring of columns 4..42.

#include <string>

#include "board/game_state.h"

namespace game {

constexpr int kStatsRingStart = 4;
constexpr int kStatsRingEnd = 43;  // a month opened here moves to the ring's start at its next tick
constexpr int kStatsRows = 14;

// At the tick that finds `statCol` at 43: goes back to the ring's start, and carries the last three months
// of the ring (columns 40..42) into columns 1..3, so that the column before the ring's start and the
// frame's earlier columns hold the months that really came before.
void wrapStatsRing(GameState& s);

// Writes rows 1..14 of column `statCol` from the current values.
void StoreStatsColumn(GameState& s, double fertility);

// The STATISTICS frame's header for the month `monthsBack` (0..3) before `month`/`year`, as in "7/1716".
std::string monthHeader(int month, int year, int monthsBack);

}  // namespace game
