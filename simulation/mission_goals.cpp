/*
 * The campaign and puzzle goal tables and the lookups over them. deadlineRow finds a mission's row
 * only in that mission's deadline year, and goalsMet then judges the row's first goalCount goals,
 * stopping at the first that fails. holds reads each measure from the GameState, and the apartment
 * goal and tentCells count cells by the picture they show through cellsShowing. puzzleGoal finds a
 * puzzle by its code.
 */
#include "simulation/mission_goals.h"

#include <algorithm>

#include "board/cell_codes.h"

namespace game {
namespace {

// Each helper builds a lower bound; allApartments carries 0 because holds never reads the bound
// for that measure.
constexpr Goal food(double least) { return {Measure::Food, least}; }
constexpr Goal people(double least) { return {Measure::Population, least}; }
constexpr Goal gold(double least) { return {Measure::Gold, least}; }
constexpr Goal church(double least) { return {Measure::ChurchRating, least}; }
constexpr Goal everyRating(double least) { return {Measure::EveryRating, least}; }
constexpr Goal allApartments() { return {Measure::AllApartments, 0}; }

// Rows are mission, deadline year, goals, goalCount, next. goalCount must equal the goals written:
// slots left empty are value-initialised and are not judged, so mission 4 has one goal and a count
// of 1.
constexpr std::array<MissionGoals, 11> kMissions{{
    {0, 1715, {food(500), people(250)}, 2, 1},
    {1, 1717, {food(1500), people(500)}, 2, 2},
    {2, 1719, {people(1000), gold(2500), church(75)}, 3, 3},
    {3, 1720, {people(1000), food(2000), gold(2000)}, 3, 4},
    {4, 1721, {people(1000)}, 1, 5},
    {5, 1723, {people(1500), gold(6000)}, 2, 6},
    {6, 1725, {people(1750), food(1000), gold(1000)}, 3, 7},
    {7, 1726, {people(750), allApartments()}, 2, 8},
    {8, 1727, {people(1000), allApartments(), everyRating(90)}, 3, 9},
    {9, 1729, {people(1250), allApartments(), everyRating(100)}, 3, 10},
    {10, 1730, {people(750)}, 1, 11},
}};

constexpr std::array<PuzzleGoal, 10> kPuzzleGoals{{
    {20, PuzzleKind::People, 60, nullptr, "Goal: 60 people"},
    {21, PuzzleKind::Residences, 22, "Goal: Place 22 residences on the map", "Goal: Place 22 residences on the map"},
    {22, PuzzleKind::GoldInYear, 1600, nullptr, "Goal: 1600 golds in one year"},
    {23, PuzzleKind::People, 200, nullptr, "Goal: 200 people"},
    {24, PuzzleKind::Residences, 23, "Goal: Place 23 residences on the map", "Goal: Place 23 residences on the map"},
    {25, PuzzleKind::GoldInYear, 1050, nullptr, "Goal: 1050 golds in one year"},
    {26, PuzzleKind::People, 450, nullptr, "Goal: 450 people"},
    {27, PuzzleKind::People, 900, nullptr, "Goal: 900 people"},
    {28, PuzzleKind::Residences, 24, "Goal: Place 24 residences on the map", "Goal: Place 24 residences on the map"},
    {29, PuzzleKind::GoldInYear, 2000, nullptr, "Goal: 2000 golds in one year"},
}};

// EveryRating compares only the lowest rating. With ratings 95, 90, 100, 92 and 91 the lowest is
// 90, which meets everyRating(90) but fails everyRating(100).
int lowestRating(const GameState& s) {
    return std::min({s.marketRating, s.schoolRating, s.tavernRating, s.churchRating, s.doctorRating});
}

bool holds(const Goal& goal, const GameState& s) {
    switch (goal.measure) {
        case Measure::Food: return s.foodStored >= goal.least;
        case Measure::Population: return s.population >= goal.least;
        case Measure::Gold: return s.gold >= goal.least;
        case Measure::ChurchRating: return s.churchRating >= goal.least;
        case Measure::EveryRating: return lowestRating(s) >= goal.least;
        case Measure::AllApartments: return !showsTentOrHouse(s);
    }
    // Reached only for a measure value outside the enum.
    return false;
}

// Counts the cells 0..30 whose picture is one of `pictures`.
template <typename... Pictures>
int cellsShowing(const GameState& s, Pictures... pictures) {
    int count = 0;
    for (int y = 0; y <= kLastCell; ++y)
        for (int x = 0; x <= kLastCell; ++x) {
            const int shown = s.grids.tileImg.get(x, y);
            // The fold is true when the cell shows any of the given pictures, so each cell counts
            // at most once.
            if (((shown == pictures) || ...)) ++count;
        }
    return count;
}

}  // namespace

const MissionGoals* deadlineRow(int mission, int year) {
    for (const MissionGoals& row : kMissions)
        if (row.mission == mission && row.deadlineYear == year) return &row;
    return nullptr;
}

bool goalsMet(const MissionGoals& row, const GameState& s) {
    // A row with goalCount 0 would pass at once.
    for (int i = 0; i < row.goalCount; ++i)
        if (!holds(row.goals[i], s)) return false;
    return true;
}

bool showsTentOrHouse(const GameState& s) { return cellsShowing(s, slot::kHouse1, slot::kTent) > 0; }

const PuzzleGoal* puzzleGoal(int mission) {
    for (const PuzzleGoal& goal : kPuzzleGoals)
        if (goal.mission == mission) return &goal;
    return nullptr;
}

int tentCells(const GameState& s) { return cellsShowing(s, slot::kTent); }

}  // namespace game
