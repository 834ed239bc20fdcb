#include "construction/effect_areas.h"

#include <array>
#include <cstdint>

#include "construction/service_kinds.h"

namespace game {
namespace {

// The cells that are scanned for buildings and cleared before marking.
constexpr int kScanLo = -5, kScanHi = 35;
// A building on a scanned cell marks up to the largest radius beyond the scanned cells.
constexpr int kMarkLo = kScanLo - service::kMaxRadius, kMarkHi = kScanHi + service::kMaxRadius;
constexpr int kMarkSpan = kMarkHi - kMarkLo + 1;
static_assert(kMarkSpan <= 64, "a row of marks must fit one 64-bit word");

constexpr bool scanned(int v) { return v >= kScanLo && v <= kScanHi; }

// The marks of one kind: one word per Y, bit X - kMarkLo set when (X, Y) lies in the area.
class AreaMarks {
public:
    // Marks the square of radius r around (x, y).
    void markSquare(int x, int y, int r) {
        const std::uint64_t row = ((std::uint64_t{1} << (2 * r + 1)) - 1) << (x - r - kMarkLo);
        for (int dy = -r; dy <= r; ++dy) rows_[y + dy - kMarkLo] |= row;
    }
    bool marked(int x, int y) const { return (rows_[y - kMarkLo] >> (x - kMarkLo)) & 1u; }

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

    // Every scanned cell gets its area flags, cleared or marked; a mark beyond them is written too.
    for (int x = kMarkLo; x <= kMarkHi; ++x) {
        for (int y = kMarkLo; y <= kMarkHi; ++y) {
            const bool inScan = scanned(x) && scanned(y);
            for (int kind = service::kFirstKind; kind <= service::kLastKind; ++kind) {
                const bool on = marks[kind].marked(x, y);
                if (inScan || on) (g.*service::kAreaGrid[kind]).set(x, y, on ? 1 : 0);
            }
            if (inScan) {
                g.houseCap.set(x, y, 0.0);
                g.serviceCount.set(x, y, 0);
            }
        }
    }
    s.housingTotal = 0;
}

}  // namespace game
