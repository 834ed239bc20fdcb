// The goal tables as data: each campaign mission's deadline year and the edge of each of its goals, and
// the mission codes that have none.

#include <gtest/gtest.h>

#include <memory>

#include "board/cell_codes.h"
#include "simulation/mission_goals.h"
#include "tests/support/strict_bounds.h"

namespace game {
namespace {

constexpr int kNoGoal = 0;

// The goals as the king charged them; kNoGoal marks a measure the mission does not judge.
struct Charge {
    int mission, deadline;
    double food, people, gold;
    int church, everyRating;
    bool apartments;
};
constexpr Charge kCharges[] = {
    {0, 1715, 500, 250, kNoGoal, kNoGoal, kNoGoal, false},
    {1, 1717, 1500, 500, kNoGoal, kNoGoal, kNoGoal, false},
    {2, 1719, kNoGoal, 1000, 2500, 75, kNoGoal, false},
    {3, 1720, 2000, 1000, 2000, kNoGoal, kNoGoal, false},
    {4, 1721, kNoGoal, 1000, kNoGoal, kNoGoal, kNoGoal, false},
    {5, 1723, kNoGoal, 1500, 6000, kNoGoal, kNoGoal, false},
    {6, 1725, 1000, 1750, 1000, kNoGoal, kNoGoal, false},
    {7, 1726, kNoGoal, 750, kNoGoal, kNoGoal, kNoGoal, true},
    {8, 1727, kNoGoal, 1000, kNoGoal, kNoGoal, 90, true},
    {9, 1729, kNoGoal, 1250, kNoGoal, kNoGoal, 100, true},
    {10, 1730, kNoGoal, 750, kNoGoal, kNoGoal, kNoGoal, false},
};

void setRatings(GameState& s, int rating) {
    s.marketRating = s.schoolRating = s.tavernRating = s.churchRating = s.doctorRating = rating;
}

// A city exactly at the charge's bounds; the measures without a goal far below anything asked.
std::unique_ptr<GameState> cityAtTheEdge(const Charge& c) {
    auto s = std::make_unique<GameState>();
    s->foodStored = c.food == kNoGoal ? -1000 : c.food;
    s->population = static_cast<int>(c.people);
    s->gold = c.gold == kNoGoal ? -1000 : c.gold;
    setRatings(*s, c.everyRating);
    if (c.church != kNoGoal) s->churchRating = c.church;
    // One apartment on the board, and grass everywhere else.
    s->grids.tileImg.set(5, 5, slot::kApartmentBack);
    s->grids.tileImg.set(6, 5, slot::kApartment2);
    s->grids.tileImg.set(5, 6, slot::kApartment3);
    s->grids.tileImg.set(6, 6, slot::kApartment4);
    return s;
}

TEST(GoalTable, EachMissionIsJudgedOnlyInItsDeadlineYearAndLeadsToTheNext) {
    for (const Charge& c : kCharges) {
        const MissionGoals* row = deadlineRow(c.mission, c.deadline);
        ASSERT_NE(row, nullptr) << c.mission;
        EXPECT_EQ(row->next, c.mission + 1);
        EXPECT_EQ(deadlineRow(c.mission, c.deadline - 1), nullptr) << c.mission;
        EXPECT_EQ(deadlineRow(c.mission, c.deadline + 1), nullptr) << c.mission;
    }
    for (int code : {11, 12, 15, 16, 20, 29})
        for (int year = 1713; year <= 1731; ++year) EXPECT_EQ(deadlineRow(code, year), nullptr) << code;
}

TEST(GoalTable, EveryGoalHoldsAtItsBoundAndFailsJustBelowIt) {
    test_support::StrictBounds strict;
    for (const Charge& c : kCharges) {
        const MissionGoals& row = *deadlineRow(c.mission, c.deadline);
        EXPECT_TRUE(goalsMet(row, *cityAtTheEdge(c))) << c.mission;

        struct Short {
            bool judged;
            void (*lower)(GameState&);
            const char* what;
        };
        const Short shorts[] = {
            {c.food != kNoGoal, [](GameState& s) { s.foodStored -= 1; }, "food"},
            {true, [](GameState& s) { s.population -= 1; }, "people"},
            {c.gold != kNoGoal, [](GameState& s) { s.gold -= 0.5; }, "gold"},
            {c.church != kNoGoal, [](GameState& s) { s.churchRating -= 1; }, "church rating"},
            {c.everyRating != kNoGoal, [](GameState& s) { s.doctorRating -= 1; }, "doctor rating"},
            {c.everyRating != kNoGoal, [](GameState& s) { s.marketRating -= 1; }, "market rating"},
            {c.apartments, [](GameState& s) { s.grids.tileImg.set(30, 30, slot::kTent); }, "a tent"},
            {c.apartments, [](GameState& s) { s.grids.tileImg.set(0, 0, slot::kHouse1); }, "a house"},
        };
        for (const Short& shortOf : shorts) {
            if (!shortOf.judged) continue;
            auto city = cityAtTheEdge(c);
            shortOf.lower(*city);
            EXPECT_FALSE(goalsMet(row, *city)) << "mission " << c.mission << " short of " << shortOf.what;
        }
    }
}

TEST(GoalTable, TheApartmentsGoalReadsThePicturesOnShow) {
    test_support::StrictBounds strict;
    const MissionGoals& row = *deadlineRow(7, 1726);
    auto city = cityAtTheEdge(kCharges[7]);
    // A house's other pictures are not its corner; an access view's overlays hide the tents.
    for (int picture : {slot::kHouse2, slot::kHouse3, slot::kHouse4, slot::kAccessYes, slot::kAccessNo}) {
        city->grids.tileImg.set(10, 10, static_cast<std::int16_t>(picture));
        EXPECT_TRUE(goalsMet(row, *city)) << picture;
    }
    // Cells beyond the board are not looked at.
    city->grids.tileImg.set(10, 10, slot::kGrass);
    city->grids.tileImg.set(31, 31, slot::kTent);
    EXPECT_TRUE(goalsMet(row, *city));
}

}  // namespace
}  // namespace game
