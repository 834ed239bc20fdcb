#pragma once
// The pictures of board cells. A flat picture is a cell's 64 x 32 ground diamond; a tall one is the cell's
// 64 x 64 box, the diamond in its lower half and the building rising into the upper half. A building of
// several cells is drawn whole and then cut into the pictures of its cells.

#include "image.h"
#include "scene.h"
#include "solids.h"

namespace pictures {

constexpr int kCellWidth = 64;
constexpr int kFlatHeight = 32;
constexpr int kTallHeight = 64;

// Pixel (x, y) of a flat picture lies on the ground diamond.
bool inDiamond(int x, int y);
// Pixel (x, y) of a tall picture lies in one of the two lower corner triangles, which belong to the cells
// in front (left: the cell at Y + 1, right: the cell at X + 1).
bool inLowerLeftCorner(int x, int y);
bool inLowerRightCorner(int x, int y);

// The cameras that put cell (0, 0)'s top corner where a flat or a tall picture has it.
constexpr Camera kFlatCamera{32, 0};
constexpr Camera kTallCamera{32, 32};

// A building of w x h cells drawn whole: the camera puts cell (0, 0)'s top corner at (32 * h, 32), so cell
// (i, j)'s box has its corner at (32 * (h - 1 + i - j), 16 * (i + j)).
struct Composite {
    int cellsX, cellsY;
    Image image;

    static Camera cameraFor(int cellsY) { return Camera{32.0 * cellsY, 32}; }
    static int widthFor(int cellsX, int cellsY) { return 32 * (cellsX + cellsY); }
    static int heightFor(int cellsX, int cellsY) { return 16 * (cellsX + cellsY) + 32; }

    // Cell (i, j)'s ground diamond, as a flat picture.
    Image flat(int i, int j) const;
    // Cell (i, j)'s box, as a tall picture; a lower corner triangle is kept only where the building also
    // stands on the cell in front.
    Image tall(int i, int j, bool keepLowerLeft, bool keepLowerRight) const;
};

// Renders a scene into a composite of w x h cells.
Composite renderComposite(const Scene& scene, int cellsX, int cellsY);
// Renders a scene standing on cell (0, 0) as one flat or tall picture.
Image renderFlat(const Scene& scene);
Image renderTall(const Scene& scene);

// The ground of cells x0..x0+w-1, y0..y0+h-1 as one polygon.
void groundArea(Scene& scene, Area a, MaterialRef ground);

}  // namespace pictures
