// The hills that rise behind the two far edges of the board in missions 1 to 3.

#include <algorithm>

#include "board_places.h"
#include "cells.h"
#include "decorations.h"
#include "noise.h"
#include "palette.h"
#include "solids.h"

namespace pictures {

using namespace palette;

namespace {

constexpr double kPeak = 78;     // pixels at the highest crest
constexpr double kCrest = 3.6;   // cells from the land's edge to the crests
constexpr double kStep = 0.125;  // cells between the surface's grid points
constexpr double kLo = kHillsSquare.lo;
constexpr double kEnd = kHillsSquare.hi + 1;  // the far ends of the two margins

// How far a point lies beyond the buildable square's far edges, in cells (0 or less on the land itself);
// rounded where the two margins meet behind the top corner, so no crease runs down the slope there.
double beyond(double gx, double gy) {
    const double a = kLo - gx, b = kLo - gy, soft = 0.8;
    return (a + b + std::sqrt((a - b) * (a - b) + soft * soft)) / 2 - soft / 2;
}

// Keeps a height below the picture's top edge, bending it smoothly rather than cutting it flat.
double underTheTop(double h, double gx, double gy) {
    const double roof = 16 * (gx + gy) - 4;
    const double knee = 0.7 * roof;
    if (h <= knee) return h;
    const double over = (h - knee) / (roof - knee);
    return knee + (roof - knee) * over / (1 + over);
}

double hillHeight(double gx, double gy) {
    const double d = beyond(gx, gy);
    if (d <= 0) return 0;
    const double ends = smoothstep(kEnd, kEnd - 5, gx) * smoothstep(kEnd, kEnd - 5, gy);
    const double profile = smoothstep(0, kCrest, d) * (1 - 0.4 * smoothstep(kCrest, kLo, d));
    const double rolls = 0.6 + 0.24 * wave(gx / 6.3 + gy / 9.1) + 0.16 * wave(gy / 4.1 - gx / 5.3 + 0.3);
    return underTheTop(kPeak * profile * rolls * ends, gx, gy);
}

Colour hillColour(double gx, double gy, double h) {
    const double u = fract(gx), v = fract(gy);
    const double broad = periodicNoise(u * 4, v * 4, 4, 11), fine = periodicNoise(u * 16, v * 16, 16, 12);
    const double sweep = periodicNoise(gx * 0.6, gy * 0.6, 64, 111);
    Colour c = mix(kGrassDark, kGrassLight, 0.42 + 0.3 * (broad - 0.5) + 0.26 * (fine - 0.5) + 0.2 * (sweep - 0.5));
    const double haze = smoothstep(0.5, kLo, beyond(gx, gy));
    c = mix(c, rgb(100, 128, 100), 0.3 * haze);
    return c * (0.97 + 0.06 * smoothstep(0, kPeak, h));
}

// Woods in clumps on the slopes.
void woods(Scene& scene) {
    for (int k = 0; k < 900; ++k) {
        const bool left = hashUnit(k, 1, 113) < 0.5;
        const double along = 0.3 + hashUnit(k, 2, 113) * (kEnd - 1.3);
        const double depth = 0.35 + hashUnit(k, 3, 113) * 3.2;
        const double gx = left ? kLo - depth : along;
        const double gy = left ? along : kLo - depth;
        if (beyond(gx, gy) < 0.3 || periodicNoise(gx * 0.55, gy * 0.55, 64, 117) < 0.58) continue;
        const double base = hillHeight(gx, gy);
        if (base < 2) continue;
        const double r = 0.06 + 0.05 * hashUnit(k, 5, 113);
        const Colour tone = hashUnit(k, 6, 113) < 0.6 ? kLeaf : kPine;
        blob(scene, scene.newObject(), gx, gy, base + r * 30, r, r * 38, solid(tone));
    }
}

}  // namespace

Image hillsDecoration() {
    Scene scene;
    const auto ground = rollingGround(hillHeight, hillColour);
    const int hills = scene.newObject();
    heightfield(scene, hills, {0, 0, kLo, kEnd}, kStep, hillHeight, ground, -1);
    heightfield(scene, hills, {kLo, 0, kEnd, kLo}, kStep, hillHeight, ground, -1);
    woods(scene);
    // the land itself, so the hills meet it without an outline (it is cleared to black below)
    groundArea(scene, {kLo, kLo, kEnd, kEnd}, solid(kGrass));
    Image out = scene.render(kHillsPlace.width, kHillsPlace.height, kHillsPlace.camera());
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (onLand(kHillsPlace.left + x, kHillsPlace.top + y, kHillsSquare)) out.clear(x, y);
    return out;
}

}  // namespace pictures
