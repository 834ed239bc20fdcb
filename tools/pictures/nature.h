#pragma once
// A tree and a piece of forest, each on one flat cell.

#include "image.h"

namespace pictures {

Image treePicture();
Image forestPicture();

}  // namespace pictures
