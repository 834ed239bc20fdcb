// Block transfers, plain and stretched, against a pixel-by-pixel model of what they must do: every
// operation, blocks of widths that do not fill a whole register of pixels, blocks clipped at every edge of
// both pictures, scaling up and down, blocks at the ends of the int range, and a picture transferred onto
// itself. Each case runs with every form of the block loops the build holds, not only the one this processor
// would pick. Filled rectangles are clipped the same way.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "tests/support/clip_cases.h"
#include "toolkit/blit.h"

namespace toolkit {
// Names the form of the block loops in the test names and messages.
void PrintTo(BlockLoops loops, std::ostream* out) { *out << (loops == BlockLoops::Plain ? "plain" : "avx2"); }
}  // namespace toolkit

namespace {

using toolkit::BlockLoops;
using toolkit::Picture;
using toolkit::Pixel;
using toolkit::RasterOp;

// Every pixel distinct and every bit pattern mixed, so a misplaced read or a wrong operation shows.
Picture patterned(int w, int h, unsigned seed) {
    Picture p(w, h);
    unsigned n = seed;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            n = n * 1103515245u + 12345u;
            p.set(x, y, (n >> 4) & 0xFFFFFF);
        }
    }
    return p;
}

Pixel apply(RasterOp op, Pixel d, Pixel s) {
    switch (op) {
        case RasterOp::Copy: return s;
        case RasterOp::And: return d & s;
        case RasterOp::Or: return d | s;
    }
    return d;
}

// Destination pixel (dx + i, dy + j) of the dw x dh block takes source pixel (sx + i * sw / dw,
// sy + j * sh / dh) where both lie inside their pictures; every other pixel stays. A block with no pixels on
// either side, a width or height of 0 or less, changes nothing. Worked out for each destination pixel in
// 64 bits, so it holds for blocks anywhere and of any size.
Picture modelStretch(Picture dst, int dx, int dy, int dw, int dh, const Picture& src, int sx, int sy, int sw,
                     int sh, RasterOp op) {
    using Wide = std::int64_t;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return dst;
    const Picture before = src;
    for (int y = 0; y < dst.height(); ++y) {
        for (int x = 0; x < dst.width(); ++x) {
            const Wide i = Wide{x} - dx, j = Wide{y} - dy;
            if (i < 0 || i >= dw || j < 0 || j >= dh) continue;
            const Wide fromX = sx + i * sw / dw, fromY = sy + j * sh / dh;
            if (fromX >= 0 && fromX < before.width() && fromY >= 0 && fromY < before.height())
                dst.set(x, y, apply(op, dst.at(x, y), before.at(static_cast<int>(fromX), static_cast<int>(fromY))));
        }
    }
    return dst;
}

const RasterOp kOps[] = {RasterOp::Copy, RasterOp::And, RasterOp::Or};
const char* name(RasterOp op) { return op == RasterOp::Copy ? "copy" : op == RasterOp::And ? "and" : "or"; }

// Pins the form of the block loops under test; skips a form this processor cannot run.
class Transfer : public ::testing::TestWithParam<BlockLoops> {
protected:
    void SetUp() override {
        if (!toolkit::processorRuns(GetParam()))
            GTEST_SKIP() << "this processor cannot run the " << ::testing::PrintToString(GetParam()) << " block loops";
        pinned_.emplace(GetParam());
    }

private:
    std::optional<toolkit::PinnedBlockLoops> pinned_;
};

INSTANTIATE_TEST_SUITE_P(EveryBuiltForm, Transfer, ::testing::ValuesIn(toolkit::builtBlockLoops()),
                         [](const ::testing::TestParamInfo<BlockLoops>& info) {
                             return ::testing::PrintToString(info.param);
                         });

TEST_P(Transfer, EveryOperationOnBlocksOfEveryShapeMatchesTheModel) {
    using namespace test_support;
    const Picture src = patterned(kClipSourceWidth, kClipSourceHeight, 7);
    for (const RasterOp op : kOps) {
        for (const ClipCase& c : kClipCases) {
            const Picture start = patterned(kClipDestinationWidth, kClipDestinationHeight, 11);
            Picture dst = start;
            toolkit::bitBlt(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, op);
            EXPECT_TRUE(dst == modelStretch(start, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, c.w, c.h, op))
                << name(op) << ": " << c.what;
        }
    }
}

