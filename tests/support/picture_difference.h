/*
 * Finds where two pictures of the same size differ. between walks every pixel within the first
 * picture's width and height, counting the mismatches and widening a box around them; describe
 * turns the count into text, and adds the box only when the count is nonzero.
 */
#pragma once
// Where two pictures of one size differ: how many pixels, and the box around them.

#include <algorithm>
#include <sstream>
#include <string>

#include "toolkit/picture.h"

namespace test_support {

struct PictureDifference {
    int pixels = 0;
    int left = 0, top = 0, right = -1, bottom = -1;

    static PictureDifference between(const toolkit::Picture& a, const toolkit::Picture& b) {
        PictureDifference d;
        // Left and top start past the last pixel and right and bottom at -1, so the first mismatch
        // sets all four; with no mismatch the box stays inverted.
        d.left = a.width();
        d.top = a.height();
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.at(x, y) == b.at(x, y)) continue;
                ++d.pixels;
                d.left = std::min(d.left, x);
                d.right = std::max(d.right, x);
                d.top = std::min(d.top, y);
                d.bottom = std::max(d.bottom, y);
            }
        }
        return d;
    }

    std::string describe() const {
        std::ostringstream out;
        out << pixels << " pixels differ";
        if (pixels > 0) out << " within x " << left << ".." << right << ", y " << top << ".." << bottom;
        return out.str();
    }
};

}  // namespace test_support
