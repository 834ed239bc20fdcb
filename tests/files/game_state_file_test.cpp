// The game-state file: its exact text, the round trip of a saved game, and reading files that are not
// quite as the game writes them.

#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <map>
#include <memory>
#include <sstream>
#include <type_traits>
#include <vector>

#include "simulation/game_state_file.h"
#include "tests/files/file_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/latin1_locale.h"

namespace game {
namespace {

using testing::fileText;
using testing::putFile;
using testing::ScratchFolder;

// Each call gives the caller its own default-constructed state.
std::unique_ptr<GameState> blankState() { return std::make_unique<GameState>(); }

// Writes to memory, so a test can compare the exact text, "\r\n" line ends included, without
// touching the disk.
std::string stateText(const GameState& state, const HandOver& handOver) {
    std::ostringstream out;
    WriteGameState(out, state, handOver);
    return out.str();
}

// Reads from a string; the status tells whether the read succeeded and, if not, how it failed.
ReadStatus readText(const std::string& text, GameState& state, HandOver& handOver) {
    std::istringstream in(text);
    return ReadGameState(in, state, handOver);
}

// Splits on "\r\n" only; a bare "\n" or "\r" stays inside a line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each search starts at `start`, the byte after the last line end found, so an empty line
    // comes out as an empty string.
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // Text after the last "\r\n" is left out of the result, so it fails the test instead. An empty
    // text gives no lines and passes.
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return lines;
}

// A small settlement in its fourth month: every header value distinct where the game allows it, the
// never-given spare12 and spare13 empty, and a few cells, statistics, unlocks and reach marks set.
struct Fixture {
    std::unique_ptr<GameState> state = blankState();
    HandOver handOver;

