// The full access evaluation against a literal, kind-by-kind model of it (seeding, then exactly twelve
// in-place sweeps straight on the grids) on many generated boards, odd ones included: broken residences,
// ids shared across objects, stray flags left by earlier calls, residences on the board's edge.

#include <random>

#include "construction/service_kinds.h"
#include "service_board.h"

namespace game::testing {
namespace {

// ---- The model ----

bool holds(const BoardGrids& g, int x, int y, int a, int b) {
    // Passing the same code as both a and b tests for that one code alone, as the doctor check
    // below does with 6.
    const int c = g.cellCode.get(x, y);
    return c == a || c == b;
}

// Seeds a road for a kind from a building cell beside it. Doctor cells (code 6) count on any of
// the four sides. Other kinds use b = kCodeBase[kind - 1], with b + 1 to b + 4 laid out as fill
// lays out a block (b + 1 top left, b + 2 right of it, b + 3 below it, b + 4 diagonal). Only the
// block cell facing the road counts: a road whose left neighbour is b + 2 or b + 4 is seeded, but
// one whose left neighbour is b + 1 is not.
bool seedsRoad(const BoardGrids& g, int kind, int x, int y) {
    if (kind == kDoctorKind)
        return holds(g, x - 1, y, 6, 6) || holds(g, x, y - 1, 6, 6) || holds(g, x + 1, y, 6, 6) ||
               holds(g, x, y + 1, 6, 6);
    const int b = service::kCodeBase[kind - 1];
    return holds(g, x - 1, y, b + 2, b + 4) || holds(g, x, y - 1, b + 3, b + 4) ||
           holds(g, x + 1, y, b + 1, b + 3) || holds(g, x, y + 1, b + 1, b + 2);
}

// Reads x ± 1 and y ± 1, so for border cells it reaches the ring at -1 and 31, where fill may
// leave stray flags.
bool reachBeside(const BoardGrids& g, int kind, int x, int y) {
    return g.roadReach.get(kind, x - 1, y) == 1 || g.roadReach.get(kind, x + 1, y) == 1 ||
           g.roadReach.get(kind, x, y - 1) == 1 || g.roadReach.get(kind, x, y + 1) == 1;
}

// Seeding looks only at the cell codes. The twelve sweeps then run in place in row order, so a
// flag set at (x, y) is seen later in the same sweep. A flag can cross a whole road toward larger
// X or Y in one sweep, but toward smaller X or Y it moves only one cell per sweep. That makes the
// fixed count of twelve visible, and the code under test must match it exactly.
void modelFullEvaluation(BoardGrids& g) {
    for (int y = 0; y <= 30; ++y)
        for (int x = 0; x <= 30; ++x)
            if (g.cellCode.get(x, y) == code::kRoad)
                for (int kind = 1; kind <= 5; ++kind)
                    if (g.roadReach.get(kind, x, y) == 0 && seedsRoad(g, kind, x, y)) g.roadReach.set(kind, x, y, 1);
    // All eight neighbours, diagonals included, so access spreads to any cell around that carries
    // the same building id, whatever that cell's code.
    const int around[8][2] = {{0, 1}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}, {1, 1}, {1, 0}, {1, -1}};
    for (int pass = 0; pass < 12; ++pass) {
        for (int y = 0; y <= 30; ++y) {
            for (int x = 0; x <= 30; ++x) {
                const int c = g.cellCode.get(x, y);
                for (int kind = 1; kind <= 5; ++kind) {
                    if (c == code::kRoad) {
                        if (g.roadReach.get(kind, x, y) == 0 && reachBeside(g, kind, x, y))
                            g.roadReach.set(kind, x, y, 1);
                    } else if (c >= 11 && c <= 14) {
                        // Access is set only where a road beside already has reach for this kind
                        // and the cell lies in this kind's area grid. A flag already at 1 is kept,
                        // stray or not.
                        if (g.access.get(kind, x, y) == 0 && reachBeside(g, kind, x, y) &&
                            (g.*service::kAreaGrid[kind]).get(x, y) == 1)
                            g.access.set(kind, x, y, 1);
                        // A stray 1 also spreads from here, and the spread can set cells on the
                        // ring or on cells of other objects that share the id.
                        if (g.access.get(kind, x, y) == 1)
                            for (const auto& n : around)
                                if (g.buildingId.get(x + n[0], y + n[1]) == g.buildingId.get(x, y))
                                    g.access.set(kind, x + n[0], y + n[1], 1);
                    }
                }
            }
        }
    }
}

// ---- Generated boards ----

class BoardMaker {
public:
    explicit BoardMaker(unsigned seed) : random_(seed) {}

