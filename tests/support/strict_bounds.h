#pragma once
// While it lives, any access outside a board grid fails the running test.

#include <gtest/gtest.h>

#include "board/bounds_check.h"

namespace test_support {

class StrictBounds {
public:
    StrictBounds()
        : previous_(game::setBoundsHandler([](const char* grid, int x, int y) {
              ADD_FAILURE() << grid << "(" << x << ", " << y << ") is outside the grid";
          })) {}
    ~StrictBounds() { game::setBoundsHandler(std::move(previous_)); }
    StrictBounds(const StrictBounds&) = delete;
    StrictBounds& operator=(const StrictBounds&) = delete;

private:
    game::BoundsHandler previous_;
};

}  // namespace test_support
