// The real main loop against a scripted window: it sleeps until the next timer or event, shows a frame
// only when something changed, and ends with the last form or a Quit request.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "tests/support/form_harness.h"
#include "tests/toolkit/test_form.h"

namespace {

using namespace toolkit::design;
using test_support::FormHarness;
using toolkit_tests::designOf;
using toolkit_tests::TestForm;

// A window whose events arrive at set times of the virtual clock; waiting moves the clock.
class ScriptedWindow final : public platform::Window {
public:
    explicit ScriptedWindow(platform::headless::VirtualClock& clock) : clock_(clock) {}

    struct Timed {
        std::int64_t at;
        platform::InputEvent event;
    };
    std::deque<Timed> script;
    std::vector<int> waits;            // the timeouts asked for
    std::vector<std::int64_t> frames;  // the times frames were presented

    std::optional<platform::InputEvent> waitEvent(int timeoutMs) override {
        waits.push_back(timeoutMs);
        if (waits.size() > 1000) return platform::InputEvent{platform::InputEvent::Kind::Quit};
        const std::int64_t limit = timeoutMs < 0 ? INT64_MAX : clock_.nowMs() + timeoutMs;
        if (!script.empty() && script.front().at <= limit) {
            clock_.set(std::max(clock_.nowMs(), script.front().at));
            const auto e = script.front().event;
            script.pop_front();
            return e;
        }
        if (timeoutMs < 0) return platform::InputEvent{platform::InputEvent::Kind::Quit};
        clock_.set(limit);
        return std::nullopt;
    }
    void present(const std::uint32_t*) override { frames.push_back(clock_.nowMs()); }

private:
    platform::headless::VirtualClock& clock_;
};

platform::InputEvent mouse(platform::InputEvent::Kind kind, int x, int y,
                           platform::MouseButton b = platform::MouseButton::None) {
    return {kind, x, y, b, true};
}

TEST(RunLoop, SleepsUntilTheNextTimerAndPresentsOnlyWhenSomethingChanged) {
    FormHarness h;
    TestForm form(h.app, designOf("f", {label("Count").place(0, 0, 100, 20).caption("0"),
                                        timer("Quiet").interval(25), timer("Counter").interval(100)}));
    int counted = 0;
    form.onTimer("Counter", [&](int) {
        form.label("Count").setCaption(std::to_string(++counted));
        if (counted == 3) form.unload();
    });
    form.show();
    ScriptedWindow window(h.clock);
    h.app.run(window);

    EXPECT_TRUE(h.app.ended());
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(h.clock.nowMs(), 300);
    // Every wait reaches exactly the next due tick (the 25 ms timer), no busy loop.
    for (int w : window.waits) EXPECT_EQ(w, 25);
    EXPECT_EQ(window.waits.size(), 12u);
    // A frame at the start and after each change of the caption; the quiet ticks change nothing.
    EXPECT_EQ(window.frames, (std::vector<std::int64_t>{0, 100, 200}));
}

TEST(RunLoop, InputEventsReachTheFormsAndAQuitRequestEndsTheLoop) {
    FormHarness h;
    TestForm form(h.app, designOf("f", {button("Go").place(10, 10, 50, 20)}));
    int clicks = 0;
    form.onClick("Go", [&](int) { ++clicks; });
    form.show();
    ScriptedWindow window(h.clock);
    using K = platform::InputEvent::Kind;
    window.script = {{10, mouse(K::MouseMove, 20, 20)},
                     {20, mouse(K::MouseDown, 20, 20, platform::MouseButton::Left)},
                     {30, mouse(K::MouseUp, 20, 20, platform::MouseButton::Left)},
                     {40, mouse(K::Quit, 0, 0)}};
    h.app.run(window);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(h.app.ended());
    EXPECT_EQ(h.clock.nowMs(), 40);
    EXPECT_EQ(window.waits, (std::vector<int>{-1, -1, -1, -1}));  // no timer: wait for input alone
    EXPECT_EQ(h.app.pointer(), (platform::Point{20, 20}));
}

TEST(RunLoop, ReturnsAtOnceWhenNoFormIsLoaded) {
    FormHarness h;
    ScriptedWindow window(h.clock);
    h.app.run(window);
    EXPECT_TRUE(window.waits.empty());
}

}  // namespace
