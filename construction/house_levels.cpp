#include "construction/house_levels.h"

#include <array>
#include <cstdint>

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
// The five cells behind a residence (smaller X and Y), and the three further ones that make eight.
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
    switch (residenceLevelAt(g, x, y)) {
        case ResidenceLevel::Tent: {
            // Rewritten only when the first cell shows something else; the cells that a house or an
            // apartment covered behind it are repainted.
            const int shown = g.tileImg.get(x, y);
            if (shown == slot::kTent) return;
            if (shown == slot::kHouse1) markFiveBehind(g, x, y);
            if (shown == slot::kApartmentBack) markEightBehind(g, x, y);
            show(g, x, y, kTent);
            return;
        }
        // Houses and apartments are rewritten and marked on every call.
        case ResidenceLevel::House:
            markEightBehind(g, x, y);
            show(g, x, y, kHouse);
            return;
        case ResidenceLevel::Apartment:
            markEightBehind(g, x, y);
            show(g, x, y, kApartment);
            return;
    }
}

}  // namespace

ResidenceLevel residenceLevelAt(const BoardGrids& g, int x, int y) {
    bool allHouse = true, allApartment = true;
    for (const Offset& c : kCells) {
        const double cap = g.houseCap.get(x + c.dx, y + c.dy);
        allHouse = allHouse && cap > kTentMax;
        allApartment = allApartment && cap > kHouseMax;
    }
    return allApartment ? ResidenceLevel::Apartment : allHouse ? ResidenceLevel::House : ResidenceLevel::Tent;
}

void UpdateHouseLevels(GameState& s) {
    for (int x = 0; x <= kLastScannedCell; ++x)
        for (int y = 0; y <= kLastScannedCell; ++y)
            if (s.grids.cellCode.get(x, y) == kFirstResidenceCode) updateResidence(s.grids, x, y);
}

}  // namespace game
