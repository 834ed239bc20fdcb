// Ending the demonstration from its banner.

#include "tests/cursor/cursor_fixture.h"

#include <string>
#include <vector>

namespace game {
namespace {

using testing::CursorTest;

struct DemoEnd : CursorTest {
    DemoEnd() { begin(16); }
};

TEST_F(DemoEnd, EitherBannerLabelEndsTheDemonstrationAtOnce) {
    for (const char* banner : {"Label16", "Label17"}) {
        SCOPED_TRACE(banner);
        begin(16);
        menu.unload();  // as the hand-over to the game form leaves it
        h.music.commands.clear();
        h.sound.played.clear();
        ASSERT_EQ(handOver.mapSide, 28);
        ASSERT_EQ(game.frame("Frame20").left(), 623);
        ASSERT_TRUE(game.timer("Timer13").enabled());
        const double gold = s().gold;
        const int tool = s().tool;
        const auto demoClock = s().demoClock;

        h.click(game, banner);  // within the first second

        EXPECT_FALSE(game.loaded());
        EXPECT_FALSE(game.visible());
        EXPECT_TRUE(menu.visible());
        EXPECT_EQ(handOver.mapSide, 24);  // the menu's load ran: the open-play defaults are back
        EXPECT_EQ(h.music.commands, std::vector<std::string>{"close"});  // sent whether music plays or not
        EXPECT_TRUE(h.sound.played.empty());
        EXPECT_EQ(s().gold, gold);
        EXPECT_EQ(s().tool, tool);
        EXPECT_EQ(s().demoClock, demoClock);
        EXPECT_EQ(handOver.fromMission, 0);
        EXPECT_EQ(handOver.fromPuzzle, 0);
        h.advance(3000);  // the game form's timers stay stopped
        EXPECT_FALSE(game.loaded());
        EXPECT_EQ(h.music.commands.size(), 1u);
    }
}

TEST_F(DemoEnd, TheBannerAroundTheLabelsEndsNothing) {
    const platform::Point corner = h.screenPoint(game, "Frame20", toolkit::kNoIndex, test_support::LocalPoint{2, 18});
    h.click(corner.x, corner.y);
    EXPECT_TRUE(game.visible());
    EXPECT_TRUE(game.timer("Timer13").enabled());
    EXPECT_TRUE(h.music.commands.empty());
}

TEST_F(DemoEnd, TheNextGameStartsWithTheBannerOutOfSight) {
    h.click(game, "Label16");
    ASSERT_FALSE(game.loaded());
    begin(15);
    EXPECT_EQ(game.frame("Frame20").left(), 808);
    EXPECT_EQ(game.frame("Frame20").top(), 560);
    EXPECT_FALSE(game.timer("Timer13").enabled());
}

}  // namespace
}  // namespace game
