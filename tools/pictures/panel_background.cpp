#include "panel_materials.h"
#include "panel_parts.h"
#include "panel_places.h"

namespace pictures::panel {

namespace {

constexpr int kFrameWidth = 7;
// The sunken panel round the four figures and their icons.
constexpr Box kFigures{10, 62, 156, 61};
// The grooves between the figures, the view mode, the build mode and the menu.
constexpr int kGrooveLeft = 14, kGrooveRight = 163;
constexpr int kGrooveRows[] = {127, 218, 461};
// How far a painted board reaches beyond the labels on it.
constexpr int kBoardMargin = 3;

// The column and the row beyond the window's edge repeat the last ones that show.
void extendBeyondTheWindow(Painting& p) {
    p.fill({kShownWidth, 0, p.width() - kShownWidth, p.height()},
           [&](int, int y) { return p.at(kShownWidth - 1, y); });
    p.fill({0, kShownHeight, p.width(), p.height() - kShownHeight},
           [&](int x, int) { return p.at(x, kShownHeight - 1); });
}

}  // namespace

Painting background() {
    Painting p(kBackground.w, kBackground.h, kParchment);
    const Box shown{0, 0, kShownWidth, kShownHeight};
    parchment(p, shown.grown(-kFrameWidth));
    moulding(p, shown, kFrameWidth);
    sunkenPanel(p, kFigures);
    for (int row : kGrooveRows) groove(p, kGrooveLeft, kGrooveRight, row);
    paintedBoard(p, kViewLetters.grown(kBoardMargin));
    paintedBoard(p, kToolbar.grown(kBoardMargin));
    paintedBoard(p, kMenu.grown(kBoardMargin));
    extendBeyondTheWindow(p);
    return p;
}

}  // namespace pictures::panel
