#pragma once
// Calm, repeatable texture: integer hashing and smooth value noise that repeats with a whole period, so a
// texture laid on one cell meets itself without a seam on the next.

#include <cstdint>

namespace pictures {

std::uint32_t hash(int x, int y, std::uint32_t seed);
// A number in [0, 1) for the lattice point (x, y).
double hashUnit(int x, int y, std::uint32_t seed);
// Smooth noise in [0, 1) over the plane; it repeats every `period` lattice steps on both axes.
double periodicNoise(double x, double y, int period, std::uint32_t seed);
// A smooth wave in [-1, 1] with period 1: the cosine of a full turn of t, drawn by a polynomial.
double wave(double t);
double clamp01(double t);
double smoothstep(double edge0, double edge1, double t);
// The fractional part, always in [0, 1).
double fract(double t);

}  // namespace pictures
