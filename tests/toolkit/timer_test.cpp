// Timer phase, coalescing of late ticks, the order within a round, one-shot timers and Load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/form_harness.h"
#include "tests/toolkit/test_form.h"

namespace {

using namespace toolkit::design;
using test_support::FormHarness;
using toolkit_tests::designOf;
using toolkit_tests::TestForm;

struct TimerFixture : ::testing::Test {
    FormHarness h;
    std::vector<std::string> fired;  // "name@time"

    void record(toolkit::Form& form, const std::string& name) {
        form.onTimer(name, [this, name](int) { fired.push_back(name + "@" + std::to_string(h.clock.nowMs())); });
    }
};

TEST_F(TimerFixture, StepsFromTickToTickSoA25MsTimerFires40TimesASecond) {
    TestForm form(h.app, designOf("f", {timer("Timer5").interval(25)}));
    int ticks = 0;
    form.onTimer("Timer5", [&](int) { ++ticks; });
    form.show();
    h.advance(1000);
    EXPECT_EQ(ticks, 40);
    EXPECT_EQ(h.clock.nowMs(), 1000);
}

TEST_F(TimerFixture, LateTicksCoalesceAndKeepThePhase) {
    TestForm form(h.app, designOf("f", {timer("T").interval(100)}));
    record(form, "T");
    h.clock.set(1000);
    form.show();    // phase 1000: ticks due at 1100, 1200, ...
    h.jump(350);    // now 1350: late by 250 ms
    h.jump(0);      // nothing more due at 1350
    h.advance(50);  // 1400 is the next tick of the phase, not 1450
    EXPECT_EQ(fired, (std::vector<std::string>{"T@1350", "T@1400"}));
}

TEST_F(TimerFixture, EnablingARunningTimerKeepsItsPhaseAndRestartingAStoppedOneStartsAnew) {
    TestForm form(h.app, designOf("f", {timer("T").interval(100)}));
    record(form, "T");
    form.show();
    h.advance(30);
    form.timer("T").setEnabled(true);  // already running: still due at 100
    h.advance(70);
    EXPECT_EQ(fired, (std::vector<std::string>{"T@100"}));

    h.advance(20);
    form.timer("T").setEnabled(false);
    form.timer("T").setEnabled(true);  // stopped and started at 120: due at 220
    h.advance(180);
    EXPECT_EQ(fired, (std::vector<std::string>{"T@100", "T@220"}));
}

TEST_F(TimerFixture, TimersDueTogetherFireInDueOrderThenCreationOrder) {
    // B is created before A but is due later; C and A share a due time, A created first.
    TestForm form(h.app, designOf("f", {timer("B").interval(30).disabled(), timer("A").interval(20),
                                        timer("C").interval(20)}));
    for (const char* n : {"A", "B", "C"}) record(form, n);
    form.show();
    form.timer("B").setEnabled(true);
    h.clock.advance(25);  // A and C are due at 20, B at 30; one round at 25
    h.app.runDueTimers();
    EXPECT_EQ(fired, (std::vector<std::string>{"A@25", "C@25"}));
    h.clock.advance(20);  // 45: A and C late (due 40), B due 30: B first
    h.app.runDueTimers();
    EXPECT_EQ(fired, (std::vector<std::string>{"A@25", "C@25", "B@45", "A@45", "C@45"}));
}

TEST_F(TimerFixture, AOneShotReadsEnabledThroughoutItsHandlerUntilItDisablesItself) {
    TestForm form(h.app, designOf("f", {timer("Loader").interval(500)}));
    std::vector<bool> seen;
    int runs = 0;
    form.onTimer("Loader", [&](int) {
        ++runs;
        seen.push_back(form.timer("Loader").enabled());  // another procedure tests this flag
        form.timer("Loader").setEnabled(false);
        seen.push_back(form.timer("Loader").enabled());
    });
    form.show();
    h.advance(5000);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(TimerFixture, NothingFiresInsideLoadAndTheFirstTickComesAnIntervalAfterLoadReturns) {
    TestForm form(h.app, designOf("f", {timer("Design").interval(100), timer("ByLoad").interval(100).disabled()}));
    record(form, "Design");
    record(form, "ByLoad");
    form.whenLoaded = [&] {
        form.timer("ByLoad").setEnabled(true);
        h.clock.advance(400);  // a long Load: the clock moves on while it runs
        h.app.runDueTimers();  // even if asked, no timer of a loading form is due
    };
    form.show();
    EXPECT_TRUE(fired.empty());
    h.advance(99);
    EXPECT_TRUE(fired.empty());
    h.advance(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"Design@500", "ByLoad@500"}));
}

TEST_F(TimerFixture, ATimerStoppedOrUnloadedByAnEarlierHandlerOfTheRoundDoesNotFire) {
    TestForm a(h.app, designOf("a", {timer("Stopper").interval(100), timer("Victim").interval(100)}));
    TestForm b(h.app, designOf("b", {timer("Other").interval(100)}));
    record(a, "Victim");
    record(b, "Other");
    a.onTimer("Stopper", [&](int) {
        fired.push_back("Stopper@" + std::to_string(h.clock.nowMs()));
        a.timer("Victim").setEnabled(false);
        b.unload();
    });
    a.show();
    b.show();
    h.advance(100);
    EXPECT_EQ(fired, (std::vector<std::string>{"Stopper@100"}));
}

TEST_F(TimerFixture, ATimerRestartedDuringTheRoundWaitsForItsOwnDueTime) {
    TestForm form(h.app, designOf("f", {timer("First").interval(100), timer("Second").interval(100)}));
    record(form, "Second");
    form.onTimer("First", [&](int) {
        fired.push_back("First@" + std::to_string(h.clock.nowMs()));
        form.timer("Second").setEnabled(false);
        form.timer("Second").setEnabled(true);  // a new phase from now
        form.timer("First").setEnabled(false);
    });
    form.show();
    h.advance(150);
    EXPECT_EQ(fired, (std::vector<std::string>{"First@100"}));
    h.advance(50);
    EXPECT_EQ(fired, (std::vector<std::string>{"First@100", "Second@200"}));
}

TEST_F(TimerFixture, TimersRunWhileTheirFormIsLoadedVisibleOrNotAndStopAtUnload) {
    TestForm form(h.app, designOf("f", {timer("T").interval(100)}));
    int ticks = 0;
    form.onTimer("T", [&](int) { ++ticks; });
    form.load();  // loaded, never shown
    h.advance(300);
    EXPECT_EQ(ticks, 3);
    form.show();
    form.hide();
    h.advance(100);
    EXPECT_EQ(ticks, 4);
    form.unload();
    h.advance(1000);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(h.app.nextDue().has_value());
}

TEST_F(TimerFixture, ControlArraysOfTimersReportTheirIndex) {
    TestForm form(h.app, designOf("f", {timer("Tick", 0).interval(100), timer("Tick", 1).interval(150)}));
    std::vector<int> indexes;
    form.onTimer("Tick", [&](int index) { indexes.push_back(index); });
    form.show();
    h.advance(300);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 0, 0, 1}));
}

}  // namespace
