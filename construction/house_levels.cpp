#include "construction/house_levels.h"

#include <algorithm>
#include <array>

#include "board/cell_codes.h"

namespace game {
namespace {

// Residences are found by their first cell over cells 0..31.
constexpr int kLastScannedCell = kBoardCells;
constexpr int kFirstResidenceCode = code::kResidence + 1;

// A tent while any cell holds at most this; a house when all hold more; an apartment when all hold more
// than kHouseMax.
constexpr double kTentMax = 4;
constexpr double kHouseMax = 9;

struct Offset {
    int dx, dy;
};
// The residence's cells, in the order its pictures are written.
constexpr std::array<Offset, 4> kCells = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
// The cells behind a residence that a house picture reaches into, and the three more an apartment's
// tall picture covers.
constexpr std::array<Offset, 5> kFiveBehind = {{{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
constexpr std::array<Offset, 3> kThreeFurther = {{{-2, -1}, {-2, -2}, {-1, -2}}};

struct LevelLook {
    std::array<int, 4> pictures;
    std::uint8_t firstCellTall;
};
constexpr LevelLook kTent = {{slot::kTent, slot::kTent, slot::kTent, slot::kTent}, 0};
constexpr LevelLook kHouse = {{slot::kHouse1, slot::kHouse2, slot::kHouse3, slot::kHouse4}, 0};
constexpr LevelLook kApartment = {
    {slot::kApartmentBack, slot::kApartment2, slot::kApartment3, slot::kApartment4}, 1};

void markFiveBehind(BoardGrids& g, int x, int y) {
    for (const Offset& o : kFiveBehind) g.redraw.set(x + o.dx, y + o.dy, 1);
}
void markEightBehind(BoardGrids& g, int x, int y) {
    markFiveBehind(g, x, y);
    for (const Offset& o : kThreeFurther) g.redraw.set(x + o.dx, y + o.dy, 1);
}

void show(BoardGrids& g, int x, int y, const LevelLook& look) {
    for (std::size_t i = 0; i < kCells.size(); ++i) {
        const int cx = x + kCells[i].dx, cy = y + kCells[i].dy;
        g.tileImg.set(cx, cy, static_cast<std::int16_t>(look.pictures[i]));
        g.tallTile.set(cx, cy, i == 0 ? look.firstCellTall : 0);
        g.redraw.set(cx, cy, 1);
    }
}

void updateResidence(BoardGrids& g, int x, int y) {
    std::array<double, 4> caps;
    for (std::size_t i = 0; i < kCells.size(); ++i) caps[i] = g.houseCap.get(x + kCells[i].dx, y + kCells[i].dy);
    const bool anyTent = std::any_of(caps.begin(), caps.end(), [](double c) { return c <= kTentMax; });
    const bool allHouse = std::all_of(caps.begin(), caps.end(), [](double c) { return c > kTentMax; });
    const bool allApartment = std::all_of(caps.begin(), caps.end(), [](double c) { return c > kHouseMax; });

    // A tent is rewritten only when its first cell shows something else; the cells a taller picture
    // covered are repainted.
    const int shown = g.tileImg.get(x, y);
    if (anyTent && shown != slot::kTent) {
        if (shown == slot::kHouse1) markFiveBehind(g, x, y);
        if (shown == slot::kApartmentBack) markEightBehind(g, x, y);
        show(g, x, y, kTent);
    }
    // Houses and apartments are rewritten and marked on every call; an apartment passes the house step first.
    if (allHouse) {
        markEightBehind(g, x, y);
        show(g, x, y, kHouse);
    }
    if (allApartment) {
        show(g, x, y, kApartment);
        markFiveBehind(g, x, y);
    }
}

}  // namespace

void UpdateHouseLevels(GameState& s) {
    for (int x = 0; x <= kLastScannedCell; ++x)
        for (int y = 0; y <= kLastScannedCell; ++y)
            if (s.grids.cellCode.get(x, y) == kFirstResidenceCode) updateResidence(s.grids, x, y);
}

}  // namespace game