    // Header values are chosen so that, even where the file repeats a field in several places,
    // each number in kFixtureHeader traces back to one field.
    Fixture() {
        GameState& s = *state;
        handOver.missionNo = 3;
        handOver.mapSide = 24;
        handOver.fertility = 1.5;
        handOver.year = 1716;
        handOver.soundOn = 1;
        s.tool = 8;
        // spare[1]..spare[11] become 101..111, apart from every other header value.
        for (int i = 1; i <= 11; ++i) s.spare[i] = 100 + i;
        s.gold = 1234.5;
        s.housingTotal = 240;
        s.population = 237;
        s.newsTicks = 7;
        s.month = 4;
        s.farmAnim = 1;
        s.hoverCode = 12;
        s.freeSlot = 3;
        s.housingSum = 240.75;
        s.statCol = 40;
        s.famineState = 2;
        s.roadLinks = 5;
        s.drawFlagA = 0;
        s.drawFlagB = 1;
        s.churchShown = 1;
        s.schoolShown = 1;
        s.doctorShown = 0;
        s.tavernShown = 1;
        s.taxTick = 1.425;
        s.maintTick = 0.2;
        s.speedTicks = 25;
        s.roadRemoved = 1;
        s.spritesOn = 1;
        s.cellCount = 9;
        s.pickCellX = 14;
        s.pickCellY = 16;
        s.withAccess = 30;
        s.withoutAccess = 2;
        s.serviceNo = 4;
        s.viewMode = 2;
        s.farmCount = 2;
        s.foodStored = 310;
        s.nextBuildingId = 57;
        s.buildSoFar = 120;
        s.marketRating = 90;
        s.churchRating = 75;
        s.schoolRating = 60;
        s.doctorRating = 45;
        s.tavernRating = 30;
        s.taxSoFar = 17.1;
        s.maintSoFar = 2.4;
        s.maintMonthly = 140;
        s.selX = 15;
        s.selY = 13;
        s.loopI = 31;
        s.loopJ = 32;
        s.loopK = 6;
        s.loopL = 11;
        s.tempValue = 0.5;
        s.taxRate = 15;
        s.monthTick = 12;
        s.ticksPerMonth = 25;

        BoardGrids& g = s.grids;
        g.cellCode.set(0, 1, 7);  // a road
        g.inMarketArea.set(0, 1, 1);
        g.redraw.set(0, 1, 1);
        g.buildingId.set(0, 1, 3);
        g.cellCode.set(1, 0, 11);  // a residence's first cell
        g.houseCap.set(1, 0, 6.5);
        g.inMarketArea.set(1, 0, 1);
        g.inSchoolArea.set(1, 0, 1);
        g.inChurchArea.set(1, 0, 1);
        g.serviceCount.set(1, 0, 2);
        g.tallTile.set(1, 0, 1);
        g.buildingId.set(1, 0, 4);
        // (35, 35) is the last cell the file holds.
        g.cellCode.set(35, 35, 9);
        g.buildingId.set(35, 35, 2);
        // Statistics at (-4, 1) and (50, 18) are the first and last values of the statistics
        // block.
        s.stats.set(-4, 1, 5);
        s.stats.set(1, 1, 237);
        s.stats.set(50, 18, -12.25);
        // Unlocks 1 and 10 are the first and last of the ten the file holds.
        s.unlocked[1] = 1;
        s.unlocked[10] = 1;
        // Reach and access at (1, 0, 0) are the first two lines of the reach block; access(5, 30,
        // 30) is the last line of the file.
        g.roadReach.set(1, 0, 0, 1);
        g.access.set(1, 0, 0, 1);
        g.roadReach.set(1, 1, 0, 1);
        g.access.set(2, 3, 1, 1);
        g.access.set(5, 30, 30, 1);

        // State the file does not carry.
        g.tileImg.set(1, 0, 3);
        // The failed-read tests check tileImg(1, 0) and walkerOn[1] to see that state outside the
        // file is left alone.
        s.walkers.walkerOn[1] = 1;
        s.lastTool = 1;
        s.toolSize = 2;
        s.musicMode = 4;
    }
};

const char* const kFixtureHeader =
    "3,8,101,1234.5,240,237,7\r\n"
    "24,1.5,1716,4,1,1,12,3\r\n"
    "240.75,40,2,5,0,1,1,1,0,1\r\n"
    "1.425,0.2,25,1\r\n"
    "1,102,1,103,9,1,104,14,16\r\n"
    "30,2,4,2,2,310,57,105,106\r\n"
    "107,120,57,103,104,105,106,90,75,60,45,30\r\n"
    "108,17.1,109,2.4,140,110,111,108,17.1,109\r\n"
    ",,15,13,31,32,8,1234.5,237,240,101,4,6,7,11,2,310,0.5\r\n"
    "90,75,30,45,60,2\r\n"
    "15,40,12,25\r\n";

TEST(GameStateText, FixtureIsWrittenByteForByte) {
    const Fixture f;
    // Every line after the header holds zeros but the ones the fixture set.
    const std::map<int, std::string> setLines = {
        {13, "7,0,1,0,0,0,0,0,0,1,3"},          // cell (0, 1)
        {48, "11,6.5,1,1,0,1,0,2,1,0,4"},       // cell (1, 0)
        {1307, "9,0,0,0,0,0,0,0,0,0,2"},        // cell (35, 35)
        {1308, "5"},                            // stats(-4, 1)
        {1398, "237"},                          // stats(1, 1)
        {2297, "-12.25"},                       // stats(50, 18)
        {2298, "1"},                            // unlocked(1)
        {2307, "1"},                            // unlocked(10)
        {2308, "1"},                            // roadReach(1, 0, 0)
        {2309, "1"},                            // access(1, 0, 0)
        {2310, "1"},                            // roadReach(1, 1, 0)
        {4299, "1"},                            // access(2, 3, 1)
        {11917, "1"},                           // access(5, 30, 30)
    };
    // The expected text is built line by line so that one wrong byte anywhere fails the
    // comparison.
    std::string expected = kFixtureHeader;
    for (int line = 12; line <= kGameStateLines; ++line) {
        const auto set = setLines.find(line);
        // Lines up to 1307 are cell lines with 11 items; every later line holds one value.
        const bool cellLine = line <= 1307;
        expected += set != setLines.end() ? set->second : cellLine ? "0,0,0,0,0,0,0,0,0,0,0" : "0";
        expected += "\r\n";
    }
    const std::string written = stateText(*f.state, f.handOver);
    EXPECT_EQ(written, expected);
    // Also checks that the text ends exactly with the last line's "\r\n".
    EXPECT_EQ(splitLines(written).size(), static_cast<std::size_t>(kGameStateLines));
}

TEST(GameStateText, FileOnDiskEqualsTheStreamAndReplacesAnOlderFile) {
    // Kept for the whole test.
    const testing::StrictBounds strict;
    const Fixture f;
    const ScratchFolder folder("write");
    const std::string path = folder.file("town.sav");
    // The older file is much longer than the new text, so the equality below also shows that none
    // of its bytes remain.
    putFile(path, "an older, longer file\r\n" + std::string(200000, 'x'));
    ASSERT_TRUE(WriteGameState(path, *f.state, f.handOver));
    EXPECT_EQ(fileText(path), stateText(*f.state, f.handOver));
    using Listing = std::filesystem::directory_iterator;
    // Exactly one entry in the folder: the write leaves no second file behind under another name.
    EXPECT_EQ(std::distance(Listing(folder.string()), Listing()), 1);  // the new file has taken the name
}

TEST(GameStateText, UnwritablePathFailsAndLeavesAnExistingFileAlone) {
    const Fixture f;
    const ScratchFolder folder("unwritable");
    // The subfolder "missing" does not exist, so the write must fail.
    EXPECT_FALSE(WriteGameState(folder.file("missing/town.sav"), *f.state, f.handOver));

    const std::string path = folder.file("town.sav");
    putFile(path, "kept");
    // The write must now fail with file_too_large and keep the old contents.
    const test_support::FileSizeLimit limit(1000);  // far below the file's size
    // The result converts to false on failure and carries the system's error as a std::errc.
    EXPECT_EQ(WriteGameState(path, *f.state, f.handOver).error, std::errc::file_too_large);
    // The existing file keeps its old four bytes, not a partly written game.
    EXPECT_EQ(fileText(path), "kept");
}

// One value the file carries: how to set it and how to read it back, as a number.
struct CarriedValue {
    // The member's name, used to label a mismatch.
    const char* name;
    // Whether the member can hold a fraction; distinctValue adds 0.375 only then.
    bool fractional;
    // Stores a number into the member, cast to its type.
    std::function<void(GameState&, HandOver&, double)> set;
    std::function<double(const GameState&, const HandOver&)> get;
};

// Expands to one CarriedValue for a member of GameState (owner s) or HandOver (owner h). Each
// lambda uses only one of its parameters, so the other is cast to void. `fractional` follows the
// member's declared type.
#define CARRIED(Owner, owner, member)                                                              \
    CarriedValue {                                                                                 \
        #member, std::is_floating_point_v<decltype(Owner::member)>,                                \
            [](GameState& s, HandOver& h, double v) {                                              \
                (void)s, (void)h;                                                                  \
                owner.member = static_cast<std::remove_reference_t<decltype(owner.member)>>(v);    \
            },                                                                                     \
            [](const GameState& s, const HandOver& h) {                                            \
                (void)s, (void)h;                                                                  \
                return static_cast<double>(owner.member);                                          \
            }                                                                                      \
    }
#define STATE(member) CARRIED(GameState, s, member)
#define HAND(member) CARRIED(HandOver, h, member)
// spare is an array, so a member pointer cannot reach its elements; the index is pasted into the
// lambdas and into the name.
#define SPARE(i) \
    CarriedValue { "spare" #i, false, [](GameState& s, HandOver&, double v) { s.spare[i] = static_cast<int>(v); }, \
                   [](const GameState& s, const HandOver&) { return static_cast<double>(s.spare[i]); } }
// spare12 and spare13 are optionals that stay empty until a file gives them a value. The getter
// reads an empty one as -1, which distinctValue never produces, so a value lost on the way shows
// as a mismatch.
#define EMPTY_UNTIL_READ(member)                                                                       \
    CarriedValue {                                                                                     \
        #member, true, [](GameState& s, HandOver&, double v) { s.member = v; },                        \
            [](const GameState& s, const HandOver&) { return s.member.value_or(-1); }                  \
    }

// The 71 distinct values of the header.
std::vector<CarriedValue> carriedValues() {
    // The order fixes each value's index and so its number: missionNo gets 1000, mapSide 1003,
    // fertility 1006.375.
    return {
        HAND(missionNo), HAND(mapSide), HAND(fertility), HAND(year), HAND(soundOn),
        STATE(gold), STATE(foodStored), STATE(population), STATE(housingTotal), STATE(farmCount),
        STATE(taxRate), STATE(taxTick), STATE(maintTick), STATE(maintMonthly), STATE(taxSoFar),
        STATE(maintSoFar), STATE(buildSoFar), STATE(famineState), STATE(month), STATE(monthTick),
        STATE(ticksPerMonth), STATE(speedTicks), STATE(marketRating), STATE(schoolRating), STATE(tavernRating),
        STATE(churchRating), STATE(doctorRating), STATE(statCol), STATE(churchShown), STATE(schoolShown),
        STATE(doctorShown), STATE(tavernShown), STATE(tool), STATE(viewMode), STATE(selX),
        STATE(selY), STATE(roadRemoved), STATE(farmAnim), STATE(spritesOn), STATE(nextBuildingId),
        STATE(hoverCode), STATE(newsTicks), STATE(drawFlagA), STATE(drawFlagB), SPARE(1),
        SPARE(2), SPARE(3), SPARE(4), SPARE(5), SPARE(6),
        SPARE(7), SPARE(8), SPARE(9), SPARE(10), SPARE(11),
        EMPTY_UNTIL_READ(spare12), EMPTY_UNTIL_READ(spare13), STATE(loopI), STATE(loopJ), STATE(loopK),
        STATE(loopL), STATE(tempValue), STATE(housingSum), STATE(roadLinks), STATE(freeSlot),
        STATE(pickCellX), STATE(pickCellY), STATE(cellCount), STATE(withAccess), STATE(withoutAccess),
        STATE(serviceNo),
    };
}

// A value of its own for the i-th carried value, with a fraction where the value may hold one.
double distinctValue(std::size_t i, bool fractional) { return 1000.0 + 3.0 * i + (fractional ? 0.375 : 0); }

// Every carried grid over the cells the file holds, filled from `seed` so that neighbouring cells and
// different grids differ.
void fillCarriedGrids(GameState& s, int seed) {
    BoardGrids& g = s.grids;
    for (int x = 0; x <= 35; ++x)
        for (int y = 0; y <= 35; ++y) {
            // v = seed + 7x + 3y. With seed 1, cell (2, 1) has v = 18, giving cellCode 18,
            // tallTile 0, redraw 1, houseCap 4.5 and serviceCount 0.
            const int v = seed + 7 * x + 3 * y;
            g.cellCode.set(x, y, v % 90);
            g.buildingId.set(x, y, v);
            g.tallTile.set(x, y, v % 2);
            g.redraw.set(x, y, (v / 2) % 2);
            // Only quarters, so each written decimal reads back to the same double.
            g.houseCap.set(x, y, (v % 23) / 4.0);
            g.serviceCount.set(x, y, v % 6);
            g.inMarketArea.set(x, y, (v / 3) % 2);
            g.inSchoolArea.set(x, y, (v / 5) % 2);
            g.inTavernArea.set(x, y, (v / 7) % 2);
            g.inChurchArea.set(x, y, (v / 11) % 2);
            g.inDoctorArea.set(x, y, (v / 13) % 2);
        }
    for (int column = -4; column <= 50; ++column)
        for (int row = 1; row <= 18; ++row) s.stats.set(column, row, seed + column * 18.5 - row / 8.0);
    for (int i = 1; i <= 10; ++i) s.unlocked[i] = (seed + i) % 2;
    // Kinds 1..5 over places 0..30: the reach region the file holds.
    for (int kind = 1; kind <= 5; ++kind)
        for (int x = 0; x <= 30; ++x)
            for (int y = 0; y <= 30; ++y) {
                g.roadReach.set(kind, x, y, (seed + kind + x * y) % 2);
                // The comparison gives a bool, stored as 0 or 1.
                g.access.set(kind, x, y, (seed + kind + x + 2 * y) % 3 == 0);
            }
}

// Counts the places that differ instead of asserting each one, so a broken reader gives one
// failure with a count rather than thousands of messages.
void expectCarriedGridsEqual(const GameState& a, const GameState& b) {
    const BoardGrids& ga = a.grids;
    const BoardGrids& gb = b.grids;
    int differences = 0;
    for (int x = 0; x <= 35; ++x)
        for (int y = 0; y <= 35; ++y)
            differences += ga.cellCode.get(x, y) != gb.cellCode.get(x, y) ||
                           ga.buildingId.get(x, y) != gb.buildingId.get(x, y) ||
                           ga.tallTile.get(x, y) != gb.tallTile.get(x, y) ||
                           ga.redraw.get(x, y) != gb.redraw.get(x, y) ||
                           ga.houseCap.get(x, y) != gb.houseCap.get(x, y) ||
                           ga.serviceCount.get(x, y) != gb.serviceCount.get(x, y) ||
                           ga.inMarketArea.get(x, y) != gb.inMarketArea.get(x, y) ||
                           ga.inSchoolArea.get(x, y) != gb.inSchoolArea.get(x, y) ||
                           ga.inTavernArea.get(x, y) != gb.inTavernArea.get(x, y) ||
                           ga.inChurchArea.get(x, y) != gb.inChurchArea.get(x, y) ||
                           ga.inDoctorArea.get(x, y) != gb.inDoctorArea.get(x, y);
    for (int column = -4; column <= 50; ++column)
        for (int row = 1; row <= 18; ++row) differences += a.stats.get(column, row) != b.stats.get(column, row);
    // unlocked 1..10, the entries the file carries; index 0 is not compared.
    for (int i = 1; i <= 10; ++i) differences += a.unlocked[i] != b.unlocked[i];
    for (int kind = 1; kind <= 5; ++kind)
        for (int x = 0; x <= 30; ++x)
            for (int y = 0; y <= 30; ++y)
                differences += ga.roadReach.get(kind, x, y) != gb.roadReach.get(kind, x, y) ||
                               ga.access.get(kind, x, y) != gb.access.get(kind, x, y);
    EXPECT_EQ(differences, 0);
}

TEST(GameStateRoundTrip, RestoresEveryCarriedValueAndGridAndNothingElse) {
    const testing::StrictBounds strict;
    const auto values = carriedValues();
    // The header's 71 distinct values; a field added to the file needs an entry here and a new
    // count.
    ASSERT_EQ(values.size(), 71u);

    auto saved = blankState();
    HandOver savedHand;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i].set(*saved, savedHand, distinctValue(i, values[i].fractional));
    fillCarriedGrids(*saved, 1);

