#pragma once
// A player's game on the game form: open play or a campaign mission started as the menu starts it, and a
// few minutes of scripted play on it, all through the board, the toolbar and the panels.

#include <gtest/gtest.h>

#include "board/cell_codes.h"
#include "board/geometry.h"
#include "frontend/open_play.h"
#include "tests/saveload/saveload_fixture.h"

namespace game::testing {

// Toolbar labels: label k chooses tool k + 1.
constexpr int kHouseLabel = 0, kMarketLabel = 1, kDemolishLabel = 6, kRoadLabel = 7, kFarmLabel = 8,
              kTreeLabel = 9;
constexpr int kMarketView = 1, kNormalView = 0;
constexpr int kSecond = 1000;
constexpr int kMonthOfPlay = 30 * kSecond;  // at most one month at any speed

struct PlayedGame : SaveLoadTest {
    // A point inside cell (x, y)'s ground diamond on the board picture.
    static test_support::LocalPoint inCell(int x, int y) { return {cellLeft(x, y) + 32, cellTop(x, y) + 44}; }
    void pressCell(int x, int y) {
        h.press(game, "picScroll", toolkit::kNoIndex, toolkit::kLeftButton, inCell(x, y));
        h.release(game, "picScroll", toolkit::kNoIndex, toolkit::kLeftButton, inCell(x, y));
    }
    void build(int label, int x, int y) {
        h.click(game, "Command1", label);
        pressCell(x, y);
    }

    // Open play on good land with the high starting gold.
    void playOpenPlay() { GameFormTest::playOpenPlay({open_play_box::kGoodLand, open_play_box::kHighGold}); }
    void endGame() {
        game.timer("Timer12").setEnabled(false);
        game.hide();
        game.unload();
    }

    // Some minutes of a player's work around the middle of the board: the land cleared, a road with
    // houses, a market and a farm along it, a tree, a look at the market view, a higher tax, a faster
    // game, the walkers and the farm animation switched, and the months going by.
    void scriptedPlay() {
        for (int y = 12; y <= 18; ++y)
            for (int x = 11; x <= 19; ++x)
                if (s().grids.cellCode.get(x, y) != code::kEmpty) build(kDemolishLabel, x, y);
        for (int x = 11; x <= 19; ++x) build(kRoadLabel, x, 15);
        build(kHouseLabel, 11, 13);
        build(kHouseLabel, 13, 13);
        build(kMarketLabel, 15, 13);
        build(kHouseLabel, 17, 13);
        build(kFarmLabel, 11, 16);
        build(kHouseLabel, 15, 16);
        build(kTreeLabel, 18, 18);
        h.advance(kMonthOfPlay);
        h.click(game, "seer", kMarketView);
        h.advance(3 * kSecond);
        h.click(game, "seer", kNormalView);
        h.click(game, "Statusreport");
        h.click(game, "taxrateplus");
        h.click(game, "statusclose");
        h.click(game, "Command5");
        h.click(game, "gamespeedplus");
        h.click(game, "spriteonoff");
        h.click(game, "zoomminus");
        h.click(game, "command7");
        build(kDemolishLabel, 18, 18);
        h.advance(kMonthOfPlay);
        h.click(game, "Command5");
        h.click(game, "spriteonoff");
        h.click(game, "command7");
        h.advance(kMonthOfPlay);
        if (game.frame("bilgi").visible()) h.click(game, "Command21");  // the player reads the message
    }
};

}  // namespace game::testing
