#pragma once
// Every picture file of the board, by the folder of the array it serves and its slot number:
//   slot/<k>.png  the picture both arrays show at slot k, with its outline as alpha
//   tile/<k>.png  a picture that only picTile holds at slot k (walker frames, decorations)
//   mask/<k>.png  a picture that only picMask holds at slot k (decorations)

#include <string>
#include <vector>

#include "image.h"

namespace pictures {

struct PictureFile {
    std::string path;  // relative to the board's picture folder
    Image image;
    bool outlined;     // written with its outline as alpha; otherwise opaque, surround black
};

std::vector<PictureFile> allBoardPictures();

}  // namespace pictures
