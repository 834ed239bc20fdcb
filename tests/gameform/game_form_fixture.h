#pragma once
// The game form on the headless harness, with the board's real pictures when the program folder has
// them and a synthetic set otherwise, in a program folder of the test's own: config.dat and the files the
// game writes stay the test's.

#include <gtest/gtest.h>

#include <cmath>

#include "board/game_form.h"
#include "board/slot_pictures.h"
#include "frontend/first_menu.h"
#include "tests/board/board_fixture.h"
#include "tests/support/form_harness.h"
#include "tests/support/scratch_folder.h"
#include "toolkit/controls.h"

namespace game::testing {

inline const SlotPictures& boardPictures() {
    static const SlotPictures slots = [] {
        if (auto real = loadSlotPictures(HAMLET_BIN_DIR)) return *real;
        return syntheticSlots();
    }();
    return slots;
}

// The map side the menu gives each mission that starts on a fresh map.
inline int mapSideFor(int mission) {
    static const int puzzleSides[] = {4, 10, 8, 6, 10, 6, 8, 10, 10, 8};
    if (mission >= 20) return puzzleSides[mission - 20];
    if (mission == 16) return 28;
    if (mission == 15) return 24;
    if (mission >= 10) return 12;
    if (mission == 0 || mission >= 4) return mission <= 6 ? 22 : 18;
    return 18;
}

// A scratch program folder that takes the panels' pictures from the real one.
struct ProgramFolder : test_support::ScratchFolder {
    ProgramFolder() : ScratchFolder("program") {
        for (const char* pictures : {"panel", "menu"})
            test_support::fs::create_directory_symlink(test_support::fs::path(HAMLET_BIN_DIR) / pictures,
                                                       test_support::fs::path(string()) / pictures);
    }
};

// The game form beside a menu form of type Menu (the real one, or a stand-in a test watches).
template <typename Menu>
struct GameFormTestWith : ::testing::Test {
    ProgramFolder folder;
    StrictBounds strict;
    test_support::FormHarness h{folder.string()};
    HandOver handOver;
    Menu menu{h.app, handOver};
    GameForm game{h.app, handOver, boardPictures(), menu};

    GameFormTestWith() {
        // The pointer rests in the middle of the board, away from the edges that scroll it.
        h.pointer.at = {400, 300};
        // Ground and trees vary as in play, but the same way on every run.
        h.random.setFallback([n = 0u]() mutable {
            n = n * 1103515245u + 12345u;
            return ((n >> 8) & 0xFFFF) / 65536.0;
        });
    }

    // Sets the hand-over values as the menu does for `mission`, then shows the game form.
    void start(int mission, int goldLevel = 2) {
        handOver.missionNo = mission;
        handOver.mapSide = mapSideFor(mission);
        handOver.startGoldLevel = goldLevel;
        handOver.year = 1715;
        const bool campaign = mission < 15;
        handOver.freshMap = campaign ? 0 : 1;
        handOver.startMission = campaign ? 1 : 0;
        handOver.loadOnly = 0;
        game.show();
    }
    GameState& s() { return game.state(); }
};

using GameFormTest = GameFormTestWith<FirstMenu>;

}  // namespace game::testing
