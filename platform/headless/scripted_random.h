#pragma once
#include <deque>
#include <functional>

#include "platform/random.h"

namespace platform::headless {

// Plays back a script of uniform draws. When the script runs out it asks `fallback` (by default 0.0).
class ScriptedRandom final : public RandomSource {
public:
    void reseedFromClock() override { ++reseeds_; }
    double uniform() override;

    void push(double r) { script_.push_back(r); }
    // Queues the draw that makes drawWhole(k) return `value`.
    void pushWhole(int value, int k) { push((value - 0.5) / k); }
    void setFallback(std::function<double()> f) { fallback_ = std::move(f); }

    int draws() const { return draws_; }
    int reseeds() const { return reseeds_; }
    std::size_t pending() const { return script_.size(); }

private:
    std::deque<double> script_;
    std::function<double()> fallback_;
    int draws_ = 0;
    int reseeds_ = 0;
};

}  // namespace platform::headless
