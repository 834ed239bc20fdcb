#pragma once
// The game form in open play with roads laid on its board, and a hand on the walker slots and timers.

#include "board/cell_codes.h"
#include "board/walker_slots.h"
#include "construction/roads.h"
#include "tests/gameform/game_form_fixture.h"
#include "tests/support/picture_difference.h"

namespace game::testing {

inline bool everySlotFree(const WalkerSlots& w) {
    for (int k = 1; k <= kWalkerSlots; ++k) {
        const int fields[] = {w.walkerX[k],    w.walkerY[k],      w.walkerDir[k],    w.walkerFrame[k], w.walkerOffX[k],
                              w.walkerOffY[k], w.walkerCellsX[k], w.walkerCellsY[k], w.walkerOn[k],    w.walkerStop[k]};
        for (int f : fields)
            if (f != 0) return false;
    }
    return true;
}

struct WalkerTest : GameFormTest {
    static constexpr int kMoveMs = 150;
    static constexpr int kSpawnMs = 3000;

    WalkerTest() {
        start(15);  // open play on a side of 24: cells 3..27; nobody lives here yet, so no walker starts
        game.timer("Timer2").setEnabled(false);  // the game tick would move the population a test sets
        // The gold-and-food timer resets `drawLoad`; tests that read it keep the count themselves.
        game.timer("Timer1").setEnabled(false);
        // Automatic music draws its tracks from the same random source the walkers' tests script.
        game.timer("Timer100").setEnabled(false);
        s().drawLoad = 0;
        h.moveTo(300, 300);  // away from the edges, where the board would scroll
    }

    WalkerSlots& slots() { return s().walkers; }
    toolkit::Picture& board() { return game.picture("picScroll").image(); }
    toolkit::Timer& movement() { return game.timer("Timer6"); }
    toolkit::Timer& spawner() { return game.timer("Timer7"); }

    // A straight road from (x0, y0) to (x1, y1), one axis, laid cell by cell with its pictures fitted.
    void road(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) layRoad(s(), x, y);
    }
    // The board painted again from its grids, without walkers, as a loader paints it: the full pass, then
    // every flat picture in its place and the tall pictures over them.
    void paintBoard() {
        game.drawFull();
        markAll(s(), kLastCell, 1);
        game.drawFlat();
        game.drawTall();
        markAll(s(), kLastCell, 0);
        s().drawLoad = 0;
    }

    // A walker as the spawner starts one: its start cell, direction and the slot in use.
    void put(int k, int x, int y, int dir) {
        slots().walkerX[k] = x;
        slots().walkerY[k] = y;
        slots().walkerDir[k] = dir;
        slots().walkerOn[k] = 1;
    }
    int inUse() {
        int n = 0;
        for (int k = 1; k <= kWalkerSlots; ++k) n += slots().walkerOn[k];
        return n;
    }
    bool allFree() { return everySlotFree(slots()); }

    // The next spawner tick, with the movement stopped so that nothing walks in the meantime.
    void spawnTick() {
        spawner().setEnabled(false);
        spawner().setEnabled(true);
        h.advance(kSpawnMs);
    }
    // Movement ticks with the spawner stopped; a stopped movement timer is started for them.
    void moveTicks(int n) {
        spawner().setEnabled(false);
        if (!movement().enabled()) movement().setEnabled(true);
        h.advance(static_cast<std::int64_t>(kMoveMs) * n);
    }

    // The 12 x 17 rectangle of the board picture at the walker's place.
    toolkit::Picture atWalker(int k) {
        const walker::Place p = walker::drawingPlace(slots(), k);
        return crop(board(), p.left, p.top);
    }
    static toolkit::Picture crop(const toolkit::Picture& from, int left, int top) {
        toolkit::Picture out(walker::kWidth, walker::kHeight);
        for (int y = 0; y < walker::kHeight; ++y)
            for (int x = 0; x < walker::kWidth; ++x) out.set(x, y, from.at(left + x, top + y));
        return out;
    }
};

}  // namespace game::testing
