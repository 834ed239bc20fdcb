/*
 * Lists the files of a folder that match a pattern and lets the player pick one or scroll. The
 * list is read by platform::listMatching at construction and again by refresh, which setPath and
 * setPattern both call, resetting the selection and the scroll. inner, rows, rowsArea and thumb
 * derive the geometry on every call from the current size, font and entry count, so press and draw
 * agree on where the rows and the scroll bar lie. scrollTo keeps top_ between 0 and the entry
 * count minus rows, and press turns a click into either a selection or a scroll step.
 */
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/files.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/list_rows.h"
#include "toolkit/units.h"

namespace toolkit {
namespace {
constexpr int kBorder = 2;         // the sunken edge
constexpr int kScrollBarWidth = 17;  // also the height of its two arrow buttons
constexpr int kMinThumb = 8;

// Falls back to "." when the current folder cannot be read; the error-code overload means this
// call never throws.
std::string workingFolder() {
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    return ec ? "." : folder.string();
}

// A small triangle pointing up or down, centred in `button`.
void arrow(Canvas& canvas, const Rect& button, bool up) {
    // Example: row 0 of an up arrow is 1 pixel wide at cy and row 3 is 7 pixels wide at cy+3; the
    // -2 lifts the 4-row triangle toward the button's middle.
    const int cx = button.x + button.w / 2, cy = button.y + button.h / 2 - 2;
    for (int row = 0; row < 4; ++row) {
        const int half = up ? row : 3 - row;
        canvas.fill({cx - half, cy + row, 2 * half + 1, 1}, kButtonText);
    }
}
}  // namespace

FileListBox::FileListBox(Form& form, const ControlDesign& design)
    : Control(form, design),
      path_(workingFolder()),
      pattern_(design.pattern),
      font_(design.font),
      foreColor_(design.foreColor.value_or(kButtonText)),
      backColor_(design.backColor.value_or(kWindowBack)),
      bordered_(design.bordered) {
    // Reads the list directly rather than through refresh, so construction asks for no frame.
    files_ = platform::listMatching(path_, pattern_);
}

const std::string& FileListBox::path() const {
    checkAlive();
    return path_;
}
void FileListBox::setPath(std::string folder) {
    checkAlive();
    // Even an unchanged path rereads the folder and clears the selection.
    path_ = std::move(folder);
    refresh();
}
const std::string& FileListBox::pattern() const {
    checkAlive();
    return pattern_;
}
void FileListBox::setPattern(std::string wildcards) {
    checkAlive();
    pattern_ = std::move(wildcards);
    refresh();
}

void FileListBox::refresh() {
    checkAlive();
    files_ = platform::listMatching(path_, pattern_);
    selected_ = -1;
    top_ = 0;
    changed();
}

const std::string& FileListBox::fileName() const {
    checkAlive();
    // A static empty string gives the getter something to return by reference when nothing is
    // selected.
    static const std::string none;
    return selected_ < 0 ? none : files_[static_cast<std::size_t>(selected_)];
}
int FileListBox::listCount() const {
    checkAlive();
    return static_cast<int>(files_.size());
}
const std::string& FileListBox::list(int i) const {
    checkAlive();
    if (i < 0 || i >= static_cast<int>(files_.size()))
        throw std::logic_error("list entry " + std::to_string(i) + " of " + name() + " does not exist");
    return files_[static_cast<std::size_t>(i)];
}
int FileListBox::listIndex() const {
    checkAlive();
    return selected_;
}

void FileListBox::setListIndex(int i) {
    checkAlive();
    // -1 is accepted and clears the selection; any other value outside the list throws.
    if (i < -1 || i >= static_cast<int>(files_.size()))
        throw std::logic_error("list entry " + std::to_string(i) + " of " + name() + " does not exist");
    selected_ = i;
    // The selected entry comes into view.
    if (i >= 0 && i < top_) scrollTo(i);
    // Example: with 5 rows and top 0, selecting entry 7 scrolls to top 3, so entry 7 shows in the
    // last row.
    if (i >= top_ + rows()) scrollTo(i - rows() + 1);
    changed();
    // Click is raised after the frame request and only for a real entry, also when that entry was
    // already selected.
    if (i >= 0) form().raiseClick(this);
}

int FileListBox::topIndex() const {
    checkAlive();
    return top_;
}
const Font& FileListBox::font() const {
    checkAlive();
    return font_;
}
void FileListBox::setFont(Font f) {
    checkAlive();
    if (f == font_) return;
    font_ = std::move(f);
    // A new font changes the row height and so rows(); scrolling to the same top clamps it into
    // the new range.
    scrollTo(top_);
    changed();
}
Pixel FileListBox::foreColor() const {
    checkAlive();
    return foreColor_;
}
Pixel FileListBox::backColor() const {
    checkAlive();
    return backColor_;
}

Rect FileListBox::inner() const {
    const int edge = bordered_ ? kBorder : 0;
    return {edge, edge, width() - 2 * edge, height() - 2 * edge};
}

// At least one row even when the box is shorter than a row, so a page step always moves by at
// least one entry.
int FileListBox::rows() const { return std::max(1, inner().h / listRowHeight(font_)); }

bool FileListBox::scrolls() const { return static_cast<int>(files_.size()) > rows(); }

Rect FileListBox::rowsArea() const {
    Rect area = inner();
    if (scrolls()) area.w -= kScrollBarWidth;
    return area;
}

Rect FileListBox::thumb() const {
    const Rect in = inner();
    const int track = std::max(0, in.h - 2 * kScrollBarWidth);
    const int count = static_cast<int>(files_.size());
    // Called only while scrolls() holds, so count exceeds rows and is never zero. Example: a
    // bordered 97-pixel box has inner height 93 and track 59; 20 entries in 5 rows give 59*5/20 =
    // 14 pixels.
    const int size = std::clamp(track * rows() / count, std::min(kMinThumb, track), track);
    const int range = count - rows();
    // Continuing the example: range 15 and top 15 give offset (59-14)*15/15 = 45, which puts the
    // thumb against the down button.
    const int offset = range > 0 ? (track - size) * top_ / range : 0;
    return {in.right() - kScrollBarWidth, in.y + kScrollBarWidth + offset, kScrollBarWidth, size};
}

void FileListBox::scrollTo(int top) {
    const int last = std::max(0, static_cast<int>(files_.size()) - rows());
    // Clamping to last keeps the final page full: with 20 entries and 5 rows, the top never
    // exceeds 15.
    top = std::clamp(top, 0, last);
    if (top == top_) return;
    top_ = top;
    changed();
}

void FileListBox::press(int x, int y) {
    const Rect area = rowsArea();
    if (area.contains(x, y)) {
        // A negative result from listRowAt selects nothing.
        const int entry = listRowAt(area, font_, top_, static_cast<int>(files_.size()), y);
        if (entry >= 0) setListIndex(entry);
        return;
    }
    // Past this point only the scroll bar column remains: the arrows step one row, the track above
    // or below the thumb steps a page, and the thumb itself does nothing.
    if (!scrolls() || x < area.right()) return;
    const Rect in = inner();
    const Rect bar = thumb();
    if (y < in.y + kScrollBarWidth) scrollTo(top_ - 1);
    else if (y >= in.bottom() - kScrollBarWidth) scrollTo(top_ + 1);
    else if (y < bar.y) scrollTo(top_ - rows());
    else if (y >= bar.bottom()) scrollTo(top_ + rows());
}

void FileListBox::draw(Canvas& canvas, const Rect& box) const {
    canvas.fill(box, backColor_);
    if (bordered_) canvas.edge(box, false);
    const int dx = box.x, dy = box.y;
    // rowsArea, inner and thumb are in the control's pixels, so each is moved by the box's
    // position before drawing.
    drawListRows(canvas, rowsArea().moved(dx, dy), font_, files_, top_, selected_, foreColor_, backColor_);
    if (!scrolls()) return;
    const Rect in = inner().moved(dx, dy);
    const Rect track{in.right() - kScrollBarWidth, in.y, kScrollBarWidth, in.h};
    canvas.fill(track, kButtonFace);
    const Rect up{track.x, track.y, kScrollBarWidth, kScrollBarWidth};
    const Rect down{track.x, track.bottom() - kScrollBarWidth, kScrollBarWidth, kScrollBarWidth};
    for (const Rect& button : {up, down}) {
        canvas.fill(button, kButtonFace);
        canvas.edge(button, true);
    }
    arrow(canvas, up, true);
    arrow(canvas, down, false);
    const Rect bar = thumb().moved(dx, dy);
    canvas.fill(bar, kButtonFace);
    canvas.edge(bar, true);
}

}  // namespace toolkit
