#include "construction/road_access.h"

#include <array>

#include "construction/service_kinds.h"
#include "construction/tools.h"
#include "construction/whole_board_access.h"

namespace game {
namespace {

struct Offset {
    int dx, dy;
};

// The eight cells that share an edge with a two-by-two block, in the order they are tested.
constexpr std::array<Offset, 8> kBlockEdge = {{{-1, 0}, {-1, 1}, {0, 2}, {1, 2}, {2, 1}, {2, 0}, {0, -1}, {1, -1}}};
// The block's own cells, in the order their flags are written.
constexpr std::array<Offset, 4> kBlockCells = {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};

constexpr bool onBoard(int v) { return v >= 0 && v <= kLastCell; }

// Gives the house at (x, y) every service whose reached road touches it and whose area covers one of its
// cells; the two conditions may hold at different cells. No road flag changes.
void evaluateNewHouse(BoardGrids& g, int x, int y) {
    // The cursor timer may have left pixel values in selX and selY; a block off the board gets nothing.
    if (!onBoard(x) || !onBoard(y) || !onBoard(x + 1) || !onBoard(y + 1)) return;
    for (int kind = service::kFirstKind; kind <= service::kLastKind; ++kind) {
        bool road = false;
        for (const Offset& o : kBlockEdge) road = road || g.roadReach.get(kind, x + o.dx, y + o.dy) == 1;
        bool area = false;
        const service::AreaGrid& grid = g.*service::kAreaGrid[kind];
        for (const Offset& o : kBlockCells) area = area || grid.get(x + o.dx, y + o.dy) == 1;
        if (road && area)
            for (const Offset& o : kBlockCells) g.access.set(kind, x + o.dx, y + o.dy, 1);
    }
}

}  // namespace

void CalcAccess(GameState& s, AccessScope scope) {
    if (scope == AccessScope::AsLastToolSays && s.lastTool == tool::kHouse)
        evaluateNewHouse(s.grids, s.selX, s.selY);
    else
        EvaluateAccessOnWholeBoard(s.grids);
}

}  // namespace game
