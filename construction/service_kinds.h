#pragma once
// The five service kinds (1 market, 2 school, 3 tavern, 4 church, 5 doctor; the tool number minus 1):
// the codes their buildings hold, how far their effect areas reach and which grid marks them.

#include <array>
#include <cstdint>

#include "board/board_grids.h"
#include "board/cell_codes.h"

namespace game::service {

constexpr int kMarket = 1, kSchool = 2, kTavern = 3, kChurch = 4, kDoctor = 5;
constexpr int kFirstKind = kMarket, kLastKind = kDoctor;

// Every cell of a building marks the square of this radius around itself.
constexpr int kRadius[kServiceKinds + 1] = {0, 5, 6, 4, 5, 4};
constexpr int kMaxRadius = 6;
constexpr int radius(int kind) { return kRadius[kind]; }

// The code base of a two-by-two service building: it holds base + 1 .. base + 4 (see cell_codes.h).
constexpr int kCodeBase[kServiceKinds] = {code::kMarket, code::kSchool, code::kTavern, code::kChurch};
constexpr int kPartsPerBuilding = 4;

// The service kind whose building holds `c`, 0 for every other code.
constexpr int kCodeCount = 100;  // every cell code lies below this
constexpr std::array<std::uint8_t, kCodeCount> kKindOfCode = [] {
    std::array<std::uint8_t, kCodeCount> kinds{};
    kinds[code::kDoctor] = kDoctor;
    for (int kind = kMarket; kind <= kChurch; ++kind)
        for (int part = 1; part <= kPartsPerBuilding; ++part) kinds[kCodeBase[kind - 1] + part] = kind;
    return kinds;
}();
constexpr int kindOfCode(int c) { return c >= 0 && c < kCodeCount ? kKindOfCode[c] : 0; }

// Which of a two-by-two building's cells holds `c`: 1 (X, Y), 2 (X + 1, Y), 3 (X, Y + 1), 4 (X + 1, Y + 1).
// Only meaningful for the codes of markets, schools, taverns and churches.
constexpr int partOfCode(int c) { return c % 10; }

// The grid that marks the effect area of each kind, indexed by kind: `grids.*kAreaGrid[kind]`.
using AreaGrid = MarginGrid<std::uint8_t>;
constexpr AreaGrid BoardGrids::*kAreaGrid[kServiceKinds + 1] = {
    nullptr, &BoardGrids::inMarketArea, &BoardGrids::inSchoolArea, &BoardGrids::inTavernArea,
    &BoardGrids::inChurchArea, &BoardGrids::inDoctorArea};

}  // namespace game::service
