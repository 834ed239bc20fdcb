#pragma once
// The game form on the headless harness, with the board's real pictures when the program folder has
// them and a synthetic set otherwise, in a program folder of the test's own: config.dat and the files the
// game writes stay the test's.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "board/game_form.h"
#include "board/mission_codes.h"
#include "board/slot_pictures.h"
#include "frontend/first_menu.h"
#include "frontend/hand_over.h"
#include "frontend/mission_handover.h"
#include "frontend/open_play.h"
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

// The kinds of game the menu starts, by mission code.
enum class MenuStart { Campaign, Demonstration, OpenPlay, Puzzle };

// The kind of game the menu starts under `mission`. The menu has no start for the other codes, so a test
// that names one stops there with an exception, which the test reports as its failure, instead of going
// on with a game the menu never starts.
inline MenuStart menuStartOf(int mission) {
    if (mission >= mission::kTutorial && mission <= mission::kLastCampaign) return MenuStart::Campaign;
    if (mission == mission::kDemonstration) return MenuStart::Demonstration;
    if (mission == mission::kOpenPlay) return MenuStart::OpenPlay;
    if (mission >= mission::kFirstPuzzle && mission <= mission::kLastPuzzle) return MenuStart::Puzzle;
    throw std::invalid_argument("the menu starts no game under mission code " + std::to_string(mission));
}

// The map side the menu hands over with `mission`: a campaign entry's, the demonstration's or a puzzle's, and
// open play's as the menu's load leaves it.
inline int menuMapSide(int mission) {
    switch (menuStartOf(mission)) {
        case MenuStart::Campaign: return campaignStart(mission).mapSide;
        case MenuStart::Demonstration: return demonstrationStart().mapSide;
        case MenuStart::Puzzle: return puzzleMapSide(mission - mission::kFirstPuzzle);
        case MenuStart::OpenPlay: break;
    }
    HandOver afterLoad;
    resetMenuDefaults(afterLoad);
    return afterLoad.mapSide;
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

    // Starts `mission` as the menu's start for it does (open play and the puzzles after the menu's load),
    // with the starting gold level `goldLevel`, and shows the game form.
    void start(int mission, int goldLevel = 2) { startOn(mission, menuMapSide(mission), goldLevel); }
    // The same on a map of side `mapSide`.
    void startOn(int mission, int mapSide, int goldLevel = 2) {
        writeMenuStart(mission);
        handOver.mapSide = mapSide;
        handOver.startGoldLevel = goldLevel;
        game.show();
    }

    // The menu's starts: what its Play writes, through the menu's own code, then the game form's show that
    // the hand-over timer makes (the timer's raising the start flag again after the show is left out).
    // Campaign entry `entry` (0..11) from its briefing; the rest stays as it is.
    void playCampaign(int entry) {
        writeCampaignStart(handOver, entry);
        game.show();
    }
    // The demonstration from the campaign list; the starting gold stays as it is.
    void playDemonstration() {
        writeDemonstrationStart(handOver);
        game.show();
    }
    // Open play after the menu's load with the settings' boxes `boxes` (open_play_box) checked.
    void playOpenPlay(std::initializer_list<int> boxes) {
        resetMenuDefaults(handOver);
        for (int box : boxes) takeOpenPlayChoice(handOver, box);
        writeOpenPlayStart(handOver);
        game.show();
    }
    // The puzzle of code `mission` from the puzzle list, after the menu's load.
    void playPuzzle(int mission) {
        if (menuStartOf(mission) != MenuStart::Puzzle)
            throw std::invalid_argument("no puzzle has mission code " + std::to_string(mission));
        writeMenuStart(mission);
        game.show();
    }
    GameState& s() { return game.state(); }

    // What the menu's start for `mission` writes into the hand-over: a campaign entry's, the
    // demonstration's, or a puzzle's or open play's after the menu's load. A code the menu has no start
    // for throws (menuStartOf), before anything is written or shown.
    void writeMenuStart(int mission) {
        switch (menuStartOf(mission)) {
            case MenuStart::Campaign: writeCampaignStart(handOver, mission); return;
            case MenuStart::Demonstration: writeDemonstrationStart(handOver); return;
            case MenuStart::OpenPlay:
                resetMenuDefaults(handOver);
                writeOpenPlayStart(handOver);
                return;
            case MenuStart::Puzzle:
                resetMenuDefaults(handOver);
                writePuzzleStart(handOver, mission - mission::kFirstPuzzle);
                return;
        }
    }
};

using GameFormTest = GameFormTestWith<FirstMenu>;

}  // namespace game::testing
