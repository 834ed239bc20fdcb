/*
 * Colours each point of a textured wall or roof from its face coordinates s (across) and t (up).
 * Each public builder wraps a colour-per-point lambda in textured. wallOf first tests the point
 * against the holes of the wall it belongs to, chosen by the face normal, and paints an opening
 * with openingAt. Where no opening claims the point, finishAt paints the wall finish. Most courses
 * repeat by row, and a hash of each course and block index gives every unit one steady shade.
 */
#include "materials.h"

#include "noise.h"
#include "palette.h"

namespace pictures {

using namespace palette;

namespace {

// Remainder of v by m from truncation; for negative v adds m to land in range, e.g. -3 mod 12: -3
// - 0 + 12 = 9.
double modOf(double v, double m) { return v - m * static_cast<double>(static_cast<long long>(v / m)) + (v < 0 ? m : 0); }

Colour finishAt(Finish finish, Colour tint, const Surface& s) {
    const double n = periodicNoise(s.s * 0.35, s.t * 0.35, 64, 71);
    switch (finish) {
        case Finish::Plaster:
            return tint * (0.95 + 0.08 * n);
        case Finish::TimberFrame: {
            // Distance to the nearer end of the face, so corner posts stand at both ends.
            const double fromEnd = s.s < s.width - s.s ? s.s : s.width - s.s;
            // Posts are 1.7 wide at the ends and take the first 1.5 of every 12-unit bay.
            const bool post = fromEnd < 1.7 || modOf(s.s + 0.0, 12.0) < 1.5;
            // Rails run along the foot, along the top and in a band from 11.5 to 13 dividing the
            // storeys.
            const bool rail = s.t < 1.7 || s.t > s.height - 1.7 || (s.t > 11.5 && s.t < 13.0);
            if (post || rail) return kTimber * (0.92 + 0.1 * n);
            // a brace in each bay of the lower storey
            const double bay = modOf(s.s, 12.0);
            // A diagonal band below the middle rail; e.g. at t = 5 the brace covers bay 5.1 to
            // 6.7.
            if (s.t < 11.5 && bay > 1.5 && bay - 1.5 - s.t * 0.9 > -0.9 && bay - 1.5 - s.t * 0.9 < 0.7)
                return kTimber * 0.95;
            return tint * (0.95 + 0.07 * n);
        }
        case Finish::Stone: {
            const double row = s.t / 3.2;
            const int r = static_cast<int>(row);
            // Odd rows shift by half a 7-unit block, so the joints are staggered.
            const double shift = (r % 2) * 3.5;
            const double joint = modOf(s.s + shift, 7.0);
            // The hash of the block and row gives each block one shade; e.g. t = 4, s = 2: row
            // 1.25, shift 3.5, joint 5.5, so block face.
            const double shade = hashUnit(static_cast<int>((s.s + shift) / 7.0), r, 73);
            // Mortar is the lowest 0.22 of each row and the first 0.8 of each block.
            if (row - r < 0.22 || joint < 0.8) return tint * 0.74;
            return tint * (0.88 + 0.16 * shade);
        }
        case Finish::Planks: {
            const double row = s.t / 2.6;
            const int r = static_cast<int>(row);
            // Planks are 2.6 tall and darkened in the lowest quarter of each row.
            if (row - r < 0.25) return tint * 0.7;
            return tint * (0.9 + 0.14 * hashUnit(r, 0, 75));
        }
        case Finish::Brick: {
            const double row = s.t / 2.2;
            const int r = static_cast<int>(row);
            const double joint = modOf(s.s + (r % 2) * 2.5, 5.0);
            // Brick joints are mixed toward plaster rather than darkened.
            if (row - r < 0.3 || joint < 0.7) return mix(tint, kPlaster, 0.4);
            return tint * (0.9 + 0.14 * hashUnit(static_cast<int>((s.s + (r % 2) * 2.5) / 5.0), r, 77));
        }
    }
    return tint;
}

Colour openingAt(Opening kind, const Hole& h, const Surface& s) {
    // u and v are measured from the hole's lower-left corner; w and ht are clipped to the face.
    const double u = s.s - h.s0, v = s.t - h.t0;
    const double w = (h.s1 < s.width ? h.s1 : s.width) - h.s0;  // an opening may be given as the whole face
    const double ht = (h.t1 < s.height ? h.t1 : s.height) - h.t0;
    // A 1-unit border on every side of the opening.
    const bool rim = u < 1.0 || v < 1.0 || w - u < 1.0 || ht - v < 1.0;
    switch (kind) {
        case Opening::Window: {
            // The lower rim is a plaster sill; the other rims are a plank frame.
            if (rim) return v < 1.0 ? kPlaster * 0.95 : kPlank * 0.85;
            if (u > w / 2 - 0.5 && u < w / 2 + 0.5) return kPlank * 0.7;
            if (v > ht / 2 - 0.4 && v < ht / 2 + 0.5) return kPlank * 0.7;
            // The glint is a slanted band in the upper half of the pane.
            const bool glint = (u - v * 0.6) > w * 0.15 && (u - v * 0.6) < w * 0.32 && v > ht / 2;
            return glint ? kWindowLit : kWindow;
        }
        case Opening::Door: {
            // The lowest unit is a dark stone step, so that row of the rim gets no timber frame.
            if (rim && v >= 1.0) return kTimber * 0.8;
            if (v < 1.0) return kStoneDark;
            const double plank = modOf(u, 2.2);
            return plank < 0.5 ? kDoor * 0.75 : kDoor;
        }
        case Opening::HealSign: {  // a green cross on a white board
            if (rim) return kTimber;
            const double cu = u - w / 2, cv = v - ht / 2;
            const double arm = w * 0.16;
            if ((cu > -arm && cu < arm && cv > -ht * 0.36 && cv < ht * 0.36) ||
                (cv > -arm && cv < arm && cu > -w * 0.36 && cu < w * 0.36))
                return kHealGreen;
            return kFlowerWhite;
        }
        case Opening::Round: {
            const double cu = u - w / 2, cv = v - ht / 2;
            const double r2 = cu * cu + cv * cv, r = w / 2;
            // A negative colour means that point lies outside the shape; wallOf then paints the
            // finish there instead.
            if (r2 > r * r) return Colour{-1, -1, -1};
            if (r2 > (r - 1) * (r - 1)) return kStoneDark;
            if ((cu > -0.5 && cu < 0.5) || (cv > -0.5 && cv < 0.5)) return kStoneDark;
            return kWindow * 1.1;
        }
        case Opening::Arch: {
            const double cu = u - w / 2;
            const double top = ht - w / 2;
            // Above top the arch is a semicircle of radius w/2; points outside it return the
            // negative colour.
            if (v > top && cu * cu + (v - top) * (v - top) > (w / 2) * (w / 2)) return Colour{-1, -1, -1};
            if (rim && v < top) return kStoneDark;
            return kWindow * 0.85;
        }
    }
    return kWindow;
}

}  // namespace

std::vector<Hole> windowsAcross(double width, int count, double t0, double t1, double size) {
    std::vector<Hole> holes;
    // Splits the width into equal slots and centres one window in each; e.g. width 36, count 3:
    // centres 6, 18, 30. Count 0 gives no holes.
    const double gap = width / count;
    for (int k = 0; k < count; ++k) {
        const double mid = gap * (k + 0.5);
        holes.push_back({mid - size / 2, t0, mid + size / 2, t1, Opening::Window});
    }
    return holes;
}

MaterialRef wallOf(Finish finish, Colour tint, Facade facade) {
    return textured([finish, tint, facade](const Surface& s) {
        const std::vector<Hole>* holes = nullptr;
        // A face is matched by its normal; if both tests pass, the right list wins, and other
        // faces get no holes.
        if (s.normal.y > 0.7) holes = &facade.left;
        if (s.normal.x > 0.7) holes = &facade.right;
        if (holes) {
            for (const Hole& h : *holes) {
                // Ranges are half-open; the first hole that contains the point and gives a colour
                // decides it.
                if (s.s >= h.s0 && s.s < h.s1 && s.t >= h.t0 && s.t < h.t1) {
                    const Colour c = openingAt(h.kind, h, s);
                    if (c.r >= 0) return c;
                }
            }
        }
        return finishAt(finish, tint, s);
    });
}

MaterialRef roofTiles(Colour colour) {
    return textured([colour](const Surface& s) {
        const double row = s.t / 3.4;
        const int r = static_cast<int>(row);
        const double f = row - r;
        const double joint = modOf(s.s + (r % 2) * 2.6, 5.2);
        const double shade = hashUnit(static_cast<int>((s.s + (r % 2) * 2.6) / 5.2), r, 81);
        Colour c = colour * (0.9 + 0.16 * shade);
        // The highest fifth of each course is brightened.
        if (f < 0.3) c = c * 0.72;                 // the shadow under each course
        else if (joint < 0.7) c = c * 0.84;
        else if (f > 0.8) c = c * 1.08;
        return c;
    });
}

MaterialRef thatch() {
    return textured([](const Surface& s) {
        // The noise changes fast across s and slowly along t, so the streaks run down the slope.
        const double streak = periodicNoise(s.s * 1.3, s.t * 0.18, 512, 83);
        const double row = s.t / 5.0;
        const double f = row - static_cast<int>(row);
        Colour c = mix(kThatch * 0.78, kThatch * 1.06, streak);
        // A darker band at the foot of every 5-unit layer.
        if (f < 0.18) c = c * 0.8;
        return c;
    });
}

MaterialRef slate() {
    return textured([](const Surface& s) {
        const double row = s.t / 2.8;
        const int r = static_cast<int>(row);
        const double joint = modOf(s.s + (r % 2) * 2.0, 4.0);
        Colour c = kSlate * (0.9 + 0.15 * hashUnit(static_cast<int>((s.s + (r % 2) * 2.0) / 4.0), r, 85));
        // Slates are 4 wide in rows of 2.8, staggered by half.
        if (row - r < 0.25 || joint < 0.6) c = c * 0.75;
        return c;
    });
}

MaterialRef shingles(Colour colour) {
    return textured([colour](const Surface& s) {
        const double row = s.t / 3.0;
        const int r = static_cast<int>(row);
        const double joint = modOf(s.s + (r % 2) * 1.8, 3.6);
        Colour c = colour * (0.88 + 0.18 * hashUnit(static_cast<int>((s.s + (r % 2) * 1.8) / 3.6), r, 87));
        // Shingles are 3.6 wide in rows of 3.0, staggered by half.
        if (row - r < 0.25 || joint < 0.5) c = c * 0.74;
        return c;
    });
}

MaterialRef stripedCloth(Colour a, Colour b, double stripe) {
    return textured([a, b, stripe](const Surface& s) {
        const int k = static_cast<int>(s.s / stripe);
        // Even stripe indices take a, odd ones b.
        return (k % 2 == 0) ? a : b;
    });
}

MaterialRef woodOf(Colour colour) {
    return textured([colour](const Surface& s) {
        // Grain stretched along s.
        const double grain = periodicNoise(s.s * 0.2, s.t * 1.5, 256, 89);
        return colour * (0.88 + 0.2 * grain);
    });
}

}  // namespace pictures
