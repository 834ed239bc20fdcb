// The service buildings: market, school, tavern, church and doctor.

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

// A service stands on three tall cells and a flat front cell.
Quad serviceQuad(const Composite& c) {
    // Cells (0,0), (1,0) and (0,1) of the 2×2 render are cut as tall pictures, each with its own
    // pair of flags, and cell (1,1) as a flat one, in the order the Quad holds them.
    return {c.tall(0, 0, true, true), c.tall(1, 0, true, false), c.tall(0, 1, false, true), c.flat(1, 1)};
}

// Each cell holds 8×8 stones: the integer part of the scaled coordinate picks the stone and the
// fraction is the place on it, so cellsX 2.37 gives u 2.96, stone 2, fu 0.96. Only the index
// within the cell is hashed (seed 91), so the pattern repeats in every cell, and each stone takes
// one shade for all its pixels.
MaterialRef pavedGround() {
    return flatOnGround([](const Surface& s) {
        const double u = fract(cellsX(s.pos)) * 8, v = fract(cellsY(s.pos)) * 8;
        const int iu = static_cast<int>(u), iv = static_cast<int>(v);
        const double fu = u - iu, fv = v - iv;
        const double shade = hashUnit(iu, iv, 91);
        Colour c = mix(kStone, kRoad, 0.35) * (0.9 + 0.12 * shade);
        // The first tenth of each stone along either axis is darkened to 80%, so each stone draws
        // a joint only on its low sides and neighbours share one joint line.
        if (fu < 0.1 || fv < 0.1) c = c * 0.8;
        return c;
    });
}

// One blob per colour, each its own object so each gets its own outline, at the middle of n equal
// slots: three colours over 0.27..0.81 sit at 0.36, 0.54 and 0.72. An empty list adds nothing.
void goods(Scene& scene, double x0, double x1, double y, double z, const std::vector<Colour>& colours) {
    const int n = static_cast<int>(colours.size());
    for (int k = 0; k < n; ++k) {
        const double x = x0 + (x1 - x0) * (k + 0.5) / n;
        blob(scene, scene.newObject(), x, y, z + 1.4, 0.045, 2.0, solid(colours[k]));
    }
}

// A market stall: table, four posts and a striped awning sloping toward the front.
void stall(Scene& scene, Area a, bool frontTowardY, Colour stripe, const std::vector<Colour>& wares) {
    // Awning heights in pixels at the back and front posts. The cloth's front edge is set one
    // pixel lower still and 0.1 cell past the posts, so it slopes down toward the front.
    const double back = 15, front = 11;
    post(scene, a.x0, a.y0, back);
    // Facing Y, the table fills the front half of the area, from midY to y1, 5 pixels high, and
    // the wares lie along its middle line.
    if (frontTowardY) {
        post(scene, a.x1, a.y0, back);
        post(scene, a.x0, a.y1, front);
        post(scene, a.x1, a.y1, front);
        box(scene, scene.newObject(), {a.x0 + 0.03, a.midY(), a.x1 - 0.03, a.y1 - 0.02}, 0, 5, woodOf(kPlank),
            woodOf(kPlank * 1.1));
        goods(scene, a.x0 + 0.05, a.x1 - 0.05, (a.midY() + a.y1) / 2, 5, wares);
        scene.polygon({grid(a.x0 - 0.03, a.y0, back), grid(a.x1 + 0.03, a.y0, back),
                       grid(a.x1 + 0.03, a.y1 + 0.1, front - 1), grid(a.x0 - 0.03, a.y1 + 0.1, front - 1)},
                      stripedCloth(stripe, kCanvas, 4.5), scene.newObject(), true);
    } else {
        // Facing X, the same stall is turned: back posts on x0 (the one at y0 is already placed),
        // front posts on x1, and the table over midX..x1.
        post(scene, a.x0, a.y1, back);
        post(scene, a.x1, a.y0, front);
        post(scene, a.x1, a.y1, front);
        box(scene, scene.newObject(), {a.midX(), a.y0 + 0.03, a.x1 - 0.02, a.y1 - 0.03}, 0, 5, woodOf(kPlank),
            woodOf(kPlank * 1.1));
        // The wares run along Y here, so goods, which spreads along X, isn't used. Their height of
        // 6.4 is the 5 + 1.4 that goods would give.
        const int n = static_cast<int>(wares.size());
        for (int k = 0; k < n; ++k)
            blob(scene, scene.newObject(), (a.midX() + a.x1) / 2, a.y0 + 0.05 + (a.y1 - a.y0 - 0.1) * (k + 0.5) / n,
                 6.4, 0.045, 2.0, solid(wares[k]));
        scene.polygon({grid(a.x0, a.y0 - 0.03, back), grid(a.x0, a.y1 + 0.03, back),
                       grid(a.x1 + 0.1, a.y1 + 0.03, front - 1), grid(a.x1 + 0.1, a.y0 - 0.03, front - 1)},
                      stripedCloth(stripe, kCanvas, 4.5), scene.newObject(), true);
    }
}

}  // namespace

