/*
 * Counts, for each service kind, the residence cells in columns and rows 0..31 whose access grid
 * holds 1 for that kind, and turns the served share into a whole percent. CalcRatings runs this
 * once per kind and stores the five results in the game state.
 */
#include "simulation/ratings.h"

#include <cmath>

#include "board/cell_codes.h"

namespace game {
namespace {

constexpr int kLastCountedCell = 31;
constexpr double kPercent = 100;
enum Kind { kMarketKind = 1, kSchoolKind, kTavernKind, kChurchKind, kDoctorKind };

}  // namespace

int serviceRating(const BoardGrids& g, int kind) {
    int served = 0;
    int unserved = 0;
    for (int y = 0; y <= kLastCountedCell; ++y) {
        for (int x = 0; x <= kLastCountedCell; ++x) {
            if (!code::isResidence(g.cellCode.get(x, y))) continue;
            if (g.access.get(kind, x, y) == 1) {
                ++served;
            } else {
                ++unserved;
            }
        }
    }
    // When no cell is served the rating is 0 with no division, which also covers a board with no
    // residence cells at all.
    if (served == 0) return 0;
    // Example: 30 served and 10 unserved cells give 0.75, and floor(75.0) gives 75.
    const double share = static_cast<double>(served) / (served + unserved);
    return static_cast<int>(std::floor(share * kPercent));
}

void CalcRatings(GameState& s) {
    s.marketRating = serviceRating(s.grids, kMarketKind);
    s.schoolRating = serviceRating(s.grids, kSchoolKind);
    s.tavernRating = serviceRating(s.grids, kTavernKind);
    s.churchRating = serviceRating(s.grids, kChurchKind);
    s.doctorRating = serviceRating(s.grids, kDoctorKind);
}

}  // namespace game
