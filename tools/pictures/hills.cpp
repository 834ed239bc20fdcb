// The hills that rise behind the two far edges of the board in missions 1 to 3.

#include <algorithm>

#include "board_places.h"
#include "decorations.h"
#include "noise.h"
#include "palette.h"
#include "solids.h"

namespace pictures {

using namespace palette;

namespace {

constexpr double kPeak = 74;       // pixels at the highest crest
constexpr double kRise = 3.4;      // cells from the board's edge to the crests
constexpr double kStep = 0.125;    // cells between the surface's grid points

// How far a point lies beyond the buildable square's far edges, in cells (0 or less on the land itself).
double beyond(double gx, double gy) {
    const double lo = kHillsSquare.lo;
    return std::max(lo - gx, lo - gy);
}

double hillHeight(double gx, double gy) {
    const double d = beyond(gx, gy);
    if (d <= 0) return 0;
    const double end = kHillsSquare.hi + 1;
    const double taper = smoothstep(end, end - 4.5, gx) * smoothstep(end, end - 4.5, gy);
    const double profile = smoothstep(0, kRise, d) * (0.35 + 0.65 * smoothstep(kRise + 3.6, kRise + 1.2, d));
    const double rolls = 0.62 + 0.22 * wave(gx / 6.3 + gy / 9.1) + 0.16 * wave(gy / 4.1 - gx / 5.3 + 0.3);
    double h = kPeak * profile * rolls * taper;
    const double roof = 16 * (gx + gy) - 2;  // the picture's top edge
    return h < roof ? h : roof;
}

Colour hillColour(double gx, double gy, double h) {
    const double d = beyond(gx, gy);
    const double patch = periodicNoise(gx * 1.7, gy * 1.7, 256, 111);
    Colour c = mix(kGrass, kGrassDark, 0.25 + 0.5 * patch);
    if (patch > 0.62) c = mix(c, kPine, 0.45);  // dark woods on the slopes
    const double haze = smoothstep(1.0, 6.0, d);
    c = mix(c, rgb(92, 120, 96), 0.45 * haze);
    return c * (0.96 + 0.08 * smoothstep(0, kPeak, h));
}

void trees(Scene& scene) {
    for (int k = 0; k < 240; ++k) {
        const double side = hashUnit(k, 1, 113);
        const double along = 1 + hashUnit(k, 2, 113) * 22.5;
        const double depth = 0.25 + hashUnit(k, 3, 113) * 2.4;
        const double gx = side < 0.5 ? kHillsSquare.lo - depth : along;
        const double gy = side < 0.5 ? along : kHillsSquare.lo - depth;
        const double base = hillHeight(gx, gy);
        if (base < 3 || hashUnit(k, 4, 113) < 0.3) continue;
        const double r = 0.07 + 0.05 * hashUnit(k, 5, 113);
        const Colour tone = hashUnit(k, 6, 113) < 0.5 ? kLeaf : kPine;
        blob(scene, scene.newObject(), gx, gy, base + r * 32, r, r * 40, solid(tone));
    }
}

}  // namespace

Image hillsDecoration() {
    Scene scene;
    const auto ground = rollingGround(hillHeight, hillColour);
    const int land = scene.newObject();
    const double lo = kHillsSquare.lo, end = kHillsSquare.hi + 1;
    heightfield(scene, land, {-1.5, -1.5, lo, end}, kStep, hillHeight, ground, 0.05);
    heightfield(scene, land, {lo, -1.5, end, lo}, kStep, hillHeight, ground, 0.05);
    trees(scene);
    Image out = scene.render(kHillsPlace.width, kHillsPlace.height, kHillsPlace.camera());
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (onLand(kHillsPlace.left + x, kHillsPlace.top + y, kHillsSquare)) out.clear(x, y);
    return out;
}

}  // namespace pictures
