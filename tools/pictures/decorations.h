#pragma once
// The mission decorations, each drawn by one OR transfer and so on pure black wherever the board shows land.

#include "image.h"

namespace pictures {

Image hillsDecoration();       // hills behind the far edges (missions 1 to 3)
Image riverDecoration();       // a river with a hill beyond the upper right edge (missions 4 to 6)
Image riverMouthDecoration();  // the top corner, where the river meets the sea
Image seaDecoration();         // a stretch of sea along the upper left edge, stamped five times
Image harbourDecoration();     // the stretch with the pier
Image castleDecoration();      // the far walls and towers of the castle (missions 10 and 11)

}  // namespace pictures
