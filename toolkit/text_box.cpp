/*
 * Implements a single-line text box that stores its text as UTF-8 and its caret as a byte offset,
 * kept on a character boundary by the utf8 helpers. Setters, typed input, key presses and clicks
 * change text_ or caret_, and call changed() only when something really differs. Drawing and click
 * placement both use textArea and scroll. The text shown and the caret picked by a click therefore
 * share one horizontal offset, which slides the text left just far enough to keep the caret inside
 * the area.
 */
#include <algorithm>
#include <cstdlib>

#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/units.h"
#include "toolkit/utf8.h"

namespace toolkit {
namespace {
constexpr int kBorder = 2;      // the sunken edge
constexpr int kTextIndent = 2;  // pixels between the edge and the text
}  // namespace

// The caret starts after the last byte of the design text, and any colour the design leaves unset
// falls back to the desktop default.
TextBox::TextBox(Form& form, const ControlDesign& design)
    : Control(form, design),
      text_(design.text),
      caret_(text_.size()),
      font_(design.font),
      foreColor_(design.foreColor.value_or(kButtonText)),
      backColor_(design.backColor.value_or(kWindowBack)),
      bordered_(design.bordered) {}

const std::string& TextBox::text() const {
    checkAlive();
    return text_;
}
void TextBox::setText(std::string text) {
    checkAlive();
    if (text == text_) return;
    text_ = std::move(text);
    // The caret moves to the end of the new text, because the old byte offset need not be a
    // boundary in the new text.
    caret_ = text_.size();
    changed();
}
int TextBox::selStart() const {
    checkAlive();
    // caret_ counts bytes but the reported position counts characters, so the prefix is counted:
    // with text "é1" and caret_ 3, the result is 2.
    return static_cast<int>(utf8::characterCount(std::string_view(text_).substr(0, caret_)));
}
const Font& TextBox::font() const {
    checkAlive();
    return font_;
}
void TextBox::setFont(Font f) {
    checkAlive();
    if (f == font_) return;
    font_ = std::move(f);
    changed();
}
Pixel TextBox::foreColor() const {
    checkAlive();
    return foreColor_;
}
void TextBox::setForeColor(Pixel colour) {
    checkAlive();
    if (colour == foreColor_) return;
    foreColor_ = colour;
    changed();
}
Pixel TextBox::backColor() const {
    checkAlive();
    return backColor_;
}
void TextBox::setBackColor(Pixel colour) {
    checkAlive();
    if (colour == backColor_) return;
    backColor_ = colour;
    changed();
}
bool TextBox::bordered() const {
    checkAlive();
    return bordered_;
}

void TextBox::type(std::string_view input) {
    // Controls and malformed bytes are dropped before insertion, so the inserted bytes are whole
    // characters and the caret stays on a boundary.
    const std::string typed = utf8::printableCharacters(input);
    if (typed.empty()) return;
    text_.insert(caret_, typed);
    caret_ += typed.size();
    changed();
}

void TextBox::pressKey(platform::Key key) {
    using platform::Key;
    const std::size_t before = caret_;
    const std::string old = text_;
    // Both neighbouring boundaries equal caret_ at the ends of the text, so Backspace at 0 and
    // Delete at the end erase nothing and report no change.
    const std::size_t previous = utf8::previousBoundary(text_, caret_), next = utf8::nextBoundary(text_, caret_);
    switch (key) {
        case Key::Backspace:
            text_.erase(previous, caret_ - previous);
            caret_ = previous;
            break;
        case Key::Delete: text_.erase(caret_, next - caret_); break;
        case Key::Left: caret_ = previous; break;
        case Key::Right: caret_ = next; break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = text_.size(); break;
        case Key::Return:
        case Key::Escape:
        case Key::None: break;
    }
    // The comparison with the copies taken above keeps keys with no effect, such as Left at 0,
    // from reporting a change.
    if (caret_ != before || text_ != old) changed();
}

Rect TextBox::textArea(const Rect& box) const {
    const int edge = bordered_ ? kBorder : 0;
    // Example: a bordered box 100 wide gives a text area starting 4 pixels in and 92 pixels wide.
    return {box.x + edge + kTextIndent, box.y + edge, box.w - 2 * (edge + kTextIndent), box.h - 2 * edge};
}

int TextBox::scroll(const Rect& area) const {
    const int caretX = textWidth(font_, std::string_view(text_).substr(0, caret_));
    // The shift is how far the caret passes the last visible column. With the caret at 150 px in
    // an area 100 wide, the shift is 51 and the caret lands on column 99. While the caret fits,
    // the shift is 0.
    return std::max(0, caretX - (area.w - 1));
}

void TextBox::placeCaret(int x) {
    const Rect area = textArea({0, 0, width(), height()});
    // The click is turned into a text coordinate using the same scroll that draw applies.
    const int target = x - area.x + scroll(area);
    const auto distance = [&](std::size_t boundary) {
        return std::abs(textWidth(font_, std::string_view(text_).substr(0, boundary)) - target);
    };
    // Every boundary from 0 to the end is tried; the strict comparison keeps the earlier of two
    // equally near boundaries.
    std::size_t best = 0;
    for (std::size_t i = 0; i < text_.size();) {
        i = utf8::nextBoundary(text_, i);
        if (distance(i) < distance(best)) best = i;
    }
    if (best == caret_) return;
    caret_ = best;
    changed();
}

void TextBox::draw(Canvas& canvas, const Rect& box) const {
    canvas.fill(box, backColor_);
    if (bordered_) canvas.edge(box, false);
    const Rect area = textArea(box);
    Canvas inside = canvas.within(area);
    const int x = area.x - scroll(area);
    // The line is centred vertically, with integer division rounding an odd leftover toward the
    // top.
    const int y = area.y + (area.h - lineHeight(font_)) / 2;
    if (!enabled()) {
        inside.greyedText(x, y, font_, text_);
        return;
    }
    inside.text(x, y, font_, text_, foreColor_);
    // The caret is drawn only while the box has focus, as a 1-pixel bar clipped to the text area
    // like the text.
    if (form().app().hasFocus(*this)) {
        const int caretX = x + textWidth(font_, std::string_view(text_).substr(0, caret_));
        inside.fill({caretX, y, 1, lineHeight(font_)}, foreColor_);
    }
}

}  // namespace toolkit
