// The demonstration's script: what it places at which second, the settings it keeps forced, the closing
// notice and the return to the menu.

#include <map>
#include <string>
#include <vector>

#include "board/cell_codes.h"
#include "tests/demo/demo_fixture.h"

namespace game {
namespace {

using testing::DemoTest;
using testing::kSecond;

struct Placed {
    int code, x, y;
    bool operator==(const Placed&) const = default;
};

// The town as the script builds it: runs of seconds from a first cell to a last one, one placement a
// second, with the first cell code of the object placed.
struct Run {
    int first, last, code;
    int x0, y0, x1, y1;
};
constexpr int kRoad = 7, kHouse = 11, kMarket = 21, kSchool = 31, kChurch = 51, kDoctor = 6, kFarm = 81;
constexpr Run kTown[] = {
    {1, 10, kRoad, 18, 10, 18, 19},    {11, 14, kHouse, 19, 11, 19, 17}, {15, 19, kRoad, 19, 10, 23, 10},
    {20, 24, kRoad, 19, 19, 23, 19},   {25, 32, kRoad, 23, 11, 23, 18},  {33, 36, kHouse, 21, 11, 21, 17},
    {37, 39, kFarm, 14, 1, 20, 1},     {40, 40, kMarket, 16, 13, 16, 13}, {41, 49, kRoad, 15, 10, 15, 18},
    {50, 53, kHouse, 13, 11, 13, 17},  {54, 59, kRoad, 15, 19, 10, 19},  {60, 64, kRoad, 14, 10, 10, 10},
    {65, 72, kRoad, 10, 11, 10, 18},   {74, 74, kChurch, 16, 15, 16, 15}, {76, 79, kHouse, 11, 11, 11, 17},
    {80, 80, kSchool, 16, 11, 16, 11}, {81, 82, kFarm, 14, 4, 17, 4},    {83, 84, kRoad, 16, 19, 17, 19},
    {85, 86, kRoad, 16, 10, 17, 10},   {87, 91, kHouse, 12, 20, 20, 20}, {92, 96, kHouse, 12, 8, 20, 8},
    {97, 97, kDoctor, 24, 13, 24, 13}, {100, 100, kDoctor, 9, 15, 9, 15}, {103, 103, kSchool, 16, 17, 16, 17},
    {105, 105, kFarm, 20, 4, 20, 4},
};

std::map<int, Placed> expectedTown() {
    std::map<int, Placed> town;
    for (const Run& r : kTown) {
        const int steps = r.last - r.first;
        for (int n = 0; n <= steps; ++n) {
            const int x = steps == 0 ? r.x0 : r.x0 + (r.x1 - r.x0) * n / steps;
            const int y = steps == 0 ? r.y0 : r.y0 + (r.y1 - r.y0) * n / steps;
            town[r.first + n] = {r.code, x, y};
        }
    }
    return town;
}

// The object that carries building number `id`: its first code at its lowest X and Y.
Placed objectNumbered(const GameState& s, int id) {
    int minX = kLastCell + 1, minY = kLastCell + 1;
    for (int x = 0; x <= kLastCell; ++x)
        for (int y = 0; y <= kLastCell; ++y)
            if (s.grids.buildingId.get(x, y) == id && s.grids.cellCode.get(x, y) != 0) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
            }
    if (minX > kLastCell) return {0, -1, -1};
    return {s.grids.cellCode.get(minX, minY), minX, minY};
}

TEST_F(DemoTest, BuildsTheTownSecondBySecondAndGoesBackToTheMenuAtTheLastSecond) {
    menu.unload();  // as the hand-over to the game form leaves it
    const std::map<int, std::string> pictures = {{30, "demo_30s.png"}, {90, "demo_90s.png"}, {134, "demo_134s.png"}};
    std::map<int, Placed> built;
    std::vector<std::string> refusals;
    for (int second = 1; second <= 134; ++second) {
        const int id = s().nextBuildingId;
        h.advance(kSecond);
        ASSERT_EQ(s().demoClock, second);
        ASSERT_LE(s().nextBuildingId - id, 1) << "second " << second;
        if (s().nextBuildingId != id) built[second] = objectNumbered(s(), id);
        if (news() == "Area is not empty" || news() == "Must be close to a road!") refusals.push_back(news());
        if (second == 114) {
            EXPECT_NE(news(), "End of demonstration");
        }
        if (second == 115) {
            EXPECT_EQ(news(), "End of demonstration");
        }
        if (auto p = pictures.find(second); p != pictures.end()) h.saveFrame(p->second);
    }
    EXPECT_EQ(built, expectedTown());
    EXPECT_TRUE(refusals.empty());
    EXPECT_TRUE(h.sound.played.empty());
    EXPECT_EQ(s().lastTool, 0);
    EXPECT_TRUE(game.loaded());

    h.advance(kSecond);  // second 135: the banner's way out
    EXPECT_EQ(s().demoClock, 135);
    EXPECT_FALSE(game.loaded());
    EXPECT_FALSE(game.visible());
    EXPECT_TRUE(menu.visible());
    ASSERT_FALSE(h.music.commands.empty());
    EXPECT_EQ(h.music.commands.back(), "close");
    const auto commands = h.music.commands.size();
    h.advance(5 * kSecond);
    EXPECT_EQ(s().demoClock, 135);
    EXPECT_EQ(h.music.commands.size(), commands);
}

TEST_F(DemoTest, EveryPlacementSucceedsAndThePricesComeToTheTreasuryLessSeventy) {
    withoutGameTick();
    runTo(105);
    EXPECT_DOUBLE_EQ(s().gold, 1000 - 1070);
    std::map<int, int> firstCells;
    for (int x = 0; x <= kLastCell; ++x)
        for (int y = 0; y <= kLastCell; ++y) firstCells[s().grids.cellCode.get(x, y)] += 1;
    EXPECT_EQ(firstCells[kRoad], 60);
    EXPECT_EQ(firstCells[kHouse], 26);
    EXPECT_EQ(firstCells[kFarm], 6);
    EXPECT_EQ(firstCells[kMarket], 1);
    EXPECT_EQ(firstCells[kChurch], 1);
    EXPECT_EQ(firstCells[kSchool], 2);
    EXPECT_EQ(firstCells[kDoctor], 2);
    EXPECT_EQ(s().farmCount, 6);
}

// On the demonstration's own fertile land the farms keep food in store, so the town grows past tents: by
// the last second every resident has a home and the residences stand as houses and apartments.
TEST_F(DemoTest, TheTownGrowsIntoHousesAndApartments) {
    runTo(134);
    std::map<int, int> residences;  // by the picture of the first cell
    for (int x = 0; x <= kLastCell; ++x)
        for (int y = 0; y <= kLastCell; ++y)
            if (s().grids.cellCode.get(x, y) == kHouse) residences[s().grids.tileImg.get(x, y)] += 1;
    EXPECT_EQ(residences, (std::map<int, int>{{slot::kApartmentBack, 11}, {slot::kHouse1, 15}}));
    EXPECT_EQ(s().population, 848);
    EXPECT_EQ(s().housingTotal, 848);
    EXPECT_GT(s().foodStored, 0);
}

TEST_F(DemoTest, TheFirstRoadComesOneSecondAfterTheFormOpens) {
    h.advance(kSecond - 1);
    EXPECT_EQ(s().grids.cellCode.get(18, 10), 0);
    EXPECT_EQ(s().demoClock, 0);
    h.advance(1);
    EXPECT_EQ(s().grids.cellCode.get(18, 10), kRoad);
    EXPECT_EQ(s().demoClock, 1);
}

TEST_F(DemoTest, EverySecondKeepsTheSoundOffTheSpeedNormalAndTheMessageFrameClosed) {
    for (int second : {1, 73, 120}) {  // a placement, an empty second, after the last placement
        SCOPED_TRACE(second);
        runTo(second - 1);
        handOver.soundOn = 1;
        s().speedTicks = 34;
        game.ShowMessageFrame("A message");
        h.advance(kSecond);
        EXPECT_EQ(handOver.soundOn, 0);
        EXPECT_EQ(s().speedTicks, 25);
        EXPECT_FALSE(game.frame("bilgi").visible());
    }
    EXPECT_TRUE(h.sound.played.empty());
}

TEST_F(DemoTest, NothingRunsOnceTheScriptsTimerIsOff) {
    runTo(5);
    game.timer("Timer13").setEnabled(false);
    const int id = s().nextBuildingId;
    h.advance(20 * kSecond);
    EXPECT_EQ(s().demoClock, 5);
    EXPECT_EQ(s().nextBuildingId, id);
    EXPECT_EQ(s().grids.cellCode.get(18, 15), 0);
}

TEST_F(DemoTest, TheBannerBeforeTheNoticeEndsItWithoutTheNotice) {
    runTo(114);
    ASSERT_NE(news(), "End of demonstration");
    h.click(game, "Label16");
    EXPECT_FALSE(game.loaded());
    EXPECT_TRUE(menu.visible());
    h.advance(30 * kSecond);
    EXPECT_EQ(s().demoClock, 114);  // the notice's second never comes
}

}  // namespace
}  // namespace game
