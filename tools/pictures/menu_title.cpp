#include "menu_parts.h"
#include "panel_parts.h"

namespace pictures::menu {

namespace {

// The side panel's title is drawn at scale 1; the menu's is two fifths larger.
constexpr double kTitleScale = 1.4;

}  // namespace

Painting title() {
    Painting p(kTitleWidth, kTitleHeight, kPanelColour);
    panel::paintTitle(p, {0, 0, kTitleWidth, kTitleHeight}, kTitleScale);
    return p;
}

}  // namespace pictures::menu
