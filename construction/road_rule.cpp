/*
 * Answers the road-rule questions by reading the cell-code grid of a game state at the given
 * coordinates.
 */
#include "construction/road_rule.h"

#include "board/cell_codes.h"

namespace game {

bool isRoadAt(const GameState& s, int x, int y) { return s.grids.cellCode.get(x, y) == code::kRoad; }

bool roadBesideTwoByTwo(const GameState& s, int x, int y) {
    // The building covers x..x+1 and y..y+1, so two checks fall on each side: the column x - 1,
    // the row y - 1, the row y + 2 and the column x + 2.
    return isRoadAt(s, x - 1, y) || isRoadAt(s, x - 1, y + 1) || isRoadAt(s, x, y - 1) || isRoadAt(s, x + 1, y - 1) ||
           isRoadAt(s, x, y + 2) || isRoadAt(s, x + 1, y + 2) || isRoadAt(s, x + 2, y + 1) || isRoadAt(s, x + 2, y);
}

bool roadBesideCell(const GameState& s, int x, int y) {
    return isRoadAt(s, x - 1, y) || isRoadAt(s, x + 1, y) || isRoadAt(s, x, y - 1) || isRoadAt(s, x, y + 1);
}

}  // namespace game
