/*
 * Adds props to a Scene from the shapes in solids, each taking a fresh object from
 * scene.newObject(), except that a tree's crown blobs and a conifer's two cones share one. The
 * outline pass lines pixels of one object only at a large depth step or a fold, so shared parts
 * read as one mass while separate props get lines between them.
 */
#include "props.h"

#include "materials.h"
#include "noise.h"
#include "palette.h"

namespace pictures {

using namespace palette;

namespace {

// Light wood, too thin for an outline.
MaterialRef fenceWood() {
    auto m = std::make_shared<Material>();
    // Rails and posts share this material; with outlined off, the outline pass leaves its pixels
    // as shaded, which suits posts only 0.02 cells wide.
    m->albedo = [](const Surface&) { return kPlank * 1.12; };
    m->outlined = false;
    return m;
}

// Leaves in clumps: lighter and darker patches over the crown.
MaterialRef foliage(Colour base, std::uint32_t seed) {
    return textured([base, seed](const Surface& s) {
        // Adding z to y makes the patches shift as the crown rises, and each seed gives a clump
        // its own pattern.
        const double n = periodicNoise(s.pos.x * 0.45, s.pos.y * 0.45 + s.pos.z * 0.45, 128, seed);
        return base * (0.82 + 0.36 * n);
    });
}

}  // namespace

void fence(Scene& scene, double xA, double yA, double xB, double yB, double height) {
    const auto wood = fenceWood();
    board(scene, scene.newObject(), xA, yA, xB, yB, height - 1.2, height - 0.2, wood);
    const double len = std::sqrt((xB - xA) * (xB - xA) + (yB - yA) * (yB - yA));
    // Posts stand at most 0.09 cells apart, both ends included: a fence 0.78 long gives 8 + 1 = 9
    // gaps and so 10 posts, about 0.087 apart.
    const int posts = static_cast<int>(len / 0.09) + 1;
    for (int k = 0; k <= posts; ++k) {
        const double f = double(k) / posts;
        const double x = xA + (xB - xA) * f, y = yA + (yB - yA) * f;
        box(scene, scene.newObject(), {x - 0.01, y - 0.01, x + 0.01, y + 0.01}, 0, height, wood, wood);
    }
}

void plants(Scene& scene, Area a, double gap, Colour colour, double size) {
    // Plants start half a gap in and go on while the centre is short of the far edge: over x 1.42
    // to 1.9 with gap 0.11 they stand at 1.475, 1.585, 1.695 and 1.805.
    for (double x = a.x0 + gap / 2; x < a.x1; x += gap)
        for (double y = a.y0 + gap / 2; y < a.y1; y += gap)
            blob(scene, scene.newObject(), x, y, size * 0.5, size / 32, size * 0.6, solid(colour));
}

void barrel(Scene& scene, double x, double y, double radius, double height) {
    cylinder(scene, scene.newObject(), x, y, radius, 0, height, 10, woodOf(kPlank * 0.9), woodOf(kPlank * 0.75));
}

void crate(Scene& scene, double x, double y, double halfSize, Colour ware) {
    box(scene, scene.newObject(), {x - halfSize, y - halfSize, x + halfSize, y + halfSize}, 0, 4,
        wallOf(Finish::Planks, kPlank), solid(ware));
}

void post(Scene& scene, double x, double y, double height, double halfSize) {
    box(scene, scene.newObject(), {x - halfSize, y - halfSize, x + halfSize, y + halfSize}, 0, height,
        woodOf(kPlank * 0.8), solid(kPlank));
}

void bush(Scene& scene, double x, double y, double radius, Colour leaf) {
    blob(scene, scene.newObject(), x, y, radius * 12, radius, radius * 20, solid(leaf));
}

void broadleafTree(Scene& scene, double x, double y, double scale, Colour leaf, double base) {
    cylinder(scene, scene.newObject(), x, y, 0.035 * scale, base, base + 7 * scale, 6, solid(kBark), nullptr);
    const int crown = scene.newObject();
    blob(scene, crown, x, y, base + 12 * scale, 0.16 * scale, 7.5 * scale, foliage(leaf, 101));
    blob(scene, crown, x - 0.07 * scale, y + 0.04 * scale, base + 10 * scale, 0.1 * scale, 5 * scale,
         foliage(leaf * 1.08, 102));
    blob(scene, crown, x + 0.03 * scale, y - 0.05 * scale, base + 15.5 * scale, 0.09 * scale, 4.5 * scale,
         foliage(kLeafLight, 103));
}

void conifer(Scene& scene, double x, double y, double height, double radius) {
    cylinder(scene, scene.newObject(), x, y, 0.025, 0, 3, 6, solid(kBark), nullptr);
    const int o = scene.newObject();
    // The lower cone ends at 0.62 of the height and the narrower, lighter upper one starts at
    // 0.42, so they overlap; the trunk stays 3 pixels tall whatever the height.
    cone(scene, o, x, y, radius, 2, height * 0.62, 9, foliage(kPine, 105));
    cone(scene, o, x, y, radius * 0.72, height * 0.42, height, 9, foliage(kPine * 1.12, 106));
}

}  // namespace pictures
