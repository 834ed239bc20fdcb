#include "tools/audio/fixed_math.h"

#include <cassert>

namespace audio {

namespace {
constexpr int64_t kTwoPi = 6746518852;  // 2 pi in Q30
}

uint32_t Random::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

int Random::range(int lo, int hi) {
  return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1));
}

int32_t Random::noise(int32_t amplitude) {
  return range(-amplitude, amplitude);
}

int64_t cosineOfFrequency(int hz, int rate) {
  assert(hz > 0 && hz * 4 < rate);
  const int64_t x = kTwoPi * hz / rate;  // below pi/2, so x * x fits in 64 bits
  const int64_t x2 = (x * x) >> kQ;
  // Taylor series: each term is the previous one times -x^2 / ((2k - 1)(2k)).
  int64_t term = kOne;
  int64_t sum = kOne;
  for (int k = 1; k <= 10; ++k) {
    term = -((term * x2) >> kQ) / ((2 * k - 1) * (2 * k));
    sum += term;
  }
  return sum;
}

Resonator::Resonator(int hz, int rate, int decaySamples) {
  const int64_t r = kOne - kOne / decaySamples;
  a1_ = (2 * ((r * cosineOfFrequency(hz, rate)) >> kQ));
  a2_ = (r * r) >> kQ;
}

int64_t Resonator::step(int64_t input) {
  const int64_t y = input + ((a1_ * y1_) >> kQ) - ((a2_ * y2_) >> kQ);
  y2_ = y1_;
  y1_ = y;
  return y;
}

} // namespace audio