    // The game that loads it holds other values everywhere, also where the file has nothing to say.
    auto loaded = blankState();
    HandOver loadedHand;
    // Seed 2 gives every cellCode, buildingId and statistic a value different from seed 1, so a
    // place the reader skips shows up as a difference.
    fillCarriedGrids(*loaded, 2);
    // These places lie outside what the file holds: cells beyond 0..35, reach beyond 0..30,
    // statistics column 51 and row 19. The read must leave them as they are.
    loaded->grids.cellCode.set(-5, -5, 21);
    loaded->grids.cellCode.set(39, 36, 22);
    loaded->grids.houseCap.set(36, 0, 4.5);
    loaded->grids.roadReach.set(3, 31, 31, 1);
    loaded->grids.access.set(4, -1, 0, 1);
    loaded->stats.set(51, 1, 8);
    loaded->stats.set(1, 19, 9);
    // State the file does not carry, which must also survive the read.
    loaded->grids.tileImg.set(0, 0, 19);
    loaded->grids.tileImg.set(35, 35, 63);
    loaded->walkers.walkerOn[3] = 1;
    loaded->walkers.walkerX[3] = 12;
    loaded->lastTool = 1;
    loaded->toolSize = 3;
    loaded->musicMode = 5;
    loaded->autoTrack = 2;
    loaded->musicSec = 77;
    loaded->quakePop = 300;
    loaded->demoClock = 40;
    // Hand-over fields that the file does not carry.
    loadedHand.startGoldLevel = 3;
    loadedHand.freshMap = 1;
    loadedHand.loadOnly = 1;
    loadedHand.puzzleDone[4] = 1;
    loadedHand.configField2 = 6;

