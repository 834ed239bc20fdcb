/*
 * Holds a label's caption, colours, transparency, border style, alignment, font and tool tip, all
 * taken from the design, and draws them. Each setter calls checkAlive() first; most return without
 * calling changed() when the value is unchanged. setToolTipText never calls changed(), and the
 * tool tip takes no part in drawing. Transparency, alignment and the flat style can be read or
 * used but are not changed here.
 */
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/units.h"

namespace toolkit {

Label::Label(Form& form, const ControlDesign& design)
    : Control(form, design),
      caption_(design.caption),
      foreColor_(design.foreColor.value_or(kButtonText)),
      backColor_(design.backColor.value_or(kButtonFace)),
      transparent_(design.transparent),
      bordered_(design.bordered),
      flat_(design.flat),
      alignment_(design.alignment),
      font_(design.font),
      toolTip_(design.toolTip) {}

const std::string& Label::caption() const {
    checkAlive();
    return caption_;
}
void Label::setCaption(std::string text) {
    checkAlive();
    if (text == caption_) return;
    caption_ = std::move(text);
    changed();
}
Pixel Label::foreColor() const {
    checkAlive();
    return foreColor_;
}
void Label::setForeColor(Pixel colour) {
    checkAlive();
    if (colour == foreColor_) return;
    foreColor_ = colour;
    changed();
}
Pixel Label::backColor() const {
    checkAlive();
    return backColor_;
}
void Label::setBackColor(Pixel colour) {
    checkAlive();
    if (colour == backColor_) return;
    backColor_ = colour;
    changed();
}
bool Label::transparent() const {
    checkAlive();
    return transparent_;
}
bool Label::bordered() const {
    checkAlive();
    return bordered_;
}
void Label::setBordered(bool on) {
    checkAlive();
    if (on == bordered_) return;
    bordered_ = on;
    changed();
}
Alignment Label::alignment() const {
    checkAlive();
    return alignment_;
}
const Font& Label::font() const {
    checkAlive();
    return font_;
}
void Label::setFont(Font f) {
    checkAlive();
    if (f == font_) return;
    font_ = std::move(f);
    changed();
}
const std::string& Label::toolTipText() const {
    checkAlive();
    return toolTip_;
}
void Label::setToolTipText(std::string text) {
    checkAlive();
    toolTip_ = std::move(text);
}

void Label::draw(Canvas& canvas, const Rect& box) const {
    // A transparent label leaves what lies beneath it showing and paints only its border and text.
    if (!transparent_) canvas.fill(box, backColor_);
    Rect inner = box;
    if (bordered_) {
        // A flat border takes 1 pixel on each side, a sunken edge 2.
        const int edge = flat_ ? 1 : 2;
        if (flat_) canvas.outline(box, kBlack);
        else canvas.edge(box, false);
        // A 100 by 20 label at (10, 5) lays out its text in (11, 6, 98, 18) when flat and (12, 7,
        // 96, 16) with the sunken edge.
        inner = {box.x + edge, box.y + edge, box.w - 2 * edge, box.h - 2 * edge};
    }
    // A disabled label passes true for the greyed flag; text_ is also passed to the canvas call.
    canvas.textBox(inner, font_, caption_, foreColor_, alignment_, false, !enabled(), &text_);
}

}  // namespace toolkit
