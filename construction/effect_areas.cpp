#include "construction/effect_areas.h"

#include <array>
#include <cstdint>

#include "construction/service_kinds.h"

namespace game {
namespace {

// The cells that are scanned for buildings, cleared and given their area flags.
constexpr int kScanLo = -5, kScanHi = 35;
// Buildings stand inside the buildable square, at least one cell from the board's edge, so their marks
// stay inside the scanned cells. The working marks reach the largest radius beyond them all the same,
// so that marking needs no clipping.
constexpr int kMarkLo = kScanLo - service::kMaxRadius, kMarkHi = kScanHi + service::kMaxRadius;
constexpr int kMarkSpan = kMarkHi - kMarkLo + 1;
static_assert(kMarkSpan <= 64, "a row of marks must fit one 64-bit word");

// The marks of one kind: one word per Y, bit X - kMarkLo set when (X, Y) lies in the area.
class AreaMarks {
public:
    // Marks the square of radius r around (x, y).
    void markSquare(int x, int y, int r) {
        const std::uint64_t row = ((std::uint64_t{1} << (2 * r + 1)) - 1) << (x - r - kMarkLo);
        for (int dy = -r; dy <= r; ++dy) rows_[y + dy - kMarkLo] |= row;
    }
    std::uint8_t at(int x, int y) const { return (rows_[y - kMarkLo] >> (x - kMarkLo)) & 1u; }

private:
    std::array<std::uint64_t, kMarkSpan> rows_{};
};

}  // namespace

void CalcEffectAreas(GameState& s) {
    BoardGrids& g = s.grids;
    std::array<AreaMarks, kServiceKinds + 1> marks;  // indexed by kind
    for (int x = kScanLo; x <= kScanHi; ++x)
        for (int y = kScanLo; y <= kScanHi; ++y)
            if (const int kind = service::kindOfCode(g.cellCode.get(x, y)))
                marks[kind].markSquare(x, y, service::radius(kind));

    // Clearing and marking in one go: every scanned cell gets its final flag.
    for (int kind = service::kFirstKind; kind <= service::kLastKind; ++kind) {
        service::AreaGrid& grid = g.*service::kAreaGrid[kind];
        for (int x = kScanLo; x <= kScanHi; ++x)
            for (int y = kScanLo; y <= kScanHi; ++y) grid.set(x, y, marks[kind].at(x, y));
    }
    for (int x = kScanLo; x <= kScanHi; ++x) {
        for (int y = kScanLo; y <= kScanHi; ++y) {
            g.houseCap.set(x, y, 0.0);
            g.serviceCount.set(x, y, 0);
        }
    }
    s.housingTotal = 0;
}

}  // namespace game
