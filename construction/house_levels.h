#pragma once
// House levels: each residence shows a tent, a house or an apartment by the housing capacity of its cells.
// The level lives only in the four cells' pictures.

#include "board/game_state.h"

namespace game {

enum class ResidenceLevel { Tent, House, Apartment };

// The level the housing capacity gives the residence whose first cell is (x, y): a house when all four
// cells hold more than 4, an apartment when all four hold more than 9, a tent otherwise.
ResidenceLevel residenceLevelAt(const BoardGrids& g, int x, int y);

// Writes the pictures and tall flags of every residence from its cells' `houseCap` and marks in `redraw`
// the cells to repaint: its own four and the cells behind it that a taller picture covered or now covers.
// Repaints nothing and clears no mark.
void UpdateHouseLevels(GameState& s);

}  // namespace game