    ASSERT_EQ(readText(stateText(*saved, savedHand), *loaded, loadedHand), ReadStatus::Read);

    // Each carried value must come back as exactly the number written.
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(values[i].get(*loaded, loadedHand), distinctValue(i, values[i].fractional)) << values[i].name;
    expectCarriedGridsEqual(*saved, *loaded);

    // Everything set above outside the file must still hold after the read.
    const GameState& l = *loaded;
    EXPECT_EQ(l.grids.cellCode.get(-5, -5), 21);
    EXPECT_EQ(l.grids.cellCode.get(39, 36), 22);
    EXPECT_EQ(l.grids.houseCap.get(36, 0), 4.5);
    EXPECT_EQ(l.grids.roadReach.get(3, 31, 31), 1);
    EXPECT_EQ(l.grids.access.get(4, -1, 0), 1);
    EXPECT_EQ(l.stats.get(51, 1), 8);
    EXPECT_EQ(l.stats.get(1, 19), 9);
    EXPECT_EQ(l.grids.tileImg.get(0, 0), 19);
    EXPECT_EQ(l.grids.tileImg.get(35, 35), 63);
    EXPECT_EQ(l.walkers.walkerOn[3], 1);
    EXPECT_EQ(l.walkers.walkerX[3], 12);
    EXPECT_EQ(l.lastTool, 1);
    EXPECT_EQ(l.toolSize, 3);
    EXPECT_EQ(l.musicMode, 5);
    EXPECT_EQ(l.autoTrack, 2);
    EXPECT_EQ(l.musicSec, 77);
    EXPECT_EQ(l.quakePop, 300);
    EXPECT_EQ(l.demoClock, 40);
    EXPECT_EQ(loadedHand.startGoldLevel, 3);
    EXPECT_EQ(loadedHand.freshMap, 1);
    EXPECT_EQ(loadedHand.loadOnly, 1);
    EXPECT_EQ(loadedHand.puzzleDone[4], 1);
    EXPECT_EQ(loadedHand.configField2, 6);

