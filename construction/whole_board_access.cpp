#include "construction/whole_board_access.h"

#include <array>
#include <bit>
#include <cstdint>

#include "board/cell_codes.h"
#include "construction/service_kinds.h"

namespace game {
namespace {

constexpr int kSweeps = 12;

struct Offset {
    int dx, dy;
};

// The flags of all five kinds of one cell as one mask, bit kind - 1 for each kind. No kind ever reads
// another kind's flags, so updating them together gives exactly what updating them one kind after another
// gives, in the same cell order.
using KindMask = std::uint8_t;
constexpr KindMask bitOf(int kind) { return static_cast<KindMask>(1u << (kind - 1)); }
constexpr KindMask kAllKinds = (1u << kServiceKinds) - 1;
// The kind's bit when a grid holds the flag (1) for it, else nothing.
constexpr KindMask flagOf(int kind, std::uint8_t value) { return static_cast<KindMask>((value == 1) << (kind - 1)); }

// Sets the flags of `add` in `flags`; gives those that were not set before.
KindMask raise(KindMask& flags, KindMask add) {
    const KindMask fresh = add & ~flags;
    flags |= add;
    return fresh;
}

// The working copy holds the board cells 0..30 and the ring around them that the sweeps read and write,
// indexed [X][Y] like the grids.
constexpr int kCopyLo = -1, kCopyHi = kBoardCells;
constexpr int kCopySpan = kCopyHi - kCopyLo + 1;
constexpr int cellAt(int x, int y) { return (x - kCopyLo) * kCopySpan + (y - kCopyLo); }
constexpr int stepOf(const Offset& o) { return o.dx * kCopySpan + o.dy; }
template <typename T>
using Cells = std::array<T, kCopySpan * kCopySpan>;

// For each side of a road cell ((x - 1, y), (x, y - 1), (x + 1, y), (x, y + 1)), the two parts of a
// two-by-two building that face a road lying there: a building on the road's -X side faces it with its
// cells 2 and 4, on the -Y side with 3 and 4, on the +X side with 1 and 3, on the +Y side with 1 and 2.
// A doctor faces every side.
constexpr std::array<Offset, 4> kSides = {{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
constexpr std::array<std::array<int, 2>, 4> kFacingParts = {{{2, 4}, {3, 4}, {1, 3}, {1, 2}}};

// The kinds for which a road cell is seeded by a cell holding code c on each side of it: [side][c].
constexpr auto kSeedTable = [] {
    std::array<std::array<KindMask, service::kCodeCount>, kSides.size()> seeds{};
    for (std::size_t side = 0; side < kSides.size(); ++side) {
        for (int c = 0; c < service::kCodeCount; ++c) {
            const int kind = service::kindOfCode(c);
            const int part = service::partOfCode(c);
            const bool facing = kind == service::kDoctor ||
                                (kind != 0 && (part == kFacingParts[side][0] || part == kFacingParts[side][1]));
            seeds[side][c] = facing ? bitOf(kind) : 0;
        }
    }
    return seeds;
}();
KindMask seedFrom(int c, std::size_t side) { return c >= 0 && c < service::kCodeCount ? kSeedTable[side][c] : 0; }

// The neighbours a residence cell passes its access to when they belong to the same residence, in order,
// and the same as steps in the working copy.
constexpr std::array<Offset, 8> kAround = {{{0, 1}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}, {1, 1}, {1, 0}, {1, -1}}};
constexpr auto kAroundStep = [] {
    std::array<int, kAround.size()> steps{};
    for (std::size_t n = 0; n < kAround.size(); ++n) steps[n] = stepOf(kAround[n]);
    return steps;
}();

// The board is read from the grids once, swept in place exactly as the grids would be, and the flags it
// set are written back.
class AccessBoard {
public:
    explicit AccessBoard(const BoardGrids& g) {
        for (int x = kCopyLo; x <= kCopyHi; ++x) {
            for (int y = kCopyLo; y <= kCopyHi; ++y) {
                const int i = cellAt(x, y);
                code_[i] = g.cellCode.get(x, y);
                id_[i] = g.buildingId.get(x, y);
                KindMask reach = 0, access = 0, area = 0;
                for (int kind = service::kFirstKind; kind <= service::kLastKind; ++kind) {
                    reach |= flagOf(kind, g.roadReach.get(kind, x, y));
                    access |= flagOf(kind, g.access.get(kind, x, y));
                    area |= flagOf(kind, (g.*service::kAreaGrid[kind]).get(x, y));
                }
                reach_[i] = reach;
                access_[i] = access;
                area_[i] = area;
            }
        }
        reachBefore_ = reach_;
        accessBefore_ = access_;
        listVisits();
    }

    // Every road cell beside a building side of a kind carries that kind's flag. Tells whether a flag was set.
    bool seedRoads() {
        KindMask fresh = 0;
        for (int r = 0; r < roadCount_; ++r) {
            const int i = roads_[r];
            KindMask seeds = 0;
            for (std::size_t side = 0; side < kSides.size(); ++side)
                seeds |= seedFrom(code_[i + stepOf(kSides[side])], side);
            fresh |= raise(reach_[i], seeds);
        }
        return fresh != 0;
    }

    // One pass, Y outer and X inner, updating in place: a cell sees this pass's flags behind it (smaller X
    // in its row, the rows before) and the previous pass's flags ahead of it. Tells whether a flag was set.
    bool sweep() {
        KindMask fresh = 0;
        for (int v = 0; v < visitCount_; ++v) {
            const int i = visits_[v].cell;
            if (visits_[v].residence)
                fresh |= updateResidence(i);
            else if (reach_[i] != kAllKinds)  // a road with every flag has nothing to gain
                fresh |= raise(reach_[i], reachBeside(i));
        }
        return fresh != 0;
    }

    void writeNewFlags(BoardGrids& g) const {
        for (int x = kCopyLo; x <= kCopyHi; ++x) {
            for (int y = kCopyLo; y <= kCopyHi; ++y) {
                const int i = cellAt(x, y);
                const KindMask newReach = reach_[i] & ~reachBefore_[i];
                const KindMask newAccess = access_[i] & ~accessBefore_[i];
                if ((newReach | newAccess) == 0) continue;
                for (int kind = service::kFirstKind; kind <= service::kLastKind; ++kind) {
                    if (newReach & bitOf(kind)) g.roadReach.set(kind, x, y, 1);
                    if (newAccess & bitOf(kind)) g.access.set(kind, x, y, 1);
                }
            }
        }
    }

private:
    // The board cells a sweep works on, roads and residences, in sweep order; the others it skips.
    struct Visit {
        std::int16_t cell;
        bool residence;
    };

    void listVisits() {
        int visits = 0, roads = 0;
        for (int y = 0; y <= kLastCell; ++y) {
            for (int x = 0; x <= kLastCell; ++x) {
                const int i = cellAt(x, y);
                const bool residence = code::isResidence(code_[i]);
                if (!residence && code_[i] != code::kRoad) continue;
                visits_[visits++] = {static_cast<std::int16_t>(i), residence};
                if (residence)
                    findOwnResidence(i);
                else
                    roads_[roads++] = static_cast<std::int16_t>(i);
            }
        }
        visitCount_ = visits;
        roadCount_ = roads;
    }

    // Which of the cell's neighbours share its `buildingId`, that is, belong to the same residence.
    void findOwnResidence(int i) {
        std::uint8_t same = 0;
        for (std::size_t n = 0; n < kAround.size(); ++n)
            same |= static_cast<std::uint8_t>((id_[i + kAroundStep[n]] == id_[i]) << n);
        sameResidence_[i] = same;
    }

    KindMask reachBeside(int i) const {
        KindMask m = 0;
        for (const Offset& o : kSides) m |= reach_[i + stepOf(o)];
        return m;
    }

    // A residence cell beside a reached road and inside the kind's area gets the kind; a cell that has it
    // passes it on to the neighbours of its own residence at once.
    KindMask updateResidence(int i) {
        KindMask fresh = raise(access_[i], reachBeside(i) & area_[i]);
        const KindMask own = access_[i];
        for (unsigned same = sameResidence_[i]; same != 0; same &= same - 1)
            fresh |= raise(access_[i + kAroundStep[std::countr_zero(same)]], own);
        return fresh;
    }

    // Every cell is filled by the reading before it is used, so nothing is cleared beforehand.
    Cells<int> code_;
    Cells<int> id_;
    Cells<KindMask> reach_, reachBefore_;
    Cells<KindMask> access_, accessBefore_;
    Cells<KindMask> area_;
    Cells<std::uint8_t> sameResidence_;  // residence cells: bit n set when kAround[n] has the cell's buildingId
    std::array<Visit, kBoardCells * kBoardCells> visits_;  // the first visitCount_ are listed
    int visitCount_ = 0;
    std::array<std::int16_t, kBoardCells * kBoardCells> roads_;  // the road cells among them
    int roadCount_ = 0;
};

}  // namespace

void EvaluateAccessOnWholeBoard(BoardGrids& g) {
    AccessBoard board(g);
    bool changed = board.seedRoads();
    // A sweep that sets no flag leaves the board as it found it, so every later sweep would set none either:
    // the remaining sweeps are skipped without changing the result.
    for (int pass = 0; pass < kSweeps; ++pass) {
        if (!board.sweep()) break;
        changed = true;
    }
    if (changed) board.writeNewFlags(g);
}

}  // namespace game
