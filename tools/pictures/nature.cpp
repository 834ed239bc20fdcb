/*
 * Builds two flat one-cell pictures, a lone tree on plain grass and a small forest on its own
 * floor; each fills a fresh Scene, ground before trees, and then renders it flat.
 */
#include "nature.h"

#include "cells.h"
#include "ground.h"
#include "noise.h"
#include "palette.h"
#include "props.h"
#include "solids.h"

namespace pictures {

using namespace palette;

namespace {

MaterialRef forestFloor() {
    return flatOnGround([](const Surface& s) {
        const double u = fract(cellsX(s.pos)), v = fract(cellsY(s.pos));
        const double n = periodicNoise(u * 8, v * 8, 8, 107);
        // This is the distance to the nearest side of the cell, eased over 0 to 0.18: at u = 0.05
        // it gives about 0.19, so the rim stays near kGrass and the darker, noisy mix fills the
        // middle.
        const double edge = smoothstep(0.0, 0.18, u < v ? (u < 1 - v ? u : 1 - v) : (v < 1 - u ? v : 1 - u));
        return mix(kGrass, mix(kGrassDark, kPine, 0.35) * (0.85 + 0.25 * n), edge);
    });
}

}  // namespace

Image treePicture() {
    Scene scene;
    groundArea(scene, {0, 0, 1, 1}, grassGround(GrassLook::Plain));
    broadleafTree(scene, 0.68, 0.68, 1.3, kLeaf);
    return renderFlat(scene);
}

Image forestPicture() {
    Scene scene;
    groundArea(scene, {0, 0, 1, 1}, forestFloor());
    conifer(scene, 0.34, 0.36, 12, 0.11);
    conifer(scene, 0.72, 0.34, 12, 0.11);
    conifer(scene, 0.35, 0.74, 13, 0.12);
    broadleafTree(scene, 0.56, 0.55, 0.95, kLeaf * 0.9);
    conifer(scene, 0.8, 0.7, 21, 0.15);
    conifer(scene, 0.58, 0.86, 17, 0.12);
    return renderFlat(scene);
}

}  // namespace pictures
