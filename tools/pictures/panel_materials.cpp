/*
 * Paints the panel's parchment, wood, mouldings, painted boards, grooves, lozenges and sunken
 * panel into Boxes of a Painting. nearestEdge tells how far in from which side a pixel lies, which
 * drives the bevels and the ageing at the edges. lightOn brightens surfaces that face a fixed
 * light from the upper left. All texture comes from periodicNoise and wave, so every run paints
 * the same pixels.
 */
#include "panel_materials.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace pictures::panel {

namespace {

// Toward the light, in the picture's terms: x to the right, y down, z out of the picture.
struct Light {
    double x, y, z;
};
constexpr Light kTowardLight{-0.5, -0.62, 0.6};

// The side of a box nearest a pixel in it, and how many pixels in from that side the pixel lies.
enum class Side { Top, Left, Bottom, Right };
struct Edge {
    Side side;
    int distance;
};
Edge nearestEdge(Box box, int x, int y) {
    const int top = y - box.y, left = x - box.x;
    const int bottom = box.bottom() - 1 - y, right = box.right() - 1 - x;
    // Ties keep the earlier side, in the order top, bottom, left, right; a pixel on the box's edge
    // has distance 0.
    Edge e{Side::Top, top};
    if (bottom < e.distance) e = {Side::Bottom, bottom};
    if (left < e.distance) e = {Side::Left, left};
    if (right < e.distance) e = {Side::Right, right};
    return e;
}
bool horizontal(Side s) { return s == Side::Top || s == Side::Bottom; }
// The direction a side faces, out of the box.
void outward(Side s, double& ox, double& oy) {
    ox = s == Side::Left ? -1 : (s == Side::Right ? 1 : 0);
    oy = s == Side::Top ? -1 : (s == Side::Bottom ? 1 : 0);
}

}  // namespace

double lightOn(double nx, double ny) {
    // The normal is taken to be of unit length, so its z part is whatever x and y leave; the max
    // keeps the root real when their squares sum past 1.
    const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
    const Light& l = kTowardLight;
    const double facing = (nx * l.x + ny * l.y + nz * l.z) / std::sqrt(l.x * l.x + l.y * l.y + l.z * l.z);
    // Surfaces turned away from the light get 0, not negative light; a flat surface with normal
    // (0, 0) gets about 0.6.
    return std::max(0.0, facing);
}

Colour parchmentAt(int x, int y) {
    const double broad = periodicNoise(x / 27.0, y / 27.0, 64, 401);
    const double blotch = periodicNoise(x / 8.5, y / 8.5, 128, 402);
    const double fibre = periodicNoise(x / 12.0, y / 1.9, 512, 403);
    const Colour warm = rgb(230, 208, 166);
    // The broad noise warms the sheet in patches; the other two scale the brightness between 0.975
    // and about 1.023.
    const Colour c = mix(kParchment, warm, 0.55 * smoothstep(0.35, 0.85, broad));
    return c * (0.975 + 0.03 * blotch + 0.018 * fibre);
}

Colour woodAt(int x, int y, bool alongRows) {
    const double along = alongRows ? x : y, across = alongRows ? y : x;
    const double drift = periodicNoise(along / 31.0, across / 9.0, 256, 411);
    // Streaks run along the grain, bent by the slow drift noise; the final factor lies between
    // 0.88 and 1.07.
    const double streak = wave(across / 4.3 + 1.4 * drift);
    const double grain = periodicNoise(along / 14.0, across / 1.6, 512, 412);
    return kWood * (0.93 + 0.05 * streak + 0.09 * grain);
}

void parchment(Painting& p, Box box) {
    constexpr double kAged = 0.09;  // how much darker the sheet is at its very edge
    constexpr double kAgedReach = 16;
    p.fill(box, [&](int x, int y) {
        const Edge e = nearestEdge(box, x, y);
        const double aged = kAged * (1 - smoothstep(0, kAgedReach, e.distance));
        return parchmentAt(x, y) * (1 - aged);
    });
}

