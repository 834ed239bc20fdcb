#pragma once
// The board's cell grids: what stands on each cell, which object it belongs to, which picture shows it,
// and the derived service data. Cells 0..30 form the board; the margins let marks made near the edge
// (effect areas up to six cells out, repaint marks up to three) stay inside the grids.

#include <array>
#include <cstdint>

#include "board/cell_grid.h"

namespace game {

constexpr int kBoardCells = 31;  // cells 0..30 on each axis
constexpr int kLastCell = kBoardCells - 1;
constexpr int kServiceKinds = 5;  // 1 market, 2 school, 3 tavern, 4 church, 5 doctor

using PictureGrid = CellGrid<std::int16_t, 0, 35>;
template <typename T>
using MarginGrid = CellGrid<T, -10, 39>;

// A grid per service kind, indexed (kind, X, Y) with kind 1..5.
template <typename T>
class ServiceGrids {
public:
    explicit ServiceGrids(const char* name)
        : grids_{MarginGrid<T>(name), MarginGrid<T>(name), MarginGrid<T>(name), MarginGrid<T>(name),
                 MarginGrid<T>(name)},
          name_(name) {}

    T get(int kind, int x, int y) const {
        if (!validKind(kind)) {
            reportOutOfBounds(name_, x, y);
            return T{};
        }
        return grids_[kind - 1].get(x, y);
    }
    void set(int kind, int x, int y, T value) {
        if (!validKind(kind)) {
            reportOutOfBounds(name_, x, y);
            return;
        }
        grids_[kind - 1].set(x, y, value);
    }

private:
    static constexpr bool validKind(int kind) { return kind >= 1 && kind <= kServiceKinds; }
    std::array<MarginGrid<T>, kServiceKinds> grids_;
    const char* name_;
};

struct BoardGrids {
    PictureGrid tileImg{"tileImg"};  // not carried in the game-state file; derived again after a load
    // Carried in the game-state file:
    MarginGrid<int> cellCode{"cellCode"};
    MarginGrid<int> buildingId{"buildingId"};
    MarginGrid<std::uint8_t> tallTile{"tallTile"};
    MarginGrid<std::uint8_t> redraw{"redraw"};
    MarginGrid<double> houseCap{"houseCap"};
    MarginGrid<int> serviceCount{"serviceCount"};
    MarginGrid<std::uint8_t> inMarketArea{"inMarketArea"};
    MarginGrid<std::uint8_t> inSchoolArea{"inSchoolArea"};
    MarginGrid<std::uint8_t> inTavernArea{"inTavernArea"};
    MarginGrid<std::uint8_t> inChurchArea{"inChurchArea"};
    MarginGrid<std::uint8_t> inDoctorArea{"inDoctorArea"};
    ServiceGrids<std::uint8_t> roadReach{"roadReach"};
    ServiceGrids<std::uint8_t> access{"access"};
};

}  // namespace game
