/*
 * Keeps a picture box's image as a Picture the size of its client area, which is the box less a
 * border of 0, 1 (flat) or 2 pixels on each side. The constructor and setPicture can first resize
 * the control to fit the picture plus its border. They then fill the image with the back colour
 * and copy the picture into its top-left corner. placeChanged resizes the image whenever the
 * control moves, keeping the overlapping pixels. Drawing paints the border first, then the image
 * clipped to the client area.
 */
#include <algorithm>

#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/units.h"

namespace toolkit {
namespace {

// Copies the pixels of `src` into the top-left of `dst`, as far as they overlap.
void copyPixels(Picture& dst, const Picture& src) {
    const int w = std::min(dst.width(), src.width());
    const int h = std::min(dst.height(), src.height());
    for (int y = 0; y < h; ++y) std::copy(src.row(y), src.row(y) + w, dst.row(y));
}

}  // namespace

PictureBox::PictureBox(Form& form, const ControlDesign& design, const Picture* designPicture)
    : Control(form, design),
      backColor_(design.backColor.value_or(kButtonFace)),
      autoSize_(design.autoSize),
      bordered_(design.bordered),
      flat_(design.flat) {
    // With autoSize, the control grows to the design picture plus its border before the client
    // area is measured, so the image made below gets the picture's full size.
    if (designPicture && autoSize_) {
        Control::move(design.left, design.top, designPicture->width() + 2 * borderWidth(),
                      designPicture->height() + 2 * borderWidth());
    }
    const Rect client = clientArea();
    image_ = Picture(client.w, client.h, backColor_);
    if (designPicture) copyPixels(image_, *designPicture);
}

int PictureBox::borderWidth() const { return bordered_ ? (flat_ ? 1 : 2) : 0; }

Rect PictureBox::clientArea() const {
    const int b = borderWidth();
    return {b, b, std::max(0, Control::width() - 2 * b), std::max(0, Control::height() - 2 * b)};
}

void PictureBox::placeChanged() {
    const Rect client = clientArea();
    image_.resize(client.w, client.h, backColor_);
}

Picture& PictureBox::image() {
    checkAlive();
    return image_;
}
const Picture& PictureBox::image() const {
    checkAlive();
    return image_;
}

void PictureBox::setPicture(const Picture& picture) {
    checkAlive();
    if (autoSize_) {
        const int b = borderWidth();
        move(left(), top(), picture.width() + 2 * b, picture.height() + 2 * b);
    }
    // Filling first clears whatever a smaller picture would leave uncovered, since copyPixels
    // writes only the overlap.
    image_.fill(backColor_);
    copyPixels(image_, picture);
    changed();
}

bool PictureBox::autoSize() const {
    checkAlive();
    return autoSize_;
}
bool PictureBox::bordered() const {
    checkAlive();
    return bordered_;
}
Pixel PictureBox::backColor() const {
    checkAlive();
    return backColor_;
}
void PictureBox::setBackColor(Pixel colour) {
    checkAlive();
    // There is no changed() here: the colour shows only once cls, a resize or setPicture fills
    // with it, because draw does not use it.
    backColor_ = colour;
}

void PictureBox::cls() {
    checkAlive();
    image_.fill(backColor_);
    changed();
}

void PictureBox::refresh() {
    checkAlive();
    changed();
}

// The image covers the client area (unless code gave it another size), and a border the rest of the box.
Rect PictureBox::opaqueArea(const Rect& box) const {
    const Rect client = clientArea().moved(box.x, box.y);
    const Rect shown = Rect{client.x, client.y, image_.width(), image_.height()}.intersect(client);
    if (shown.empty()) return {};
    return bordered_ && shown == client ? box : shown;
}

void PictureBox::draw(Canvas& canvas, const Rect& box) const {
    if (bordered_) {
        if (flat_) canvas.outline(box, kBlack);
        else canvas.edge(box, false);
    }
    const Rect client = clientArea().moved(box.x, box.y);
    Canvas inside = canvas.within(client);
    inside.picture(image_, client.x, client.y);
}

}  // namespace toolkit
