#pragma once
// How far a tall picture reaches over the cells around its own. The tall pass paints a tall cell's picture
// as a 64 x 64 box, one row step above a flat picture: its lower half is the cell's own ground diamond, and
// its upper half lies over the ground diamonds of the cells behind it (smaller X or Y) listed here. (In
// front, the pictures reach only over their own building's cells, which are repainted with it.)

#include <algorithm>
#include <array>

namespace game {

struct CellOffset {
    int dx, dy;
};

// The cells behind a tall cell that its picture's box may lie over, and that are repainted when it goes:
// half of each of the two cells beside its own, the cell a row step above it whole, and a corner of each of
// the two cells beside that one. The game repaints the cell two steps back on both axes as well, whose
// diamond only touches the box's top edge.
inline constexpr std::array<CellOffset, 6> kTallPictureReach{
    {{0, -1}, {-1, 0}, {-1, -1}, {-1, -2}, {-2, -1}, {-2, -2}}};

// The farthest behind a cell, on either axis, that its tall picture reaches: the tall pictures of the board's
// first row and column reach this far behind the board.
inline constexpr int kTallPictureReachBehind = [] {
    int farthest = 0;
    for (const CellOffset& o : kTallPictureReach) farthest = std::min({farthest, o.dx, o.dy});
    return farthest;
}();

}  // namespace game
