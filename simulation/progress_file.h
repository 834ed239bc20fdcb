#pragma once
// config.dat in the program's folder: how far the player has come in the campaign and which puzzles are
// solved, kept from one run to the next as one line of twelve numbers: the campaign progress, a number
// carried through unchanged, and the ten puzzle flags.
//
// config.dat is read field by field: a field that is missing, empty or not a whole number that fits reads
// as 0 and the others keep their values, so one damaged item never costs the player the rest of the line.
// A puzzle flag that is empty is the exception: it stays empty, and a rewrite writes it back so.
// A config.dat that is missing, or cannot be opened or read, counts as the line of a fresh player (all
// zeros); one that is there but cannot be read is told in a line on stderr. The next rewrite then makes a
// sound file.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "board/game_state.h"
#include "board/mission_codes.h"

namespace game {

constexpr const char* kProgressFileName = "config.dat";
// The news bar's notice when config.dat cannot be rewritten after a completed mission or a solved puzzle.
constexpr const char* kProgressNotSaved = "Your progress could not be saved";
// A player who has completed no mission and solved no puzzle.
constexpr const char* kFreshProgressLine = "0,0,0,0,0,0,0,0,0,0,0,0\r\n";
constexpr int kPuzzles = 10;
constexpr int kFirstPuzzleMission = mission::kFirstPuzzle;

// The puzzle flags puzzleDone1 .. puzzleDone10 at indexes 1..10; an empty field holds no value.
using PuzzleFlags = std::array<std::optional<int>, kPuzzles + 1>;
constexpr PuzzleFlags kNoPuzzleSolved{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The twelve fields of config.dat.
struct ProgressLine {
    int progress = 0;               // the campaign entry reached; 12 once the campaign is finished
    std::int32_t configField2 = 0;  // carried through unchanged
    PuzzleFlags puzzleDone = kNoPuzzleSolved;

    bool operator==(const ProgressLine&) const = default;
};

// Makes config.dat in the program's folder when it is missing, as a fresh player's line.
// Returns false when it was missing and could not be written.
bool ensureProgressFile(const std::string& programFolder);

// The twelve fields, each 0 where it is missing or damaged (an empty flag stays empty); nothing when the
// file cannot be opened or read. Items after the twelfth are ignored.
std::optional<ProgressLine> readProgressLine(const std::string& programFolder);
// Field 1 alone: the progress stored (the campaign check's first look at the file).
std::optional<int> readStoredProgress(const std::string& programFolder);
// Replaces the file with `line`. False when it cannot be written (the old file then stays).
bool writeProgressLine(const std::string& programFolder, const ProgressLine& line);

// The menu form's load: the twelve fields into `missionNo` (the progress), `configField2` and the puzzle
// flags (an empty one as 0). An unreadable file gives the fresh player's line; false tells that the file
// could not be read.
bool loadProgress(const std::string& programFolder, HandOver& handOver);

enum class ProgressUpdate { Unchanged, Written, WriteFailed };

// The campaign check after a first completion: reads the whole line again into the hand-over values and
// rewrites it with `newProgress` only when the stored progress is lower, fields 2 to 12 as just read, so the
// stored progress never falls. `missionNo` ends as the stored progress, or as `newProgress` when that was
// higher.
ProgressUpdate raiseProgress(const std::string& programFolder, int newProgress, HandOver& handOver);

// The puzzle check on a solved puzzle (`missionNo` 20..29): sets its flag, takes fields 1 and 2 from the file
// into `progress` and `configField2` and rewrites the line with them and the ten flags as held, whether or
// not the flag was set already. A flag held as 0 whose field the file holds empty is the menu's read of that
// empty field: it is written back empty. False for another mission code or when the file cannot be written.
bool storeSolvedPuzzle(const std::string& programFolder, int missionNo, HandOver& handOver);

}  // namespace game
