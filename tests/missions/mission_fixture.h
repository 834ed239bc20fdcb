#pragma once
// The game form on the headless harness with a program folder of the test's own, so that config.dat and
// the mission files the game writes and reads are the test's.

#include <optional>
#include <string>

#include "board/cell_codes.h"
#include "simulation/game_state_file.h"
#include "simulation/mission_file.h"
#include "simulation/progress_file.h"
#include "tests/files/file_fixture.h"
#include "tests/gameform/game_form_fixture.h"

namespace game::testing {

struct MissionTest : GameFormTest {
    static constexpr int kTickMs = 1000;

    // The hand-over as the menu's load leaves it: the normal starting gold among the rest.
    MissionTest() { resetMenuDefaults(handOver); }

    // The campaign mission `mission` under way on a fresh board (the tutorial's map, then the code).
    void playingMission(int mission) {
        playCampaign(0);
        handOver.missionNo = mission;
    }

    void ticks(int n) { h.advance(static_cast<std::int64_t>(kTickMs) * n); }
    // The tick that turns December of the year before into January of `year`.
    void monthStartInto(int year) {
        handOver.year = year - 1;
        s().month = 12;
        s().monthTick = s().ticksPerMonth;
        ticks(1);
    }
    // A population that the next ticks neither raise nor lower.
    void settle(int people) {
        s().population = people;
        s().housingTotal = people;
    }

    std::string path(const std::string& name) const { return folder.file(name); }
    void storeProgress(const std::string& line) { putFile(path("config.dat"), line); }
    std::string progressText() { return fileText(path("config.dat")); }
    bool missionFileExists(int mission) { return fs::exists(missionFilePath(folder.string(), mission)); }

    std::string result() { return game.button("Command4").caption(); }
    bool resultShown() { return game.frame("mscompfrm").visible(); }
    std::string news() { return game.button("haber").caption(); }
};

}  // namespace game::testing