void moulding(Painting& p, Box box, int width) {
    constexpr double kAmbient = 0.58, kDiffuse = 0.62;
    constexpr double kRound = 0.85;  // how far the moulding's surface turns toward its edges
    p.fill(box, [&](int x, int y) {
        const Edge e = nearestEdge(box, x, y);
        if (e.distance >= width) return p.at(x, y);
        if (e.distance == 0 || e.distance == width - 1) return kPaintInk;
        double ox = 0, oy = 0;
        outward(e.side, ox, oy);
        // With width 7, distance 1 gives 0.8 and distance 5 gives -0.8, so the outer half of the
        // moulding tilts outward and the inner half inward, and each is lit or shaded by which way
        // it faces.
        const double across = 1 - 2 * (e.distance - 0.5) / (width - 2);  // 1 at the outside, -1 inside
        const double light = kAmbient + kDiffuse * lightOn(ox * across * kRound, oy * across * kRound);
        const bool mitre = std::min(x - box.x, box.right() - 1 - x) == std::min(y - box.y, box.bottom() - 1 - y);
        return woodAt(x, y, horizontal(e.side)) * light * (mitre ? 0.8 : 1.0);
    });
    // The frame's shadow over the top and left of what it frames.
    constexpr double kShadow[] = {0.72, 0.84, 0.93};
    const Box inner = box.grown(-width);
    p.shade(inner, [&](int x, int y) {
        const int fromEdge = std::min(x - inner.x, y - inner.y);
        return fromEdge < 3 ? kShadow[fromEdge] : 1.0;
    });
}

// The shadow lies wholly outside the box: rows bottom and bottom + 1 from x + 1, and columns right
// and right + 1 from y + 1; its first row and column are darker, and the corner where the two
// strips meet is shaded twice.
void paintedBoard(Painting& p, Box box) {
    // its shadow, two pixels below and to the right
    p.shade({box.x + 1, box.bottom(), box.w, 2}, [&](int, int y) { return y == box.bottom() ? 0.74 : 0.88; });
    p.shade({box.right(), box.y + 1, 2, box.h + 1}, [&](int x, int) { return x == box.right() ? 0.74 : 0.88; });
    p.fill(box, [&](int x, int y) {
        const Edge e = nearestEdge(box, x, y);
        if (e.distance == 0) return kPaintInk;
        const double grain = periodicNoise(x / 15.0, y / 1.8, 512, 421);
        const double brush = periodicNoise(x / 40.0, y / 6.0, 128, 422);
        Colour c = kPaint * (0.95 + 0.05 * grain + 0.04 * brush);
        const bool lit = e.side == Side::Top || e.side == Side::Left;
        if (e.distance == 1) c = c * (lit ? 1.22 : 0.72);
        if (e.distance == 2) c = c * (lit ? 1.08 : 0.88);
        return c;
    });
}

void lozenge(Painting& p, double cx, double cy) {
    constexpr double kHalfWidth = 7.5, kHalfHeight = 4.0;
    Shape shape(p.width(), p.height());
    shape.polygon({{cx - kHalfWidth, cy}, {cx, cy - kHalfHeight}, {cx + kHalfWidth, cy}, {cx, cy + kHalfHeight}});
    castShadow(p, outlined(shape), 0.8);
    paintOutlined(p, shape, [&](int x, int y) {
        const double left = (cx - (x + 0.5)) / kHalfWidth, up = (cy - (y + 0.5)) / kHalfHeight;
        // A line through the centre, parallel to the two upper-left sides, splits the diamond: the
        // half toward those sides is lit at 1.12 and the rest is shaded at 0.82.
        return woodAt(x, y, true) * (left + up > 0 ? 1.12 : 0.82);
    });
}

void groove(Painting& p, int x0, int x1, int y) {
    // A dark row, then a light row one lower and one to the right, as a cut lit from the upper
    // left.
    p.shade({x0, y, x1 - x0, 1}, [](int, int) { return 0.74; });
    p.shade({x0 + 1, y + 1, x1 - x0, 1}, [](int, int) { return 1.05; });
    lozenge(p, (x0 + x1) / 2.0, y + 0.5);
}

void sunkenPanel(Painting& p, Box box) {
    p.shade(box, [&](int x, int y) {
        const int top = y - box.y, left = x - box.x;
        const int bottom = box.bottom() - 1 - y, right = box.right() - 1 - x;
        // The top and left rims darken and the bottom and right rims brighten, the reverse of the
        // painted board's bevel, so the panel reads as sunk; corners take the top or left value
        // because those tests come first.
        if (top == 0 || left == 0) return 0.8;
        if (bottom == 0 || right == 0) return 1.06;
        if (top == 1 || left == 1) return 0.92;
        return 1.02;
    });
}

}  // namespace pictures::panel
