#pragma once
// The drawing passes that paint the board picture from the picture slots.
//
// A picture is put on the board by an AND transfer of its white-surround form and an OR transfer of its
// black-surround form at the same place. Cells are painted with Y as the outer and X as the inner loop, so
// every cell is painted after the cells behind it.

#include "board/board_canvas.h"
#include "board/game_state.h"
#include "board/slot_pictures.h"

namespace game {

// The arguments every caller passes: tile width, tile height, margin and cell count.
struct PassArgs {
    int w, h, m, n;
};
constexpr PassArgs kTallArgs{64, 64, 16, 31};
constexpr PassArgs kFlatArgs{64, 32, 8, 31};

struct DrawContext {
    GameState& s;
    const SlotPictures& slots;
    BoardCanvas& canvas;
    int missionNo;
};

// Full pass: sizes and centres the board picture and paints every cell as a 64 x 64 block.
void DrawTiles(DrawContext& c, const PassArgs& a = kTallArgs);
// Flat pass: repaints the flat cells marked in `redraw`, and paints the marked cells behind the board
// black and clears their marks. Does not show the result.
void DrawTiles32(DrawContext& c, const PassArgs& a = kFlatArgs);
// Tall pass: the mission's decorations, then every tall cell once, then a refresh.
void DrawTiles2(DrawContext& c, const PassArgs& a = kTallArgs);
// The tall pass, then `drawFlagA` and `drawFlagB` cleared.
void DrawTiles3(DrawContext& c, const PassArgs& a = kTallArgs);

// Paints the tall cell (x, y) as the tall pass does: its 64 x 64 picture stretched onto a W x H block,
// AND then OR, counted in drawLoad, with the drawing scratch values set.
void drawTallCell(DrawContext& c, const PassArgs& a, int x, int y);

// The mission's decorations, each one OR transfer, with the refreshes the tall pass makes.
void paintDecorations(DrawContext& c);

// Marks or clears `redraw` over cells 0..last on both axes.
void markAll(GameState& s, int last, std::uint8_t value);

}  // namespace game
