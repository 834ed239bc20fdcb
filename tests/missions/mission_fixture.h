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

// The values the menu hands over for a campaign entry.
struct MenuRow {
    int mapSide;
    double fertility;
    int year;
};
inline MenuRow menuRow(int mission) {
    static const MenuRow rows[] = {{22, 1.4, 1713}, {18, 1.2, 1715}, {18, 1.2, 1717}, {18, 1.2, 1719},
                                   {22, 1, 1720},   {22, 1, 1721},   {22, 1, 1723},   {18, 0.8, 1725},
                                   {18, 0.8, 1726}, {18, 0.8, 1727}, {12, 0.8, 1729}, {12, 0.8, 1730}};
    return rows[mission];
}

struct MissionTest : GameFormTest {
    static constexpr int kTickMs = 1000;

    MissionTest() { handOver.startGoldLevel = 2; }

    // The briefing's Play for campaign entry `mission`: the game form loads as the menu shows it.
    void playCampaign(int mission) {
        const MenuRow row = menuRow(mission);
        handOver.missionNo = mission;
        handOver.mapSide = row.mapSide;
        handOver.fertility = row.fertility;
        handOver.year = row.year;
        handOver.startMission = 1;
        handOver.freshMap = 0;
        handOver.loadOnly = 0;
        game.show();
    }
    // A puzzle entry: a fresh map in January 1715.
    void playPuzzle(int mission) {
        handOver.missionNo = mission;
        handOver.mapSide = mapSideFor(mission);
        handOver.fertility = 1;
        handOver.year = 1715;
        handOver.startMission = 0;
        handOver.freshMap = 1;
        handOver.loadOnly = 0;
        game.show();
    }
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
