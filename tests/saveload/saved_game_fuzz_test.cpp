// The game's own saved file, spoiled a few thousand ways: bytes changed, the file cut short, items replaced
// by extreme numbers. Every spoiled file is read; one the loader takes is loaded through the load panel and
// played for a few seconds (pointer, clicks and clock), and no grid is ever reached outside its bounds (the
// fixture fails the test at any such access). The spoiling is seeded, so every run tries the same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "simulation/game_state_domains.h"
#include "simulation/game_state_file.h"
#include "tests/saveload/scripted_play.h"

namespace game::testing {
namespace {

constexpr int kSpoiledFiles = 3000;
constexpr int kPlayMs = 3 * kSecond;
constexpr std::uint32_t kSeed = 20240611;
constexpr int kHeaderLines = 11;

// Numbers at and beyond the edges of what the game's values hold, and a few small ones that pass.
constexpr std::array<const char*, 23> kExtremes{
    "2147483647", "-2147483648", "2147483648", "-2147483649", "32767", "-32769", "65535", "1E+308",
    "-1E+308",    "1.79E+308",   "1E-300",     "1E+15",       "999999999", "-100", "-1",  "0",
    "0.5",        "-0.5",        "255",        "12",          "43",        "",     "1E+16",
};
// Characters that keep most items numbers, and a few that do not.
constexpr std::string_view kCharacters = "0123456789-.,E+\r\n x";

class Spoiler {
public:
    explicit Spoiler(const std::string& original)
        : original_(original), lines_(static_cast<std::size_t>(std::count(original.begin(), original.end(), '\n'))) {}

    // The next spoiled file and what was done to it.
    std::string next(std::string& how) {
        std::string text = original_;
        switch (below(4)) {
            case 0: changeBytes(text, how); break;
            case 1: cutShort(text, how); break;
            default: replaceItems(text, how); break;  // half of the files: items carry the domains
        }
        return text;
    }

private:
    std::uint32_t below(std::size_t n) { return static_cast<std::uint32_t>(random_() % n); }

    void changeBytes(std::string& text, std::string& how) {
        const int count = 1 + static_cast<int>(below(4));
        how = "bytes changed at";
        for (int i = 0; i < count; ++i) {
            const std::size_t at = below(text.size());
            text[at] = below(8) == 0 ? static_cast<char>(below(256)) : kCharacters[below(kCharacters.size())];
            how += " " + std::to_string(at);
        }
    }
    void cutShort(std::string& text, std::string& how) {
        const std::size_t at = below(text.size());
        text.resize(at);
        how = "cut at " + std::to_string(at);
    }
    void replaceItems(std::string& text, std::string& how) {
        const int count = 1 + static_cast<int>(below(3));
        how = "items replaced:";
        for (int i = 0; i < count; ++i) {
            const bool header = below(4) != 0;
            const std::size_t line = header ? below(kHeaderLines) : below(lines_);
            const char* extreme = kExtremes[below(kExtremes.size())];
            replaceItem(text, line, extreme);
            how += " line " + std::to_string(line + 1) + " = \"" + extreme + "\"";
        }
    }
    // Replaces a random item of line `line` (counted from 0) of `text`.
    void replaceItem(std::string& text, std::size_t line, const std::string& item) {
        std::size_t start = 0;
        for (std::size_t l = 0; l < line; ++l) start = text.find('\n', start) + 1;
        const std::size_t end = text.find('\r', start);
        int items = 1;
        for (std::size_t c = start; c < end; ++c) items += text[c] == ',';
        const int chosen = static_cast<int>(below(static_cast<std::size_t>(items)));
        std::size_t itemStart = start;
        for (int k = 0; k < chosen; ++k) itemStart = text.find(',', itemStart) + 1;
        std::size_t itemEnd = itemStart;
        while (itemEnd < end && text[itemEnd] != ',') ++itemEnd;
        text.replace(itemStart, itemEnd - itemStart, item);
    }

    const std::string& original_;
    std::size_t lines_;
    std::mt19937 random_{kSeed};
};

struct SpoiledSavedGames : PlayedGame {
    // The loader takes the file: it is read whole and every value is one play can produce.
    static bool taken(const std::string& text) {
        auto state = std::make_unique<GameState>();
        HandOver handOver;
        std::istringstream in(text);
        return ReadGameState(in, *state, handOver) == ReadStatus::Read &&
               valueOutsidePlay(*state, handOver, GameFileUse::SavedGame) == nullptr;
    }
    // The pointer over the board, a road built, a cell described, and the clock running.
    void playAFewSeconds() {
        h.moveTo(game, "picScroll", toolkit::kNoIndex, inCell(16, 14));
        h.advance(kPlayMs / 2);
        build(kRoadLabel, 14, 16);
        h.press(game, "picScroll", toolkit::kNoIndex, toolkit::kRightButton, inCell(16, 16));
        h.release(game, "picScroll", toolkit::kNoIndex, toolkit::kRightButton, inCell(16, 16));
        h.advance(kPlayMs / 2);
    }
    // The running game written out reads back: nothing in it has become a value no file can hold.
    bool writesAReadableFile() {
        std::ostringstream out;
        WriteGameState(out, s(), handOver);
        auto state = std::make_unique<GameState>();
        HandOver readBack;
        std::istringstream in(out.str());
        return ReadGameState(in, *state, readBack) == ReadStatus::Read;
    }
};

TEST_F(SpoiledSavedGames, NoneReachesOutsideAGridAndEveryTakenOnePlays) {
    playOpenPlay();
    scriptedPlay();
    saveAs("original");
    const std::string original = contents("original.sav");
    ASSERT_TRUE(taken(original));

    Spoiler spoiler(original);
    int played = 0;
    for (int i = 0; i < kSpoiledFiles && !HasFailure(); ++i) {
        std::string how;
        const std::string text = spoiler.next(how);
        if (!taken(text)) continue;
        SCOPED_TRACE("spoiled file " + std::to_string(i) + ": " + how);
        writeFile("spoiled.sav", text);
        if (game.frame("bilgi").visible()) h.click(game, "Command21");  // the last game's message read
        load("spoiled.sav");
        EXPECT_EQ(news(), "Game loaded");
        playAFewSeconds();
        ++played;
        if (!game.visible()) {  // the loaded game came to its end: a mission judged or a puzzle solved
            h.advance(kSecond);
            playOpenPlay();
            continue;
        }
        EXPECT_TRUE(std::isfinite(s().gold));
        EXPECT_TRUE(writesAReadableFile());
    }
    // Both kinds are tried: files the loader refuses and files it takes and plays.
    EXPECT_GT(played, kSpoiledFiles / 10);
    EXPECT_LT(played, kSpoiledFiles);
}

}  // namespace
}  // namespace game::testing
