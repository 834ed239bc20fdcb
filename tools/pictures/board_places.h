#pragma once
// Where things lie on the board picture, as the game draws them: the cells, the buildable square of a map
// side, and the places of the mission decorations.

#include "geometry.h"

namespace pictures {

constexpr int kBoardWidth = 1984;
constexpr int kBoardHeight = 1056;
constexpr int kBoardCells = 31;

// Cell (0, 0)'s top corner on the board picture.
constexpr Camera kBoardCamera{992, 32};

// Corner of cell (X, Y)'s 64 x 64 box on the board picture.
constexpr int cellBoxLeft(int x, int y) { return 960 + 32 * (x - y); }
constexpr int cellBoxTop(int x, int y) { return 16 * (x + y); }

struct Place {
    int left, top, width, height;
    Camera camera() const { return {kBoardCamera.originX - left, kBoardCamera.originY - top}; }
};

// The decorations' pictures and where they are drawn (each block is drawn from the picture's corner).
constexpr Place kHillsPlace{73, 29, 1800, 500};       // picMask 48, missions 1 to 3
constexpr Place kRiverPlace{983, 67, 1000, 460};      // picTile 48, missions 4 to 6
constexpr Place kHarbourPlace{455, 202, 288, 144};    // picMask 22
constexpr Place kRiverMouthPlace{821, 19, 288, 144};  // picTile 53
constexpr Place kSeaPlaces[5] = {{699, 80, 288, 144}, {577, 141, 288, 144}, {333, 263, 288, 144},
                                 {211, 324, 288, 144}, {89, 385, 288, 144}};  // picMask 53, five times
constexpr Place kCastlePlace{508, 254, 965, 293};     // picTile 62, missions 10 and 11

// The buildable square of each decorated mission's map side: cells lo..hi on both axes.
struct Square {
    int lo, hi;
};
constexpr Square kHillsSquare{6, 24};    // map side 18
constexpr Square kCoastSquare{4, 26};    // map side 22
constexpr Square kCastleSquare{9, 21};   // map side 12

// The cell under board pixel (x, y), by the diamond edges: cell X holds the pixels with x + 2y in
// 1055 + 64X .. 1118 + 64X, cell Y those with x - 2y in 865 - 64Y .. 928 - 64Y.
constexpr int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
constexpr int cellXAt(int x, int y) { return floorDiv(x + 2 * y - 1055, 64); }
constexpr int cellYAt(int x, int y) { return floorDiv(928 - (x - 2 * y), 64); }
constexpr bool onLand(int x, int y, Square s) {
    const int cx = cellXAt(x, y), cy = cellYAt(x, y);
    return cx >= s.lo && cx <= s.hi && cy >= s.lo && cy <= s.hi;
}

}  // namespace pictures
