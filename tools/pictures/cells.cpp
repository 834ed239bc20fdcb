/*
 * Cuts rendered scenes into cell pictures: renderComposite renders once at the size and camera
 * Composite derives from the cell counts, then flat and tall crop one cell's box and clear the
 * pixels that belong to no cell or to the cells in front.
 */
#include "cells.h"

namespace pictures {

bool inDiamond(int x, int y) {
    const int across = x + 2 * y;  // constant along the diamond's upper-left and lower-right edges
    const int along = x - 2 * y;   // constant along its upper-right and lower-left edges
    // The top corner (32, 0) gives across 32 and along 32; the bottom corner (32, 31) gives across
    // 94 and along -30, both inside.
    return across >= 31 && across <= 94 && along >= -31 && along <= 32;
}

// The diamond moved 32 down is the tall box's lower half; a pixel there but outside it lies in a
// corner triangle, split left and right at x = 32.
bool inLowerLeftCorner(int x, int y) { return y >= 48 && x < 32 && !inDiamond(x, y - 32); }
bool inLowerRightCorner(int x, int y) { return y >= 48 && x >= 32 && !inDiamond(x, y - 32); }

Image Composite::flat(int i, int j) const {
    const int left = 32 * (cellsY - 1 + i - j);
    // The flat crop starts 32 below the tall box, since the diamond fills the lower half of the
    // 64-high box.
    const int top = 16 * (i + j) + 32;
    Image out = image.crop(left, top, kCellWidth, kFlatHeight);
    for (int y = 0; y < kFlatHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x)
            if (!inDiamond(x, y)) out.clear(x, y);
    return out;
}

Image Composite::tall(int i, int j, bool keepLowerLeft, bool keepLowerRight) const {
    const int left = 32 * (cellsY - 1 + i - j);
    const int top = 16 * (i + j);
    Image out = image.crop(left, top, kCellWidth, kTallHeight);
    for (int y = 0; y < kTallHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            if ((!keepLowerLeft && inLowerLeftCorner(x, y)) || (!keepLowerRight && inLowerRightCorner(x, y)))
                out.clear(x, y);
        }
    }
    return out;
}

Composite renderComposite(const Scene& scene, int cellsX, int cellsY) {
    return Composite{cellsX, cellsY,
                     scene.render(Composite::widthFor(cellsX, cellsY), Composite::heightFor(cellsX, cellsY),
                                  Composite::cameraFor(cellsY))};
}

Image renderFlat(const Scene& scene) { return renderComposite(scene, 1, 1).flat(0, 0); }
Image renderTall(const Scene& scene) { return renderComposite(scene, 1, 1).tall(0, 0, false, false); }

void groundArea(Scene& scene, Area a, MaterialRef ground) {
    scene.polygon({grid(a.x0, a.y0), grid(a.x1, a.y0), grid(a.x1, a.y1), grid(a.x0, a.y1)}, std::move(ground),
                  kGround);
}

}  // namespace pictures
