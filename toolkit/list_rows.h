#pragma once
// The rows of a list of entries, one per line of its font, the selected one highlighted: the file list
// box's and the combo box's dropped list.

#include <string>
#include <vector>

#include "toolkit/canvas.h"

namespace toolkit {

// The height of one row of a list in `font`.
int listRowHeight(const Font& font);

// Draws entries[first..] top-down in `area` (clipped to it) over `back`; the row of `selected` (-1: none)
// shows white on the highlight colour.
void drawListRows(Canvas& canvas, const Rect& area, const Font& font, const std::vector<std::string>& entries,
                  int first, int selected, Pixel fore, Pixel back);

// The entry shown at screen row y of `area`, or -1 when no entry is shown there.
int listRowAt(const Rect& area, const Font& font, int first, int count, int y);

}  // namespace toolkit
