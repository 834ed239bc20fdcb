#pragma once
// The five service ratings: the share, in percent, of residence cells that reach each kind of service.

#include "board/game_state.h"

namespace game {

// The rating of service kind 1..5 (market, school, tavern, church, doctor): the whole part of the share of
// residence cells with access to it, 0 when none has; each residence counts with its four cells.
int serviceRating(const BoardGrids& g, int kind);

// Sets `marketRating`, `schoolRating`, `tavernRating`, `churchRating` and `doctorRating` from the board.
void CalcRatings(GameState& s);

}  // namespace game
