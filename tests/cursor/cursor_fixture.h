#pragma once
// The game form in open play with the pointer driven by screen pixels and the cursor timer ticked by hand.

#include "tests/gameform/game_form_fixture.h"

#include <utility>

#include "board/geometry.h"
#include "toolkit/controls.h"

namespace game::testing {

constexpr int kCursorTick = 25;  // the cursor timer's interval
constexpr toolkit::Pixel kRed = toolkit::rgb(255, 0, 0);
constexpr toolkit::Pixel kGreen = toolkit::rgb(0, 255, 0);
constexpr toolkit::Pixel kYellow = toolkit::rgb(255, 255, 0);

struct CursorTest : GameFormTest {
    CursorTest() { begin(15); }

    // Starts `mission` with the pointer resting in the middle of the board.
    void begin(int mission) {
        if (game.loaded()) game.unload();
        start(mission);
        pointTo(400, 300);
    }

    // Moves the pointer to a screen point (the board hears the move when it lies under it), then lets
    // the cursor timer tick once.
    void pointTo(int x, int y) {
        h.moveTo(x, y);
        h.advance(kCursorTick);
    }
    void pointTo(platform::Point p) { pointTo(p.x, p.y); }

    // The screen point in the middle of cell (X, Y)'s ground diamond, with the board where it is now.
    platform::Point overCell(int x, int y) {
        const toolkit::PictureBox& board = game.picture("picScroll");
        return {board.left() + cellLeft(x, y) + kTileWidth / 2, board.top() + cellTop(x, y) + 3 * kFlatHeight / 2};
    }
    void pointAtCell(int x, int y) { pointTo(overCell(x, y)); }

    // Chooses a toolbar label (the pointer goes to the side panel for it).
    void choose(int toolbarLabel) {
        game.label("Command1", toolbarLabel).setEnabled(true);
        h.click(game, "Command1", toolbarLabel);
        h.advance(kCursorTick);
    }

    toolkit::Line& outline(int i) { return game.line("Line1", i); }
    int visibleLines() {
        int n = 0;
        for (int i = 0; i < 8; ++i) n += outline(i).visible() ? 1 : 0;
        return n;
    }
    // The anchor nearest (cx, cy) whose footprint of `side` cells holds `occupied` cells.
    std::pair<int, int> anchorWith(int side, int occupied, int cx = 15, int cy = 15) {
        for (int d = 0; d <= 8; ++d)
            for (int y = cy - d; y <= cy + d; ++y)
                for (int x = cx - d; x <= cx + d; ++x) {
                    int n = 0;
                    for (int j = 0; j < side; ++j)
                        for (int i = 0; i < side; ++i) n += s().grids.cellCode.get(x + i, y + j) != 0 ? 1 : 0;
                    if (n == occupied) return {x, y};
                }
        ADD_FAILURE() << "no footprint of " << side << " with " << occupied << " occupied cells";
        return {15, 15};
    }
    void clearBoard() {
        for (int y = 0; y <= 30; ++y)
            for (int x = 0; x <= 30; ++x) s().grids.cellCode.set(x, y, 0);
    }
};

}  // namespace game::testing
