#pragma once
#include <cstdint>

namespace platform {

// Monotonic milliseconds. The game never reads the machine's clock by itself: timers and the random
// source take their time from here, so tests can run on a virtual clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
};

}  // namespace platform
