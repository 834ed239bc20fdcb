// The music: the PREFERENCES list's choices, the one-second player and its track lengths, and automatic
// play's random pick.

#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/gameform/game_form_fixture.h"

namespace game {
namespace {

using testing::GameFormTest;
using Commands = std::vector<std::string>;

struct Music : GameFormTest {
    Music() {
        start(15);
        // Only the player runs, so the scripted draws are all its own.
        for (const char* other : {"Timer1", "Timer2", "Timer5", "Timer7"}) game.timer(other).setEnabled(false);
        h.music.commands.clear();
    }
    void choose(const std::string& entry) { ASSERT_TRUE(game.combo("Combo1").setText(entry)); }
    toolkit::Timer& player() { return game.timer("Timer100"); }
    std::string file(int track) const {
        return platform::joinPath(folder.string(), "theme" + std::to_string(track) + ".Mid");
    }
    Commands started(int track) const { return {"close", "open " + file(track), "play"}; }
    static Commands joined(Commands a, const Commands& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // Seconds of the player, one tick at a time.
    void seconds(int n) { h.advance(1000LL * n); }
};

TEST_F(Music, AGameStartsInAutomaticPlayWithThePlayerRunning) {
    EXPECT_EQ(game.combo("Combo1").text(), "Auto play");
    EXPECT_TRUE(player().enabled());
    EXPECT_EQ(s().musicMode, 0);
    EXPECT_EQ(s().autoTrack, 0);
}

// Each entry of the list: what it sends at once and what it sets. Nothing plays before the next tick.
TEST_F(Music, EveryChoiceOfTheList) {
    struct Case {
        std::string entry;
        Commands sent;
        int mode, autoTrack;
        bool playerOn;
    };
    std::vector<Case> cases{{"Auto play", {}, 0, 0, true}, {"Off", {"close"}, 4, 6, false}};
    for (int track = 1; track <= 7; ++track) cases.push_back({"Track " + std::to_string(track), {}, track, 6, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        player().setEnabled(!c.playerOn);
        s().musicMode = 4;
        s().autoTrack = 6;
        s().musicSec = 40;
        h.music.commands.clear();

        choose(c.entry);

        EXPECT_EQ(h.music.commands, c.sent);
        EXPECT_EQ(s().musicMode, c.mode);
        EXPECT_EQ(s().autoTrack, c.autoTrack);
        EXPECT_EQ(s().musicSec, 0);
        EXPECT_EQ(player().enabled(), c.playerOn);
    }
}

// A fixed track starts within a second and again every length seconds: the tick that reaches the length
// resets the count, the next one starts the track anew.
TEST_F(Music, AFixedTrackRestartsAfterItsLength) {
    const int lengths[] = {0, 83, 126, 165, 154, 130, 222, 197};
    for (int track = 1; track <= 7; ++track) {
        SCOPED_TRACE(track);
        choose("Track " + std::to_string(track));
        h.music.commands.clear();
        seconds(1);
        EXPECT_EQ(h.music.commands, started(track));
        seconds(lengths[track] - 1);
        EXPECT_EQ(h.music.commands.size(), 3u) << "nothing more within the track's length";
        EXPECT_EQ(s().musicSec, 0);
        seconds(1);
        EXPECT_EQ(h.music.commands, joined(started(track), started(track)));
    }
}

TEST_F(Music, ChoosingThePlayingTrackAgainRestartsItAtTheNextTick) {
    choose("Track 2");
    seconds(30);
    h.music.commands.clear();
    choose("Track 2");
    EXPECT_TRUE(h.music.commands.empty());
    seconds(1);
    EXPECT_EQ(h.music.commands, started(2));
}

// Automatic play picks a track from one draw, worked out in single precision, and picks again (possibly
// the same track) once the playing track's length has passed.
TEST_F(Music, AutomaticPlayPicksFromTheDraws) {
    struct Case {
        double draw;
        int track;
    };
    const Case cases[] = {
        {0.0, 1},
        {0.5, 4},
        {2.0 / 7 - 1e-9, 3},  // 2 in double precision; single precision rounds it up
        {6.0 / 7 - 1e-9, 7},
        {0.99999999, 7},  // rounds to 1 in single precision: there is no eighth track
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        choose("Auto play");
        h.music.commands.clear();
        h.random.push(c.draw);
        const int reseeds = h.random.reseeds();
        seconds(1);
        EXPECT_EQ(s().autoTrack, c.track);
        EXPECT_EQ(h.music.commands, started(c.track));
        EXPECT_EQ(h.random.reseeds(), reseeds + 1) << "the generator is seeded before the draw";
        EXPECT_EQ(h.random.pending(), 0u);
    }
}

TEST_F(Music, AutomaticPlayStartsTheNextPickWhenTheTrackHasRun) {
    choose("Auto play");
    h.music.commands.clear();
    h.random.pushWhole(1, 7);
    h.random.pushWhole(1, 7);  // the same track may follow itself
    h.random.pushWhole(5, 7);
    seconds(83);
    EXPECT_EQ(h.music.commands, started(1));
    EXPECT_EQ(s().autoTrack, 0) << "the next tick picks again";
    seconds(1);
    EXPECT_EQ(h.music.commands, joined(started(1), started(1)));
    seconds(83);
    EXPECT_EQ(h.music.commands, joined(joined(started(1), started(1)), started(5)));
    EXPECT_EQ(s().autoTrack, 5);
}

TEST_F(Music, OffStopsAtOnceAndAutoPlayLaterPicksAgain) {
    h.random.pushWhole(3, 7);
    choose("Auto play");
    seconds(10);
    h.music.commands.clear();
    choose("Off");
    EXPECT_EQ(h.music.commands, Commands{"close"});
    seconds(300);
    EXPECT_EQ(h.music.commands, Commands{"close"}) << "the player stays stopped";

    h.random.pushWhole(6, 7);
    choose("Auto play");
    seconds(1);
    EXPECT_EQ(s().autoTrack, 6);
    EXPECT_EQ(h.music.commands, joined({"close"}, started(6)));
}

}  // namespace
}  // namespace game
