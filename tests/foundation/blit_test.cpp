// Block transfers: exact bitwise results, and clipping at every edge of both pictures.

#include <gtest/gtest.h>

#include "tests/support/clip_cases.h"
#include "toolkit/blit.h"

using toolkit::bitBlt;
using toolkit::Picture;
using toolkit::Pixel;
using toolkit::RasterOp;

namespace {

// A source whose every pixel is distinct, so a misplaced read shows.
Picture numbered(int w, int h) {
    Picture p(w, h);
    // Each pixel gets 0x010000 × (y+1) + 0x000100 × (x+1) + 0x5A, so (x, y) = (2, 1) gives
    // 0x02035A. Every pixel differs from every other while both coordinates stay below 255, so a
    // pixel read from the wrong place shows as the wrong number.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.set(x, y, static_cast<Pixel>(0x010000 * (y + 1) + 0x000100 * (x + 1) + 0x5A));
    return p;
}

}  // namespace

// The outline trick is traced here. Outside the outline, And with white keeps 0x123456 and Or with
// black keeps it again. At x = 1, (0x123456 & 0xA0B0C0) | 0xA0B0C0 gives exactly 0xA0B0C0. At x =
// 2, And with 0 clears the pixel and Or with 0 leaves it black.
TEST(Blit, AndThenOrReplacesInsideTheOutlineOnly) {
    Picture board(4, 1, 0x123456);
    Picture onWhite(4, 1, toolkit::kWhite);
    Picture onBlack(4, 1, toolkit::kBlack);
    onWhite.set(1, 0, 0xA0B0C0);  // the picture's one inside pixel
    onBlack.set(1, 0, 0xA0B0C0);
    onWhite.set(2, 0, 0x000000);  // a black inside pixel survives the two steps too
    onBlack.set(2, 0, 0x000000);
    bitBlt(board, 0, 0, 4, 1, onWhite, 0, 0, RasterOp::And);
    bitBlt(board, 0, 0, 4, 1, onBlack, 0, 0, RasterOp::Or);
    EXPECT_EQ(board.at(0, 0), 0x123456u);
    EXPECT_EQ(board.at(1, 0), 0xA0B0C0u);
    EXPECT_EQ(board.at(2, 0), 0x000000u);
    EXPECT_EQ(board.at(3, 0), 0x123456u);
}

TEST(Blit, OperationsAreExactBitwise) {
    struct Case {
        RasterOp op;
        Pixel expected;
    } cases[] = {{RasterOp::Copy, 0x0F0F0Fu}, {RasterOp::And, 0x0F0000u}, {RasterOp::Or, 0xFF0F0Fu}};
    for (const Case& c : cases) {
        Picture dst(1, 1, 0xFF0000);
        Picture src(1, 1, 0x0F0F0F);
        bitBlt(dst, 0, 0, 1, 1, src, 0, 0, c.op);
        EXPECT_EQ(dst.at(0, 0), c.expected);
    }
}

TEST(Blit, ClipsToSourceDestinationAndNegativePlaces) {
    using namespace test_support;
    // Every clip case starts from a fresh destination filled with 0x777777, so a pixel the
    // transfer should not touch keeps that fill.
    const Picture src = numbered(kClipSourceWidth, kClipSourceHeight);
    for (const ClipCase& c : kClipCases) {
        Picture dst(kClipDestinationWidth, kClipDestinationHeight, 0x777777);
        bitBlt(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, RasterOp::Copy);
        for (int y = 0; y < dst.height(); ++y) {
            for (int x = 0; x < dst.width(); ++x) {
                // Destination (x, y) maps to source (x − dx + sx, y − dy + sy). A pixel takes its
                // source value only when it lies in the requested block and that source pixel
                // exists; otherwise it keeps the fill. ASSERT_EQ stops the test at the first wrong
                // pixel instead of reporting every one.
                const int sx = x - c.dx + c.sx;
                const int sy = y - c.dy + c.sy;
                const bool inBlock = x >= c.dx && y >= c.dy && x < c.dx + c.w && y < c.dy + c.h;
                const Pixel expected = inBlock && src.contains(sx, sy) ? src.at(sx, sy) : 0x777777u;
                ASSERT_EQ(dst.at(x, y), expected) << c.what << " at " << x << "," << y;
            }
        }
    }
}

// The sizes are equal but the source is only 32 rows tall, so the stretch must clip the missing
// rows exactly as bitBlt does. It must also record a single transfer into the destination.
TEST(Blit, StretchOfEqualSizeIsAPlainTransferAndCountsOnce) {
    const Picture src = numbered(64, 32);
    Picture a(100, 100, 0x333333), b(100, 100, 0x333333);
    toolkit::stretchBlt(a, 10, 20, 64, 64, src, 0, 0, 64, 64, RasterOp::Or);
    bitBlt(b, 10, 20, 64, 64, src, 0, 0, RasterOp::Or);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.transfersIn(), 1u);
}

TEST(Blit, StretchScalesByNearestPixel) {
    Picture src(2, 1);
    src.set(0, 0, 0x111111);
    src.set(1, 0, 0x222222);
    Picture dst(4, 2);
    // A 2 × 1 source stretched to 4 × 2 scales by two each way. Columns 0 and 1 take source pixel
    // 0, columns 2 and 3 take source pixel 1, and both rows are the same.
    toolkit::stretchBlt(dst, 0, 0, 4, 2, src, 0, 0, 2, 1, RasterOp::Copy);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(dst.at(0, y), 0x111111u);
        EXPECT_EQ(dst.at(1, y), 0x111111u);
        EXPECT_EQ(dst.at(2, y), 0x222222u);
        EXPECT_EQ(dst.at(3, y), 0x222222u);
    }
}

TEST(Blit, PictureOntoItselfOverlapping) {
    Picture p = numbered(4, 1);
    const Picture before = p;
    // This shifts the row right by one within the same picture. The result must equal a copy from
    // the untouched picture. A left-to-right copy in place would spread before(0, 0) over every
    // pixel.
    bitBlt(p, 1, 0, 3, 1, p, 0, 0, RasterOp::Copy);
    EXPECT_EQ(p.at(0, 0), before.at(0, 0));
    EXPECT_EQ(p.at(1, 0), before.at(0, 0));
    EXPECT_EQ(p.at(2, 0), before.at(1, 0));
    EXPECT_EQ(p.at(3, 0), before.at(2, 0));
}

TEST(Picture, ResizeKeepsTheOverlapAndFillsTheRest) {
    Picture p = numbered(3, 3);
    const Picture before = p;
    // Going from 3 × 3 to 5 × 2 keeps the top-left 3 × 2 block and fills columns 3 and 4 with
    // 0xABCDEF; row 2 is dropped.
    p.resize(5, 2, 0xABCDEF);
    ASSERT_EQ(p.width(), 5);
    ASSERT_EQ(p.height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(p.at(x, y), x < 3 ? before.at(x, y) : 0xABCDEFu);
}
