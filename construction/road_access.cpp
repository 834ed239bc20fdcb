#include "construction/road_access.h"

#include <array>
#include <cstdint>

#include "board/cell_codes.h"
#include "construction/service_kinds.h"

namespace game {
namespace {

constexpr int kHouseTool = 1;
constexpr int kSweeps = 12;

struct Offset {
    int dx, dy;
};

// ---- The new house alone ----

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

// ---- The whole board ----

// The flags of all five kinds of one cell as one mask, bit kind - 1 for each kind. No kind ever reads
// another kind's flags, so updating them together gives exactly what updating them one kind after another
// gives, in the same cell order.
using KindMask = std::uint8_t;
constexpr KindMask bitOf(int kind) { return static_cast<KindMask>(1u << (kind - 1)); }

// The four cells that share an edge with a cell.
constexpr std::array<Offset, 4> kSides = {{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
// For each side of a road cell, the two parts of a two-by-two building that face a road lying there:
// a building on the road's -X side faces it with its cells 2 and 4, on the -Y side with 3 and 4, on the
// +X side with 1 and 3, on the +Y side with 1 and 2. A doctor faces every side.
constexpr std::array<std::array<int, 2>, 4> kFacingParts = {{{2, 4}, {3, 4}, {1, 3}, {1, 2}}};
// The neighbours a residence cell passes its access to when they belong to the same residence, in order.
constexpr std::array<Offset, 8> kAround = {{{0, 1}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}, {1, 1}, {1, 0}, {1, -1}}};

// The kinds for which a road cell is seeded by the building cell holding `c` on the given side of it.
KindMask seedFrom(int c, std::size_t side) {
    const int kind = service::kindOfCode(c);
    if (kind == 0) return 0;
    if (kind == service::kDoctor) return bitOf(kind);
    const int part = service::partOfCode(c);
    return part == kFacingParts[side][0] || part == kFacingParts[side][1] ? bitOf(kind) : 0;
}

// A working copy of the board cells 0..30 and the ring around them that the sweeps read and write. It is
// read from the grids once, swept in place exactly as the grids would be, and the new flags are written back.
class AccessBoard {
public:
    explicit AccessBoard(const BoardGrids& g) {
        for (int x = kLo; x <= kHi; ++x) {
            for (int y = kLo; y <= kHi; ++y) {
                const int i = at(x, y);
                code_[i] = g.cellCode.get(x, y);
                for (int kind = service::kFirstKind; kind <= service::kLastKind; ++kind)
                    if (g.roadReach.get(kind, x, y) == 1) reach_[i] |= bitOf(kind);
                if (onBoard(x) && onBoard(y) && code::isResidence(code_[i])) readResidence(g, x, y);
            }
        }
        reachBefore_ = reach_;
        accessBefore_ = access_;
    }

    // Every road cell beside a building side of a kind carries that kind's flag.
    void seedRoads() {
        for (int y = 0; y <= kLastCell; ++y) {
            for (int x = 0; x <= kLastCell; ++x) {
                if (code_[at(x, y)] != code::kRoad) continue;
                for (std::size_t side = 0; side < kSides.size(); ++side)
                    reach_[at(x, y)] |= seedFrom(code_[at(x + kSides[side].dx, y + kSides[side].dy)], side);
            }
        }
    }

    // One pass, Y outer and X inner, updating in place: a cell sees this pass's flags behind it (smaller X
    // in its row, the rows before) and the previous pass's flags ahead of it.
    void sweep() {
        for (int y = 0; y <= kLastCell; ++y) {
            for (int x = 0; x <= kLastCell; ++x) {
                const int c = code_[at(x, y)];
                if (c == code::kRoad)
                    reach_[at(x, y)] |= reachBeside(x, y);
                else if (code::isResidence(c))
                    updateResidence(x, y);
            }
        }
    }

    void writeNewFlags(BoardGrids& g) const {
        for (int x = kLo; x <= kHi; ++x) {
            for (int y = kLo; y <= kHi; ++y) {
                const int i = at(x, y);
                const KindMask newReach = reach_[i] & ~reachBefore_[i];
                const KindMask newAccess = access_[i] & ~accessBefore_[i];
                for (int kind = service::kFirstKind; kind <= service::kLastKind; ++kind) {
                    if (newReach & bitOf(kind)) g.roadReach.set(kind, x, y, 1);
                    if (newAccess & bitOf(kind)) g.access.set(kind, x, y, 1);
                }
            }
        }
    }

private:
    static constexpr int kLo = -1, kHi = kBoardCells;
    static constexpr int kSpan = kHi - kLo + 1;
    static constexpr int at(int x, int y) { return (x - kLo) * kSpan + (y - kLo); }
    template <typename T>
    using Cells = std::array<T, kSpan * kSpan>;

    // Access and area are read only where the sweeps read them: on the residence cells of the board.
    // Elsewhere access is only ever written, so it starts out as "nothing new".
    void readResidence(const BoardGrids& g, int x, int y) {
        const int i = at(x, y);
        for (int kind = service::kFirstKind; kind <= service::kLastKind; ++kind) {
            if (g.access.get(kind, x, y) == 1) access_[i] |= bitOf(kind);
            if ((g.*service::kAreaGrid[kind]).get(x, y) == 1) area_[i] |= bitOf(kind);
        }
        const int id = g.buildingId.get(x, y);
        for (std::size_t n = 0; n < kAround.size(); ++n)
            if (g.buildingId.get(x + kAround[n].dx, y + kAround[n].dy) == id) sameResidence_[i] |= 1u << n;
    }

    KindMask reachBeside(int x, int y) const {
        KindMask m = 0;
        for (const Offset& o : kSides) m |= reach_[at(x + o.dx, y + o.dy)];
        return m;
    }

    // A residence cell beside a reached road and inside the kind's area gets the kind; a cell that has it
    // passes it on to the neighbours of its own residence at once.
    void updateResidence(int x, int y) {
        const int i = at(x, y);
        access_[i] |= reachBeside(x, y) & area_[i];
        if (access_[i] == 0) return;
        for (std::size_t n = 0; n < kAround.size(); ++n)
            if (sameResidence_[i] & (1u << n)) access_[at(x + kAround[n].dx, y + kAround[n].dy)] |= access_[i];
    }

    Cells<int> code_{};
    Cells<KindMask> reach_{}, reachBefore_{};
    Cells<KindMask> access_{}, accessBefore_{};
    Cells<KindMask> area_{};
    Cells<std::uint8_t> sameResidence_{};  // bit n: the neighbour kAround[n] has the cell's buildingId
};

void evaluateWholeBoard(BoardGrids& g) {
    AccessBoard board(g);
    board.seedRoads();
    for (int pass = 0; pass < kSweeps; ++pass) board.sweep();
    board.writeNewFlags(g);
}

}  // namespace

void CalcAccess(GameState& s, AccessScope scope) {
    if (scope == AccessScope::AsLastToolSays && s.lastTool == kHouseTool)
        evaluateNewHouse(s.grids, s.selX, s.selY);
    else
        evaluateWholeBoard(s.grids);
}

}  // namespace game
