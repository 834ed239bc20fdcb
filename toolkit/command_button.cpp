/*
 * Builds a push button from its design row and draws it. Each getter and setter first calls
 * checkAlive, so a button kept past its form's unload throws. Each setter that stores a different
 * value calls changed, so the next frame shows the new caption, font or colour.
 */
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/units.h"

namespace toolkit {
namespace {
constexpr int kCaptionMargin = 4;  // pixels kept free between the edge and the caption
}

CommandButton::CommandButton(Form& form, const ControlDesign& design)
    : Control(form, design),
      caption_(design.caption),
      font_(design.font),
      backColor_(design.backColor.value_or(kButtonFace)),
      graphical_(design.graphical),
      flat_(design.flat) {}

const std::string& CommandButton::caption() const {
    checkAlive();
    return caption_;
}
void CommandButton::setCaption(std::string text) {
    checkAlive();
    if (text == caption_) return;
    caption_ = std::move(text);
    changed();
}
const Font& CommandButton::font() const {
    checkAlive();
    return font_;
}
void CommandButton::setFont(Font f) {
    checkAlive();
    if (f == font_) return;
    font_ = std::move(f);
    changed();
}
Pixel CommandButton::backColor() const {
    checkAlive();
    return backColor_;
}
void CommandButton::setBackColor(Pixel colour) {
    checkAlive();
    if (colour == backColor_) return;
    backColor_ = colour;
    changed();
}
bool CommandButton::graphical() const {
    checkAlive();
    return graphical_;
}
bool CommandButton::flat() const {
    checkAlive();
    return flat_;
}

void CommandButton::draw(Canvas& canvas, const Rect& box) const {
    // Only a graphical button shows its BackColor; a standard one paints the face colour even when
    // BackColor was set.
    canvas.fill(box, graphical_ ? backColor_ : kButtonFace);
    if (flat_) canvas.outline(box, kBlack);
    else canvas.edge(box, true);
    // Example: a 100×30 box at (10, 20) gives a caption area of 92×26 at (14, 22), keeping 4
    // pixels free left and right and 2 above and below.
    const Rect inner{box.x + kCaptionMargin, box.y + 2, box.w - 2 * kCaptionMargin, box.h - 4};
    // enabled() runs checkAlive, so drawing a control whose form was unloaded throws here.
    canvas.textBox(inner, font_, caption_, kButtonText, Alignment::Center, true, !enabled(), &text_);
}

}  // namespace toolkit
