/*
 * Holds a line control's two end points, border colour and border width, and draws the segment
 * onto a canvas offset by its container's box. Every accessor calls checkAlive first. Each setter
 * does nothing when the value is unchanged, and otherwise stores it and calls changed(), so a
 * redraw follows only a real change.
 */
#include "toolkit/canvas.h"
#include "toolkit/controls.h"

namespace toolkit {

Line::Line(Form& form, const ControlDesign& design)
    : Control(form, design),
      x1_(design.x1),
      y1_(design.y1),
      x2_(design.x2),
      y2_(design.y2),
      borderColor_(design.borderColor),
      borderWidth_(design.borderWidth) {}

int Line::x1() const {
    checkAlive();
    return x1_;
}
int Line::y1() const {
    checkAlive();
    return y1_;
}
int Line::x2() const {
    checkAlive();
    return x2_;
}
int Line::y2() const {
    checkAlive();
    return y2_;
}
// The single-coordinate setters all go through setEnds, so one comparison and one changed() cover
// all four coordinates.
void Line::setX1(int v) { setEnds(v, y1(), x2_, y2_); }
void Line::setY1(int v) { setEnds(x1(), v, x2_, y2_); }
void Line::setX2(int v) { setEnds(x1(), y1_, v, y2_); }
void Line::setY2(int v) { setEnds(x1(), y1_, x2_, v); }

void Line::setEnds(int x1, int y1, int x2, int y2) {
    checkAlive();
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed();
}

Pixel Line::borderColor() const {
    checkAlive();
    return borderColor_;
}
void Line::setBorderColor(Pixel colour) {
    checkAlive();
    if (colour == borderColor_) return;
    borderColor_ = colour;
    changed();
}
int Line::borderWidth() const {
    checkAlive();
    return borderWidth_;
}
void Line::setBorderWidth(int width) {
    checkAlive();
    if (width == borderWidth_) return;
    borderWidth_ = width;
    changed();
}

// A line's place is (0, 0) in its container, so `box` starts at the container's origin.
void Line::draw(Canvas& canvas, const Rect& box) const {
    canvas.line(box.x + x1_, box.y + y1_, box.x + x2_, box.y + y2_, borderWidth_, borderColor_);
}

}  // namespace toolkit
