#pragma once
#include "platform/pointer.h"

namespace platform {

// How the 800 x 600 screen sits in a window of another size: scaled evenly to fit, centred, with black
// bars on two sides.
struct Letterbox {
    int windowWidth = 0;
    int windowHeight = 0;
    int viewX = 0;  // the screen's rectangle inside the window
    int viewY = 0;
    int viewWidth = 0;
    int viewHeight = 0;

    static Letterbox fit(int windowWidth, int windowHeight);

    // Window pixel to screen pixel, clamped to 0..799 and 0..599.
    Point toScreen(int windowX, int windowY) const;
    // Whether a window pixel lies on the screen rather than in a bar.
    bool onScreen(int windowX, int windowY) const;
};

}  // namespace platform
