#pragma once
// Grids addressed (X, Y), X first, with fixed inclusive bounds. Every access is checked: outside the bounds
// a read gives 0 and a write is dropped, after the bounds handler is told.

#include <array>
#include <cstddef>

#include "board/bounds_check.h"

namespace game {

template <typename T, int XLo, int XHi, int YLo, int YHi>
class Grid {
public:
    static constexpr int kXLo = XLo, kXHi = XHi, kYLo = YLo, kYHi = YHi;

    explicit Grid(const char* name) : name_(name) { cells_.fill(T{}); }

    T get(int x, int y) const {
        if (!inside(x, y)) {
            reportOutOfBounds(name_, x, y);
            return T{};
        }
        return cells_[index(x, y)];
    }
    void set(int x, int y, T value) {
        if (!inside(x, y)) {
            reportOutOfBounds(name_, x, y);
            return;
        }
        cells_[index(x, y)] = value;
    }
    static constexpr bool inside(int x, int y) { return x >= XLo && x <= XHi && y >= YLo && y <= YHi; }

    // Sets every cell, margins included, to its zero value.
    void clear() { cells_.fill(T{}); }
    // Sets every cell with x in x0..x1 and y in y0..y1 to `value`.
    void fill(int x0, int x1, int y0, int y1, T value) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) set(x, y, value);
    }

private:
    static constexpr int kHeight = YHi - YLo + 1;
    static constexpr std::size_t index(int x, int y) {
        return static_cast<std::size_t>(x - XLo) * kHeight + static_cast<std::size_t>(y - YLo);
    }

    const char* name_;
    std::array<T, static_cast<std::size_t>(XHi - XLo + 1) * (YHi - YLo + 1)> cells_;
};

// A board grid with the same bounds on both axes.
template <typename T, int Lo, int Hi>
using CellGrid = Grid<T, Lo, Hi, Lo, Hi>;

}  // namespace game
