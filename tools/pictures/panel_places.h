#pragma once
// Where the side panel's controls lie on its background picture, as the game form places them: in twips
// inside the panel, rounded to whole pixels, the background starting 240 twips below the panel's top.

#include "painting.h"

namespace pictures::panel {

// Twips to whole pixels, rounded as the form rounds them.
constexpr int pixelsOf(int twips) { return (twips + 7) / 15; }
constexpr int kBackgroundTopTwips = 240;
constexpr Box inPanel(int left, int top, int width, int height) {
    return {pixelsOf(left), pixelsOf(top) - pixelsOf(kBackgroundTopTwips), pixelsOf(width), pixelsOf(height)};
}

// The background and the pictures over it.
constexpr Box kBackground = inPanel(0, 240, 2655, 9015);
constexpr Box kTitle = inPanel(240, 480, 2205, 435);
constexpr Box kPopulationIcon = inPanel(280, 1260, 165, 285);
constexpr Box kFoodIcon = inPanel(1280, 1300, 315, 210);
constexpr Box kGoldIcon = inPanel(220, 1680, 270, 240);
constexpr Box kDateIcon = inPanel(1300, 1660, 285, 285);

// The panel stands at the window's right edge and reaches one pixel beyond it on the right and at the
// bottom, so the frame is drawn round the part that shows.
constexpr int kShownWidth = 176;
constexpr int kShownHeight = 600;

// The labels that light up under the pointer stand on painted boards: the six view letters side by side,
// the toolbar's two columns of five, and the four menu labels one under another.
constexpr Box kViewLetters = inPanel(240, 2940, 360 * 5 + 375, 375);
constexpr Box kToolbar = inPanel(240, 4640, 1320 + 1095 - 240, 6560 + 435 - 4640);
constexpr Box kMenu = inPanel(240, 7320, 2175, 8580 + 405 - 7320);

}  // namespace pictures::panel
