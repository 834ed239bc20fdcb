/*
 * Implements the clock-mixed generator: splitmix expands a seed into the four state words, and
 * reseedFromClock() folds the clock's milliseconds into two of them. next() steps the state, and
 * uniform() turns a step into a double that drawWhole() scales to 1..k.
 */
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

int drawWhole(RandomSource& random, int k) {
    random.reseedFromClock();
    const double r = random.uniform();
    // Example: r = 0.95 and k = 10 give floor(10.5) = 10; r = 0 gives 1.
    const int value = static_cast<int>(std::floor(r * k + 1));
    return std::clamp(value, 1, k);
}

ClockMixedRandom::ClockMixedRandom(const Clock& clock, std::uint64_t seed) : clock_(clock) {
    for (auto& s : state_) s = splitmix(seed);
}

void ClockMixedRandom::reseedFromClock() {
    std::uint64_t mix = static_cast<std::uint64_t>(clock_.nowMs());
    state_[0] ^= splitmix(mix);
    state_[2] ^= splitmix(mix);
    // An all-zero state would stay zero at every step of next(), so one bit is set.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

// xoshiro256**
std::uint64_t ClockMixedRandom::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

double ClockMixedRandom::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

}  // namespace platform
