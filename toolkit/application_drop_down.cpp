// The list a combo box drops below itself (above it where the screen ends): every entry in a row, the
// one under the pointer highlighted. A press on an entry chooses it; any other press closes the list.
#include <vector>

#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/form.h"
#include "toolkit/layout.h"
#include "toolkit/list_rows.h"
#include "toolkit/units.h"

namespace toolkit {
namespace {
constexpr int kListBorder = 1;

// Strips the one-pixel border from each side: an area at (10, 20) of 100 by 50 gives rows at (11,
// 21) of 98 by 48.
Rect rowsOf(const Rect& area) {
    return {area.x + kListBorder, area.y + kListBorder, area.w - 2 * kListBorder, area.h - 2 * kListBorder};
}
}  // namespace

ComboBox* Application::droppedCombo() {
    if (!dropped_.form) return nullptr;
    // Checked on every call, so a list whose combo box has since been unloaded, hidden or disabled
    // closes the next time anything asks for it.
    if (!shown(dropped_)) {
        closeDropDown();
        return nullptr;
    }
    return static_cast<ComboBox*>(dropped_.control);
}

Rect Application::dropDownArea(const ComboBox& combo) const {
    const Rect box = Layout::screenBox(combo);
    const int h = combo.listCount() * listRowHeight(combo.font()) + 2 * kListBorder;
    // The list goes below the box unless it would pass the bottom of the screen. For example, with
    // a bottom edge at 580 and five rows of 16 plus the border (82 pixels), 662 > 600, so the list
    // goes above, at box.y - 82.
    const int y = box.bottom() + h <= platform::kScreenHeight ? box.bottom() : box.y - h;
    return {box.x, y, box.w, h};
}

void Application::dropDown(const Target& combo) {
    dropped_ = combo;
    // The highlight starts on the entry the box already holds.
    droppedHover_ = static_cast<const ComboBox*>(combo.control)->listIndex();
    requestFrame();
}

void Application::closeDropDown() {
    if (!dropped_.form) return;
    dropped_ = {};
    requestFrame();
}

void Application::dropDownPress(int x, int y) {
    ComboBox* combo = droppedCombo();
    if (!combo) return;
    const Rect rows = rowsOf(dropDownArea(*combo));
    // A press outside the rows closes the list and chooses nothing.
    const int entry = rows.contains(x, y) ? listRowAt(rows, combo->font(), 0, combo->listCount(), y) : -1;
    closeDropDown();
    if (entry >= 0) combo->setText(combo->list(entry));
}

void Application::dropDownHover(int x, int y) {
    ComboBox* combo = droppedCombo();
    if (!combo) return;
    const Rect rows = rowsOf(dropDownArea(*combo));
    if (!rows.contains(x, y)) return;
    const int entry = listRowAt(rows, combo->font(), 0, combo->listCount(), y);
    // A redraw is asked for only when the highlight moves to another entry.
    if (entry < 0 || entry == droppedHover_) return;
    droppedHover_ = entry;
    requestFrame();
}

void Application::drawDropDown(Picture& screen) {
    const ComboBox* combo = droppedCombo();
    if (!combo) return;
    std::vector<std::string> entries;
    for (int i = 0; i < combo->listCount(); ++i) entries.push_back(combo->list(i));
    const Rect area = dropDownArea(*combo);
    // The canvas clips to the whole screen, not to a form, because the list may reach past its
    // form.
    Canvas canvas(screen, {0, 0, screen.width(), screen.height()});
    canvas.outline(area, kBlack);
    drawListRows(canvas, rowsOf(area), combo->font(), entries, 0, droppedHover_, kButtonText, kWindowBack);
}

}  // namespace toolkit
