#include "panel_materials.h"
#include "panel_parts.h"

namespace pictures::panel {

namespace {

constexpr int kBannerWidth = 178;
constexpr int kBannerHeight = 37;
// The banner stands at the window's right edge and reaches one pixel beyond it, so the frame is drawn round
// the part that shows.
constexpr int kShownWidth = 177;
constexpr int kFrameWidth = 4;
// The lozenges sit in the room the two lines of text leave at each end.
constexpr double kLozengeInset = 16.5;

}  // namespace

Painting demonstrationBanner() {
    Painting p(kBannerWidth, kBannerHeight, kParchment);
    const Box shown{0, 0, kShownWidth, kBannerHeight};
    parchment(p, shown.grown(-kFrameWidth));
    moulding(p, shown, kFrameWidth);
    p.fill({kShownWidth, 0, kBannerWidth - kShownWidth, kBannerHeight},
           [&](int, int y) { return p.at(kShownWidth - 1, y); });
    lozenge(p, kLozengeInset, kBannerHeight / 2.0);
    lozenge(p, kShownWidth - kLozengeInset, kBannerHeight / 2.0);
    return p;
}

}  // namespace pictures::panel