    // Written again, the loaded game gives the very same file.
    EXPECT_EQ(stateText(*loaded, loadedHand), stateText(*saved, savedHand));
}

TEST(GameStateRoundTrip, ThroughAFileOnDisk) {
    const testing::StrictBounds strict;
    const Fixture f;
    const ScratchFolder folder("roundtrip");
    const std::string path = folder.file("mission4.dat");
    ASSERT_TRUE(WriteGameState(path, *f.state, f.handOver));
    auto loaded = blankState();
    HandOver hand;
    // Reads the file the fixture wrote, from disk rather than memory.
    ASSERT_EQ(ReadGameState(path, *loaded, hand), ReadStatus::Read);
    EXPECT_EQ(stateText(*loaded, hand), stateText(*f.state, f.handOver));
    EXPECT_EQ(hand.missionNo, 3);
    // The fixture's spare12 is empty and written as an empty item; it reads back still empty
    // rather than as 0.
    EXPECT_FALSE(loaded->spare12.has_value());
}

// A decimal comma in the program's locale must not reach the file.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(GameStateFractions, WrittenWithAPointWhateverTheLocaleAndReadBackExactly) {
    Fixture f;
    GameState& s = *f.state;
    s.gold = 1234.56789;
    s.taxTick = -0.0625;
    s.tempValue = 0.000001;
    s.housingSum = 1e20;
    s.spare12 = 2.5;
    f.handOver.fertility = 0.75;
    s.grids.houseCap.set(2, 2, 2.6);
    s.stats.set(3, 6, -1234567.125);

    // A global locale applies to streams created afterwards, so the stream inside stateText sees
    // the comma; the previous locale is put back right after writing.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    const std::string text = stateText(s, f.handOver);
    std::locale::global(previous);

    const auto lines = splitLines(text);
    // gold is written with a point and without grouping, whatever the locale says.
    EXPECT_EQ(lines[0], "3,8,101,1234.56789,240,237,7");
    EXPECT_EQ(lines[1], "24,0.75,1716,4,1,1,12,3");
    // Large and small values use an upper-case E with a signed two-digit exponent: 1e20 becomes
    // "1E+20" and 0.000001 becomes "1E-06".
    EXPECT_EQ(lines[2].substr(0, 6), "1E+20,");
    EXPECT_EQ(lines[3], "-0.0625,0.2,25,1");
    // spare12 is now written as 2.5, while spare13 stays an empty item.
    EXPECT_EQ(lines[8], "2.5,,15,13,31,32,8,1234.56789,237,240,101,4,6,7,11,2,310,1E-06");
    EXPECT_EQ(lines[11 + 36 * 2 + 2], "0,2.6,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(lines[1307 + 18 * 7 + 5], "-1234567.125");

    auto loaded = blankState();
    HandOver hand;
    ASSERT_EQ(readText(text, *loaded, hand), ReadStatus::Read);
    // Exact equality: the text carries enough digits to give the same double back.
    EXPECT_EQ(loaded->gold, 1234.56789);
    EXPECT_EQ(loaded->taxTick, -0.0625);
    EXPECT_EQ(loaded->tempValue, 0.000001);
    EXPECT_EQ(loaded->housingSum, 1e20);
    EXPECT_EQ(loaded->spare12, 2.5);
    EXPECT_EQ(hand.fertility, 0.75);
    EXPECT_EQ(loaded->grids.houseCap.get(2, 2), 2.6);
    EXPECT_EQ(loaded->stats.get(3, 6), -1234567.125);
}

