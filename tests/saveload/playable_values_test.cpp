// Every file the game writes loads back: games saved after scripted play in open play and in each campaign
// mission, and the mission files that completed missions leave. A file with one value that play can never
// produce is refused by the load panel like a damaged one, and the running game goes on untouched.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/mission_codes.h"
#include "frontend/mission_handover.h"
#include "simulation/game_state_domains.h"
#include "simulation/game_state_file.h"
#include "simulation/mission_file.h"
#include "simulation/text_items.h"
#include "tests/saveload/scripted_play.h"

namespace game::testing {
namespace {

constexpr const char* kNotRead = "That saved game could not be read";
constexpr const char* kCityNotRead = "The city of the last mission could not be read, a new map is laid out";

// The missions whose city goes on in the next one.
bool continuesACity(int mission) {
    switch (mission) {
        case 2: case 3: case 5: case 6: case 8: case 9: case 11: return true;
        default: return false;
    }
}

struct PlayedFiles : PlayedGame {
    // Completes campaign mission `mission` as the campaign check does, at the first month start of its
    // deadline year, with every goal met; the check writes the next mission's file.
    void completeMission(int mission) {
        playCampaign(mission);
        GameState& c = s();
        c.population = c.housingTotal = 2000;
        c.foodStored = 3000;
        c.gold = 7000;
        c.marketRating = c.schoolRating = c.tavernRating = c.churchRating = c.doctorRating = 100;
        c.month = 12;
        c.monthTick = c.ticksPerMonth;
        handOver.year = deadlineOf(mission) - 1;
        h.advance(kSecond);
        endGame();
    }
    static int deadlineOf(int mission) {
        static const int deadlines[] = {1715, 1717, 1719, 1720, 1721, 1723, 1725, 1726, 1727, 1729, 1730};
        return deadlines[mission];
    }

    // Saves through the panel and loads the file back through the panel.
    void saveAndLoadBack(const std::string& name) {
        const char* outside = valueOutsidePlay(s(), handOver, GameFileUse::SavedGame);
        EXPECT_EQ(outside, nullptr) << outside;
        saveAs(name);
        const std::string saved = contents(name + ".sav");
        ASSERT_FALSE(saved.empty());
        const double gold = s().gold;
        const int population = s().population;
        s().gold = -1;
        load(name + ".sav");
        EXPECT_EQ(news(), "Game loaded");
        EXPECT_EQ(formatNumber(s().gold), formatNumber(gold));
        EXPECT_EQ(s().population, population);
    }
};

TEST_F(PlayedFiles, OpenPlaySavedAfterPlayLoadsBack) {
    playOpenPlay();
    scriptedPlay();
    EXPECT_GT(s().nextBuildingId, 1);
    saveAndLoadBack("open");
    h.advance(3 * kSecond);
    h.saveFrame("open_play_loaded_back.png");
}

// Each campaign mission as the campaign list starts it: a continued one from the file that completing the
// mission before left, which the continuation must take; then played, saved and loaded back.
TEST_F(PlayedFiles, EveryCampaignMissionSavedAfterPlayLoadsBack) {
    for (int mission = mission::kTutorial; mission <= mission::kLastCampaign; ++mission) {
        SCOPED_TRACE(mission);
        if (continuesACity(mission)) {
            completeMission(mission - 1);
            ASSERT_TRUE(exists("mission" + std::to_string(mission) + ".dat"));
        }
        playCampaign(mission);
        if (continuesACity(mission)) {
            EXPECT_EQ(news(), "Game loaded");
        }
        scriptedPlay();
        saveAndLoadBack("mission" + std::to_string(mission));
        endGame();
    }
}

// One item of a file the game wrote, at (line, position), both counted from 1.
std::string withItem(const std::string& text, int line, int position, const std::string& item) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.size() - 1));  // without CR
    std::vector<std::string> items;
    std::string& edited = lines.at(static_cast<std::size_t>(line - 1));
    std::size_t start = 0;
    for (int p = 1; p < position; ++p) start = edited.find(',', start) + 1;
    const std::size_t end = edited.find(',', start);
    edited.replace(start, end == std::string::npos ? std::string::npos : end - start, item);
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// Every item there and a number its variable holds.
bool wellFormed(const std::string& text) {
    auto state = std::make_unique<GameState>();
    HandOver handOver;
    std::istringstream in(text);
    return ReadGameState(in, *state, handOver) == ReadStatus::Read;
}

constexpr int cellLine(int x, int y) { return 12 + 36 * x + y; }
constexpr int statsLine(int column, int row) { return 1308 + 18 * (column + 4) + (row - 1); }
constexpr int unlockedLine(int i) { return 2297 + i; }
constexpr int reachLine(int kind, int x, int y) { return 2308 + 2 * (961 * (kind - 1) + 31 * y + x); }

struct Edit {
    const char* what;
    int line, position;
    const char* item;
};

