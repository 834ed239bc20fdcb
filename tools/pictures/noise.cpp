/*
 * Deterministic texture helpers: an integer hash of a lattice point and a seed, its scaling to [0,
 * 1), value noise that blends the four surrounding lattice values with eased weights and wraps
 * lattice indices by a period, and a polynomial cosine. Only plain arithmetic is used, so the same
 * inputs give the same pixels.
 */
#include "noise.h"

namespace pictures {

std::uint32_t hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= std::uint32_t(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= std::uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// Takes the top 24 bits over 2^24, so the result stays below 1.
double hashUnit(int x, int y, std::uint32_t seed) { return (hash(x, y, seed) >> 8) / 16777216.0; }

double fract(double t) {
    // The cast truncates toward zero, so a negative t leaves f below 0 and it gains 1: -0.25 gives
    // 0.75. A tiny negative t can round up to exactly 1, which is then folded to 0.
    const double whole = static_cast<double>(static_cast<long long>(t));
    double f = t - whole;
    if (f < 0) f += 1;
    if (f >= 1) f = 0;
    return f;
}

namespace {
int wrap(long long v, int period) {
    // The % operator keeps the dividend's sign, so -1 with period 8 gives -1 and then 7.
    long long m = v % period;
    return static_cast<int>(m < 0 ? m + period : m);
}
double fade(double t) { return t * t * (3 - 2 * t); }
// Truncation rounds negatives up: -1.5 truncates to -1, which lies above t, so the result is -2.
double floorOf(double t) {
    const double whole = static_cast<double>(static_cast<long long>(t));
    return whole > t ? whole - 1 : whole;
}
}  // namespace

double periodicNoise(double x, double y, int period, std::uint32_t seed) {
    const double fx = floorOf(x);
    const double fy = floorOf(y);
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);
    const long long ix = static_cast<long long>(fx);
    const long long iy = static_cast<long long>(fy);
    const int x0 = wrap(ix, period), x1 = wrap(ix + 1, period);
    const int y0 = wrap(iy, period), y1 = wrap(iy + 1, period);
    const double a = hashUnit(x0, y0, seed), b = hashUnit(x1, y0, seed);
    const double c = hashUnit(x0, y1, seed), d = hashUnit(x1, y1, seed);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double wave(double t) {
    // cos(2 pi t) from a polynomial on a quarter turn: deterministic in every build.
    double f = fract(t);
    double sign = 1;
    if (f > 0.5) f = 1 - f;  // symmetric about a half turn
    if (f > 0.25) {
        f = 0.5 - f;
        sign = -1;
    }
    const double x = f * 6.283185307179586;
    const double x2 = x * x;
    const double c = 1 - x2 / 2 * (1 - x2 / 12 * (1 - x2 / 30 * (1 - x2 / 56 * (1 - x2 / 90))));
    return sign * c;
}

double clamp01(double t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

double smoothstep(double edge0, double edge1, double t) {
    const double u = clamp01((t - edge0) / (edge1 - edge0));
    return u * u * (3 - 2 * u);
}

}  // namespace pictures