// The fixture's text with some lines (numbered from 1) replaced.
std::string fixtureTextWith(const std::map<int, std::string>& replaced) {
    // A new fixture on each call, so the base text is always the same.
    const Fixture f;
    auto lines = splitLines(stateText(*f.state, f.handOver));
    for (const auto& [line, text] : replaced) lines[line - 1] = text;
    std::string joined;
    // Joined again with "\r\n" after every line, the last one included, as the writer does.
    for (const auto& l : lines) joined += l + "\r\n";
    return joined;
}

TEST(GameStateReading, EmptyItemsGiveNoValueOrZero) {
    const std::string text = fixtureTextWith({
        {1, "3,8,,,240,237,7"},                                    // spare1, gold
        {4, ",0.2,25,"},                                           // taxTick, roadRemoved
        {5, "1,102,,103,9,1,104,14,16"},                           // roadRemoved again
        {9, ",,15,13,31,32,8,,237,240,101,4,6,7,11,2,310,0.5"},    // spare12, spare13, gold again
        {13, ",,,,,,,,,,"},                                        // cell (0, 1)
        {1308, ""},                                                // stats(-4, 1)
    });
    auto loaded = blankState();
    // Nonzero presets, so that "read as zero" cannot be mistaken for "left alone".
    loaded->gold = 50;
    loaded->taxTick = 3;
    loaded->roadRemoved = 1;
    loaded->spare12 = 4;
    loaded->spare13 = 5;
    loaded->grids.cellCode.set(0, 1, 7);
    loaded->grids.buildingId.set(0, 1, 3);
    loaded->stats.set(-4, 1, 6);
    HandOver hand;
    ASSERT_EQ(readText(text, *loaded, hand), ReadStatus::Read);
    EXPECT_EQ(loaded->gold, 0);
    EXPECT_EQ(loaded->spare[1], 101);  // line 9 gives it again
    EXPECT_EQ(loaded->taxTick, 0);
    EXPECT_EQ(loaded->roadRemoved, 0);
    // Empty items leave optionals empty, clearing the preset 4 and 5 rather than giving 0.
    EXPECT_FALSE(loaded->spare12.has_value());
    EXPECT_FALSE(loaded->spare13.has_value());
    EXPECT_EQ(loaded->grids.cellCode.get(0, 1), 0);
    EXPECT_EQ(loaded->grids.buildingId.get(0, 1), 0);
    EXPECT_EQ(loaded->grids.redraw.get(0, 1), 0);
    EXPECT_EQ(loaded->stats.get(-4, 1), 0);
    // Items that were not emptied read as usual.
    EXPECT_EQ(loaded->population, 237);
}

TEST(GameStateReading, TheLaterOfTwoDifferingOccurrencesStands) {
    // Each pair gives one field two differing values: gold 10 then 20, statCol 5 then 7,
    // famineState 1 then 2. The later one must stand.
    const std::string text = fixtureTextWith({
        {1, "3,8,101,10,240,237,7"},                               // gold 10
        {3, "240.75,5,1,5,0,1,1,1,0,1"},                           // statCol 5, famineState 1
        {9, ",,15,13,31,32,8,20,237,240,101,4,6,7,11,2,310,0.5"},  // gold 20
        {10, "90,75,30,45,60,2"},                                  // famineState 2
        {11, "15,7,12,25"},                                        // statCol 7
    });
    auto loaded = blankState();
    HandOver hand;
    ASSERT_EQ(readText(text, *loaded, hand), ReadStatus::Read);
    EXPECT_EQ(loaded->gold, 20);
    EXPECT_EQ(loaded->famineState, 2);
    EXPECT_EQ(loaded->statCol, 7);
}

