/*
 * Places the 800 x 600 screen in a window and maps window pixels back to screen pixels.
 */
#include "platform/letterbox.h"

#include <algorithm>

#include "platform/window.h"

namespace platform {

Letterbox Letterbox::fit(int windowWidth, int windowHeight) {
    Letterbox box;
    box.windowWidth = windowWidth;
    box.windowHeight = windowHeight;
    // Scale by the smaller of the two ratios, in exact integer arithmetic.
    if (static_cast<long long>(windowWidth) * kScreenHeight <= static_cast<long long>(windowHeight) * kScreenWidth) {
        box.viewWidth = windowWidth;
        box.viewHeight = static_cast<int>(static_cast<long long>(windowWidth) * kScreenHeight / kScreenWidth);
    } else {
        box.viewHeight = windowHeight;
        box.viewWidth = static_cast<int>(static_cast<long long>(windowHeight) * kScreenWidth / kScreenHeight);
    }
    box.viewX = (windowWidth - box.viewWidth) / 2;
    box.viewY = (windowHeight - box.viewHeight) / 2;
    return box;
}

Point Letterbox::toScreen(int windowX, int windowY) const {
    // A view of no size, as from a zero-sized window, maps every pixel to 0,0.
    if (viewWidth <= 0 || viewHeight <= 0) return {};
    const long long sx = static_cast<long long>(windowX - viewX) * kScreenWidth;
    const long long sy = static_cast<long long>(windowY - viewY) * kScreenHeight;
    // Floor division, so that pixels left of the picture map below 0 before the clamp.
    auto floorDiv = [](long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    return {static_cast<int>(std::clamp(floorDiv(sx, viewWidth), 0LL, static_cast<long long>(kScreenWidth - 1))),
            static_cast<int>(std::clamp(floorDiv(sy, viewHeight), 0LL, static_cast<long long>(kScreenHeight - 1)))};
}

bool Letterbox::onScreen(int windowX, int windowY) const {
    // The right and bottom edges are exclusive: with the view at x 240 and 1440 wide, x 1680 is
    // already bar.
    return windowX >= viewX && windowX < viewX + viewWidth && windowY >= viewY && windowY < viewY + viewHeight;
}

}  // namespace platform
