/*
 * Sends every out-of-bounds report to one replaceable handler, kept as a function-local static; by
 * default only the first report is printed to stderr.
 */
#include "board/bounds_check.h"

#include <cstdio>

namespace game {
namespace {

void reportFirstOnly(const char* grid, int x, int y) {
    // One flag shared by all grids: after the first report from any grid, every later one is
    // silent.
    static bool reported = false;
    if (reported) return;
    reported = true;
    std::fprintf(stderr, "internal error: %s(%d, %d) lies outside the grid; further errors are not reported\n",
                 grid, x, y);
}

BoundsHandler& handler() {
    static BoundsHandler h = reportFirstOnly;
    return h;
}

}  // namespace

void reportOutOfBounds(const char* grid, int x, int y) { handler()(grid, x, y); }

BoundsHandler setBoundsHandler(BoundsHandler next) {
    BoundsHandler previous = std::move(handler());
    handler() = std::move(next);
    return previous;
}

}  // namespace game
