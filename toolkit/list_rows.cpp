/*
 * Draws the visible rows of a scrolled list and maps a vertical position back to an entry index.
 * Both use the same row height from the font, so a hit always lands on the row that was drawn
 * there.
 */
#include "toolkit/list_rows.h"

namespace toolkit {
namespace {
constexpr int kRowIndent = 2;  // pixels between the area's left edge and an entry's text
constexpr Pixel kHighlightBack = 0x0078D7;
constexpr Pixel kHighlightText = kWhite;
}  // namespace

int listRowHeight(const Font& font) { return lineHeight(font); }

void drawListRows(Canvas& canvas, const Rect& area, const Font& font, const std::vector<std::string>& entries,
                  int first, int selected, Pixel fore, Pixel back) {
    Canvas inside = canvas.within(area);
    inside.fill(area, back);
    const int step = listRowHeight(font);
    // Stops after the last entry or once a row's top reaches the area's bottom; a partly visible
    // last row is still drawn, clipped by `inside`.
    for (int i = first, y = area.y; i < static_cast<int>(entries.size()) && y < area.bottom(); ++i, y += step) {
        const bool chosen = i == selected;
        if (chosen) inside.fill({area.x, y, area.w, step}, kHighlightBack);
        inside.text(area.x + kRowIndent, y, font, entries[static_cast<std::size_t>(i)],
                    chosen ? kHighlightText : fore);
    }
}

int listRowAt(const Rect& area, const Font& font, int first, int count, int y) {
    if (y < area.y || y >= area.bottom()) return -1;
    // Example: row height 16, area.y 100, y 135, first 3 gives 35 / 16 = 1, so entry 4.
    const int entry = first + (y - area.y) / listRowHeight(font);
    return entry < count ? entry : -1;
}

}  // namespace toolkit
