/*
 * A plain rectangle value with half-open edges: right() and bottom() lie just outside it, so
 * contains excludes them, and empty covers zero or negative sizes.
 */
#pragma once
// A rectangle of whole pixels: left, top, width, height.

#include <algorithm>

namespace toolkit {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(int px, int py) const { return px >= x && py >= y && px < right() && py < bottom(); }
    Rect intersect(const Rect& o) const {
        const int l = std::max(x, o.x), t = std::max(y, o.y);
        const int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Disjoint rectangles give a zero width or height; for example, {0,0,10,10} with
        // {20,0,5,5} gives {20,0,0,5}.
        return {l, t, std::max(0, r - l), std::max(0, b - t)};
    }
    Rect moved(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace toolkit
