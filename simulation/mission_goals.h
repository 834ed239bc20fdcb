#pragma once
// The goals of the campaign missions and of the puzzles, as tables: what a mission must reach by its
// deadline year, and what each puzzle asks for.

#include <array>

#include "board/game_state.h"
#include "board/mission_codes.h"

namespace game {

constexpr int kCampaignFinished = mission::kCampaignFinished;

// What a campaign goal measures; each is a lower bound the city must reach or exceed.
enum class Measure {
    Food,
    Population,
    Gold,
    ChurchRating,
    EveryRating,     // each of the five ratings
    AllApartments,   // no residence shows a tent or house picture (the bound is unused)
};

struct Goal {
    Measure measure;
    double least;
};

constexpr int kMostGoals = 3;

// A campaign mission's row: its goals are judged when the year first equals `deadlineYear`.
struct MissionGoals {
    int mission;
    int deadlineYear;
    std::array<Goal, kMostGoals> goals;
    int goalCount;
    int next;  // the code of the mission that follows a completion
};

// The row judged for `mission` in `year`; nothing outside a deadline year, and for codes without a row.
const MissionGoals* deadlineRow(int mission, int year);

// Whether every goal of the row holds for the city as it stands, judged from the pictures on show.
bool goalsMet(const MissionGoals& row, const GameState& s);

// Whether some cell 0..30 shows the tent picture or the house's corner picture.
bool showsTentOrHouse(const GameState& s);

// The puzzles, codes 20..29.
enum class PuzzleKind {
    People,      // completed at `target` people
    Residences,  // completed at `target` tents on the board, while no collapse is pending
    GoldInYear,  // judged in the deadline year: completed at `target` gold, else failed
};

struct PuzzleGoal {
    int mission;
    PuzzleKind kind;
    int target;
    const char* residenceText;  // the goal bar's text before the count, residence puzzles only
    const char* goalAfterLoad;  // the goal bar's text when a saved puzzle is loaded
};

constexpr int kPuzzleDeadlineYear = 1716;

// The puzzle of `mission`; nothing for another code.
const PuzzleGoal* puzzleGoal(int mission);

// The number of cells 0..30 that show the tent picture.
int tentCells(const GameState& s);

}  // namespace game
