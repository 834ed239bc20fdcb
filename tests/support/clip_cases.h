#pragma once
// Plain block transfers from a source of kClipSourceWidth x kClipSourceHeight onto a destination of
// kClipDestinationWidth x kClipDestinationHeight: blocks clipped at every edge of both pictures, and blocks
// inside both of widths that do not fill a whole register of pixels.

namespace test_support {

inline constexpr int kClipSourceWidth = 29, kClipSourceHeight = 17;
inline constexpr int kClipDestinationWidth = 37, kClipDestinationHeight = 23;

// The w x h block at (sx, sy) of the source goes to (dx, dy) of the destination.
struct ClipCase {
    const char* what;
    int dx, dy, w, h, sx, sy;
};

inline constexpr ClipCase kClipCases[] = {
    {"one pixel", 3, 4, 1, 1, 2, 2},
    {"a row of three", 0, 0, 3, 1, 0, 0},
    {"odd width inside both", 5, 3, 19, 7, 2, 1},
    {"a whole row of the source", 0, 2, 29, 5, 0, 0},
    {"wider than the source", 4, 0, 64, 4, 0, 0},
    {"larger than the source both ways", 1, 1, 64, 64, 0, 0},
    {"clipped left and top", -7, -3, 20, 9, 0, 0},
    {"clipped right and bottom", 30, 18, 20, 20, 0, 0},
    {"source corner outside the source", 2, 2, 15, 15, -4, -2},
    {"source block over the source's far corner", 0, 0, 10, 10, 27, 16},
    {"source corner just past the source's right edge", 0, 0, 3, 3, 29, 0},
    {"entirely outside", 50, 50, 5, 5, 0, 0},
};

}  // namespace test_support
