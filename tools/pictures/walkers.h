#pragma once
// The walkers: a villager in four directions of walking, each frame an opaque 12 x 17 rectangle showing the
// figure on the straight road it walks, and the two blank patches of road that erase a stopped walker.

#include "image.h"

namespace pictures {

constexpr int kWalkerWidth = 12;
constexpr int kWalkerHeight = 17;

enum class Heading { AlongYBack, AlongYFront, AlongXFront, AlongXBack };  // toward Y-1, Y+1, X+1, X-1
enum class Stride { Passing, LeftForward, RightForward };

// The piece of road under a walker of the given axis, at the place it is drawn.
Image roadPatch(bool alongX);
Image walkerFrame(Heading heading, Stride stride);

}  // namespace pictures
