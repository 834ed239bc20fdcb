// The start of the program and the display modes it keeps for EXIT GAME.

#include <gtest/gtest.h>

#include "frontend/startup.h"
#include "tests/menu/menu_fixture.h"

namespace game::testing {
namespace {

using platform::DisplayMode;

struct DisplayModesTest : ::testing::Test {
    platform::headless::RecordingDisplay display{{1024, 768, 32, 75}};
    DisplayModes modes{display};
};

// Switched at start, restored by EXIT GAME as one request for the whole start-up mode.
TEST_F(DisplayModesTest, StartUpSwitchIsRestoredAsTheWholeStartMode) {
    modes.saveDisplayMode();
    modes.setDisplayMode(800, 600, 0, 0);
    EXPECT_EQ(modes.startMode(), (DisplayMode{1024, 768, 32, 75}));
    EXPECT_EQ(modes.lastRequested(), (DisplayMode{800, 600, 0, 0}));
    modes.restoreDisplayMode();
    ASSERT_EQ(display.applied.size(), 2u);
    EXPECT_EQ(display.applied[0], (DisplayMode{800, 600, 0, 0}));
    EXPECT_EQ(display.applied[1], (DisplayMode{1024, 768, 32, 75}));
    EXPECT_EQ(modes.lastRequested(), (DisplayMode{1024, 768, 32, 75}));
}

// Requests that name only some parts take the others from the last requests; other mixes re-apply the
// record unchanged and remember nothing; four zeros ask for nothing.
TEST_F(DisplayModesTest, PartialRequests) {
    modes.setDisplayMode(800, 600, 0, 0);
    modes.setDisplayMode(0, 0, 16, 0);
    EXPECT_EQ(display.applied.back(), (DisplayMode{800, 600, 16, 0}));
    modes.setDisplayMode(0, 0, 0, 60);
    EXPECT_EQ(display.applied.back(), (DisplayMode{800, 600, 16, 60}));
    EXPECT_EQ(modes.lastRequested(), (DisplayMode{800, 600, 16, 60}));

    modes.setDisplayMode(640, 480, 32, 0);  // no kind
    EXPECT_EQ(display.applied.back(), (DisplayMode{800, 600, 16, 60}));
    EXPECT_EQ(modes.lastRequested(), (DisplayMode{800, 600, 16, 60}));
    EXPECT_EQ(display.applied.size(), 4u);

    modes.setDisplayMode(0, 0, 0, 0);
    EXPECT_EQ(display.applied.size(), 4u);
}

// A start-up mode whose frequency reads 0 belongs to no kind: the restore re-applies the last request.
TEST_F(DisplayModesTest, RestoreOfAStartModeWithoutFrequencyReappliesTheLastRequest) {
    display = platform::headless::RecordingDisplay({1024, 768, 32, 0});
    modes.saveDisplayMode();
    modes.setDisplayMode(800, 600, 0, 0);
    modes.restoreDisplayMode();
    ASSERT_EQ(display.applied.size(), 2u);
    EXPECT_EQ(display.applied[1], (DisplayMode{800, 600, 0, 0}));
}

// The start: a display at 800 by 600 (any depth and frequency) is left alone and nothing is stored;
// another is stored and switched. Either way the menu is on show with its main menu.
TEST(StartUp, SwitchesOnlyADisplayThatIsNot800By600) {
    const struct {
        DisplayMode found;
        bool switched;
    } cases[] = {
        {{800, 600, 16, 85}, false},
        {{1024, 768, 32, 75}, true},
        {{800, 768, 32, 60}, true},
        {{1024, 600, 32, 60}, true},
    };
    for (const auto& c : cases) {
        test_support::ScratchFolder folder("startup");
        test_support::FormHarness h(folder.string());
        h.display = platform::headless::RecordingDisplay(c.found);
        HandOver handOver;
        FirstMenu menu(h.app, handOver);
        startUp(menu.displayModes(), menu);
        SCOPED_TRACE(c.found.width);
        EXPECT_TRUE(menu.visible());
        EXPECT_TRUE(menu.frame("main").visible());
        if (c.switched) {
            ASSERT_EQ(h.display.applied.size(), 1u);
            EXPECT_EQ(h.display.applied[0], (DisplayMode{800, 600, 0, 0}));
            EXPECT_EQ(menu.displayModes().startMode(), c.found);
        } else {
            EXPECT_TRUE(h.display.applied.empty());
            EXPECT_EQ(menu.displayModes().startMode(), DisplayMode{});
        }
    }
}

}  // namespace
}  // namespace game::testing
