#pragma once
// The game form in open play with a virtual clock, ticking second by second, and small helpers that put
// farms, services and residences straight onto the board.

#include <string>

#include "board/cell_codes.h"
#include "tests/gameform/game_form_fixture.h"

namespace game::testing {

struct TickTest : GameFormTest {
    static constexpr int kTickMs = 1000;

    // Open play (no campaign check) at fertility 1, on a fresh board.
    explicit TickTest(int mission = 15) {
        handOver.fertility = 1;
        start(mission);
        clearBoard();
    }

    void ticks(int n) { h.advance(static_cast<std::int64_t>(kTickMs) * n); }
    // Runs the clock up to the tick that opens the next month, and that tick itself.
    void toMonthStart() {
        s().monthTick = s().ticksPerMonth;
        ticks(1);
    }
    // A population that the next ticks neither raise nor lower.
    void settle(int people) {
        s().population = people;
        s().housingTotal = people;
    }

    // An empty board: the random trees are taken away, codes and pictures.
    void clearBoard() {
        for (int y = 0; y <= kLastCell; ++y) {
            for (int x = 0; x <= kLastCell; ++x) {
                const int c = s().grids.cellCode.get(x, y);
                if (c == code::kTree || c == code::kForest) s().grids.tileImg.set(x, y, slot::kGrass);
                s().grids.cellCode.set(x, y, code::kEmpty);
                s().grids.buildingId.set(x, y, 0);
            }
        }
    }
    void farm(int x, int y) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) s().grids.cellCode.set(x + i, y + j, code::kFarmAnchor + 3 * i + j);
        s().farmCount += 1;
    }
    void twoByTwo(int base, int x, int y) {
        for (int k = 0; k < 4; ++k) s().grids.cellCode.set(x + k % 2, y + k / 2, base + 1 + k);
    }
    // A residence whose four cells reach service kind `kind` (0: none).
    void residence(int x, int y, int kind = 0) {
        twoByTwo(code::kResidence, x, y);
        if (kind == 0) return;
        for (int k = 0; k < 4; ++k) s().grids.access.set(kind, x + k % 2, y + k / 2, 1);
    }

    std::string news() { return game.button("haber").caption(); }
    std::string message() { return game.label("bilgilabel").caption(); }
    bool messageShown() { return game.frame("bilgi").visible(); }
};

}  // namespace game::testing
