#pragma once
#include <cstdint>

#include "platform/clock.h"

namespace platform {

// The game re-seeds from the clock before every draw, then takes one uniform number in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual double uniform() = 0;  // in [0, 1)
};

// Re-seeds, draws r and returns floor(r * k + 1): a whole number from 1 to k (clamped to that range).
int drawWhole(RandomSource& random, int k);

// A good generator whose re-seeding mixes the clock into its state instead of replacing it, so two draws
// within one clock step still differ.
class ClockMixedRandom final : public RandomSource {
public:
    explicit ClockMixedRandom(const Clock& clock, std::uint64_t seed = 0x9E3779B97F4A7C15ull);
    void reseedFromClock() override;
    double uniform() override;

private:
    std::uint64_t next();

    const Clock& clock_;
    std::uint64_t state_[4];
};

}  // namespace platform
