/*
 * A combo box control showing one entry of a fixed item list from its design. setText accepts only
 * text equal to an entry, choosing the first equal one, then records its index and text, marks a
 * change and raises a click; any other text changes nothing and returns false. draw paints a
 * sunken field with a raised drop-down button at its right and the chosen text between them.
 */
#include <algorithm>
#include <stdexcept>

#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/units.h"

namespace toolkit {
namespace {
constexpr int kArrowWidth = 17;  // the drop-down button at the right end
constexpr int kTextIndent = 4;
}  // namespace

ComboBox::ComboBox(Form& form, const ControlDesign& design)
    : Control(form, design),
      items_(design.items),
      font_(design.font),
      backColor_(design.backColor.value_or(kWindowBack)) {}

const std::string& ComboBox::text() const {
    checkAlive();
    return text_;
}

bool ComboBox::setText(const std::string& text) {
    checkAlive();
    const auto it = std::find(items_.begin(), items_.end(), text);
    if (it == items_.end()) return false;
    selected_ = static_cast<int>(it - items_.begin());
    text_ = text;
    changed();
    // Choosing the entry already shown still calls changed() and raises the click.
    form().raiseClick(this);
    return true;
}

int ComboBox::listCount() const {
    checkAlive();
    return static_cast<int>(items_.size());
}

const std::string& ComboBox::list(int i) const {
    checkAlive();
    if (i < 0 || i >= static_cast<int>(items_.size()))
        throw std::logic_error("list entry " + std::to_string(i) + " of " + name() + " does not exist");
    return items_[static_cast<std::size_t>(i)];
}

int ComboBox::listIndex() const {
    checkAlive();
    return selected_;
}

const Font& ComboBox::font() const {
    checkAlive();
    return font_;
}

void ComboBox::draw(Canvas& canvas, const Rect& box) const {
    canvas.fill(box, backColor_);
    canvas.edge(box, false);
    const Rect arrow{box.right() - 2 - kArrowWidth, box.y + 2, kArrowWidth, box.h - 4};
    canvas.fill(arrow, kButtonFace);
    canvas.edge(arrow, true);
    // A small downward triangle in the button.
    const int cx = arrow.x + arrow.w / 2, cy = arrow.y + arrow.h / 2 - 1;
    // Rows 7, 5, 3 and 1 pixels wide, each starting one further right, form a triangle centred on
    // cx.
    for (int row = 0; row < 4; ++row) canvas.fill({cx - 3 + row, cy + row, 7 - 2 * row, 1}, kButtonText);
    const Rect textArea{box.x + kTextIndent, box.y + 2, arrow.x - box.x - kTextIndent, box.h - 4};
    const int y = textArea.y + (textArea.h - lineHeight(font_)) / 2;
    // The narrowed clip stops long text at the button.
    Canvas inside = canvas.within(textArea);
    if (enabled()) inside.text(textArea.x, y, font_, text_, kButtonText);
    else inside.greyedText(textArea.x, y, font_, text_);
}

}  // namespace toolkit
