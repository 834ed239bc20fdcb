#pragma once
// Shared helpers for the picture tests: the pictures the game loads, and a painter that puts them on a board
// picture by the game's rules (AND of the white-surround form, then OR of the black-surround form; flat cells
// at their diamond, tall cells after every flat one, decorations before the tall cells).

#include <array>
#include <string>
#include <vector>

#include "board/slot_pictures.h"
#include "toolkit/picture.h"

namespace pictures_test {

// The pictures as the game loads them from its program folder (loaded once; the test fails without them).
const game::SlotPictures& loadedSlots();

// Pixel (x, y) of slot k lies inside the picture's outline: the two forms agree there, while the surround
// is white in one and black in the other.
bool insideOutline(const game::SlotPictures& s, int k, int x, int y);

// Pixel (x, y) of a flat 64 x 32 picture lies on the cell's ground diamond.
bool onDiamond(int x, int y);

struct Decoration {
    bool fromMask;
    int slot;
    int left, top;
};
// The decorations of a mission, in the order the game draws them.
std::vector<Decoration> decorationsOf(int mission);
// The buildable square of the decorated missions (lo, hi).
struct Square {
    int lo, hi;
};
Square squareOf(int mission);

class BoardPainter {
public:
    explicit BoardPainter(const game::SlotPictures& slots);

    void setCell(int x, int y, int slot, bool tall) { cells_[y][x] = {slot, tall}; }
    // Grass inside the square lo..hi and black outside, as a fresh board shows: the three looks of grass in
    // a fixed pattern made by the terrain's rules (dense patches, and the two rings along the square's edge).
    void freshBoard(Square s);
    // Every flat cell, then the mission's decorations, then every tall cell.
    toolkit::Picture paint(int mission) const;

    static void put(toolkit::Picture& board, const game::SlotPictures& slots, int slot, int left, int top);

private:
    struct Cell {
        int slot = 20;
        bool tall = false;
    };
    const game::SlotPictures& slots_;
    std::array<std::array<Cell, 31>, 31> cells_{};
};

constexpr int cellLeft(int x, int y) { return 960 + 32 * (x - y); }
constexpr int cellTop(int x, int y) { return 16 * (x + y); }

void saveArtifact(const toolkit::Picture& picture, const std::string& name);

}  // namespace pictures_test