// The paving is a patch on kGround's object number, so it gets no outline of its own.
Quad marketPictures() {
    Scene scene;
    groundArea(scene, {0, 0, 2, 2}, grassGround(GrassLook::Plain));
    patch(scene, kGround, {{0.1, 0.1}, {1.9, 0.1}, {1.9, 1.9}, {0.1, 1.9}}, 0, pavedGround());
    stall(scene, {0.22, 0.22, 0.86, 0.62}, true, kAwningRed, {rgb(200, 50, 40), rgb(220, 120, 40), rgb(200, 50, 40)});
    stall(scene, {1.08, 0.22, 1.72, 0.62}, true, kAwningBlue, {rgb(110, 170, 60), rgb(90, 150, 50), rgb(226, 200, 90)});
    stall(scene, {0.22, 1.02, 0.62, 1.7}, false, kAwningYellow, {rgb(170, 110, 60), rgb(226, 200, 90), rgb(150, 60, 120)});
    // the well in the middle of the square
    const int well = scene.newObject();
    // A 12-sided ring, 0.16 cell across its radius and 5 pixels tall, with water as its top. The
    // posts at x 1.08 and 1.36 straddle its centre at 1.22, and the roof over them is centred on
    // the same x with its ridge along Y.
    cylinder(scene, well, 1.22, 1.2, 0.16, 0, 5, 12, wallOf(Finish::Stone, kStone), solid(kWaterDeep));
    post(scene, 1.08, 1.2, 14, 0.018);
    post(scene, 1.36, 1.2, 14, 0.018);
    gableRoof(scene, scene.newObject(), {1.02, 1.08, 1.42, 1.32}, 13, 19, false, roofTiles(kRoofTile),
              woodOf(kPlank));
    crate(scene, 1.62, 1.7, 0.07, rgb(200, 60, 40));
    crate(scene, 1.76, 1.52, 0.06, rgb(110, 170, 60));
    barrel(scene, 1.78, 1.76, 0.07, 6);
    crate(scene, 0.86, 1.78, 0.06, rgb(226, 190, 90));
    return serviceQuad(renderComposite(scene, 2, 2));
}

Quad schoolPictures() {
    Scene scene;
    groundArea(scene, {0, 0, 2, 2}, grassGround(GrassLook::Plain));
    patch(scene, kGround, {{0.2, 1.3}, {1.85, 1.3}, {1.85, 1.85}, {0.2, 1.85}}, 0, yardGround());
    const Area walls{0.24, 0.3, 1.62, 1.18};
    // Face lengths for the facades: lw is the X extent and serves the left face, rw is the Y
    // extent and serves the right, both scaled by kCell into the units the openings use.
    const double lw = (walls.x1 - walls.x0) * kCell, rw = (walls.y1 - walls.y0) * kCell;
    Facade f;
    f.left = windowsAcross(lw, 4, 5.5, 15.0, 6.0);
    f.right = {{rw * 0.5 - 3.5, 0, rw * 0.5 + 3.5, 14, Opening::Door}};
    Facade gable;
    gable.right = {{rw * 0.5 - 3, 3, rw * 0.5 + 3, 9, Opening::Round}};
    const int house = scene.newObject();
    box(scene, house, walls, 0, 19, wallOf(Finish::Brick, rgb(176, 92, 64), f), nullptr);
    // The roof overhangs the walls by 0.05 cell all round and starts half a pixel below the wall
    // top, so no gap shows. The gable ends carry the round-window facade.
    gableRoof(scene, house, walls.inset(-0.05), 18.5, 34, true, slate(), wallOf(Finish::Brick, rgb(176, 92, 64), gable));
    // the belfry on the ridge: a white frame with a red cap, its golden bell in view
    const double bx = 1.3, by = walls.midY();
    const int belfry = scene.newObject();
    const double r = 0.1;
    // Four corner posts at ±0.1 cell stand on a platform at 29..32. The cap, turned an eighth
    // turn, has a square base with sides along X and Y, and the bell at 38.5 hangs between the
    // platform and the cap.
    for (double dx : {-r, r})
        for (double dy : {-r, r})
            box(scene, belfry, {bx + dx - 0.018, by + dy - 0.018, bx + dx + 0.018, by + dy + 0.018}, 30, 45,
                solid(kPlaster), solid(kPlaster));
    box(scene, belfry, {bx - r - 0.025, by - r - 0.025, bx + r + 0.025, by + r + 0.025}, 29, 32, solid(kPlaster), nullptr);
    cone(scene, scene.newObject(), bx, by, 0.2, 44.5, 55, 4, roofTiles(kRoofTile), 0.125);
    blob(scene, scene.newObject(), bx, by, 38.5, 0.075, 4.2, solid(kBrass));
    // the schoolyard
    broadleafTree(scene, 0.45, 1.62, 1.0, kLeaf);
    bush(scene, 1.7, 1.45, 0.08, kLeaf);
    bush(scene, 1.35, 1.72, 0.07, kLeafLight);
    return serviceQuad(renderComposite(scene, 2, 2));
}

