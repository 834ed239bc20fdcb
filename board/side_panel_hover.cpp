// The side panel's clickable labels light up under the pointer.
//
// The cursor timer asks on every tick: the label whose box holds the pointer turns yellow and every other
// one black. The boxes are fixed screen places (they lie within a few pixels of the labels), so the hover
// follows the pointer also while the panel is hidden. A locked toolbar label lights up like the others.

#include <array>

#include "board/game_form.h"
#include "toolkit/controls.h"

namespace game {
namespace {

using toolkit::Pixel;

constexpr Pixel kHovered = toolkit::rgb(255, 255, 0);
constexpr Pixel kResting = toolkit::kBlack;
constexpr int kNoHover = 0;

// A label's hover code and its box in screen pixels; the pointer must lie strictly inside.
struct HoverBox {
    int code;
    const char* label;
    int index;
    int left, right, top, bottom;
};

constexpr int kViewTop = 180, kViewBottom = 202;
constexpr int kMenuLeft = 640, kMenuRight = 784;
constexpr int kLeftToolLeft = 644, kLeftToolRight = 708;
constexpr int kRightToolLeft = 718, kRightToolRight = 780;
constexpr int kNone = toolkit::kNoIndex;

// In the order they are tried; the first box that holds the pointer wins. The church view's box reaches
// into the tavern view's, which keeps the part they share.
constexpr std::array<HoverBox, 20> kBoxes{{
    {1, "seer", 0, 642, 664, kViewTop, kViewBottom},
    {2, "seer", 1, 664, 688, kViewTop, kViewBottom},
    {3, "seer", 2, 688, 712, kViewTop, kViewBottom},
    {4, "seer", 3, 712, 736, kViewTop, kViewBottom},
    {5, "seer", 4, 730, 752, kViewTop, kViewBottom},
    {6, "seer", 5, 760, 782, kViewTop, kViewBottom},
    {22, "Label3", kNone, kMenuLeft, kMenuRight, 472, 494},        // OBJECTIVES
    {7, "Statusreport", kNone, kMenuLeft, kMenuRight, 501, 524},   // STATISTICS
    {8, "Command5", kNone, kMenuLeft, kMenuRight, 530, 553},       // PREFERENCES
    {11, "gmmenu", kNone, kMenuLeft, kMenuRight, 559, 582},        // OPTIONS
    {12, "Command1", 7, kLeftToolLeft, kLeftToolRight, 294, 320},  // Road
    {13, "Command1", 0, kRightToolLeft, kRightToolRight, 294, 320},  // House
    {14, "Command1", 8, kLeftToolLeft, kLeftToolRight, 326, 352},    // Farm
    {15, "Command1", 1, kRightToolLeft, kRightToolRight, 326, 352},  // Market
    {16, "Command1", 4, kLeftToolLeft, kLeftToolRight, 358, 384},    // Church
    {17, "Command1", 2, kRightToolLeft, kRightToolRight, 358, 384},  // School
    {18, "Command1", 5, kLeftToolLeft, kLeftToolRight, 390, 416},    // Doctor
    {19, "Command1", 3, kRightToolLeft, kRightToolRight, 390, 416},  // Tavern
    {21, "Command1", 9, kLeftToolLeft, kLeftToolRight, 422, 448},    // Tree
    {20, "Command1", 6, kRightToolLeft, kRightToolRight, 422, 448},  // Demolish
}};

const HoverBox* boxAt(platform::Point p) {
    for (const HoverBox& b : kBoxes)
        if (p.x > b.left && p.x < b.right && p.y > b.top && p.y < b.bottom) return &b;
    return nullptr;
}

}  // namespace

void GameForm::HoverSidePanel() {
    GameState& s = *state_;
    const HoverBox* hovered = boxAt(s.cursorPos);
    if (hovered) label(hovered->label, hovered->index).setForeColor(kHovered);
    s.hoverCode = hovered ? hovered->code : kNoHover;
    for (const HoverBox& b : kBoxes) {
        toolkit::Label& l = label(b.label, b.index);
        if (l.foreColor() != kResting && b.code != s.hoverCode) l.setForeColor(kResting);
    }
}

}  // namespace game
