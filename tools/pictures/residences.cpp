// The residences: a tent, a timber house and a two-storey apartment block.

#include "buildings.h"
#include "cells.h"
#include "ground.h"
#include "materials.h"
#include "noise.h"
#include "palette.h"
#include "props.h"
#include "solids.h"

namespace pictures {

using namespace palette;

namespace {

// The four flat pictures of cells (0, 0), (1, 0), (0, 1) and (1, 1) in that order, the same order
// apartmentPictures returns.
Quad flatQuad(const Composite& c) { return {c.flat(0, 0), c.flat(1, 0), c.flat(0, 1), c.flat(1, 1)}; }

MaterialRef soilBed() {
    // Soil drawn flat on the ground, so it gets no outline and throws no shadow; the noise is
    // sampled twelve times per cell.
    return flatOnGround([](const Surface& s) {
        const double n = periodicNoise(cellsX(s.pos) * 12, cellsY(s.pos) * 12, 24, 31);
        return mix(kSoilDark, kSoil, n);
    });
}

}  // namespace

Image tentPicture() {
    Scene scene;
    groundArea(scene, {0, 0, 1, 1}, grassGround(GrassLook::Plain));
    patch(scene, scene.newObject(), {{0.5, 0.62}, {0.96, 0.78}, {0.96, 0.96}, {0.62, 0.96}}, 0, yardGround());
    const int tent = scene.newObject();
    const auto cloth = stripedCloth(kCanvas, kCanvas * 0.9, 4.0);
    // Wall and cone share the object `tent`, so no outline separates them; the roof's radius of
    // 0.34 is a little wider than the wall's 0.32, so it overhangs.
    cylinder(scene, tent, 0.55, 0.55, 0.32, 0, 3, 12, cloth, nullptr);
    cone(scene, tent, 0.55, 0.55, 0.34, 3, 17, 12, cloth);
    // the open door toward the front: dark on the low wall and up the slope of the roof
    const double d = 0.7071, half = 0.075;
    // d is the cosine of 45 degrees, so `out` moves along the diagonal toward higher x and y and
    // `side` moves across it.
    auto onFront = [&](double out, double side, double h) {
        return grid(0.55 + d * out + d * side, 0.55 + d * out - d * side, h);
    };
    const int door = scene.newObject();
    // The door lies at 0.335, just outside the 0.32 wall so it does not sink into it; being
    // two-sided, it shows whichever way its corners wind.
    scene.polygon({onFront(0.335, -half, 0), onFront(0.335, half, 0), onFront(0.335, half, 3), onFront(0.335, -half, 3)},
                  solid(kWindow), door, true);
    // The flap's base at 0.355 clears the roof's 0.34 at the eaves, and its tip at height 10.5
    // sits at 0.18, just outside the cone, whose radius there is 0.34 × (17 − 10.5) / 14 ≈ 0.158.
    scene.polygon({onFront(0.355, -half, 3), onFront(0.355, half, 3), onFront(0.18, 0, 10.5)}, solid(kWindow), door, true);
    // the pole's tip, a roll of bedding and a water barrel
    box(scene, scene.newObject(), {0.54, 0.54, 0.565, 0.565}, 17, 19.5, solid(kTimber), solid(kTimber));
    box(scene, scene.newObject(), {0.16, 0.74, 0.34, 0.86}, 0, 3, woodOf(kPlank), woodOf(kPlank * 1.1));
    barrel(scene, 0.9, 0.42, 0.05, 4);
    return renderFlat(scene);
}

Quad housePictures() {
    Scene scene;
    groundArea(scene, {0, 0, 2, 2}, grassGround(GrassLook::Plain));
    // a path from the door, a vegetable bed and flowers along the front
    patch(scene, scene.newObject(), {{0.92, 1.62}, {1.1, 1.62}, {1.1, 2.0}, {0.92, 2.0}}, 0, yardGround());
    patch(scene, scene.newObject(), {{1.42, 1.72}, {1.9, 1.72}, {1.9, 1.94}, {1.42, 1.94}}, 0, soilBed());
    plants(scene, {1.42, 1.72, 1.9, 1.94}, 0.11, kSprout, 3.2);
    plants(scene, {0.55, 1.65, 0.88, 1.74}, 0.08, kFlowerYellow, 2.2);
    plants(scene, {1.14, 1.65, 1.6, 1.72}, 0.08, rgb(210, 90, 110), 2.2);

    const Area walls{0.56, 0.6, 1.8, 1.6};
    // Facade lengths in pixels: the left face runs along x for 1.24 cells, the right along y for
    // 1.0.
    const double lw = (walls.x1 - walls.x0) * kCell, rw = (walls.y1 - walls.y0) * kCell;
    Facade f;
    f.left = {{lw * 0.38, 0.0, lw * 0.38 + 6, 12.5, Opening::Door}};
    f.left.push_back({lw * 0.12, 5.5, lw * 0.12 + 5.5, 11.5, Opening::Window});
    f.left.push_back({lw * 0.7, 5.5, lw * 0.7 + 5.5, 11.5, Opening::Window});
    f.right = windowsAcross(rw, 2, 5.5, 11.5, 5.5);
    const int house = scene.newObject();
    // No top material: the roof, whose eaves at 13.8 lie below the wall top at 14.5, covers it.
    box(scene, house, walls, 0, 14.5, wallOf(Finish::TimberFrame, kPlaster, f), nullptr);
    hipRoof(scene, house, walls.inset(-0.07), 13.8, 28.5, 0.3, thatch());
    // The chimney starts at height 20, inside the roof, and rises to 33.
    box(scene, scene.newObject(), {1.3, 1.12, 1.42, 1.24}, 20, 33, wallOf(Finish::Stone, kStone), solid(kStoneDark * 0.6));

    // The front fence leaves open x 0.86 to 1.16, where the path from the door, x 0.92 to 1.1,
    // meets the picture's edge.
    fence(scene, 0.08, 1.95, 0.86, 1.95, 4);
    fence(scene, 1.16, 1.97, 1.97, 1.97, 4);
    fence(scene, 1.97, 1.97, 1.97, 1.2, 4);
    barrel(scene, 1.9, 0.9, 0.06, 5);
    bush(scene, 0.3, 1.75, 0.1, kLeaf);
    return flatQuad(renderComposite(scene, 2, 2));
}

Quad apartmentPictures() {
    Scene scene;
    groundArea(scene, {0, 0, 2, 2}, grassGround(GrassLook::Plain));
    patch(scene, scene.newObject(), {{0.5, 1.5}, {1.5, 1.5}, {1.5, 1.72}, {0.5, 1.72}}, 0, yardGround());
    patch(scene, scene.newObject(), {{0.88, 1.72}, {1.12, 1.72}, {1.12, 2.0}, {0.88, 2.0}}, 0, yardGround());

    const Area walls{0.54, 0.54, 1.5, 1.5};
    const double w = (walls.x1 - walls.x0) * kCell;
    Facade ground;  // a door and two windows toward the lane, windows on the side
    // The door is 6.4 pixels wide, centred on the front, and the two windows mirror each other at
    // 0.14 and 0.86 of its width.
    ground.left = {{w * 0.5 - 3.2, 0.0, w * 0.5 + 3.2, 12.5, Opening::Door},
                   {w * 0.14, 5.0, w * 0.14 + 5.0, 11.5, Opening::Window},
                   {w * 0.86 - 5.0, 5.0, w * 0.86, 11.5, Opening::Window}};
    ground.right = windowsAcross(w, 2, 5.0, 11.5, 5.5);
    Facade upper;
    upper.left = windowsAcross(w, 2, 5.0, 12.5, 5.5);
    upper.right = windowsAcross(w, 2, 5.0, 12.5, 5.5);
    const int block = scene.newObject();
    box(scene, block, walls, 0, 15, wallOf(Finish::Stone, kStone, ground), nullptr);
    // Both storeys belong to the object `block`, so where stone meets plaster at height 15 their
    // matching normals make no fold and no outline.
    box(scene, block, walls, 15, 31, wallOf(Finish::Plaster, kPlasterWarm, upper), nullptr);
    hipRoof(scene, block, walls.inset(-0.04), 30, 45, 0.0, roofTiles(kRoofTile));
    box(scene, scene.newObject(), {1.12, 0.8, 1.24, 0.92}, 36, 50, wallOf(Finish::Brick, kRoofTileDark),
        solid(kStoneDark * 0.5));

    // The gap from 0.8 to 1.2 lets the lane, x 0.88 to 1.12, through.
    fence(scene, 0.06, 1.95, 0.8, 1.95, 4);
    fence(scene, 1.2, 1.95, 1.95, 1.95, 4);
    bush(scene, 0.3, 1.62, 0.12, kLeaf);
    bush(scene, 1.7, 1.62, 0.1, kLeafLight);
    barrel(scene, 1.72, 1.2, 0.07, 6);
    barrel(scene, 1.72, 1.35, 0.06, 5);
    const Composite c = renderComposite(scene, 2, 2);
    // The top-left cell takes the composite's tall picture instead of a flat one; the other three
    // match flatQuad.
    return {c.tall(0, 0, true, true), c.flat(1, 0), c.flat(0, 1), c.flat(1, 1)};
}

}  // namespace pictures