Quad tavernPictures() {
    Scene scene;
    groundArea(scene, {0, 0, 2, 2}, grassGround(GrassLook::Plain));
    patch(scene, kGround, {{0.2, 1.3}, {1.85, 1.3}, {1.85, 1.85}, {0.2, 1.85}}, 0, yardGround());
    const Area walls{0.28, 0.3, 1.5, 1.3};
    const double lw = (walls.x1 - walls.x0) * kCell, rw = (walls.y1 - walls.y0) * kCell;
    Facade ground;
    ground.left = {{lw * 0.3 - 3.5, 0, lw * 0.3 + 3.5, 13, Opening::Door},
                   {lw * 0.62, 4.5, lw * 0.62 + 7, 11.5, Opening::Window},
                   {lw * 0.82, 4.5, lw * 0.82 + 6, 11.5, Opening::Window}};
    ground.right = windowsAcross(rw, 2, 4.5, 11.5, 6.0);
    Facade upper;
    upper.left = windowsAcross(lw, 3, 3.5, 10.5, 5.0);
    upper.right = windowsAcross(rw, 2, 3.5, 10.5, 5.0);
    const int house = scene.newObject();
    box(scene, house, walls, 0, 14, wallOf(Finish::Stone, kStone, ground), nullptr);
    // The upper storey starts where the stone one ends and is 0.02 cell wider all round. The eaves
    // at 26.5 tuck just under its top at 27.
    box(scene, house, walls.inset(-0.02), 14, 27, wallOf(Finish::TimberFrame, kPlasterWarm, upper), nullptr);
    gableRoof(scene, house, walls.inset(-0.06), 26.5, 42, false, shingles(rgb(126, 84, 60)),
              wallOf(Finish::TimberFrame, kPlasterWarm));
    box(scene, scene.newObject(), {0.5, 0.55, 0.64, 0.69}, 36, 48, wallOf(Finish::Stone, kStone), solid(kStoneDark * 0.5));
    // the sign hangs from a bracket at the front corner: a golden tankard on a dark board
    const double sx = walls.x1 + 0.02, sy = walls.y1 + 0.02;
    box(scene, scene.newObject(), {sx, sy, sx + 0.025, sy + 0.3}, 22, 23.4, solid(kTimber), solid(kTimber));
    const auto sign = textured([](const Surface& s) {
        // Face coordinates are scaled to 0..1 of the board; a zero width or height divides by 1
        // instead.
        const double u = s.s / (s.width > 0 ? s.width : 1), v = s.t / (s.height > 0 ? s.height : 1);
        if (u < 0.1 || u > 0.9 || v < 0.1 || v > 0.9) return kTimber;
        const bool mug = (u > 0.3 && u < 0.62 && v > 0.2 && v < 0.75);
        // The handle is a band right of the mug with a hole cut out: u 0.7, v 0.45 lies in the
        // band but also in the hole, so it shows the red board.
        const bool handle = (u > 0.62 && u < 0.76 && v > 0.32 && v < 0.62 && !(u > 0.66 && v > 0.4 && v < 0.54));
        const bool foam = (u > 0.27 && u < 0.65 && v >= 0.75 && v < 0.86);
        if (foam) return kFlowerWhite;
        if (mug || handle) return kBrass;
        return rgb(150, 44, 38);
    });
    board(scene, scene.newObject(), sx + 0.012, sy + 0.06, sx + 0.012, sy + 0.29, 9.5, 21, sign);
    // barrels and a bench outside
    barrel(scene, 1.62, 1.45, 0.07, 6.5);
    barrel(scene, 1.78, 1.58, 0.07, 6.5);
    barrel(scene, 1.66, 1.62, 0.06, 5.5);
    box(scene, scene.newObject(), {0.55, 1.42, 1.05, 1.5}, 2.5, 4, woodOf(kPlank), woodOf(kPlank));
    box(scene, scene.newObject(), {0.55, 1.58, 1.05, 1.72}, 4, 6, woodOf(kPlank), woodOf(kPlank * 1.1));
    return serviceQuad(renderComposite(scene, 2, 2));
}

