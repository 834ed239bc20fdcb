/*
 * Holds a frame's caption, font, colours and border setting, taken from its design with the button
 * text and face colours as defaults, and draws them. Every setter first calls checkAlive(),
 * returns at once when the new value equals the old one and otherwise calls changed(), so an equal
 * assignment causes no redraw. The border setting can be read but has no setter here.
 */
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/text.h"
#include "toolkit/units.h"

namespace toolkit {
namespace {
// Measured in pixels from the box's left edge.
constexpr int kCaptionIndent = 8;  // the caption's distance from the border's left end
}  // namespace

Frame::Frame(Form& form, const ControlDesign& design)
    : Control(form, design),
      caption_(design.caption),
      font_(design.font),
      foreColor_(design.foreColor.value_or(kButtonText)),
      backColor_(design.backColor.value_or(kButtonFace)),
      bordered_(design.bordered) {}

const std::string& Frame::caption() const {
    checkAlive();
    return caption_;
}
void Frame::setCaption(std::string text) {
    checkAlive();
    if (text == caption_) return;
    caption_ = std::move(text);
    changed();
}
const Font& Frame::font() const {
    checkAlive();
    return font_;
}
void Frame::setFont(Font f) {
    checkAlive();
    if (f == font_) return;
    font_ = std::move(f);
    changed();
}
Pixel Frame::foreColor() const {
    checkAlive();
    return foreColor_;
}
void Frame::setForeColor(Pixel colour) {
    checkAlive();
    if (colour == foreColor_) return;
    foreColor_ = colour;
    changed();
}
Pixel Frame::backColor() const {
    checkAlive();
    return backColor_;
}
void Frame::setBackColor(Pixel colour) {
    checkAlive();
    if (colour == backColor_) return;
    backColor_ = colour;
    changed();
}
bool Frame::bordered() const {
    checkAlive();
    return bordered_;
}

void Frame::draw(Canvas& canvas, const Rect& box) const {
    // The back colour is filled before anything else, even for a borderless frame.
    canvas.fill(box, backColor_);
    // A borderless frame draws no caption at all.
    if (!bordered_) return;
    const int textX = box.x + kCaptionIndent;
    // The border call gets the caption, font, caption x and back colour, so it is drawn after the
    // fill and before the text.
    canvas.etchedBorder(box, font_, caption_, textX, backColor_);
    if (caption_.empty()) return;
    // The caption sits on the top edge at box.y, 8 pixels in: a frame at x 20 puts it at x 28; a
    // disabled frame uses greyed text, which takes no colour.
    if (enabled()) canvas.text(textX, box.y, font_, caption_, foreColor_);
    else canvas.greyedText(textX, box.y, font_, caption_);
}

}  // namespace toolkit