// One value per domain, each outside it, in a file the game saved; where a value stands twice, the
// occurrence that stands is edited.
const Edit kOutsidePlay[] = {
    {"mission code", 1, 1, "-7"},
    {"mission code between the campaign and open play", 1, 1, "13"},
    {"map side", 2, 1, "-739"},
    {"map side never offered", 2, 1, "26.5"},
    {"fertility", 2, 2, "1E+306"},
    {"year", 2, 3, "2147483647"},
    {"month", 9, 12, "13"},
    {"sound switch", 2, 5, "2"},
    {"farm animation", 2, 6, "-1"},
    {"statistics column", 11, 2, "-20"},
    {"statistics column past the ring", 11, 2, "60"},
    {"famine state", 10, 6, "3"},
    {"unlock announced", 3, 8, "2"},
    {"tax per tick", 4, 1, "-1E+300"},
    {"speed", 4, 3, "30"},
    {"road removed", 5, 3, "2"},
    {"walkers", 5, 6, "7"},
    {"view mode", 6, 4, "6"},
    {"next object number", 7, 3, "0"},
    {"a rating", 10, 3, "101"},
    {"month's taxes", 8, 9, "1E+17"},
    {"maintenance", 8, 5, "-50"},
    {"construction", 7, 2, "2147483647"},
    {"tool", 9, 7, "12"},
    {"gold", 9, 8, "1.79E+308"},
    {"population", 9, 9, "2147483000"},
    {"housing", 9, 10, "-1"},
    {"news count", 9, 14, "-4"},
    {"farms", 9, 16, "2147483000"},
    {"food", 9, 17, "-10"},
    {"scratch fraction", 9, 18, "1E+300"},
    {"reserved fraction", 9, 1, "-1E+306"},
    {"tax rate", 11, 1, "31"},
    {"tick of the month", 11, 3, "99"},
    {"month length", 11, 4, "0"},
    {"cell code", cellLine(15, 15), 1, "99"},
    {"housing capacity", cellLine(3, 4), 2, "-2"},
    {"service area", cellLine(30, 1), 5, "2"},
    {"reached services", cellLine(0, 0), 8, "6"},
    {"tall flag", cellLine(35, 35), 9, "2"},
    {"repaint mark", cellLine(7, 30), 10, "255"},
    {"object number", cellLine(20, 20), 11, "-3"},
    {"statistics", statsLine(12, 3), 1, "-1E+200"},
    {"unlock flag", unlockedLine(9), 1, "2"},
    {"road reach", reachLine(3, 10, 11), 1, "2"},
    {"access", reachLine(5, 30, 30) + 1, 1, "3"},
};

// Through the real load panel, during play: each is refused like a damaged file.
TEST_F(PlayedFiles, AFileWithOneValuePlayCannotProduceIsRefused) {
    playOpenPlay();
    scriptedPlay();
    saveAs("good");
    const std::string good = contents("good.sav");
    game.timer("Timer2").setEnabled(false);  // the treasury holds still under the loading banner
    for (const Edit& e : kOutsidePlay) {
        SCOPED_TRACE(e.what);
        const std::string bad = withItem(good, e.line, e.position, e.item);
        ASSERT_NE(bad, good);
        ASSERT_TRUE(wellFormed(bad));  // refused for its value alone
        writeFile("bad.sav", bad);
        game.button("haber").setCaption("");
        s().gold = 4444;
        s().tool = 8;
        load("bad.sav");
        EXPECT_EQ(news(), kNotRead);
        EXPECT_EQ(s().gold, 4444);
        EXPECT_EQ(s().tool, 8);
    }
    // The edit itself spoils nothing: values play can reach in the same places load.
    const Edit playable[] = {
        {"the campaign just won", 1, 1, "12"},
        {"a news count past its end", 9, 14, "22"},
        {"a fraction in a whole value", 9, 9, "7.5"},
        {"December", 9, 12, "12"},
    };
    for (const Edit& e : playable) {
        SCOPED_TRACE(e.what);
        writeFile("fine.sav", withItem(good, e.line, e.position, e.item));
        game.button("haber").setCaption("");
        load("fine.sav");
        EXPECT_EQ(news(), "Game loaded");
    }
}

// A mission file whose city is that of a game no campaign mission plays: the mission starts on a new map.
TEST_F(PlayedFiles, AMissionFileNamingAnotherGameStartsTheMissionAfresh) {
    completeMission(1);
    const std::string file = missionFilePath(folder.string(), 2);
    const std::string kept = contents("mission2.dat");
    for (const char* code : {"21", "15", "12", "-7"}) {
        SCOPED_TRACE(code);
        writeFile("mission2.dat", withItem(kept, 1, 1, code));
        playCampaign(2);
        EXPECT_EQ(news(), kCityNotRead);
        EXPECT_EQ(handOver.missionNo, 2);
        endGame();
    }
}

// A folder in place of a saved game or a mission file cannot be read: the same as a damaged file.
TEST_F(PlayedFiles, AFolderInPlaceOfAFileCannotBeRead) {
    std::filesystem::create_directory(folder.file("mission3.dat"));
    playCampaign(3);
    EXPECT_EQ(news(), kCityNotRead);
    EXPECT_EQ(handOver.missionNo, 3);
    endGame();

    playOpenPlay();
    saveAs("town");
    s().gold = 4444;
    openLoadPanel();
    choose("File1", "town.sav");
    std::filesystem::remove(folder.file("town.sav"));
    std::filesystem::create_directory(folder.file("town.sav"));
    h.click(game, "cmdload");
    h.advance(kLoaderDelay);
    EXPECT_EQ(news(), kNotRead);
    EXPECT_EQ(s().gold, 4444);
    EXPECT_TRUE(game.frame("Frame6").visible());
}

}  // namespace
}  // namespace game::testing
