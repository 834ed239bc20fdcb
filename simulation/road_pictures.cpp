/*
 * Sets each road cell's picture slot from the roads on its four sides, using roadPictureFor to
 * choose a straight, bend or junction slot. It also marks every scanned cell for repaint.
 */
#include "simulation/road_pictures.h"

#include <cstdint>

#include "board/cell_codes.h"
#include "construction/road_rule.h"

namespace game {

int roadPictureFor(bool north, bool south, bool west, bool east) {
    const int links = int{north} + int{south} + int{west} + int{east};
    // Three or four links always make a junction, so the bend tests below see at most two links.
    // North and south together, a single north or south link, or no link at all, fall through to
    // the straight picture along Y.
    if (links >= 3) return slot::kRoadJunction;
    if (north && west) return slot::kBendUpLeft;
    if (north && east) return slot::kBendUpRight;
    if (west && south) return slot::kBendLeftDown;
    if (east && south) return slot::kBendRightDown;
    if (west || east) return slot::kRoadAlongX;
    return slot::kRoadAlongY;
}

void deriveRoadPictures(GameState& s) {
    BoardGrids& g = s.grids;
    for (int y = 0; y <= kLastCell; ++y) {
        for (int x = 0; x <= kLastCell; ++x) {
            if (g.cellCode.get(x, y) == code::kRoad) {
                // At the board's edges the neighbour coordinates passed are -1 or kLastCell + 1.
                const int picture = roadPictureFor(isRoadAt(s, x, y - 1), isRoadAt(s, x, y + 1),
                                                   isRoadAt(s, x - 1, y), isRoadAt(s, x + 1, y));
                g.tileImg.set(x, y, static_cast<std::int16_t>(picture));
            }
            g.redraw.set(x, y, 1);
        }
    }
}

}  // namespace game
