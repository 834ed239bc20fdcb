#pragma once
// Every picture file of the menu form, by its name in the menu's picture folder: the background, the
// title, the face of every menu button and the two ticks of the puzzle list.

#include <vector>

#include "catalogue.h"

namespace pictures {

std::vector<PictureFile> allMenuPictures();

}  // namespace pictures
