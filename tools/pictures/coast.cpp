// The coast of missions 4 to 6: the sea along the board's upper left edge, a river beyond its upper right
// edge that flows into the sea at the top corner, a hill across the river and a pier in the sea.
//
// The pieces overlap when they are drawn, each by an OR transfer, so they are all cut from one scene and
// agree wherever they overlap. The sea repeats along the shore with the step between its pieces (122 pixels
// across and 61 down), and each sea piece shows only its own stretch of one such step.

#include "board_places.h"
#include "cells.h"
#include "decorations.h"
#include "ground.h"
#include "materials.h"
#include "noise.h"
#include "palette.h"
#include "props.h"
#include "solids.h"

namespace pictures {

using namespace palette;

namespace {

// Board pixels are measured along two diamond directions: `across` = x + 2y is constant along the upper left
// edges, `along` = x - 2y along the upper right edges.
constexpr int kShoreAcross = 1055 + 64 * kCoastSquare.lo;  // the first column of land (X = lo)
constexpr int kEdgeAcross = 1055;                          // the board's own upper left edge (X = 0)
constexpr int kSeaStep = 244;                              // the step between sea pieces, in `along`
constexpr int kBoardAlongTop = 928;                        // the board's upper right edge (Y = 0)
constexpr int kSeaAlongEnd = -802;                         // the far end of the last sea piece
// A sea piece shows `along` from its corner's value minus 121 to plus 122: one step exactly.
constexpr int kStretchFrom = -121;

int acrossOf(int x, int y) { return x + 2 * y; }
int alongOf(int x, int y) { return x - 2 * y; }
int modOf(int v, int m) { return ((v % m) + m) % m; }

bool inSea(int x, int y) {
    const int u = acrossOf(x, y), a = alongOf(x, y);
    return u >= kEdgeAcross && u < kShoreAcross && a <= kBoardAlongTop && a >= kSeaAlongEnd;
}

// The open sea: a beach and surf along the shore, deeper water further out, and crests of waves in rows
// parallel to the shore. It depends on `along` only through its remainder by the step between pieces.
Colour openSea(int x, int y) {
    const int depth = kShoreAcross - 1 - acrossOf(x, y);  // 0 at the water's edge
    const int a = modOf(alongOf(x, y), kSeaStep);
    if (depth < 5) return depth < 2 ? kSand * 0.92 : kSand;
    if (depth < 7) return mix(kSand, kWaterLight, 0.5) * 0.9;
    Colour c = mix(kWaterLight, kWaterDeep, smoothstep(6, 200, depth));
    if (depth < 10 && modOf(a * 7, 61) > 12) return mix(c, kFoam, 0.8);
    for (int row = 0; row < 9; ++row) {
        const int crest = 16 + 25 * row + (row % 2) * 4;
        const int offset = modOf(a + 53 * row, 61);
        const int length = 9 + (row * 5) % 7;
        if (offset >= length) continue;
        if (depth == crest || depth == crest + 1) return mix(c, kFoam, offset == 0 || offset == length - 1 ? 0.35 : 0.7);
        if (depth == crest - 2 || depth == crest - 1) return c * 0.86;
    }
    return c;
}

// The river beyond the upper right edge, as a band of Y across its course along X.
double riverMiddle(double gx) { return 1.95 + 0.28 * wave(gx / 8.5 + 0.1) + 0.12 * wave(gx / 3.7); }
double riverHalfWidth(double gx) {
    return 0.4 + 0.05 * wave(gx / 5.1) + 0.3 * smoothstep(7.5, kCoastSquare.lo, gx);
}

Colour riverWater(double gx, double off, double half) {
    const double streak = fract(off * 5.0 + 0.35 * wave(gx * 0.9));
    Colour c = mix(kWater, kWaterLight, 0.25 + 0.35 * (1 - off * off / (half * half)));
    if (streak < 0.1 && wave(gx * 2.3) > 0.2) c = mix(c, kFoam, 0.35);
    return c;
}

Colour riverside(double gx, double gy) {
    const double off = gy - riverMiddle(gx), half = riverHalfWidth(gx);
    const double dist = off < 0 ? -off : off;
    if (dist < half) return riverWater(gx, off, half);
    if (dist < half + 0.07) return mix(kSand, kSoil, 0.35);
    const double u = fract(gx), v = fract(gy);
    const double n = periodicNoise(u * 4, v * 4, 4, 11), fine = periodicNoise(u * 16, v * 16, 16, 12);
    return mix(kGrassDark, kGrassLight, 0.42 + 0.34 * (n - 0.5) + 0.3 * (fine - 0.5));
}

// Where the river meets the sea the beach opens and the river's water runs out into the sea.
Colour seaAt(int x, int y) {
    const Colour sea = openSea(x, y);
    const Vec3 p = kBoardCamera.ground(x + 0.5, y + 0.5);
    const double gx = cellsX(p), gy = cellsY(p);
    const double lo = kCoastSquare.lo;
    const double off = gy - riverMiddle(lo), half = riverHalfWidth(lo) * (1 + 0.8 * (lo - gx));
    const double dist = off < 0 ? -off : off;
    if (gx < lo - 1.2 || dist > half) return sea;
    const double out = smoothstep(lo, lo - 1.2, gx) * smoothstep(half * 0.6, half, dist);
    const Colour river = riverWater(lo, off, half);
    const int depth = kShoreAcross - 1 - acrossOf(x, y);
    return depth < 7 ? river : mix(river, sea, out);
}

void hillAndTrees(Scene& scene) {
    // the hill's crest runs near the board's edge, so its far side stays out of sight
    auto hill = [](double gx, double gy) {
        const double dx = (gx - 18.5) / 6.0;
        if (dx <= -1 || dx >= 1 || gy >= 1.45) return 0.0;
        const double across = (1 - dx * dx) * (1 - dx * dx) * (0.85 + 0.15 * wave(gx / 2.9));
        const double rise = gy > 0.3 ? smoothstep(1.45, 0.3, gy) : 0.8 + 0.2 * smoothstep(0, 0.3, gy);
        return 96 * across * rise;
    };
    auto hillColour = [](double gx, double gy, double h) {
        return riverside(gx, gy) * (0.97 + 0.06 * smoothstep(0, 96, h));
    };
    heightfield(scene, scene.newObject(), {12.5, 0, 24.5, 1.5}, 0.125, hill, rollingGround(hill, hillColour), -1);
    const double trees[][3] = {{5.2, 0.7, 1.0},  {6.4, 3.3, 0.9},  {8.7, 0.5, 1.1},  {10.2, 3.5, 0.8},
                               {12.3, 0.8, 1.0}, {14.6, 3.4, 0.9}, {16.6, 0.4, 1.0}, {19.8, 0.2, 1.1},
                               {21.5, 0.9, 0.9}, {24.8, 3.3, 1.0}, {26.2, 0.6, 1.0},
                               {17.2, 0.5, 1.0}, {19.4, 0.3, 0.9}, {20.6, 0.7, 0.8}, {15.1, 0.9, 0.9},
                               {15.6, 0.6, 1.0}, {16.1, 1.0, 0.8}, {21.9, 0.5, 0.9}, {18.3, 1.1, 0.8}};
    for (const auto& t : trees) {
        broadleafTree(scene, t[0], t[1], t[2], kLeaf, hill(t[0], t[1]));
    }
    // grey rocks breaking through near the top
    const double rocks[][3] = {{18.9, 0.45, 0.1}, {19.15, 0.55, 0.07}, {17.7, 0.35, 0.08}};
    for (const auto& r : rocks)
        blob(scene, scene.newObject(), r[0], r[1], hill(r[0], r[1]) + 1, r[2], r[2] * 24, solid(kStone * 0.9));
}

// A boat's hull: planked sides around a pointed bow toward X + 1, and a dark inside.
void hull(Scene& scene, double x0, double x1, double y0, double y1, double h, Colour wood) {
    const int o = scene.newObject();
    const double ym = (y0 + y1) / 2, bow = x1 - (y1 - y0) * 0.9;
    const std::pair<double, double> rim[] = {{x0, y0}, {bow, y0}, {x1, ym}, {bow, y1}, {x0, y1}};
    const Vec3 inner = grid((x0 + x1) / 2, ym, h / 2);
    for (int k = 0; k < 5; ++k) {
        const auto a = rim[k], b = rim[(k + 1) % 5];
        outwardFace(scene, {grid(a.first, a.second, 0), grid(b.first, b.second, 0), grid(b.first, b.second, h),
                            grid(a.first, a.second, h)},
                    inner, wallOf(Finish::Planks, wood), o);
    }
    std::vector<Vec3> deck;
    for (const auto& p : rim) deck.push_back(grid(p.first, p.second, h));
    outwardFace(scene, deck, inner, solid(kTimber * 0.7), o);
}

void pierAndBoats(Scene& scene) {
    const double gy0 = 13.45, gy1 = 13.85, tip = 1.85, shore = kCoastSquare.lo + 0.05;
    box(scene, scene.newObject(), {tip, gy0, shore, gy1}, 2.2, 3.4, woodOf(kPlank * 0.8), shingles(kPlank));
    for (double gx = tip + 0.04; gx < shore - 0.1; gx += 0.32) {
        for (double gy : {gy0 + 0.03, gy1 - 0.03})
            box(scene, scene.newObject(), {gx - 0.025, gy - 0.025, gx + 0.025, gy + 0.025}, 0, 2.2,
                woodOf(kTimber), solid(kTimber));
    }
    box(scene, scene.newObject(), {tip + 0.02, gy0 + 0.02, tip + 0.08, gy0 + 0.08}, 3.4, 8, woodOf(kTimber), solid(kTimber));
    // a rowing boat tied to the pier, and a small sailing boat further out
    hull(scene, 2.45, 3.05, 14.02, 14.3, 2.4, rgb(150, 92, 56));
    hull(scene, 0.82, 1.5, 12.52, 12.84, 3, rgb(150, 70, 50));
    const int rig = scene.newObject();
    box(scene, rig, {1.17, 12.66, 1.21, 12.7}, 3, 25, solid(kTimber), solid(kTimber));
    scene.polygon({grid(0.9, 12.68, 5), grid(1.17, 12.68, 5), grid(1.17, 12.68, 24)}, solid(kCanvas), rig, true);
    scene.polygon({grid(1.21, 12.68, 6), grid(1.42, 12.68, 6), grid(1.21, 12.68, 21)}, solid(kCanvas * 0.92), rig, true);
}

Scene coastScene() {
    Scene scene;
    const double lo = kCoastSquare.lo;
    const double end = kCoastSquare.hi + 1;
    groundArea(scene, {lo, 0, end, lo}, flatOnGround([](const Surface& s) {
                   return riverside(cellsX(s.pos), cellsY(s.pos));
               }));
    // the land itself, cleared to black when the pieces are cut, so nothing is outlined against it
    groundArea(scene, {lo, lo, end, end}, solid(kGrass));
    hillAndTrees(scene);
    pierAndBoats(scene);
    return scene;
}

// The coast seen through a block of the board: the scene, the sea where the scene shows nothing, and black
// on the land.
Image coastView(const Scene& scene, const Place& p) {
    Image out = scene.render(p.width, p.height, p.camera());
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const int bx = p.left + x, by = p.top + y;
            if (onLand(bx, by, kCoastSquare))
                out.clear(x, y);
            else if (!out.inside(x, y) && inSea(bx, by))
                out.set(x, y, packed(seaAt(bx, by)));
        }
    }
    return out;
}