    void fill(GameState& s) {
        BoardGrids& g = s.grids;
        int id = 1;
        // A few long roads first, along which flags need many sweeps toward smaller X or Y.
        for (int line = draw(4); line > 0; --line) {
            const int at = draw(31);
            const bool alongX = draw(2) == 0;
            for (int v = 0; v <= 30; ++v) put(g, code::kRoad, alongX ? v : at, alongX ? at : v, id++);
        }
        for (int y = 0; y <= 30; ++y) {
            for (int x = 0; x <= 30; ++x) {
                // Only empty cells are filled, so the long roads stay as laid.
                if (g.cellCode.get(x, y) != 0) continue;
                const int roll = draw(100);
                // Bands of the roll: below 35 a road, below 60 a block, below 65 a doctor, below
                // 69 a lone residence, below 72 a tree, and otherwise the cell stays empty. If a
                // roll below 60 finds no room for a block, it falls to the doctor band. For
                // example, roll 50 at x = 30 gives a doctor.
                if (roll < 35) {
                    put(g, code::kRoad, x, y, id++);
                } else if (roll < 60 && x < 30 && y < 30 && blockFree(g, x, y)) {
                    // Residences are three of the seven entries, so they come up most often.
                    static constexpr int kBases[] = {code::kResidence, code::kResidence, code::kResidence,
                                                     code::kMarket,    code::kSchool,    code::kTavern,
                                                     code::kChurch};
                    const int base = kBases[draw(7)];
                    put(g, base + 1, x, y, id);
                    put(g, base + 2, x + 1, y, id);
                    put(g, base + 3, x, y + 1, id);
                    put(g, base + 4, x + 1, y + 1, id);
                    ++id;
                } else if (roll < 65) {
                    put(g, code::kDoctor, x, y, id++);
                } else if (roll < 69) {
                    // A lone residence cell, its id new, shared with a neighbour's or 0.
                    const int ids[] = {id++, std::max(1, id - 2), 0};
                    put(g, 11 + draw(4), x, y, ids[draw(3)]);
                } else if (roll < 72) {
                    put(g, code::kTree, x, y, id++);
                }
            }
        }
        // Flags that earlier calls (or a house placed over an old cell) left standing, also in the ring.
        for (int kind = 1; kind <= 5; ++kind)
            for (int x = -1; x <= 31; ++x)
                for (int y = -1; y <= 31; ++y) {
                    // About 3 in 100 cells per kind and per layer, over the ring -1 to 31 as well.
                    if (draw(100) < 3) g.roadReach.set(kind, x, y, 1);
                    if (draw(100) < 3) g.access.set(kind, x, y, 1);
                }
    }

private:
    int draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    static bool blockFree(const BoardGrids& g, int x, int y) {
        // The block's own cell was already found empty by the caller.
        return g.cellCode.get(x + 1, y) == 0 && g.cellCode.get(x, y + 1) == 0 && g.cellCode.get(x + 1, y + 1) == 0;
    }
    static void put(BoardGrids& g, int c, int x, int y, int id) {
        g.cellCode.set(x, y, c);
        g.buildingId.set(x, y, id);
    }
    std::mt19937 random_;
};

// Counts every mismatch across both layers and the ring, but reports only the first three.
int differences(const BoardGrids& a, const BoardGrids& b, unsigned seed, int call) {
    int count = 0;
    for (int kind = 1; kind <= 5; ++kind)
        for (int x = -1; x <= 31; ++x)
            for (int y = -1; y <= 31; ++y)
                for (auto layer : {&BoardGrids::roadReach, &BoardGrids::access}) {
                    const int got = (a.*layer).get(kind, x, y), want = (b.*layer).get(kind, x, y);
                    if (got != want && count++ < 3)
                        ADD_FAILURE() << "board " << seed << ", call " << call << ": "
                                      << (layer == &BoardGrids::roadReach ? "roadReach" : "access") << "(" << kind
                                      << ", " << x << ", " << y << ") is " << got << ", the model gives " << want;
                }
    return count;
}

using AccessAgainstModel = ServiceBoard;

TEST_F(AccessAgainstModel, GeneratedBoardsGiveTheModelsFlagsCallAfterCall) {
    constexpr unsigned kBoards = 150;
    constexpr int kCalls = 3;
    auto model = std::make_unique<GameState>();
    for (unsigned seed = 1; seed <= kBoards; ++seed) {
        freshBoard();
        BoardMaker(seed).fill(s());
        *model = s();
        for (int call = 1; call <= kCalls; ++call) {
            // Both sides get the same effect areas, so only the access evaluation is compared.
            CalcEffectAreas(s());
            CalcAccess(s(), AccessScope::Full);
            CalcEffectAreas(*model);
            modelFullEvaluation(model->grids);
            // Flags from one call stay for the next, so later calls also check evaluation over
            // earlier results. Stops at the first board that differs to keep the output short.
            if (differences(g(), model->grids, seed, call) != 0) return;
        }
    }
}

}  // namespace
}  // namespace game::testing
