#pragma once
// What the menu form's framed panels share: their colours and lettering, the framed edge they stand on,
// and their place in the middle of the 800 by 600 window each time they are shown.

#include <string>
#include <vector>

#include "toolkit/design.h"
#include "toolkit/form.h"
#include "toolkit/units.h"

namespace game {

constexpr toolkit::Pixel kMenuPanelColour = toolkit::rgb(140, 179, 242);
constexpr toolkit::Pixel kMenuButtonColour = toolkit::rgb(203, 221, 241);
constexpr int kMenuWidth = 800;
constexpr int kMenuHeight = 600;

// "Comic Sans MS" bold at `points`.
toolkit::Font menuFont(double points);

// The framed look of a panel: the button colour 8 pixels in and the panel colour again 16 pixels in, both
// disabled so the pointer reaches the panel under them. The panel itself carries the outer panel colour.
std::vector<toolkit::ControlDesign> panelEdge(const std::string& panel, int width, int height);

// Places a panel or control in the middle of the menu window.
void centrePanel(toolkit::Control& control);
void showCentred(toolkit::Control& control);

}  // namespace game