// The river and the river mouth overlap, so both are cut from one view of the board's upper right, and
// agree pixel for pixel where they overlap.
constexpr Place kUpperRight{kRiverMouthPlace.left, kRiverMouthPlace.top,
                            kRiverPlace.left + kRiverPlace.width - kRiverMouthPlace.left,
                            kRiverPlace.top + kRiverPlace.height - kRiverMouthPlace.top};

Image cutFrom(const Image& view, const Place& from, const Place& p) {
    return view.crop(p.left - from.left, p.top - from.top, p.width, p.height);
}

// The board pixels of the stretch of sea that the piece with this corner shows: one step along the shore.
bool inStretchOf(const Place& p, int x, int y) {
    const int from = p.left - 2 * p.top + kStretchFrom;
    const int a = alongOf(x, y);
    return a >= from && a < from + kSeaStep;
}

}  // namespace

Image riverDecoration() { return cutFrom(coastView(coastScene(), kUpperRight), kUpperRight, kRiverPlace); }

Image riverMouthDecoration() {
    return cutFrom(coastView(coastScene(), kUpperRight), kUpperRight, kRiverMouthPlace);
}

Image harbourDecoration() {
    const Place& p = kHarbourPlace;
    Image out = coastView(coastScene(), p);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (!inStretchOf(p, p.left + x, p.top + y)) out.clear(x, y);
    return out;
}

Image seaDecoration() {
    const Place& p = kSeaPlaces[0];
    Image out(p.width, p.height);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const int bx = p.left + x, by = p.top + y;
            if (inStretchOf(p, bx, by) && inSea(bx, by)) out.set(x, y, packed(openSea(bx, by)));
        }
    }
    return out;
}

}  // namespace pictures
