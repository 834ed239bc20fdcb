// The end of a game: one second after a result the game goes back to the menu with the right return
// flag; and the OBJECTIVES panel's texts.

#include <string>
#include <vector>

#include "tests/endgame/endgame_fixture.h"
#include "toolkit/controls.h"

namespace game::testing {
namespace {

struct EndTimerCase {
    const char* timer;
    int fromPuzzleBefore;  // the puzzle check sets its flag itself before it starts the timer
    int fromMission, fromPuzzle;  // what the menu's load finds
};

struct EndTimer : EndGameTest, ::testing::WithParamInterface<EndTimerCase> {};

TEST_P(EndTimer, OneSecondLaterTheMenuComesBackAndTheGameFormGoes) {
    const EndTimerCase& c = GetParam();
    menu.unload();  // as the hand-over to the game form leaves it
    menu.loads.clear();
    handOver.fromPuzzle = c.fromPuzzleBefore;
    h.music.commands.clear();
    game.timer(c.timer).setEnabled(true);
    h.advance(999);
    ASSERT_TRUE(game.visible());
    EXPECT_TRUE(h.music.commands.empty());
    EXPECT_TRUE(menu.loads.empty());

    h.advance(1);
    EXPECT_FALSE(game.loaded());
    EXPECT_FALSE(game.visible());
    EXPECT_TRUE(menu.visible());
    EXPECT_EQ(h.music.commands, std::vector<std::string>{"close"});
    ASSERT_EQ(menu.loads.size(), 1u);
    EXPECT_EQ(menu.loads[0].fromMission, c.fromMission) << "the flag is set before the menu loads";
    EXPECT_EQ(menu.loads[0].fromPuzzle, c.fromPuzzle);

    const GameState before = s();
    h.advance(5000);  // the timer went with the form: nothing more happens
    EXPECT_EQ(h.music.commands.size(), 1u);
    EXPECT_EQ(menu.loads.size(), 1u);
    EXPECT_EQ(s().monthTick, before.monthTick);
}

INSTANTIATE_TEST_SUITE_P(EndTimers, EndTimer,
                         ::testing::Values(EndTimerCase{"Timer9", 0, 1, 0},    // mission completed
                                           EndTimerCase{"Timer11", 0, 0, 0},   // mission failed
                                           EndTimerCase{"Timer15", 1, 0, 1}),  // a puzzle's result
                         [](const auto& info) { return std::string(info.param.timer); });

struct Objectives : EndGameTest {
    void openObjectives(int missionNo) {
        handOver.missionNo = missionNo;
        h.click(game, "Label3");
    }
};

TEST_F(Objectives, EachGameShowsItsGoal) {
    const struct {
        int missionNo;
        const char* text;
    } cases[] = {
        {0, " Tutorial : 250 people and 500 food in two years"},
        {1, " Mission 1 : 500 people and 1500 food in two years"},
        {2, " Mission 2 : 1000 people, 2500 golds and religion rating > 75% in two years"},
        {3, " Mission 3 : 1000 people,2000 food and 2000 gold in one year"},
        {4, " Mission 4 : 1000 people in one year"},
        {5, " Mission 5 : 1500 people and 6000 gold in two years"},
        {6, " Mission 6 : 1750 people,1000 food and 1000 gold in two years"},
        {7, " Mission 7 : 750 people,all the residences are apartments"},
        {8, " Mission 8 : 1000 people,all the residences are apartments and all ratings > 90 in one year"},
        {9, " Mission 9 : 1250 people,all the residences are apartments and all ratings = 100 in two years"},
        {10, " Mission 10 : 750 people in one year"},
        {11, " Mission 11 : 1250 people"},
        {15, " Open play : There are no goals in open play mode"},
        {20, " If you can't solve this puzzle, see the solution file."},
        {29, " If you can't solve this puzzle, see the solution file."},
    };
    for (const auto& c : cases) {
        openObjectives(c.missionNo);
        EXPECT_EQ(message(), c.text) << c.missionNo;
        ASSERT_TRUE(messageShown()) << c.missionNo;
        EXPECT_EQ(game.frame("bilgi").left(), 200);
        EXPECT_EQ(game.frame("bilgi").top(), 200);
        h.click(game, "Command21");  // OK closes the frame again
        EXPECT_FALSE(messageShown());
    }
}

// The finished campaign and the demonstration have no goal: the frame opens with the text it had.
TEST_F(Objectives, AGameWithoutAGoalKeepsTheLastText) {
    for (int missionNo : {12, 16}) {
        game.ShowMessageFrame("Theft! 10 golds are stolen from your treasury.");
        h.click(game, "Command21");
        ASSERT_FALSE(messageShown());
        openObjectives(missionNo);
        EXPECT_EQ(message(), "Theft! 10 golds are stolen from your treasury.") << missionNo;
        EXPECT_TRUE(messageShown()) << missionNo;
    }
}

TEST_F(Objectives, TheClickSoundsOnlyWithSoundEffectsOn) {
    for (int soundOn : {1, 0}) {
        handOver.soundOn = soundOn;
        h.sound.played.clear();
        openObjectives(15);
        EXPECT_EQ(h.sound.played, soundOn == 1 ? std::vector<std::string>{"sound1.wav"} : std::vector<std::string>{});
        ASSERT_TRUE(messageShown());
        h.click(game, "Command21");
    }
}

}  // namespace
}  // namespace game::testing
