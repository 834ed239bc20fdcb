/*
 * Holds an image control's picture, copied from the design picture or set later, and draws it at
 * the box's top-left corner.
 */
#include "toolkit/canvas.h"
#include "toolkit/controls.h"

namespace toolkit {

Image::Image(Form& form, const ControlDesign& design, const Picture* designPicture)
    : Control(form, design), picture_(designPicture ? *designPicture : Picture()) {}

const Picture& Image::picture() const {
    checkAlive();
    return picture_;
}

void Image::setPicture(const Picture& picture) {
    checkAlive();
    // Unlike the other setters, this calls changed() even for an equal picture.
    picture_ = picture;
    changed();
}

// Only the box's corner is passed; its width and height are not.
void Image::draw(Canvas& canvas, const Rect& box) const { canvas.picture(picture_, box.x, box.y); }

}  // namespace toolkit
