// The campaign continuation: the next mission starts with the city from its mission file, in the normal
// view and the information mode, at the mission's start date with the mission before paid for.

#include <cmath>
#include <sstream>

#include "tests/missions/mission_fixture.h"

namespace game {
namespace {

using testing::MissionTest;
namespace fs = std::filesystem;

struct Continuation : MissionTest {
    // A city built in the mission before `mission`, kept in `mission`'s file as the campaign check keeps it.
    void keepCity(int mission, int keptYear = 1718, int spritesOn = 1) {
        playCampaign(0);
        GameState& c = s();
        for (int y = 0; y <= kLastCell; ++y)
            for (int x = 0; x <= kLastCell; ++x) c.grids.cellCode.set(x, y, code::kEmpty);
        // A road from (8, 10) east to (11, 10) that turns south to (11, 12), and a lone road cell.
        for (int x = 8; x <= 11; ++x) c.grids.cellCode.set(x, 10, code::kRoad);
        for (int y = 11; y <= 12; ++y) c.grids.cellCode.set(11, y, code::kRoad);
        c.grids.cellCode.set(14, 14, code::kRoad);
        for (int k = 0; k < 4; ++k) c.grids.cellCode.set(8 + k % 2, 11 + k / 2, code::kResidence + 1 + k);
        c.gold = 9000;
        c.foodStored = 2000;
        c.population = 640;
        c.spritesOn = spritesOn;
        c.speedTicks = 34;
        c.ticksPerMonth = 34;
        c.monthTick = 0;
        c.month = 5;
        c.statCol = 7;
        c.stats.set(3, 1, 640);
        c.stats.set(-4, 18, 12);
        c.unlocked[1] = 1;  // church
        c.unlocked[3] = 1;  // doctor
        c.tool = 8;
        c.toolSize = 2;
        c.roadRemoved = 1;
        c.spare[1] = 4;
        c.viewMode = 2;
        c.walkers.walkerOn[3] = 1;
        handOver.missionNo = mission;
        handOver.year = keptYear;
        ASSERT_TRUE(WriteGameState(missionFilePath(folder.string(), mission), c, handOver));
        game.unload();
        c.walkers.walkerOn[3] = 1;  // the form keeps its values between games
    }
    bool toolEnabled(int index) { return game.label("Command1", index).enabled(); }
};

TEST_F(Continuation, TheCityComesBackInInfoModeAtTheMissionsStart) {
    keepCity(3);
    playCampaign(3);
    EXPECT_EQ(handOver.missionNo, 3);
    EXPECT_EQ(handOver.year, 1719);
    EXPECT_EQ(s().month, 1);
    EXPECT_EQ(s().gold, 9000 - 2500);
    EXPECT_EQ(s().foodStored, 2000);
    EXPECT_EQ(s().population, 640);
    EXPECT_EQ(s().ticksPerMonth, 34);
    // The labels show the stored treasury and date until their next refresh.
    EXPECT_EQ(game.label("para1").caption(), "9000");
    EXPECT_EQ(game.label("tarih").caption(), "5/1718");
    EXPECT_EQ(news(), "Game loaded");
    EXPECT_EQ(handOver.startMission, 0);

    EXPECT_EQ(s().tool, 11);
    EXPECT_EQ(game.label("Label4").caption(), "INFO MODE");
    EXPECT_EQ(game.label("buildcurrent").caption(), "");
    EXPECT_EQ(game.label("buildprice").caption(), "");
    EXPECT_FALSE(game.frame("tileinfo").visible());
    EXPECT_EQ(game.frame("tileinfo").left(), 260);
    EXPECT_EQ(game.frame("tileinfo").top(), 170);
    EXPECT_TRUE(game.frame("Frame6").visible());
    EXPECT_EQ(game.label("gamespeed").caption(), "Slow");
    EXPECT_EQ(s().viewMode, 0);
    EXPECT_EQ(s().toolSize, 1);
    EXPECT_EQ(s().roadRemoved, 0);
    EXPECT_EQ(s().spare[1], 0);
    EXPECT_EQ(s().walkers.walkerOn[3], 0);

    // Church and doctor were unlocked, school and tavern not.
    EXPECT_TRUE(toolEnabled(4));
    EXPECT_TRUE(toolEnabled(5));
    EXPECT_FALSE(toolEnabled(2));
    EXPECT_FALSE(toolEnabled(3));

    EXPECT_TRUE(game.timer("Timer7").enabled());
    EXPECT_FALSE(game.timer("Timer6").enabled());
    EXPECT_TRUE(game.timer("Timer5").enabled());
    EXPECT_FALSE(game.timer("Timer3").enabled());

    // The statistics start empty; their ring goes on from the stored column.
    EXPECT_EQ(s().statCol, 7);
    EXPECT_EQ(s().stats.get(3, 1), 0);
    EXPECT_EQ(s().stats.get(-4, 18), 0);

    // The gold and food labels catch up within 200 ms.
    h.advance(300);
    EXPECT_EQ(game.label("para1").caption(), "6500");
    h.saveFrame("continued_mission.png");
}

TEST_F(Continuation, RoadPicturesFollowTheirNeighboursAndNoTreesGrow) {
    keepCity(5);
    playCampaign(5);
    const BoardGrids& g = s().grids;
    EXPECT_EQ(g.tileImg.get(8, 10), slot::kRoadAlongX);
    EXPECT_EQ(g.tileImg.get(10, 10), slot::kRoadAlongX);
    EXPECT_EQ(g.tileImg.get(11, 10), slot::kBendLeftDown);  // west and south
    EXPECT_EQ(g.tileImg.get(11, 12), slot::kRoadAlongY);
    EXPECT_EQ(g.tileImg.get(14, 14), slot::kRoadAlongY);     // no neighbours
    int built = 0;
    for (int y = 0; y <= kLastCell; ++y)
        for (int x = 0; x <= kLastCell; ++x) built += g.cellCode.get(x, y) != code::kEmpty ? 1 : 0;
    EXPECT_EQ(built, 7 + 4);
    for (int y = 0; y <= kLastCell; ++y)
        for (int x = 0; x <= kLastCell; ++x) EXPECT_EQ(g.redraw.get(x, y), 0) << x << "," << y;
}

TEST_F(Continuation, StartYearAndPaymentByMission) {
    struct Case {
        int mission;
        int keptYear;
        int year;
        double gold, food;
    };
    const Case cases[] = {
        {2, 1717, 1717, 9000, 500}, {3, 1719, 1719, 6500, 2000}, {5, 1721, 1721, 9000, 2000},
        {6, 1723, 1723, 3000, 2000}, {8, 1726, 1726, 9000, 2000}, {9, 1727, 1727, 9000, 2000},
        {11, 1730, 1730, 9000, 2000}, {8, 1722, 1722, 9000, 2000},
    };
    for (const Case& c : cases) {
        keepCity(c.mission, c.keptYear);
        playCampaign(c.mission);
        EXPECT_EQ(handOver.year, c.year) << c.mission;
        EXPECT_EQ(s().month, 1) << c.mission;
        EXPECT_EQ(s().gold, c.gold) << c.mission;
        EXPECT_EQ(s().foodStored, c.food) << c.mission;
        game.unload();
    }
}

TEST_F(Continuation, WalkersStayOffWhenTheCityHadThemOff) {
    keepCity(6, 1723, 0);
    playCampaign(6);
    EXPECT_FALSE(game.timer("Timer7").enabled());
    EXPECT_FALSE(game.timer("Timer6").enabled());
}

TEST_F(Continuation, MissionsOnAFreshMapReadNoFile) {
    keepCity(4);
    playCampaign(4);
    EXPECT_EQ(s().gold, 800);  // the mission's own starting treasury on a new map
    EXPECT_NE(news(), "Game loaded");
}

// A mission file that cannot carry a city: the mission starts on a new map in the menu's year, with a
// notice, and the game clock runs.
TEST_F(Continuation, AMissingShortOrDamagedFileStartsTheMissionOnANewMap) {
    struct Case {
        const char* what;
        void (*spoil)(const std::string& path);
    };
    const Case cases[] = {
        {"missing", [](const std::string& p) { fs::remove(p); }},
        {"short", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"damaged", [](const std::string& p) {
             std::string text = testing::fileText(p);
             text.replace(text.find(','), 1, ",x");
             testing::putFile(p, text);
         }},
        {"months without length", [](const std::string& p) {
             std::string text = testing::fileText(p);
             // The eleventh line ends with the month's length and the speed stands in the fourth.
             std::istringstream lines(text);
             std::string line, out;
             for (int n = 1; std::getline(lines, line); ++n) {
                 if (n == 4) line = "0,0,0,0\r";
                 if (n == 11) line = "15,7,0,0\r";
                 out += line + "\n";
             }
             testing::putFile(p, out);
         }},
    };
    for (const Case& c : cases) {
        keepCity(3);
        c.spoil(missionFilePath(folder.string(), 3));
        playCampaign(3);
        EXPECT_EQ(news(), "The city of the last mission could not be read, a new map is laid out") << c.what;
        EXPECT_EQ(handOver.missionNo, 3) << c.what;
        EXPECT_EQ(handOver.year, 1719) << c.what;
        EXPECT_EQ(handOver.mapSide, 18) << c.what;
        EXPECT_EQ(s().gold, 600) << c.what;
        EXPECT_EQ(s().ticksPerMonth, 30) << c.what;
        EXPECT_EQ(s().population, 0) << c.what;
        EXPECT_EQ(handOver.freshMap, 0) << c.what;
        EXPECT_EQ(handOver.startMission, 0) << c.what;
        ticks(3);
        EXPECT_TRUE(std::isfinite(s().gold)) << c.what;
        EXPECT_EQ(s().monthTick, 3) << c.what;
        game.unload();
    }
}

}  // namespace
}  // namespace game
