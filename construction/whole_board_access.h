#pragma once
// The full evaluation of road reach and service access: seeding the roads beside the service buildings,
// then twelve in-place sweeps over the board that carry the flags along the roads and give them to the
// residences beside them.

#include "board/board_grids.h"

namespace game {

void EvaluateAccessOnWholeBoard(BoardGrids& g);

}  // namespace game
