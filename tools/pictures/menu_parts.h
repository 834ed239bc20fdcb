#pragma once
// The pieces of the menu form's pictures. Every picture is opaque and has the size of the control that shows
// it; the small ones are painted on the colour of what lies under them, so they sit on it without a seam.

#include "painting.h"

namespace pictures::menu {

// The panels of the menu form and the labels of the puzzle list are flat: a pale blue panel, a paler blue
// under the puzzle entries.
const Colour kPanelColour = rgb(140, 179, 242);
const Colour kEntryColour = rgb(203, 221, 241);

constexpr int kScreenWidth = 800, kScreenHeight = 600;
constexpr int kButtonWidth = 155, kButtonHeight = 33;
constexpr int kTitleWidth = 193, kTitleHeight = 41;
constexpr int kDoneTickWidth = 12, kDoneTickHeight = 10;
constexpr int kOpenTickSide = 7;

// A valley at dawn with a village on its river, behind every panel of the menu form.
Painting background();
// The game's name on the side panel's red ribbon, larger, on the panel colour.
Painting title();
// A honey-wood plank on the panel colour: the face of every menu item.
Painting button();
// A green tick and an empty little box, on the colour of the puzzle entries.
Painting doneTick();
Painting openTick();

}  // namespace pictures::menu
