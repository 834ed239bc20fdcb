#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/text.h"
#include "toolkit/units.h"

namespace toolkit {
namespace {
constexpr int kCaptionIndent = 8;  // the caption's distance from the frame's left edge
constexpr int kCaptionGap = 2;     // free space on each side of the caption over the border
}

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
    canvas.fill(box, backColor_);
    if (!bordered_) return;
    // An etched border through the middle of the caption's line.
    const int lineY = box.y + lineHeight(font_) / 2;
    const Rect border{box.x, lineY, box.w, box.bottom() - lineY};
    canvas.outline({border.x, border.y, border.w - 1, border.h - 1}, kButtonShadow);
    canvas.outline({border.x + 1, border.y + 1, border.w - 1, border.h - 1}, kButtonHighlight);
    if (caption_.empty()) return;
    const int textX = box.x + kCaptionIndent;
    canvas.fill({textX - kCaptionGap, box.y, textWidth(font_, caption_) + 2 * kCaptionGap, lineHeight(font_)},
                backColor_);
    if (enabled()) canvas.text(textX, box.y, font_, caption_, foreColor_);
    else canvas.greyedText(textX, box.y, font_, caption_);
}

}  // namespace toolkit
