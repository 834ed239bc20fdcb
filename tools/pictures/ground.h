#pragma once
// The ground: meadow, roads, fields, the black outside the buildable square and the coloured cells of the
// access views. Every texture repeats with the cell, so neighbouring cells meet without a seam.

#include "image.h"
#include "scene.h"

namespace pictures {

enum class GrassLook { Plain, Tufted, Lush };
enum class FieldStage { Ploughed, Green, Ripe };
// Bends by the two neighbours they join: (X, Y-1) with (X-1, Y), (X, Y-1) with (X+1, Y),
// (X-1, Y) with (X, Y+1), (X+1, Y) with (X, Y+1).
enum class Bend { BackAndLeft, BackAndRight, LeftAndFront, RightAndFront };

MaterialRef grassGround(GrassLook look);
// Trodden earth, for yards and the market square.
MaterialRef yardGround();

// A straight road's surface, for the road pictures and the ground under the walkers.
MaterialRef straightRoadGround(bool alongX);

Image grassPicture(GrassLook look);
Image blackPicture();
Image straightRoadPicture(bool alongX);
Image junctionPicture();
Image bendPicture(Bend bend);
Image fieldPicture(FieldStage stage);
Image overlayPicture(Colour colour);

// The road's colour across its width: `step` 0..63 from one kerb to the other. Straight roads are this
// profile and nothing else, so a walker's rectangle finds the same road wherever it stands on it.
Colour roadProfile(int step);

}  // namespace pictures
