#pragma once
// Laying a road cell and fitting the pictures of the new road and its road neighbours.

#include "board/game_state.h"

namespace game {

constexpr int kRoadPrice = 5;

// Writes the new road at (x, y) (the cell must be empty) and chooses the pictures of it and of its road
// neighbours, marking for repaint every cell whose picture changed.
void layRoad(GameState& s, int x, int y);

}  // namespace game
