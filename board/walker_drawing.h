#pragma once
// Painting the walkers straight into the board picture.
//
// A walker's frame is opaque: it shows the road and grass around the figure, so each frame covers the one
// before it except the 2-pixel column and 1-pixel row it has moved away from, which show plain road. The
// tall pictures that stand in front of a walker are painted again over it, so buildings hide walkers behind
// them.

#include "board/drawing.h"

namespace game {

// The walker pass: draws every walker in use, repaints the tall pictures in front of them, covers the
// walkers that stopped with their blank road patch, then shows the board picture with one refresh.
// The arguments enter only the repaint of tall pictures.
void DrawTiles4(DrawContext& c, const PassArgs& a = kTallArgs);

// Covers every walker with its blank road patch (not counted in `drawLoad`) and frees all ten slots.
void eraseEveryWalker(DrawContext& c);

// Every tall cell of the board painted again, in the painter's order, without the decorations and without a
// refresh.
void repaintEveryTallCell(DrawContext& c);

}  // namespace game
