#include "nature.h"

#include "cells.h"
#include "ground.h"
#include "noise.h"
#include "palette.h"
#include "solids.h"

namespace pictures {

using namespace palette;

namespace {

// Leaves in clumps: lighter where a clump faces the light.
MaterialRef foliage(Colour base, std::uint32_t seed) {
    return textured([base, seed](const Surface& s) {
        const double n = periodicNoise(s.pos.x * 0.45, s.pos.y * 0.45 + s.pos.z * 0.45, 128, seed);
        return base * (0.82 + 0.36 * n);
    });
}

void broadleaf(Scene& scene, double x, double y, double scale, Colour leaf) {
    cylinder(scene, scene.newObject(), x, y, 0.035 * scale, 0, 7 * scale, 6, solid(kBark), nullptr);
    const int crown = scene.newObject();
    blob(scene, crown, x, y, 12 * scale, 0.16 * scale, 7.5 * scale, foliage(leaf, 101));
    blob(scene, crown, x - 0.07 * scale, y + 0.04 * scale, 10 * scale, 0.1 * scale, 5 * scale, foliage(leaf * 1.08, 102));
    blob(scene, crown, x + 0.03 * scale, y - 0.05 * scale, 15.5 * scale, 0.09 * scale, 4.5 * scale,
         foliage(kLeafLight, 103));
}

void conifer(Scene& scene, double x, double y, double height, double radius) {
    cylinder(scene, scene.newObject(), x, y, 0.025, 0, 3, 6, solid(kBark), nullptr);
    const int o = scene.newObject();
    cone(scene, o, x, y, radius, 2, height * 0.62, 9, foliage(kPine, 105));
    cone(scene, o, x, y, radius * 0.72, height * 0.42, height, 9, foliage(kPine * 1.12, 106));
}

MaterialRef forestFloor() {
    return flatOnGround([](const Surface& s) {
        const double u = fract(cellsX(s.pos)), v = fract(cellsY(s.pos));
        const double n = periodicNoise(u * 8, v * 8, 8, 107);
        const double edge = smoothstep(0.0, 0.18, u < v ? (u < 1 - v ? u : 1 - v) : (v < 1 - u ? v : 1 - u));
        return mix(kGrass, mix(kGrassDark, kPine, 0.35) * (0.85 + 0.25 * n), edge);
    });
}

}  // namespace

Image treePicture() {
    Scene scene;
    groundArea(scene, {0, 0, 1, 1}, grassGround(GrassLook::Plain));
    broadleaf(scene, 0.68, 0.68, 1.3, kLeaf);
    return renderFlat(scene);
}

Image forestPicture() {
    Scene scene;
    groundArea(scene, {0, 0, 1, 1}, forestFloor());
    conifer(scene, 0.34, 0.36, 12, 0.11);
    conifer(scene, 0.72, 0.34, 12, 0.11);
    conifer(scene, 0.35, 0.74, 13, 0.12);
    broadleaf(scene, 0.56, 0.55, 0.95, kLeaf * 0.9);
    conifer(scene, 0.8, 0.7, 21, 0.15);
    conifer(scene, 0.58, 0.86, 17, 0.12);
    return renderFlat(scene);
}

}  // namespace pictures
