#include "menu_parts.h"
#include "panel_materials.h"

namespace pictures::menu {

namespace {

// The plank leaves a column and a row for its shadow on the panel.
constexpr Box kPlank{0, 0, kButtonWidth - 1, kButtonHeight - 1};
// A shade darker than the side panel's frame, so black captions and yellow ones both read on it, and its grain
// a little calmer.
constexpr double kPlankTone = 0.91;
constexpr double kCalmGrain = 0.35;
constexpr double kLitEdge[] = {1.22, 1.1};
constexpr double kShadedEdge[] = {0.7, 0.86};
constexpr double kShadowKeeps = 0.72;
// A brass peg near each end holds the plank.
constexpr double kPegInset = 5.5, kPegRadius = 1.6;
const Colour kBrass = rgb(222, 180, 84);

Colour plankAt(int x, int y) {
    const int top = y - kPlank.y - 1, left = x - kPlank.x - 1;
    const int bottom = kPlank.bottom() - 2 - y, right = kPlank.right() - 2 - x;
    double light = 1;
    if (top < 2 && top <= left && top <= right) light = kLitEdge[top];
    else if (left < 2 && left <= bottom) light = kLitEdge[left];
    else if (bottom < 2) light = kShadedEdge[bottom];
    else if (right < 2) light = kShadedEdge[right];
    const Colour wood = mix(panel::woodAt(x, y, true), panel::kWood, kCalmGrain);
    return wood * kPlankTone * light;
}

void paintPeg(Painting& p, double cx, double cy) {
    Shape peg(p.width(), p.height());
    peg.ellipse(cx, cy, kPegRadius, kPegRadius);
    paintOutlined(p, peg, [&](int x, int y) { return kBrass * (x + y < cx + cy - 1 ? 1.15 : 0.85); });
}

}  // namespace

Painting button() {
    Painting p(kButtonWidth, kButtonHeight, kPanelColour);
    Shape plank(p.width(), p.height());
    plank.rect(kPlank.x + 1, kPlank.y + 1, kPlank.right() - 1, kPlank.bottom() - 1);
    castShadow(p, outlined(plank), kShadowKeeps);
    paintOutlined(p, plank, plankAt);
    const double middle = kPlank.y + kPlank.h / 2.0;
    paintPeg(p, kPlank.x + kPegInset, middle);
    paintPeg(p, kPlank.right() - kPegInset, middle);
    return p;
}

}  // namespace pictures::menu
