#include "construction/housing_capacity.h"

#include <cmath>

#include "board/cell_codes.h"
#include "construction/service_kinds.h"

namespace game {
namespace {

// Cells 0..31: row and column 31 lie in the margin and hold no buildings.
constexpr int kLastHousingCell = kBoardCells;

// Capacity = (2 x services + 2) x tax factor; the factor is 1 at the neutral rate and changes by
// 1/50 for every point of tax below or above it.
constexpr int kPerService = 2;
constexpr int kBase = 2;
constexpr int kNeutralTaxRate = 15;
constexpr double kTaxRateSpan = 50;

// While the food store is empty no residence cell holds more than this.
constexpr double kFamineCap = 4;

int servicesReached(const BoardGrids& g, int x, int y) {
    int count = 0;
    for (int kind = service::kFirstKind; kind <= service::kLastKind; ++kind) count += g.access.get(kind, x, y);
    return count;
}

}  // namespace

void CalcHousing(GameState& s) {
    BoardGrids& g = s.grids;
    const double taxFactor = 1 + (kNeutralTaxRate - s.taxRate) / kTaxRateSpan;
    const bool famine = s.foodStored <= 0;

    for (int x = 0; x <= kLastHousingCell; ++x) {
        for (int y = 0; y <= kLastHousingCell; ++y) {
            g.houseCap.set(x, y, 0.0);
            g.serviceCount.set(x, y, servicesReached(g, x, y));
        }
    }
    // The sum runs over the residence cells in scan order, X outer and Y inner, in plain double arithmetic.
    double total = s.housingTotal;
    for (int x = 0; x <= kLastHousingCell; ++x) {
        for (int y = 0; y <= kLastHousingCell; ++y) {
            if (!code::isResidence(g.cellCode.get(x, y))) continue;
            double cap = (kPerService * g.serviceCount.get(x, y) + kBase) * taxFactor;
            if (famine && cap >= kFamineCap) cap = kFamineCap;
            g.houseCap.set(x, y, cap);
            total += cap;
        }
    }
    s.housingTotal = static_cast<int>(std::floor(total));
}

}  // namespace game
