#pragma once
// The castle's pieces: walls along X and along Y and the round tower that joins them.

#include "image.h"

namespace pictures {

Image castleWallPicture(bool alongX);
Image castleTowerPicture();

}  // namespace pictures
