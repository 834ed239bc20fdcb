#pragma once
// The road rule: a two-by-two building needs a road on one of the eight cells that share an edge with it,
// a doctor on one of its four sides; a cell that touches only at a corner never counts.

#include "board/game_state.h"

namespace game {

bool isRoadAt(const GameState& s, int x, int y);
// A road beside the two-by-two whose first cell is (x, y).
bool roadBesideTwoByTwo(const GameState& s, int x, int y);
// A road on a side of the cell (x, y).
bool roadBesideCell(const GameState& s, int x, int y);

}  // namespace game
