#pragma once
// The board seen as a small three-dimensional world, and the camera that turns a point of it into a
// point of a picture.
//
// World axes: x runs along the board's X axis (down and right on the screen), y along its Y axis (down and
// left), z upward. One cell is kCell world units on a side, so that one world unit is one pixel across the
// screen; the camera looks down at 30 degrees, which gives the 2:1 ground diamond of 64 by 32 pixels.
// Only exact IEEE operations are used (no library functions but sqrt), so every build draws the same bits.

#include <cmath>

namespace pictures {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline Vec3 operator*(double k, Vec3 a) { return a * k; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 normalize(Vec3 a) { return a * (1.0 / length(a)); }

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kCos30 = 0.8660254037844386;
constexpr double kCell = 32.0 * kSqrt2;

// A height given as the pixels it rises on the screen.
constexpr double rise(double pixels) { return pixels / kCos30; }

// A point given in cells along X and Y and in screen pixels upward.
inline Vec3 grid(double gx, double gy, double pixelsUp = 0) { return {gx * kCell, gy * kCell, rise(pixelsUp)}; }
inline double cellsX(Vec3 p) { return p.x / kCell; }
inline double cellsY(Vec3 p) { return p.y / kCell; }
inline double pixelsUp(Vec3 p) { return p.z * kCos30; }

// The unit vector from the scene toward the viewer, and the two that run along the screen's right and down.
constexpr double kViewSide = 0.6123724356957945;  // sqrt(3/8)
constexpr Vec3 kTowardViewer{kViewSide, kViewSide, 0.5};
constexpr Vec3 kScreenRight{1.0 / kSqrt2, -1.0 / kSqrt2, 0.0};
constexpr Vec3 kScreenDown{0.5 / kSqrt2, 0.5 / kSqrt2, -kCos30};

// The light comes from the upper left of the screen and from above.
inline Vec3 towardLight() { return normalize(Vec3{-0.9, 0.35, 1.2}); }

// Where the world's origin (the top corner of the picture's reference cell) lies on a picture. Screen
// coordinates are continuous: pixel (i, j) covers [i, i + 1) x [j, j + 1).
struct Camera {
    double originX = 0;
    double originY = 0;

    double screenX(Vec3 p) const { return originX + (p.x - p.y) / kSqrt2; }
    double screenY(Vec3 p) const { return originY + (p.x + p.y) / (2 * kSqrt2) - p.z * kCos30; }
    // The point of the ground plane seen at the screen point (sx, sy).
    Vec3 ground(double sx, double sy) const {
        const double across = (sx - originX) * kSqrt2;
        const double down = (sy - originY) * 2 * kSqrt2;
        return {(down + across) / 2, (down - across) / 2, 0};
    }
};

}  // namespace pictures
