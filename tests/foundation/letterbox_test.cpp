// The 800 x 600 screen scaled into windows of other sizes: where the pointer lands, and the bars.

#include <gtest/gtest.h>

#include "platform/letterbox.h"

using platform::Letterbox;
using platform::Point;

TEST(Letterbox, FitsEvenlyAndCentres) {
    struct Case {
        int w, h, viewX, viewY, viewW, viewH;
    } cases[] = {
        {800, 600, 0, 0, 800, 600},
        {1024, 768, 0, 0, 1024, 768},
        {1920, 1080, 240, 0, 1440, 1080},  // bars left and right
        {1600, 1600, 0, 200, 1600, 1200},  // bars above and below
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::fit(c.w, c.h);
        EXPECT_EQ(box.viewX, c.viewX) << c.w << "x" << c.h;
        EXPECT_EQ(box.viewY, c.viewY) << c.w << "x" << c.h;
        EXPECT_EQ(box.viewWidth, c.viewW) << c.w << "x" << c.h;
        EXPECT_EQ(box.viewHeight, c.viewH) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, MapsWindowPixelsToScreenPixelsAndClamps) {
    struct Case {
        int w, h, wx, wy;
        Point expected;
        bool onScreen;
    } cases[] = {
        {1024, 768, 0, 0, {0, 0}, true},
        {1024, 768, 1023, 767, {799, 599}, true},
        {1024, 768, 512, 384, {400, 300}, true},
        {1920, 1080, 240, 0, {0, 0}, true},
        {1920, 1080, 1679, 1079, {799, 599}, true},
        {1920, 1080, 960, 540, {400, 300}, true},
        {1920, 1080, 100, 500, {0, 277}, false},      // left bar: clamped to the screen's left edge
        {1920, 1080, 1900, 10, {799, 5}, false},      // right bar: clamped to the right edge
        {1920, 1080, 239, 540, {0, 300}, false},      // one pixel left of the picture
        {1600, 1600, 800, 100, {400, 0}, false},      // top bar
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::fit(c.w, c.h);
        EXPECT_EQ(box.toScreen(c.wx, c.wy), c.expected) << c.w << "x" << c.h << " at " << c.wx << "," << c.wy;
        EXPECT_EQ(box.onScreen(c.wx, c.wy), c.onScreen) << c.w << "x" << c.h << " at " << c.wx << "," << c.wy;
    }
}
