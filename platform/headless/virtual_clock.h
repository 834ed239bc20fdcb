#pragma once
#include "platform/clock.h"

namespace platform::headless {

// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    std::int64_t nowMs() const override { return now_; }
    void set(std::int64_t ms) { now_ = ms; }
    void advance(std::int64_t ms) { now_ += ms; }

private:
    std::int64_t now_ = 0;
};

}  // namespace platform::headless
