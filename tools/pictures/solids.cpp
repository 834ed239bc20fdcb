/*
 * Builds solids for a Scene out of flat polygons and ellipsoids, with ground positions in cells
 * turned into world points by grid and heights in pixels turned by rise. Most closed shapes pass
 * each face through outwardFace, which orders the corners so that the face is seen from outside a
 * point known to lie within the solid. Only the faces a viewer from above and the side can see are
 * made: no box or prism has a bottom. heightfield lays one-sided triangles that look up, and
 * rollingGround gives the matching material, whose shading normal comes from the same height
 * function.
 */
#include "solids.h"

#include <algorithm>

#include "noise.h"

namespace pictures {

// Summing cross(a, b) over the edges gives a vector along the face's normal on the side its
// corners turn anticlockwise around. If that vector points back toward the inner point, the
// corners are reversed. The corners are taken by value, so the caller's list stays as it was.
void outwardFace(Scene& scene, std::vector<Vec3> corners, Vec3 inner, MaterialRef m, int object) {
    Vec3 n{}, c{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 a = corners[i], b = corners[(i + 1) % corners.size()];
        n = n + cross(a, b);
        c = c + a;
    }
    c = c * (1.0 / corners.size());
    if (dot(n, c - inner) < 0) std::reverse(corners.begin(), corners.end());
    scene.polygon(corners, std::move(m), object);
}

// Walls walk the ground ring p00→p10→p11→p01, each a quad from z0 to z1. up keeps a point's ground
// position and sets its height to rise(z). inner, the box's centre, decides each wall's winding.
void box(Scene& scene, int object, Area a, double z0, double z1, MaterialRef walls, MaterialRef top) {
    const Vec3 inner = grid(a.midX(), a.midY(), (z0 + z1) / 2);
    const Vec3 p00 = grid(a.x0, a.y0), p10 = grid(a.x1, a.y0), p11 = grid(a.x1, a.y1), p01 = grid(a.x0, a.y1);
    auto up = [](Vec3 p, double z) { return Vec3{p.x, p.y, rise(z)}; };
    const Vec3 ring[4] = {p00, p10, p11, p01};
    for (int k = 0; k < 4; ++k) {
        const Vec3 a0 = ring[k], a1 = ring[(k + 1) % 4];
        outwardFace(scene, {up(a0, z0), up(a1, z0), up(a1, z1), up(a0, z1)}, inner, walls, object);
    }
    if (top) outwardFace(scene, {up(p00, z1), up(p10, z1), up(p11, z1), up(p01, z1)}, inner, top, object);
}

void gableRoof(Scene& scene, int object, Area a, double zEave, double zRidge, bool ridgeAlongX, MaterialRef roof,
               MaterialRef gable) {
    // The inner point lies on the centre line, just under half the roof's height, which is inside
    // the volume under both slopes. The roof gets two slopes and two triangular gable ends but no
    // floor.
    const Vec3 inner = grid(a.midX(), a.midY(), (zEave + zRidge) / 2 - 0.5);
    if (ridgeAlongX) {
        const double my = a.midY();
        const Vec3 r0 = grid(a.x0, my, zRidge), r1 = grid(a.x1, my, zRidge);
        outwardFace(scene, {grid(a.x0, a.y0, zEave), grid(a.x1, a.y0, zEave), r1, r0}, inner, roof, object);
        outwardFace(scene, {grid(a.x0, a.y1, zEave), grid(a.x1, a.y1, zEave), r1, r0}, inner, roof, object);
        outwardFace(scene, {grid(a.x0, a.y0, zEave), grid(a.x0, a.y1, zEave), r0}, inner, gable, object);
        outwardFace(scene, {grid(a.x1, a.y0, zEave), grid(a.x1, a.y1, zEave), r1}, inner, gable, object);
    } else {
        const double mx = a.midX();
        const Vec3 r0 = grid(mx, a.y0, zRidge), r1 = grid(mx, a.y1, zRidge);
        outwardFace(scene, {grid(a.x0, a.y0, zEave), grid(a.x0, a.y1, zEave), r1, r0}, inner, roof, object);
        outwardFace(scene, {grid(a.x1, a.y0, zEave), grid(a.x1, a.y1, zEave), r1, r0}, inner, roof, object);
        outwardFace(scene, {grid(a.x0, a.y0, zEave), grid(a.x1, a.y0, zEave), r0}, inner, gable, object);
        outwardFace(scene, {grid(a.x0, a.y1, zEave), grid(a.x1, a.y1, zEave), r1}, inner, gable, object);
    }
}

// The ridge runs along the longer side, or along X when both sides are equal, and is ridgeShare of
// that length, centred. For example, 0..1 × 0..0.6 with a share of 0.4 gives a ridge from x 0.3 to
// 0.7 at y 0.3. A share of 0 makes r0 and r1 the same point, which gives a pyramid.
void hipRoof(Scene& scene, int object, Area a, double zEave, double zRidge, double ridgeShare, MaterialRef roof) {
    const Vec3 inner = grid(a.midX(), a.midY(), (zEave + zRidge) / 2 - 0.5);
    const bool alongX = (a.x1 - a.x0) >= (a.y1 - a.y0);
    Vec3 r0, r1;
    if (alongX) {
        const double half = (a.x1 - a.x0) * ridgeShare / 2;
        r0 = grid(a.midX() - half, a.midY(), zRidge);
        r1 = grid(a.midX() + half, a.midY(), zRidge);
    } else {
        const double half = (a.y1 - a.y0) * ridgeShare / 2;
        r0 = grid(a.midX(), a.midY() - half, zRidge);
        r1 = grid(a.midX(), a.midY() + half, zRidge);
    }
    const Vec3 e00 = grid(a.x0, a.y0, zEave), e10 = grid(a.x1, a.y0, zEave), e11 = grid(a.x1, a.y1, zEave),
               e01 = grid(a.x0, a.y1, zEave);
    if (alongX) {
        outwardFace(scene, {e00, e10, r1, r0}, inner, roof, object);
        outwardFace(scene, {e01, e11, r1, r0}, inner, roof, object);
        outwardFace(scene, {e00, e01, r0}, inner, roof, object);
        outwardFace(scene, {e10, e11, r1}, inner, roof, object);
    } else {
        outwardFace(scene, {e00, e01, r1, r0}, inner, roof, object);
        outwardFace(scene, {e10, e11, r1, r0}, inner, roof, object);
        outwardFace(scene, {e00, e10, r0}, inner, roof, object);
        outwardFace(scene, {e01, e11, r1}, inner, roof, object);
    }
}

namespace {
// cos and sin of a share of a whole turn.
double turnCos(double share) { return wave(share); }
// Moving a quarter turn back turns the cosine into the sine, since cos(θ − 90°) = sin θ.
double turnSin(double share) { return wave(share - 0.25); }
}  // namespace

void cylinder(Scene& scene, int object, double cx, double cy, double radius, double z0, double z1, int sides,
              MaterialRef wall, MaterialRef top) {
    const Vec3 inner = grid(cx, cy, (z0 + z1) / 2);
    std::vector<Vec3> rim;
    // Side k spans k/sides to (k+1)/sides of a turn, so 12 sides give 30° each. The first top
    // corner of every side is kept in order, and together they form the top polygon.
    for (int k = 0; k < sides; ++k) {
        const double a0 = double(k) / sides, a1 = double(k + 1) / sides;
        const double x0 = cx + radius * turnCos(a0), y0 = cy + radius * turnSin(a0);
        const double x1 = cx + radius * turnCos(a1), y1 = cy + radius * turnSin(a1);
        outwardFace(scene, {grid(x0, y0, z0), grid(x1, y1, z0), grid(x1, y1, z1), grid(x0, y0, z1)}, inner, wall,
                    object);
        rim.push_back(grid(x0, y0, z1));
    }
    if (top) outwardFace(scene, rim, inner, top, object);
}

void cone(Scene& scene, int object, double cx, double cy, double radius, double z0, double z1, int sides,
          MaterialRef m, double turn) {
    // The inner point is a quarter of the way up, the height of a solid cone's centroid. The cone
    // gets slanted faces only, with no base.
    const Vec3 inner = grid(cx, cy, z0 + (z1 - z0) * 0.25);
    const Vec3 tip = grid(cx, cy, z1);
    for (int k = 0; k < sides; ++k) {
        const double a0 = double(k) / sides + turn, a1 = double(k + 1) / sides + turn;
        outwardFace(scene,
                    {grid(cx + radius * turnCos(a0), cy + radius * turnSin(a0), z0),
                     grid(cx + radius * turnCos(a1), cy + radius * turnSin(a1), z0), tip},
                    inner, m, object);
    }
}

void board(Scene& scene, int object, double xA, double yA, double xB, double yB, double z0, double z1,
           MaterialRef m) {
    // The board is two-sided, so its corner order doesn't matter and no inner point is needed.
    scene.polygon({grid(xA, yA, z0), grid(xB, yB, z0), grid(xB, yB, z1), grid(xA, yA, z1)}, std::move(m), object,
                  true);
}

void patch(Scene& scene, int object, const std::vector<std::pair<double, double>>& cells, double z, MaterialRef m) {
    std::vector<Vec3> corners;
    constexpr double kAboveGround = 0.05;  // so a patch wins over the ground it lies on
    for (const auto& c : cells) corners.push_back(grid(c.first, c.second, z + kAboveGround));
    scene.polygon(corners, std::move(m), object, true);
}

void blob(Scene& scene, int object, double cx, double cy, double z, double radius, double heightRadius,
          MaterialRef m) {
    // The across radius is scaled by kCell equally in X and Y, so the blob is round seen from
    // above; its height radius goes through rise.
    scene.ellipsoid(grid(cx, cy, z), Vec3{radius * kCell, radius * kCell, rise(heightRadius)}, std::move(m), object);
}

void heightfield(Scene& scene, int object, Area a, double step, const std::function<double(double, double)>& height,
                 MaterialRef m, double floor) {
    // The counts round to the nearest whole step, so an area 2 cells wide with a step of 0.25
    // gives 8 squares and 9 sample columns, taken once each and shared by neighbouring squares.
    const int nx = static_cast<int>((a.x1 - a.x0) / step + 0.5), ny = static_cast<int>((a.y1 - a.y0) / step + 0.5);
    std::vector<double> h(static_cast<std::size_t>(nx + 1) * (ny + 1));
    auto at = [&](int i, int j) -> double& { return h[static_cast<std::size_t>(j) * (nx + 1) + i]; };
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) at(i, j) = height(a.x0 + i * step, a.y0 + j * step);
    // Heights below zero are drawn at ground level, so dips lie flat on the ground.
    auto up = [](double v) { return v > 0 ? v : 0.0; };
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const double h00 = at(i, j), h10 = at(i + 1, j), h11 = at(i + 1, j + 1), h01 = at(i, j + 1);
            // A square is skipped only when all four of its corners lie at or below floor; one
            // corner above is enough to keep it.
            if (h00 <= floor && h10 <= floor && h11 <= floor && h01 <= floor) continue;
            const double x0 = a.x0 + i * step, y0 = a.y0 + j * step, x1 = x0 + step, y1 = y0 + step;
            const Vec3 p00 = grid(x0, y0, up(h00)), p10 = grid(x1, y0, up(h10)), p11 = grid(x1, y1, up(h11)),
                       p01 = grid(x0, y1, up(h01));
            // corners turning anticlockwise seen from above, so the faces look up
            scene.polygon({p00, p11, p01}, m, object);
            // Each square is split along the p00–p11 diagonal, and every triangle goes into the
            // same object.
            scene.polygon({p00, p10, p11}, m, object);
        }
    }
}

// This material casts no shadow and is marked as terrain, so it is outlined only against what lies
// well behind it.
MaterialRef rollingGround(std::function<double(double, double)> height,
                          std::function<Colour(double, double, double)> albedo) {
    auto m = std::make_shared<Material>();
    m->terrain = true;
    m->castsShadow = false;
    m->albedo = [height, albedo](const Surface& s) {
        const double gx = cellsX(s.pos), gy = cellsY(s.pos);
        return albedo(gx, gy, height(gx, gy));
    };
    m->normal = [height](const Surface& s) {
        const double gx = cellsX(s.pos), gy = cellsY(s.pos);
        constexpr double d = 0.02;
        // Central differences over ±0.02 cell give the slope in world units: the height change
        // goes through rise, and the step through 2·d·kCell. The surface's gradient (dx, dy) then
        // gives the normal (−dx, −dy, 1), which is normalised.
        const double dx = rise(height(gx + d, gy) - height(gx - d, gy)) / (2 * d * kCell);
        const double dy = rise(height(gx, gy + d) - height(gx, gy - d)) / (2 * d * kCell);
        return normalize(Vec3{-dx, -dy, 1});
    };
    return m;
}

}  // namespace pictures