Quad churchPictures() {
    Scene scene;
    groundArea(scene, {0, 0, 2, 2}, grassGround(GrassLook::Plain));
    patch(scene, kGround, {{1.3, 1.2}, {1.8, 1.2}, {1.8, 1.95}, {1.3, 1.95}}, 0, yardGround());
    const Area nave{0.22, 0.45, 1.32, 1.22};
    const double lw = (nave.x1 - nave.x0) * kCell;
    Facade f;
    for (int k = 0; k < 3; ++k) f.left.push_back({lw * (0.18 + 0.28 * k), 6, lw * (0.18 + 0.28 * k) + 5, 17, Opening::Arch});
    const int church = scene.newObject();
    box(scene, church, nave, 0, 22, wallOf(Finish::Stone, kStone, f), nullptr);
    gableRoof(scene, church, nave.inset(-0.05), 21, 42, true, slate(), wallOf(Finish::Stone, kStone));
    // the tower at the front end, with its spire
    const Area tower{1.3, 0.55, 1.78, 1.12};
    const double tw = (tower.y1 - tower.y0) * kCell, tl = (tower.x1 - tower.x0) * kCell;
    Facade t;
    t.left = {{tl * 0.5 - 4, 0, tl * 0.5 + 4, 16, Opening::Arch}, {tl * 0.5 - 2.5, 34, tl * 0.5 + 2.5, 42, Opening::Arch}};
    t.right = {{tw * 0.5 - 3, 22, tw * 0.5 + 3, 28, Opening::Round}, {tw * 0.5 - 2.5, 34, tw * 0.5 + 2.5, 42, Opening::Arch}};
    const int towerObject = scene.newObject();
    box(scene, towerObject, tower, 0, 40, wallOf(Finish::Stone, kStone * 1.04, t), solid(kStoneDark));
    // Turned an eighth turn, the four-sided spire has a square base of half-width 0.25·cos 45°,
    // about 0.18 cell, inside the tower's half-extents of 0.24 and 0.285.
    cone(scene, towerObject, tower.midX(), tower.midY(), 0.25, 39.5, 70, 4, slate(), 0.125);
    // a small cross on the spire's point
    box(scene, scene.newObject(), {tower.midX() - 0.012, tower.midY() - 0.012, tower.midX() + 0.012, tower.midY() + 0.012},
        67, 74, solid(kBrass), solid(kBrass));
    box(scene, scene.newObject(), {tower.midX() - 0.012, tower.midY() - 0.06, tower.midX() + 0.012, tower.midY() + 0.06},
        71, 72.2, solid(kBrass), solid(kBrass));
    bush(scene, 0.4, 1.55, 0.12, kPine);
    bush(scene, 0.75, 1.7, 0.1, kLeaf);
    bush(scene, 1.05, 1.55, 0.09, kPine);
    return serviceQuad(renderComposite(scene, 2, 2));
}

// Unlike the other services, this covers one cell and returns a single image from renderTall
// rather than a Quad.
Image doctorPicture() {
    Scene scene;
    groundArea(scene, {0, 0, 1, 1}, grassGround(GrassLook::Plain));
    const Area walls{0.18, 0.2, 0.82, 0.8};
    const double lw = (walls.x1 - walls.x0) * kCell, rw = (walls.y1 - walls.y0) * kCell;
    Facade f;
    f.left = {{lw * 0.3 - 3, 0, lw * 0.3 + 3, 12, Opening::Door},
              {lw * 0.72 - 3, 4, lw * 0.72 + 3, 10, Opening::Window}};
    f.right = {{rw * 0.5 - 3, 4, rw * 0.5 + 3, 10, Opening::Window}};
    const int house = scene.newObject();
    box(scene, house, walls, 0, 16.5, wallOf(Finish::Plaster, kPlaster, f), nullptr);
    gableRoof(scene, house, walls.inset(-0.05), 16, 29, true, roofTiles(rgb(96, 128, 82)),
              wallOf(Finish::Plaster, kPlaster, f));
    // a white board with a green cross on a post by the door, and herbs
    box(scene, scene.newObject(), {0.6, 0.9, 0.625, 0.925}, 0, 9, woodOf(kPlank * 0.8), solid(kPlank));
    Facade sign;
    sign.left = {{0, 0, 100, 100, Opening::HealSign}};
    // A board 0.26 cell along X and 0.02 deep at 8.5..18.5, over the post that rises to 9. Its
    // left face holds a single HealSign opening given as 0..100.
    box(scene, scene.newObject(), {0.48, 0.88, 0.74, 0.9}, 8.5, 18.5, wallOf(Finish::Plaster, kPlaster, sign),
        solid(kTimber));
    bush(scene, 0.9, 0.34, 0.06, kHealGreen);
    bush(scene, 0.9, 0.55, 0.05, kSprout);
    return renderTall(scene);
}

}  // namespace pictures
