#pragma once
// Every picture file of the game form's side panel and of the demonstration's banner, by its name in the
// panel's picture folder: background, title, the four icons of the city's figures, and the banner.

#include <vector>

#include "catalogue.h"

namespace pictures {

std::vector<PictureFile> allPanelPictures();

}  // namespace pictures
