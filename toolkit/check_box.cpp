/*
 * A check box control holding a value of 0 or 1 with a caption, font, colours and a transparency
 * flag taken from its design. Each accessor first calls checkAlive; each setter returns early when
 * nothing changes and otherwise calls changed(), and a changed value also raises a click on the
 * form. draw paints an optional background, a sunken square centred vertically, a tick when the
 * value is 1 and the caption to its right, greyed when the control is disabled.
 */
#include <stdexcept>

#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/units.h"

namespace toolkit {
namespace {
constexpr int kBoxSize = 13;       // the square to tick
constexpr int kCaptionGap = 4;     // pixels between the square and the caption
}  // namespace

CheckBox::CheckBox(Form& form, const ControlDesign& design)
    : Control(form, design),
      value_(design.value),
      caption_(design.caption),
      font_(design.font),
      foreColor_(design.foreColor.value_or(kButtonText)),
      backColor_(design.backColor.value_or(kButtonFace)),
      transparent_(design.transparent) {}

int CheckBox::value() const {
    checkAlive();
    return value_;
}

void CheckBox::setValue(int v) {
    checkAlive();
    // Any other value throws before anything changes; setting the current value returns without
    // changed() or a click.
    if (v != 0 && v != 1) throw std::logic_error("check box " + name() + " takes the value 0 or 1, not " +
                                                 std::to_string(v));
    if (v == value_) return;
    value_ = v;
    changed();
    form().raiseClick(this);
}

// Goes through setValue, so a toggle raises the click too.
void CheckBox::toggle() { setValue(value_ == 1 ? 0 : 1); }

const std::string& CheckBox::caption() const {
    checkAlive();
    return caption_;
}
void CheckBox::setCaption(std::string text) {
    checkAlive();
    if (text == caption_) return;
    caption_ = std::move(text);
    changed();
}
const Font& CheckBox::font() const {
    checkAlive();
    return font_;
}
void CheckBox::setFont(Font f) {
    checkAlive();
    if (f == font_) return;
    font_ = std::move(f);
    changed();
}
Pixel CheckBox::foreColor() const {
    checkAlive();
    return foreColor_;
}
void CheckBox::setForeColor(Pixel colour) {
    checkAlive();
    if (colour == foreColor_) return;
    foreColor_ = colour;
    changed();
}
Pixel CheckBox::backColor() const {
    checkAlive();
    return backColor_;
}
void CheckBox::setBackColor(Pixel colour) {
    checkAlive();
    if (colour == backColor_) return;
    backColor_ = colour;
    changed();
}
bool CheckBox::transparent() const {
    checkAlive();
    return transparent_;
}

void CheckBox::draw(Canvas& canvas, const Rect& box) const {
    if (!transparent_) canvas.fill(box, backColor_);
    const bool on = enabled();
    const Rect square{box.x, box.y + (box.h - kBoxSize) / 2, kBoxSize, kBoxSize};
    canvas.fill(square, on ? kWindowBack : kButtonFace);
    canvas.edge(square, false);
    if (value_ == 1) {
        // A tick: down from the left to the low point, then up to the right.
        const Pixel ink = on ? kButtonText : kGrayText;
        const int x = square.x + 3, y = square.y + 5;
        for (int i = 0; i < 7; ++i) {
            // Rises run 0, 1, 2, 1, 0, -1, -2 across the seven columns, each three pixels tall:
            // the low point is the third column.
            const int rise = i < 2 ? i : 4 - i;
            canvas.fill({x + i, y + rise, 1, 3}, ink);
        }
    }
    const int captionLeft = square.right() + kCaptionGap;
    const Rect captionArea{captionLeft, box.y, box.right() - captionLeft, box.h};
    // The caption is centred vertically in the space from kCaptionGap past the square to the box's
    // right edge.
    canvas.textBox(captionArea, font_, caption_, foreColor_, Alignment::Left, true, !on);
}

}  // namespace toolkit
