#pragma once
// What happens when code reaches outside a grid's bounds. No writer of the game ever should; the check is
// a guard against programming errors. The shipped game reports the first violation on stderr and then
// reads 0 and drops the write; the tests install a handler that fails the test.

#include <functional>

namespace game {

using BoundsHandler = std::function<void(const char* grid, int x, int y)>;

void reportOutOfBounds(const char* grid, int x, int y);

// Replaces the handler; returns the previous one.
BoundsHandler setBoundsHandler(BoundsHandler handler);

}  // namespace game
