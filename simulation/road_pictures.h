#pragma once
// The road pictures of a city read back from a file: each road cell's picture follows from which of its
// four side neighbours are roads.

#include "board/game_state.h"

namespace game {

// The picture of a road cell with road neighbours north (X, Y-1), south (X, Y+1), west (X-1, Y) and
// east (X+1, Y): straight along Y or X, a bend for two neighbours at a corner, a junction for three or more.
int roadPictureFor(bool north, bool south, bool west, bool east);

// Gives every road cell 0..30 its picture from its neighbours (cells -1 and 31 are read like any other)
// and marks every cell 0..30 for repaint.
void deriveRoadPictures(GameState& s);

}  // namespace game
