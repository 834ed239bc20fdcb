// The random source: whole draws from 1 to k, scripted draws for tests, and two draws within one
// clock step that still differ.

#include <gtest/gtest.h>

#include <set>

#include "platform/headless/scripted_random.h"
#include "platform/headless/virtual_clock.h"
#include "platform/random.h"

using platform::drawWhole;
using platform::headless::ScriptedRandom;

// The draw is floor(r × k) + 1, clamped to 1..k. For r = 0.5 and k = 2 it gives floor(1) + 1 = 2,
// and 0.8 of 10 gives 9. r = 1.0 would give 11, clamped to 10. −0.1 of 7 gives floor(−0.7) + 1 =
// 0, clamped to 1.
TEST(Random, WholeDrawIsFloorOfRTimesKPlusOneClampedToRange) {
    struct Case {
        double r;
        int k, expected;
    } cases[] = {{0.0, 2, 1}, {0.4999, 2, 1}, {0.5, 2, 2}, {0.99999, 10, 10}, {0.8, 10, 9},
                 {1.0, 10, 10} /* clamped */, {-0.1, 7, 1} /* clamped */};
    for (const Case& c : cases) {
        ScriptedRandom random;
        random.push(c.r);
        EXPECT_EQ(drawWhole(random, c.k), c.expected) << c.r << " of " << c.k;
        EXPECT_EQ(random.reseeds(), 1) << "every draw re-seeds first";
    }
}

TEST(Random, ScriptedWholeValuesComeBackInOrder) {
    ScriptedRandom random;
    // pushWhole scripts a value that drawWhole, out of 10, turns back into the same whole number,
    // so the scripted values come out in the order pushed.
    for (int v : {3, 1, 10, 9}) random.pushWhole(v, 10);
    for (int v : {3, 1, 10, 9}) EXPECT_EQ(drawWhole(random, 10), v);
    EXPECT_EQ(random.pending(), 0u);
}

TEST(Random, DrawsWithinOneClockStepDiffer) {
    platform::headless::VirtualClock clock;  // never moves
    platform::ClockMixedRandom random(clock);
    std::set<int> seen;
    // With the clock frozen, 200 draws from 1..10 must still reach all ten values. The source's
    // state therefore moves on between draws, not only when the clock does.
    for (int i = 0; i < 200; ++i) seen.insert(drawWhole(random, 10));
    EXPECT_EQ(seen.size(), 10u) << "a frozen clock must not freeze the draws";
}

TEST(Random, UniformStaysInTheHalfOpenInterval) {
    platform::headless::VirtualClock clock;
    platform::ClockMixedRandom random(clock);
    double lo = 1, hi = 0;
    // Each of the 100000 draws re-seeds after the clock moves one step. Every value must lie in
    // [0, 1), and together they must come within 0.001 of both ends.
    for (int i = 0; i < 100000; ++i) {
        clock.advance(1);
        random.reseedFromClock();
        const double r = random.uniform();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    EXPECT_LT(lo, 0.001);
    EXPECT_GT(hi, 0.999);
}
