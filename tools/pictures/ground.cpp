#include "ground.h"

#include "cells.h"
#include "noise.h"
#include "palette.h"

namespace pictures {

namespace {

using namespace palette;

double localX(const Surface& s) { return fract(cellsX(s.pos)); }
double localY(const Surface& s) { return fract(cellsY(s.pos)); }
// Distance to the nearest edge of the cell, in cells.
double edgeDistance(double u, double v) {
    double d = u;
    if (1 - u < d) d = 1 - u;
    if (v < d) d = v;
    if (1 - v < d) d = 1 - v;
    return d;
}

// The meadow every grass look shares: two calm layers of noise and a sprinkle of lighter blades.
Colour meadow(double u, double v) {
    const double broad = periodicNoise(u * 4, v * 4, 4, 11);
    const double fine = periodicNoise(u * 16, v * 16, 16, 12);
    Colour c = mix(kGrassDark, kGrassLight, 0.42 + 0.34 * (broad - 0.5) + 0.30 * (fine - 0.5));
    const int bx = static_cast<int>(u * 40), by = static_cast<int>(v * 40);
    const double blade = hashUnit(bx % 40, by % 40, 13);
    if (blade < 0.06) c = mix(c, kGrassLight, 0.45);
    else if (blade > 0.95) c = mix(c, kGrassDark, 0.40);
    return c;
}

struct Tuft {
    double u, v, size;
};
// Clumps of taller grass, kept off the cell's edges.
constexpr Tuft kTufts[] = {{0.28, 0.30, 0.09}, {0.66, 0.24, 0.07}, {0.50, 0.58, 0.10}, {0.24, 0.72, 0.07},
                           {0.76, 0.70, 0.08}, {0.42, 0.86, 0.05}, {0.86, 0.44, 0.05}};

Colour withTufts(Colour c, double u, double v, int count) {
    for (int k = 0; k < count; ++k) {
        const Tuft& t = kTufts[k];
        const double du = (u - t.u) / t.size, dv = (v - t.v) / t.size;
        const double r = du * du + dv * dv;
        if (r < 1) {
            const double lit = -(du + dv * 0.3);  // lighter toward the upper left
            c = mix(kGrassDark, kGrass, 0.35 + 0.35 * lit + 0.2 * (1 - r));
        }
    }
    return c;
}

// A few small clumps of flowers, each a handful of single-pixel blooms.
Colour withFlowers(Colour c, double u, double v) {
    constexpr double kClumps[][2] = {{0.3, 0.42}, {0.64, 0.3}, {0.55, 0.72}, {0.8, 0.62}, {0.36, 0.8}};
    constexpr Colour kBlooms[] = {kFlowerYellow, kFlowerWhite, rgb(226, 128, 150)};
    for (int k = 0; k < 5; ++k) {
        for (int b = 0; b < 4; ++b) {
            const double bu = kClumps[k][0] + 0.07 * (hashUnit(k, b, 29) - 0.5);
            const double bv = kClumps[k][1] + 0.07 * (hashUnit(k, b, 31) - 0.5);
            const double du = (u - bu) * 64, dv = (v - bv) * 64;  // in pixels, roughly
            if (du * du + dv * dv < 1.1) return kBlooms[(k + b) % 3];
        }
    }
    return c;
}

Colour grassAt(GrassLook look, double u, double v) {
    Colour c = meadow(u, v);
    if (look == GrassLook::Tufted) c = withTufts(c, u, v, 4);
    if (look == GrassLook::Lush) {
        const double inner = smoothstep(0.02, 0.22, edgeDistance(u, v));
        c = mix(c, c * Colour{0.86, 0.92, 0.82}, inner);
        c = withTufts(c, u, v, 7);
        c = withFlowers(c, u, v);
    }
    return c;
}

// The whole step across a road, 0..63, from a cross coordinate in cells: pixel centres lie at (k + 0.5) / 64,
// half a step from where the step changes, so rounding never moves a pixel to its neighbour's step.
int stepAcross(double cells) { return static_cast<int>(cells * 64); }

}  // namespace

Colour roadProfile(int step) {
    const int fromEdge = step < 32 ? step : 63 - step;
    if (fromEdge == 0) return kKerbDark;
    if (fromEdge <= 2) return fromEdge == 1 ? kKerb : mix(kKerb, kKerbDark, 0.35);
    if (fromEdge == 3) return mix(kRoad, kRoadRut, 0.45);
    // two worn wheel tracks and a lighter crown between them
    if (fromEdge >= 13 && fromEdge <= 17) return fromEdge == 13 || fromEdge == 17 ? mix(kRoad, kRoadRut, 0.5) : kRoadRut;
    if (fromEdge >= 26) return kRoadLight;
    if (fromEdge >= 22) return mix(kRoad, kRoadLight, 0.5);
    return kRoad;
}

MaterialRef grassGround(GrassLook look) {
    return flatOnGround([look](const Surface& s) { return grassAt(look, localX(s), localY(s)); });
}

MaterialRef yardGround() {
    return flatOnGround([](const Surface& s) {
        const double u = localX(s), v = localY(s);
        const double n = periodicNoise(u * 8, v * 8, 8, 41);
        return mix(kRoad, kRoadRut, 0.15 + 0.35 * n);
    });
}

namespace {

Image flatGround(MaterialRef m) {
    Scene scene;
    groundArea(scene, {0, 0, 1, 1}, std::move(m));
    return renderFlat(scene);
}

MaterialRef unlit(std::function<Colour(const Surface&)> f) {
    auto m = std::make_shared<Material>();
    m->albedo = std::move(f);
    m->outlined = false;
    m->castsShadow = false;
    m->lit = false;
    return m;
}

}  // namespace

Image grassPicture(GrassLook look) { return flatGround(grassGround(look)); }

Image blackPicture() {
    return flatGround(unlit([](const Surface&) { return Colour{0, 0, 0}; }));
}

// Roads carry no light of their own: their colours are the final ones, so a stripe is the same colour
// everywhere along it.
MaterialRef straightRoadGround(bool alongX) {
    return unlit([alongX](const Surface& s) { return roadProfile(stepAcross(alongX ? localY(s) : localX(s))); });
}

Image straightRoadPicture(bool alongX) { return flatGround(straightRoadGround(alongX)); }

Image junctionPicture() {
    return flatGround(unlit([](const Surface& s) {
        const int a = stepAcross(localX(s)), b = stepAcross(localY(s));
        const int ea = a < 32 ? a : 63 - a, eb = b < 32 ? b : 63 - b;
        if (ea <= 3 && eb <= 3) return roadProfile(ea < eb ? a : b);  // kerb corners
        Colour c = kRoad;
        if (ea >= 13 && ea <= 17) c = mix(c, kRoadRut, 0.7);
        if (eb >= 13 && eb <= 17) c = mix(c, kRoadRut, 0.7);
        if (ea >= 22 && eb >= 22) c = mix(c, kRoadLight, 0.6);
        return c;
    }));
}

Image bendPicture(Bend bend) {
    // The road curves round the corner the two open edges share; its distance from that corner plays the
    // part of the cross coordinate of a straight road.
    double cu = 0, cv = 0;
    switch (bend) {
        case Bend::BackAndLeft: cu = 0; cv = 0; break;
        case Bend::BackAndRight: cu = 1; cv = 0; break;
        case Bend::LeftAndFront: cu = 0; cv = 1; break;
        case Bend::RightAndFront: cu = 1; cv = 1; break;
    }
    return flatGround(unlit([cu, cv](const Surface& s) {
        const double du = localX(s) - cu, dv = localY(s) - cv;
        const double r = std::sqrt(du * du + dv * dv);
        if (r >= 1) return grassAt(GrassLook::Plain, localX(s), localY(s)) * 0.98;
        return roadProfile(stepAcross(r));
    }));
}

Image fieldPicture(FieldStage stage) {
    return flatGround(flatOnGround([stage](const Surface& s) {
        const double u = localX(s), v = localY(s);
        const double furrow = wave(v * 8);  // eight furrows to a cell, running along X
        const double clod = periodicNoise(u * 16, v * 16, 16, 51);
        Colour soil = mix(kSoilDark, kSoilLight, 0.5 + 0.32 * furrow + 0.2 * (clod - 0.5));
        if (stage == FieldStage::Ploughed) {
            // a few weeds on the ridges, so the field reads as farmland and not as a road
            const int px = static_cast<int>(u * 24), py = static_cast<int>(v * 8);
            if (furrow > 0.55 && hashUnit(px, py, 53) < 0.18) {
                const double d = fract(u * 24) - 0.5;
                if (d * d < 0.06) return kSproutDark;
            }
            return soil;
        }
        if (stage == FieldStage::Green) {
            // rows of young green crop with a little soil between them
            const double clump = periodicNoise(u * 32, v * 8, 32, 57);
            if (furrow > -0.5 + 0.3 * (clump - 0.5))
                return mix(kSproutDark, kSprout, clamp01(0.35 + 0.45 * furrow + 0.3 * (clump - 0.5)));
            return soil * 0.9;
        }
        const double ear = periodicNoise(u * 32, v * 16, 32, 59);
        return mix(kWheatDark, kWheatLight, clamp01(0.45 + 0.35 * furrow + 0.35 * (ear - 0.5)));
    }));
}

Image overlayPicture(Colour colour) {
    return flatGround(unlit([colour](const Surface& s) {
        const double u = localX(s), v = localY(s);
        const double back = u < v ? u : v;          // distance to the upper edges
        const double front = 1 - (u > v ? u : v);   // distance to the lower edges
        if (back < 0.04) return mix(colour, Colour{255, 255, 255}, 0.35);
        if (front < 0.04) return colour * 0.7;
        return colour;
    }));
}

}  // namespace pictures
