// The castle: wall pieces along X and along Y and a round tower, each standing on one cell.

#include "castle.h"

#include "board_places.h"
#include "cells.h"
#include "decorations.h"
#include "ground.h"
#include "materials.h"
#include "noise.h"
#include "palette.h"
#include "solids.h"

namespace pictures {

using namespace palette;

namespace {

constexpr double kWallTop = 22;
constexpr double kMerlon = 4.5;
constexpr double kTowerTop = 31;
constexpr double kThick0 = 0.32, kThick1 = 0.68;  // the wall's sides across the cell

MaterialRef castleStone() { return wallOf(Finish::Stone, kStone * 0.97); }
MaterialRef walkway() { return solid(kStoneDark); }

void wallRun(Scene& scene, bool alongX, double from, double to, bool ghost = false) {
    const int o = scene.newObject();
    const Area a = alongX ? Area{from, kThick0, to, kThick1} : Area{kThick0, from, kThick1, to};
    const auto stone = ghost ? ghostOf(castleStone()) : castleStone();
    const auto top = ghost ? ghostOf(walkway()) : walkway();
    box(scene, o, a, 0, kWallTop, stone, top);
    for (double across : {kThick0 + 0.05, kThick1 - 0.05}) {
        for (double p = from + 0.05; p + 0.1 <= to + 1e-9; p += 0.2) {
            const Area m = alongX ? Area{p, across - 0.05, p + 0.1, across + 0.05}
                                  : Area{across - 0.05, p, across + 0.05, p + 0.1};
            box(scene, o, m, kWallTop, kWallTop + kMerlon, stone, top);
        }
    }
}

// A wall piece, with the walls of the cells on either side as ghosts: they cast the shadow of a long run
// and keep an outline off the joins.
void wallPiece(Scene& scene, bool alongX, double from, double to) {
    wallRun(scene, alongX, from, to);
    if (from <= 0) wallRun(scene, alongX, from - 1, from, true);
    if (to >= 1) wallRun(scene, alongX, to, to + 1, true);
}

}  // namespace

Image castleWallPicture(bool alongX) {
    Scene scene;
    groundArea(scene, {0, 0, 1, 1}, grassGround(GrassLook::Plain));
    wallPiece(scene, alongX, 0, 1);
    return renderTall(scene);
}

Image castleTowerPicture() {
    Scene scene;
    groundArea(scene, {0, 0, 1, 1}, grassGround(GrassLook::Plain));
    // short pieces of wall on all four sides meet the walls of the neighbouring cells
    wallPiece(scene, true, 0, 0.2);
    wallPiece(scene, true, 0.8, 1);
    wallPiece(scene, false, 0, 0.2);
    wallPiece(scene, false, 0.8, 1);
    const int tower = scene.newObject();
    constexpr int kSides = 16;
    cylinder(scene, tower, 0.5, 0.5, 0.45, 0, kTowerTop, kSides, castleStone(), walkway());
    for (int k = 0; k < kSides; k += 2) {
        const double a = (k + 0.5) / kSides;
        const double x = 0.5 + 0.41 * wave(a), y = 0.5 + 0.41 * wave(a - 0.25);
        box(scene, tower, {x - 0.045, y - 0.045, x + 0.045, y + 0.045}, kTowerTop, kTowerTop + kMerlon, castleStone(),
            walkway());
    }
    return renderTall(scene);
}

// The far half of the castle: walls along row and column lo - 1 with towers at their ends and middles, put
// together from the same cell pictures as the front walls.
Image castleDecoration() {
    const Image wallAlongX = castleWallPicture(true), wallAlongY = castleWallPicture(false);
    const Image tower = castleTowerPicture();
    const int ring = kCastleSquare.lo - 1, far = kCastleSquare.hi + 1, middle = (ring + far) / 2;
    auto isTower = [&](int along) { return along == ring || along == middle || along == far; };
    Image board(kBoardWidth, kBoardHeight);
    for (int y = ring; y <= far; ++y) {
        for (int x = ring; x <= far; ++x) {
            const Image* picture = nullptr;
            if (y == ring) picture = isTower(x) ? &tower : &wallAlongX;
            else if (x == ring) picture = isTower(y) ? &tower : &wallAlongY;
            if (picture) board.paste(*picture, cellBoxLeft(x, y), cellBoxTop(x, y));
        }
    }
    Image out = board.crop(kCastlePlace.left, kCastlePlace.top, kCastlePlace.width, kCastlePlace.height);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (onLand(kCastlePlace.left + x, kCastlePlace.top + y, kCastleSquare)) out.clear(x, y);
    return out;
}

}  // namespace pictures
