#pragma once
// Colours while painting: three channels from 0 to 255 as fractions, rounded only when a picture is written.

#include <cstdint>

namespace pictures {

struct Colour {
    double r = 0, g = 0, b = 0;
};

constexpr Colour rgb(int r, int g, int b) { return {double(r), double(g), double(b)}; }
inline Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Colour operator*(Colour a, double k) { return {a.r * k, a.g * k, a.b * k}; }
inline Colour operator*(Colour a, Colour k) { return {a.r * k.r, a.g * k.g, a.b * k.b}; }
// t = 0 gives a, t = 1 gives b.
inline Colour mix(Colour a, Colour b, double t) { return a * (1 - t) + b * t; }

inline int channelByte(double v) {
    if (v <= 0) return 0;
    if (v >= 255) return 255;
    return static_cast<int>(v + 0.5);
}
inline std::uint32_t packed(Colour c) {
    return (std::uint32_t(channelByte(c.r)) << 16) | (std::uint32_t(channelByte(c.g)) << 8) |
           std::uint32_t(channelByte(c.b));
}
inline Colour unpacked(std::uint32_t p) { return rgb(int(p >> 16) & 0xFF, int(p >> 8) & 0xFF, int(p) & 0xFF); }

}  // namespace pictures