TEST_P(Transfer, StretchedBlocksMatchTheModel) {
    struct Stretch {
        const char* what;
        int dx, dy, dw, dh, sx, sy, sw, sh;
    } cases[] = {
        {"doubled", 1, 1, 34, 20, 3, 2, 17, 10},
        {"halved", 2, 0, 10, 7, 0, 0, 20, 14},
        {"odd factors", 0, 3, 23, 13, 5, 4, 9, 11},
        {"one source pixel over a block", 4, 4, 9, 5, 6, 6, 1, 1},
        {"clipped on the destination's four sides", -9, -6, 60, 40, 0, 0, 29, 17},
        {"source block reaching past the source", 0, 0, 30, 20, -5, -3, 40, 25},
        {"source block wholly outside", 0, 0, 10, 10, 40, 40, 5, 5},
        {"source block of no width", 0, 0, 12, 8, 4, 4, 0, 6},
        {"source block of negative height", 2, 2, 12, 8, 10, 10, 6, -5},
    };
    const Picture src = patterned(29, 17, 3);
    for (const RasterOp op : kOps) {
        for (const Stretch& c : cases) {
            const Picture start = patterned(37, 23, 5);
            Picture dst = start;
            toolkit::stretchBlt(dst, c.dx, c.dy, c.dw, c.dh, src, c.sx, c.sy, c.sw, c.sh, op);
            EXPECT_TRUE(dst == modelStretch(start, c.dx, c.dy, c.dw, c.dh, src, c.sx, c.sy, c.sw, c.sh, op))
                << name(op) << ": " << c.what;
            EXPECT_EQ(dst.transfersIn(), 1u) << c.what;
        }
    }
}

// A picture transferred onto itself reads every pixel as it stood before the transfer, however the
// source and destination blocks overlap.
TEST_P(Transfer, APictureOntoItselfReadsItsPixelsAsTheyWere) {
    for (const RasterOp op : kOps) {
        const Picture start = patterned(24, 16, 9);
        Picture plain = start;
        toolkit::bitBlt(plain, 3, 2, 20, 13, plain, 0, 0, op);
        EXPECT_TRUE(plain == modelStretch(start, 3, 2, 20, 13, start, 0, 0, 20, 13, op)) << name(op) << " plain";
        Picture stretched = start;
        toolkit::stretchBlt(stretched, 0, 0, 24, 16, stretched, 4, 4, 12, 8, op);
        EXPECT_TRUE(stretched == modelStretch(start, 0, 0, 24, 16, start, 4, 4, 12, 8, op))
            << name(op) << " stretched";
    }
}

// The four sizes of a stretch: its destination block's and its source block's width and height.
struct BlockSizes {
    int dw, dh, sw, sh;
    bool equal() const { return dw == sw && dh == sh; }
};

// Every way of taking each of the four sizes from `values` on its own, so a source block of no width or of a
// negative height meets a destination block of some size, and the other way round.
std::vector<BlockSizes> everyCombinationOf(std::span<const int> values) {
    std::vector<BlockSizes> all;
    for (const int dw : values)
        for (const int dh : values)
            for (const int sw : values)
                for (const int sh : values) all.push_back({dw, dh, sw, sh});
    return all;
}

// Positions and sizes at the ends of the int range: the clipping must neither overflow nor let a transfer
// reach outside its pictures (AddressSanitizer watches the latter), and what it transfers still matches the
// model. Every combination of the values below, on each axis; a plain transfer wherever the sizes of the two
// blocks agree.
TEST_P(Transfer, BlocksAtTheLimitsOfTheIntRangeMatchTheModel) {
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    const int places[] = {kMin, kMin + 1, -3, 0, 2, kMax - 1, kMax};
    const int sizes[] = {kMin, -1, 0, 3, kMax - 1, kMax};
    const std::vector<BlockSizes> blocks = everyCombinationOf(sizes);
    const Picture src = patterned(7, 5, 13);
    const Picture start = patterned(9, 6, 17);
    for (const RasterOp op : kOps) {
        for (const int d : places) {
            for (const int s : places) {
                for (const BlockSizes& b : blocks) {
                    const Picture model = modelStretch(start, d, s, b.dw, b.dh, src, s, d, b.sw, b.sh, op);
                    Picture stretched = start;
                    toolkit::stretchBlt(stretched, d, s, b.dw, b.dh, src, s, d, b.sw, b.sh, op);
                    EXPECT_TRUE(stretched == model)
                        << name(op) << " stretched: place " << d << ", " << s << ", destination " << b.dw << " x "
                        << b.dh << ", source " << b.sw << " x " << b.sh;
                    if (!b.equal()) continue;
                    Picture plain = start;
                    toolkit::bitBlt(plain, d, s, b.dw, b.dh, src, s, d, op);
                    EXPECT_TRUE(plain == model)
                        << name(op) << " plain: place " << d << ", " << s << ", size " << b.dw << " x " << b.dh;
                }
            }
        }
    }
}

// A filled rectangle is clipped to its picture as a transfer is, wherever it lies and whatever its size.
TEST(FilledRectangle, AtTheLimitsOfTheIntRangeFillsWhatLiesInsideThePicture) {
    using Wide = std::int64_t;
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    const int places[] = {kMin, -3, 0, 2, kMax};
    const int sizes[] = {kMin, -1, 0, 3, kMax};
    const Picture start = patterned(9, 6, 19);
    for (const int x : places) {
        for (const int size : sizes) {
            Picture filled = start;
            filled.fillRect(x, 1, size, 2, toolkit::kWhite);
            Picture model = start;
            for (int px = 0; px < model.width(); ++px) {
                if (px < x || px >= Wide{x} + size) continue;
                model.set(px, 1, toolkit::kWhite);
                model.set(px, 2, toolkit::kWhite);
            }
            EXPECT_TRUE(filled == model) << "x " << x << ", width " << size;
        }
    }
}

}  // namespace
