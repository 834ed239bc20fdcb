#pragma once
// Integer building blocks of the sound synthesis: a small random generator, a fixed-point cosine and a
// two-pole resonator. Nothing here touches floating point, so every machine computes the same samples.

#include <cstdint>

namespace audio {

constexpr int kQ = 30;                       // fixed-point fraction bits
constexpr int64_t kOne = int64_t{1} << kQ;   // 1.0

// xorshift32: the same sequence everywhere for the same seed.
class Random {
public:
  explicit Random(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t next();
  int range(int lo, int hi);          // inclusive bounds
  int32_t noise(int32_t amplitude);   // uniform in [-amplitude, amplitude]

private:
  uint32_t state_;
};

// cos(2 pi hz / rate) in Q30; hz must stay below a quarter of the rate.
int64_t cosineOfFrequency(int hz, int rate);

// A ringing filter: an input impulse makes a decaying sine at its frequency.
class Resonator {
public:
  // decaySamples: samples for the ring to fall to about 1/e.
  Resonator(int hz, int rate, int decaySamples);
  int64_t step(int64_t input);

private:
  int64_t a1_;
  int64_t a2_;
  int64_t y1_ = 0;
  int64_t y2_ = 0;
};

// Exponential fall: value() starts at kOne and loses 1/decaySamples of itself per sample.
class Decay {
public:
  explicit Decay(int decaySamples) : factor_(kOne - kOne / decaySamples) {}
  int64_t value() const { return level_; }
  void step() { level_ = (level_ * factor_) >> kQ; }

private:
  int64_t factor_;
  int64_t level_ = kOne;
};

} // namespace audio
