#pragma once
// The buildings of the board, each drawn whole and cut into the pictures of its cells.

#include "image.h"

namespace pictures {

// The pictures of a two-by-two building anchored at (X, Y): cells (X, Y), (X+1, Y), (X, Y+1), (X+1, Y+1).
struct Quad {
    Image anchor, right, left, front;
};

Image tentPicture();       // one tent, shown on each of the four cells of a tent residence
Quad housePictures();      // four flat cells
Quad apartmentPictures();  // a tall anchor and three flat cells
Quad marketPictures();     // three tall cells and a flat front cell
Quad schoolPictures();
Quad tavernPictures();
Quad churchPictures();
Image doctorPicture();     // one tall cell

}  // namespace pictures
