/*
 * Implements the chained builder for design rows. Each setter writes one or a few fields of the
 * row's ControlDesign and returns the row itself, so calls can be strung together in one
 * expression. Fields that are never set keep the defaults of ControlDesign. The free functions
 * each start a row of one kind; frame, textBox and fileListBox also switch the border on, while
 * the others leave bordered false.
 */
#include "toolkit/design.h"

namespace toolkit::design {

Row::Row(ControlKind kind, std::string name, int index) {
    d_.kind = kind;
    d_.name = std::move(name);
    d_.index = index;
}

// containerIndex defaults to kNoIndex, for a container that is not part of a control array.
Row& Row::in(std::string container, int containerIndex) {
    d_.container = std::move(container);
    d_.containerIndex = containerIndex;
    return *this;
}
Row& Row::at(int left, int top) {
    d_.left = left;
    d_.top = top;
    return *this;
}
Row& Row::size(int width, int height) {
    d_.width = width;
    d_.height = height;
    return *this;
}
// Both calls return *this, so place is exactly at followed by size on the same row.
Row& Row::place(int left, int top, int width, int height) { return at(left, top).size(width, height); }
Row& Row::ends(int x1, int y1, int x2, int y2) {
    d_.x1 = x1;
    d_.y1 = y1;
    d_.x2 = x2;
    d_.y2 = y2;
    return *this;
}
Row& Row::caption(std::string text) {
    d_.caption = std::move(text);
    return *this;
}
Row& Row::items(std::vector<std::string> entries) {
    d_.items = std::move(entries);
    return *this;
}
Row& Row::fore(Pixel colour) {
    d_.foreColor = colour;
    return *this;
}
Row& Row::back(Pixel colour) {
    d_.backColor = colour;
    // Storing into the optional lets a control tell a set colour from none; a CommandButton uses
    // the face colour only when this was never called.
    return *this;
}
Row& Row::font(Font f) {
    d_.font = std::move(f);
    return *this;
}
// Rows start visible and there is no call back to visible; repeating this keeps visible false.
Row& Row::hidden() {
    d_.visible = false;
    return *this;
}
// For a Timer this means it starts stopped.
Row& Row::disabled() {
    d_.enabled = false;
    return *this;
}
Row& Row::transparent() {
    d_.transparent = true;
    return *this;
}
// The default argument lets .bordered() switch the border on and .bordered(false) remove the one
// that frame, textBox and fileListBox set.
Row& Row::bordered(bool on) {
    d_.bordered = on;
    return *this;
}
Row& Row::graphical() {
    d_.graphical = true;
    return *this;
}
Row& Row::flat() {
    d_.flat = true;
    return *this;
}
Row& Row::autoSize() {
    d_.autoSize = true;
    return *this;
}
Row& Row::align(Alignment a) {
    d_.alignment = a;
    return *this;
}
Row& Row::tip(std::string text) {
    d_.toolTip = std::move(text);
    return *this;
}
// Only the file name is stored here; nothing is read from disk.
Row& Row::picture(std::string fileName) {
    d_.picture = std::move(fileName);
    return *this;
}
Row& Row::lineColor(Pixel colour) {
    d_.borderColor = colour;
    return *this;
}
Row& Row::lineWidth(int width) {
    d_.borderWidth = width;
    return *this;
}
Row& Row::interval(int ms) {
    d_.interval = ms;
    return *this;
}

// Only ever sets 1; a row starts at 0, so an unchecked box needs no call.
Row& Row::checked() {
    d_.value = 1;
    return *this;
}
Row& Row::text(std::string s) {
    d_.text = std::move(s);
    return *this;
}
Row& Row::pattern(std::string wildcards) {
    d_.pattern = std::move(wildcards);
    return *this;
}

Row label(std::string name, int index) { return Row(ControlKind::Label, std::move(name), index); }
Row button(std::string name, int index) { return Row(ControlKind::CommandButton, std::move(name), index); }
// The border is set after the row is built, so a later .bordered(false) in the caller's chain
// still overrides it.
Row frame(std::string name, int index) {
    Row row(ControlKind::Frame, std::move(name), index);
    row.bordered(true);
    return row;
}
Row pictureBox(std::string name, int index) { return Row(ControlKind::PictureBox, std::move(name), index); }
Row image(std::string name, int index) { return Row(ControlKind::Image, std::move(name), index); }
Row line(std::string name, int index) { return Row(ControlKind::Line, std::move(name), index); }
Row comboBox(std::string name, int index) { return Row(ControlKind::ComboBox, std::move(name), index); }
Row timer(std::string name, int index) { return Row(ControlKind::Timer, std::move(name), index); }
Row checkBox(std::string name, int index) { return Row(ControlKind::CheckBox, std::move(name), index); }
Row textBox(std::string name, int index) {
    Row row(ControlKind::TextBox, std::move(name), index);
    row.bordered(true);
    return row;
}
Row fileListBox(std::string name, int index) {
    Row row(ControlKind::FileListBox, std::move(name), index);
    row.bordered(true);
    return row;
}

}  // namespace toolkit::design
