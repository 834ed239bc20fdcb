// config.dat: the menu's read, the campaign check's read, compare and rewrite, and the puzzle check's rewrite.

#include <gtest/gtest.h>

#include <algorithm>

#include "simulation/progress_file.h"
#include "tests/files/file_fixture.h"
#include "tests/support/file_size_limit.h"

namespace game {
namespace {

using testing::fileText;
using testing::putFile;
using testing::ScratchFolder;

// The flags as the hand-over values hold them: an empty flag as 0.
std::array<int, kPuzzles + 1> asHeld(const PuzzleFlags& flags) {
    std::array<int, kPuzzles + 1> held{};
    for (int k = 0; k <= kPuzzles; ++k) held[k] = flags[k].value_or(0);
    return held;
}

constexpr std::optional<int> kEmpty = std::nullopt;

class ProgressFile : public ::testing::Test {
protected:
    void give(const std::string& text) { putFile(folder.file(kProgressFileName), text); }
    std::string stored() const { return fileText(folder.file(kProgressFileName)); }

    ScratchFolder folder{"progress"};
    HandOver hand;
};

TEST_F(ProgressFile, MenuReadTakesAllTwelveFieldsAndIgnoresTheRest) {
    const struct {
        const char* text;
        ProgressLine line;
    } cases[] = {
        {"4,0,1,0,1,0,0,0,0,0,0,0\r\n", {4, 0, {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}}},
        {"12,-7,1,1,1,1,1,1,1,1,1,1\r\n", {12, -7, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}},
        {"4,7,1,0,1,0,0,0,0,0,0,1,9,9\r\n5,5\r\n", {4, 7, {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1}}},  // extra items
        {"3,,1,,0,0,0,0,0,0,0,1", {3, 0, {0, 1, kEmpty, 0, 0, 0, 0, 0, 0, 0, 1}}},            // empty items
        {"2,0\r\n0,1\r\n0,0,0,0,0,0,0,0\r\n", {2, 0, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}}},     // other line breaks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        give(c.text);
        EXPECT_EQ(readProgressLine(folder.string()), c.line);
        HandOver menu;
        menu.missionNo = 15;
        EXPECT_TRUE(loadProgress(folder.string(), menu));
        EXPECT_EQ(menu.missionNo, c.line.progress);
        EXPECT_EQ(menu.configField2, c.line.configField2);
        EXPECT_EQ(menu.puzzleDone, asHeld(c.line.puzzleDone));
        EXPECT_EQ(stored(), c.text);  // reading never writes
    }
}

TEST_F(ProgressFile, AMissingFileCountsAsAFreshPlayer) {
    EXPECT_FALSE(readProgressLine(folder.string()).has_value());
    HandOver menu;
    menu.missionNo = 15;
    menu.configField2 = 3;
    menu.puzzleDone[2] = 1;
    EXPECT_FALSE(loadProgress(folder.string(), menu));
    EXPECT_EQ(menu.missionNo, 0);
    EXPECT_EQ(menu.configField2, 0);
    EXPECT_EQ(menu.puzzleDone, asHeld(kNoPuzzleSolved));
}

// One damaged or missing field reads as 0 and costs nothing else: the solved puzzles and field 2 survive.
TEST_F(ProgressFile, ADamagedFieldReadsAsZeroAndTheOthersKeepTheirValues) {
    const struct {
        const char* text;
        ProgressLine line;
    } cases[] = {
        {"", {0, 0, kNoPuzzleSolved}},
        {"4,0,1,0,1,0,0,0,0,0,0\r\n", {4, 0, {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}}},     // eleven items
        {"3,7,1,1,1,x,0,0,0,0,0,0\r\n", {3, 7, {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}}},   // not a number
        {"4.5,2,1,0,1,0,0,0,0,0,0,1\r\n", {0, 2, {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1}}}, // a fraction
        {"5,99999999999,0,1,0,0,0,0,0,0,0,0\r\n", {5, 0, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}}},  // too large
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        give(c.text);
        EXPECT_EQ(readProgressLine(folder.string()), c.line);
        HandOver menu;
        EXPECT_TRUE(loadProgress(folder.string(), menu));
        EXPECT_EQ(menu.missionNo, c.line.progress);
        EXPECT_EQ(menu.configField2, c.line.configField2);
        EXPECT_EQ(menu.puzzleDone, asHeld(c.line.puzzleDone));
    }
    // Completing a mission rewrites the line with the new progress and everything else it held.
    give("3,7,1,1,1,x,0,0,0,0,0,0\r\n");
    HandOver game;
    EXPECT_EQ(raiseProgress(folder.string(), 4, game), ProgressUpdate::Written);
    EXPECT_EQ(stored(), "4,7,1,1,1,0,0,0,0,0,0,0\r\n");
}

