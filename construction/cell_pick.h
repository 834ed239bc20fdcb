#pragma once
// Turning a point of the board picture into a cell, and keeping a footprint inside the buildable square.

namespace game {

// The band pick: with u = Y + X/2 and v = Y - X/2 in pixels of the board picture, column i is the band
// 525 + 32i <= u < 557 + 32i (i = 0..31) and row 30 - i the band 493 - 32i < v <= 525 - 32i; together
// they form each cell's ground diamond, three pixels up. An axis whose bands all miss keeps the value it
// held. X/2 is taken in single precision.
void pickCell(float x, float y, int& selX, int& selY);

// Moves the anchor of a footprint of side `toolSize` into the buildable square of `mapSide`.
void clampToSquare(int& selX, int& selY, int mapSide, int toolSize);

}  // namespace game
