#pragma once
// Wall and roof finishes. Walls take their openings in face coordinates: across from the face's left end as
// the viewer sees it, up from its foot, in world units (about a pixel each).

#include <vector>

#include "scene.h"

namespace pictures {

enum class Finish { Plaster, TimberFrame, Stone, Planks, Brick };
// HealSign: a white board with a green cross; Round: a round window with a cross of glazing bars.
enum class Opening { Window, Door, Arch, HealSign, Round };

struct Hole {
    double s0, t0, s1, t1;
    Opening kind;
};

// The openings of the two walls the viewer sees: the one facing down-left (toward Y + 1) and the one facing
// down-right (toward X + 1). The walls facing away take none.
struct Facade {
    std::vector<Hole> left;
    std::vector<Hole> right;
};

// `count` windows spread evenly over a wall `width` long, from t0 to t1.
std::vector<Hole> windowsAcross(double width, int count, double t0, double t1, double size);

MaterialRef wallOf(Finish finish, Colour tint, Facade facade = {});
MaterialRef roofTiles(Colour colour);
MaterialRef thatch();
MaterialRef slate();
MaterialRef shingles(Colour colour);
// Cloth in stripes running down the slope.
MaterialRef stripedCloth(Colour a, Colour b, double stripe);
MaterialRef woodOf(Colour colour);

}  // namespace pictures