TEST(GameStateReading, LineBreaksAnywhereReadTheSame) {
    const Fixture f;
    const std::string text = stateText(*f.state, f.handOver);
    // Rebuilds the text with every "\r\n" replaced by `lineEnd`.
    auto replaced = [&](const std::string& lineEnd) {
        std::string out;
        for (const auto& line : splitLines(text)) out += line + lineEnd;
        return out;
    };
    // All items joined by commas into one line; the last comma becomes a newline, so the item
    // count does not change.
    std::string oneLine = replaced(",");
    oneLine.back() = '\n';
    // Reading goes by items, not by lines: "\n", "\r" or commas instead of "\r\n" must give the
    // same state, and writing it again must give the original text.
    for (const std::string& variant : {replaced("\n"), replaced("\r"), oneLine}) {
        auto loaded = blankState();
        HandOver hand;
        ASSERT_EQ(readText(variant, *loaded, hand), ReadStatus::Read);
        EXPECT_EQ(stateText(*loaded, hand), text);
    }
}

// A failed read leaves the game exactly as it was: the same text when written again, the same pictures.
void expectFailedReadChangesNothing(const std::string& text, ReadStatus expected) {
    // Two identical fixtures: one is read into, the other serves as the reference.
    Fixture before;
    Fixture game;
    ASSERT_EQ(readText(text, *game.state, game.handOver), expected);
    EXPECT_EQ(stateText(*game.state, game.handOver), stateText(*before.state, before.handOver));
    // tileImg and walkerOn are not in the file, so the text comparison above cannot see them.
    EXPECT_EQ(game.state->grids.tileImg.get(1, 0), 3);
    EXPECT_EQ(game.state->walkers.walkerOn[1], 1);
}

TEST(GameStateReading, ShortFilesFailWithoutChangingTheGame) {
    auto written = blankState();
    HandOver hand;
    fillCarriedGrids(*written, 3);
    const std::string full = stateText(*written, hand);
    // The file's last line is one access flag digit plus "\r\n", so dropping three bytes removes
    // exactly that line.
    const std::string withoutLastLine = full.substr(0, full.size() - 3);  // "1\r\n" or "0\r\n"
    // The cut falls at the first line end after the middle, so the text ends with a whole line.
    const std::string firstHalf = full.substr(0, full.find("\r\n", full.size() / 2) + 2);
    expectFailedReadChangesNothing(withoutLastLine, ReadStatus::Short);
    expectFailedReadChangesNothing(firstHalf, ReadStatus::Short);
    expectFailedReadChangesNothing(std::string(kFixtureHeader), ReadStatus::Short);
    // Header only and empty text are both Short, not BadItem.
    expectFailedReadChangesNothing("", ReadStatus::Short);
}

TEST(GameStateReading, GarbledFilesFailWithoutChangingTheGame) {
    const struct {
        int line;
        const char* text;
    } garbled[] = {
        {1, "3,8,101,lots,240,237,7"},      // not a number
        {9, ",,15,13,31,32,8,1234.5,2147483647.5,240,101,4,6,7,11,2,310,0.5"},  // rounds to beyond an int
        {4, "1.425,0.2,25,40000"},          // beyond the 16-bit roadRemoved
        {2, "24,1.5,1716,4,1,1,12,+3"},     // a "+" before a number
        {500, "0, 0,0,0,0,0,0,0,0,0,0"},    // a blank inside an item
        {600, "0,0,0,0,0,0,0,0,300,0,0"},   // beyond a flag's byte
        {11917, "\"1\""},                   // quotes
    };
    for (const auto& g : garbled) {
        SCOPED_TRACE(g.text);
        expectFailedReadChangesNothing(fixtureTextWith({{g.line, g.text}}), ReadStatus::BadItem);
    }
}

