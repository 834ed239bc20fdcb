/*
 * Supplies the menu panels' shared look: one bold font at any size, a pair of nested edge labels
 * drawn inside a panel, and the centring of a panel on the menu area before it is shown.
 */
#include "frontend/menu_panels.h"

#include "toolkit/control.h"

namespace game {
namespace {

constexpr int kOuterEdge = 8;
constexpr int kInnerEdge = 16;

}  // namespace

toolkit::Font menuFont(double points) { return toolkit::Font{"Comic Sans MS", points, true}; }

// Gives two disabled labels named panel + "Edge", indexes 0 and 1. The outer one is inset 8 pixels
// in the button colour and the inner one 16 in the panel colour, which leaves an 8-pixel band; for
// a 233 by 281 panel they measure 217 by 265 and 201 by 249.
std::vector<toolkit::ControlDesign> panelEdge(const std::string& panel, int width, int height) {
    using namespace toolkit::design;
    const std::string name = panel + "Edge";
    return {
        label(name, 0)
            .in(panel)
            .place(kOuterEdge, kOuterEdge, width - 2 * kOuterEdge, height - 2 * kOuterEdge)
            .back(kMenuButtonColour)
            .disabled(),
        label(name, 1)
            .in(panel)
            .place(kInnerEdge, kInnerEdge, width - 2 * kInnerEdge, height - 2 * kInnerEdge)
            .back(kMenuPanelColour)
            .disabled(),
    };
}

void centrePanel(toolkit::Control& control) {
    control.move((kMenuWidth - control.width()) / 2, (kMenuHeight - control.height()) / 2);
}

void showCentred(toolkit::Control& control) {
    centrePanel(control);
    control.setVisible(true);
}

}  // namespace game
