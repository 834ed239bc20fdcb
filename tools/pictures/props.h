#pragma once
// Small things that stand about the board: fences, barrels, crates, posts, bushes, beds of plants and trees.
// Places are in cells, heights and sizes in screen pixels unless said otherwise.

#include "scene.h"
#include "solids.h"

namespace pictures {

// A picket fence of light wood from (xA, yA) to (xB, yB).
void fence(Scene& scene, double xA, double yA, double xB, double yB, double height);
// Plants in rows `gap` cells apart over `a`: cabbages, or flowers in a bed.
void plants(Scene& scene, Area a, double gap, Colour colour, double size);
void barrel(Scene& scene, double x, double y, double radius, double height);
void crate(Scene& scene, double x, double y, double halfSize, Colour ware);
void post(Scene& scene, double x, double y, double height, double halfSize = 0.022);
// A round bush of the given radius in cells.
void bush(Scene& scene, double x, double y, double radius, Colour leaf);
// A tree with a round crown standing on the ground at height `base`; `scale` 1 is about 20 pixels tall.
void broadleafTree(Scene& scene, double x, double y, double scale, Colour leaf, double base = 0);
void conifer(Scene& scene, double x, double y, double height, double radius);

}  // namespace pictures