TEST_F(ProgressFile, CampaignFirstReadTakesFieldOneOnly) {
    give("5");
    EXPECT_EQ(readStoredProgress(folder.string()), 5);
    give("7,x");
    EXPECT_EQ(readStoredProgress(folder.string()), 7);
    give(",0");
    EXPECT_EQ(readStoredProgress(folder.string()), 0);
    give("");
    EXPECT_EQ(readStoredProgress(folder.string()), 0);
}

TEST_F(ProgressFile, CompletionRaisesTheProgressButNeverLowersIt) {
    const struct {
        const char* before;
        int newProgress;
        ProgressUpdate update;
        const char* after;
        int missionNo;
    } cases[] = {
        {"0,0,0,0,0,0,0,0,0,0,0,0\r\n", 1, ProgressUpdate::Written, "1,0,0,0,0,0,0,0,0,0,0,0\r\n", 1},
        {"11,0,1,1,0,0,0,0,0,0,0,0\r\n", 12, ProgressUpdate::Written, "12,0,1,1,0,0,0,0,0,0,0,0\r\n", 12},
        // field 2 and the flags come back as read; items beyond the twelfth are lost
        {"2,-77,0,1,0,0,0,0,0,0,1,0,5\r\n", 3, ProgressUpdate::Written, "3,-77,0,1,0,0,0,0,0,0,1,0\r\n", 3},
        // an empty field 2 comes back as 0
        {"2,,0,0,0,0,0,0,0,0,0,0\r\n", 3, ProgressUpdate::Written, "3,0,0,0,0,0,0,0,0,0,0,0\r\n", 3},
        // the next mission is the one already reached: untouched
        {"4,9,0,0,0,0,0,0,0,0,0,0,8\r\n", 4, ProgressUpdate::Unchanged, "4,9,0,0,0,0,0,0,0,0,0,0,8\r\n", 4},
        // the stored progress lies beyond: untouched
        {"12,0,1,1,1,1,1,1,1,1,1,1\r\n", 5, ProgressUpdate::Unchanged, "12,0,1,1,1,1,1,1,1,1,1,1\r\n", 12},
        // unreadable: a fresh player's line with the new progress
        {"garbage\r\n", 2, ProgressUpdate::Written, "2,0,0,0,0,0,0,0,0,0,0,0\r\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        give(c.before);
        HandOver game;
        game.missionNo = c.newProgress;
        EXPECT_EQ(raiseProgress(folder.string(), c.newProgress, game), c.update);
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(game.missionNo, c.missionNo);
        HandOver menu;
        ASSERT_TRUE(loadProgress(folder.string(), menu));
        EXPECT_EQ(game.configField2, menu.configField2);
        EXPECT_EQ(game.puzzleDone, menu.puzzleDone);
    }
}

TEST_F(ProgressFile, CompletionWithoutAFileMakesOne) {
    hand.missionNo = 1;
    EXPECT_EQ(raiseProgress(folder.string(), 1, hand), ProgressUpdate::Written);
    EXPECT_EQ(stored(), "1,0,0,0,0,0,0,0,0,0,0,0\r\n");
}

TEST_F(ProgressFile, SolvedPuzzleWritesFieldsOneAndTwoFromTheFileAndTheFlagsFromMemory) {
    const struct {
        const char* before;
        int missionNo;
        const char* after;
    } cases[] = {
        // the file's flags are not read: memory's flags (puzzles 1 and 3) plus the one just solved
        {"4,9,0,0,0,0,0,0,0,0,0,1\r\n", 26, "4,9,1,0,1,0,0,0,1,0,0,0\r\n"},
        // solved again: written all the same
        {"4,9,1,0,1,0,0,0,0,0,0,0\r\n", 22, "4,9,1,0,1,0,0,0,0,0,0,0\r\n"},
        // empty fields 1 and 2 come back as 0
        {",,1,0,1,0,0,0,0,0,0,0\r\n", 29, "0,0,1,0,1,0,0,0,0,0,0,1\r\n"},
        // two items are all this read needs
        {"6,2", 20, "6,2,1,0,1,0,0,0,0,0,0,0\r\n"},
        // a short file keeps what it holds; the missing field 2 reads as 0
        {"6", 21, "6,0,1,1,1,0,0,0,0,0,0,0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        give(c.before);
        HandOver game;
        game.missionNo = c.missionNo;
        game.puzzleDone[1] = 1;
        game.puzzleDone[3] = 1;
        EXPECT_TRUE(storeSolvedPuzzle(folder.string(), c.missionNo, game));
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(game.puzzleDone[c.missionNo - 19], 1);
        HandOver menu;
        ASSERT_TRUE(loadProgress(folder.string(), menu));
        EXPECT_EQ(game.progress, menu.missionNo);
        EXPECT_EQ(game.configField2, menu.configField2);
    }
}

// An empty flag is read as no value and written back empty by both rewrites, as the menu read it.
TEST_F(ProgressFile, EmptyFlagsComeBackEmptyFromEitherRewrite) {
    give("2,5,1,,0,,0,0,0,0,0,1\r\n");
    HandOver game;
    EXPECT_EQ(raiseProgress(folder.string(), 3, game), ProgressUpdate::Written);
    EXPECT_EQ(stored(), "3,5,1,,0,,0,0,0,0,0,1\r\n");

    const struct {
        int missionNo;
        const char* after;
    } solved[] = {
        {22, "4,9,1,,1,0,0,0,0,0,0,\r\n"},  // puzzle 3: the empty flags stay empty
        {21, "4,9,1,1,0,0,0,0,0,0,0,\r\n"},  // puzzle 2, whose flag was empty, is now solved
    };
    for (const auto& c : solved) {
        SCOPED_TRACE(c.missionNo);
        give("4,9,1,,0,0,0,0,0,0,0,\r\n");
        HandOver menu;
        ASSERT_TRUE(loadProgress(folder.string(), menu));
        EXPECT_TRUE(storeSolvedPuzzle(folder.string(), c.missionNo, menu));
        EXPECT_EQ(stored(), c.after);
    }
}

// A folder where config.dat should be cannot be read: a fresh player's values and one line on stderr, and
// every reader and rewrite goes on without it.
TEST_F(ProgressFile, AFolderInPlaceOfTheFileCountsAsAFreshPlayer) {
    std::filesystem::create_directory(folder.file(kProgressFileName));
    ::testing::internal::CaptureStderr();
    HandOver menu;
    menu.missionNo = 15;
    menu.puzzleDone[4] = 1;
    EXPECT_FALSE(loadProgress(folder.string(), menu));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(menu.missionNo, 0);
    EXPECT_EQ(menu.puzzleDone, asHeld(kNoPuzzleSolved));
    EXPECT_NE(said.find(kProgressFileName), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    EXPECT_FALSE(readStoredProgress(folder.string()).has_value());
    HandOver game;
    EXPECT_EQ(raiseProgress(folder.string(), 2, game), ProgressUpdate::WriteFailed);
    EXPECT_EQ(game.missionNo, 2);
    EXPECT_FALSE(storeSolvedPuzzle(folder.string(), 20, game));
    EXPECT_TRUE(std::filesystem::is_directory(folder.file(kProgressFileName)));
}

TEST_F(ProgressFile, OnlyPuzzleCodesStoreAFlag) {
    give("3,0,0,0,0,0,0,0,0,0,0,0\r\n");
    for (int missionNo : {15, 19, 30}) {
        EXPECT_FALSE(storeSolvedPuzzle(folder.string(), missionNo, hand));
        EXPECT_EQ(stored(), "3,0,0,0,0,0,0,0,0,0,0,0\r\n");
    }
    EXPECT_EQ(hand.puzzleDone, asHeld(kNoPuzzleSolved));
}

TEST_F(ProgressFile, AFailedRewriteKeepsTheOldFile) {
    give("3,0,0,0,0,0,0,0,0,0,0,0\r\n");
    const test_support::FileSizeLimit limit(0);  // no write gets through
    hand.missionNo = 4;
    EXPECT_EQ(raiseProgress(folder.string(), 4, hand), ProgressUpdate::WriteFailed);
    EXPECT_EQ(hand.missionNo, 4);
    EXPECT_FALSE(storeSolvedPuzzle(folder.string(), 20, hand));
    EXPECT_EQ(stored(), "3,0,0,0,0,0,0,0,0,0,0,0\r\n");
    EXPECT_FALSE(writeProgressLine(folder.file("missing"), ProgressLine{}));
}

}  // namespace
}  // namespace game
