#pragma once
// Where a cell lies on the board picture, and the buildable square.

namespace game {

constexpr int kTileWidth = 64;   // `tileW`
constexpr int kTileHeight = 64;  // `tileH`: a tall picture's height
constexpr int kTileMargin = 16;  // `tileMargin`
constexpr int kFlatHeight = 32;  // a flat picture: the ground diamond alone
constexpr int kBoardPictureWidth = 1984;   // tileW * boardCells
constexpr int kBoardPictureHeight = 1056;  // tileH * boardCells / 2 + tileH
constexpr int kBoardHomeLeft = -592;       // the board picture centred on the 800 x 600 window
constexpr int kBoardHomeTop = -228;

// Top-left corner of cell (X, Y)'s 64 x 64 box; its ground diamond fills the lower half.
constexpr int cellLeft(int x, int y) { return 960 + 32 * (x - y); }
constexpr int cellTop(int x, int y) { return 16 * (x + y); }

// The buildable square: lo..lo + mapSide on both axes, mapSide + 1 cells a side, centred on (15, 15).
struct BuildableSquare {
    int lo;
    int hi;
    static constexpr BuildableSquare of(int mapSide) { return {(30 - mapSide) / 2, (30 - mapSide) / 2 + mapSide}; }
    constexpr bool contains(int x, int y) const { return x >= lo && x <= hi && y >= lo && y <= hi; }
    // The highest top-left cell of a footprint of side f that still ends inside the square.
    constexpr int lastAnchor(int f) const { return hi - f + 1; }
};

}  // namespace game