// Every item may hold a fraction: a whole value takes the nearest whole number, halves to the even one.
TEST(GameStateReading, FractionsInWholeValuesAreRounded) {
    const std::string text = fixtureTextWith({
        {1, "3,8.5,101,1234.5,240,37.5,7"},                               // tool, population
        {4, "1.425,0.2,25,0.5"},                                          // roadRemoved
        {5, "1,102,0.5,103,9,1,104,14,16"},                               // roadRemoved again
        {9, ",,15,13,31,32,9.5,1234.5,36.5,240,101,3.6,6,7,11,2,310,0.5"},  // tool, population, month
        {13, "7,0,0.75,0,0,0,0,0,0,1,3.5"},                               // cell (0, 1): area flag, id
    });
    auto loaded = blankState();
    HandOver hand;
    ASSERT_EQ(readText(text, *loaded, hand), ReadStatus::Read);
    EXPECT_EQ(loaded->tool, 10);
    EXPECT_EQ(loaded->population, 36);
    EXPECT_EQ(loaded->month, 4);
    EXPECT_EQ(loaded->roadRemoved, 0);
    EXPECT_EQ(loaded->grids.inMarketArea.get(0, 1), 1);
    EXPECT_EQ(loaded->grids.buildingId.get(0, 1), 4);
    // gold is fractional, so 1234.5 is kept as written.
    EXPECT_EQ(loaded->gold, 1234.5);
}

// The system reporting an error while the file is read: a folder in its place, or a read error part-way.
TEST(GameStateReading, AReadErrorFailsWithoutChangingTheGame) {
    const ScratchFolder folder("read_error");
    Fixture before;
    Fixture game;
    // A folder in the file's place gives Failed, not Missing.
    EXPECT_EQ(ReadGameState(folder.string(), *game.state, game.handOver), ReadStatus::Failed);
    EXPECT_EQ(stateText(*game.state, game.handOver), stateText(*before.state, before.handOver));

    // A buffer that gives half the fixture's text and then throws, as a file's buffer does on EIO.
    struct HalfThenError : std::stringbuf {
        // Holds only the first half of the text, so the reader runs out of data part-way.
        explicit HalfThenError(const std::string& text) : std::stringbuf(text.substr(0, text.size() / 2)) {}
        int_type underflow() override {
            // Asks the base buffer for the next byte first, so the whole first half is delivered
            // before any error.
            const int_type c = std::stringbuf::underflow();
            // At end of data the buffer throws instead of reporting end of file. ReadGameState
            // must therefore report Failed rather than Short.
            if (traits_type::eq_int_type(c, traits_type::eof())) throw std::ios_base::failure("EIO");
            return c;
        }
    };
    HalfThenError buffer(stateText(*before.state, before.handOver));
    std::istream in(&buffer);
    EXPECT_EQ(ReadGameState(in, *game.state, game.handOver), ReadStatus::Failed);
    // The game must be unchanged even though half of the file was already read.
    EXPECT_EQ(stateText(*game.state, game.handOver), stateText(*before.state, before.handOver));
}

TEST(GameStateReading, MissingFileFailsWithoutChangingTheGame) {
    const ScratchFolder folder("missing");
    Fixture before;
    Fixture game;
    // A file that does not exist gives Missing, and the game stays as it was.
    EXPECT_EQ(ReadGameState(folder.file("nothing.sav"), *game.state, game.handOver), ReadStatus::Missing);
    EXPECT_EQ(stateText(*game.state, game.handOver), stateText(*before.state, before.handOver));
}

// ".sav" is added to every typed name, so only a path separator can lead out of the program's folder.
TEST(SaveNames, EveryNameWithoutAPathSeparatorOrControlCharacterStaysInTheProgramsFolder) {
    // Accepted: spaces, dots anywhere, a backslash, "." and "..", and bytes above 0x7F. With
    // ".sav" appended, "." and ".." become ordinary file names.
    for (const char* name : {"town", "My Town 2", "a.b", "town.sav", "name with \\ backslash", ".hidden", ".",
                             "..", "x..", "my..town", "caf\xc3\xa9", "~"})
        EXPECT_TRUE(isSafeSaveName(name)) << name;
    // Refused: the empty name, any '/', and control bytes such as tab, newline, escape (0x1b) and
    // delete (0x7f).
    for (const char* name : {"", "../town", "a/b", "/etc/town", "up/../town", "town/", "tab\tname", "new\nline",
                             "\x1b[2J", "del\x7f"})
        EXPECT_FALSE(isSafeSaveName(name)) << name;
}

// A control character is told by its byte, not by the locale: a Latin-1 locale counts the bytes 0x80..0x9F
// as controls, and those are parts of UTF-8 characters ("Ü" is C3 9C, "Ā" C4 80).
TEST(SaveNames, NamesInAnyScriptAreTakenWhateverTheLocale) {
    const test_support::Latin1Characters latin1;
    // The check needs a Latin-1 locale to be meaningful, so the test is skipped when none can be
    // made.
    if (!latin1.ready()) GTEST_SKIP() << "no Latin-1 locale could be made";
    // These names contain the bytes 0x80..0x9F inside UTF-8 characters and must still be accepted.
    for (const char* name : {"Zürich", "Ünïcødé 町 town", "Ā"}) EXPECT_TRUE(isSafeSaveName(name)) << name;
    // True control bytes are still refused under the same locale.
    for (const char* name : {"tab\tname", "del\x7f", "\x1b[2J"}) EXPECT_FALSE(isSafeSaveName(name)) << name;
}

}  // namespace
}  // namespace game
