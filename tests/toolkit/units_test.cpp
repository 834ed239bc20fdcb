// The conversions the design tables are written with: twips to pixels, &H00BBGGRR to pixels, points to
// pixels.
#include <gtest/gtest.h>

#include "toolkit/text.h"
#include "toolkit/units.h"

namespace {

using toolkit::bgr;
using toolkit::twips;

TEST(Units, TwipsRoundToTheNearestPixel) {
    struct Case {
        int twips, pixels;
    };
    // Negative twips round the same way on the other side of zero: −8/15 gives −1 and −7/15 gives
    // 0.
    const Case cases[] = {
        {0, 0},     {7, 0},       {8, 1},         {15, 1},     {22, 1},        {23, 2},
        {9360, 624}, {-240, -16}, {2670, 178},    {9270, 618}, {12000, 800},   {9000, 600},
        {375, 25},  {435, 29},    {-7, 0},        {-8, -1},    {1095, 73},     {2175, 145},
    };
    for (const auto& c : cases) EXPECT_EQ(twips(c.twips), c.pixels) << c.twips << " twips";
}

// Halves round away from zero: 259.5 becomes 260 and −2.5 becomes −3.
TEST(Units, RunTimePlacesRoundLikeTheTables) {
    EXPECT_EQ(toolkit::roundPixels((800 - 281) / 2.0), 260);  // 259.5
    EXPECT_EQ(toolkit::roundPixels((600 - 73) / 2.0), 264);   // 263.5
    EXPECT_EQ(toolkit::roundPixels(-2.5), -3);
    EXPECT_EQ(toolkit::roundPixels(-2.4), -2);
}

// bgr swaps the low and high bytes, so 0xF2B38C gives red 0x8C = 140, green 0xB3 = 179 and blue
// 0xF2 = 242.
TEST(Units, BgrLiteralsBecomeRgbPixels) {
    // The static_assert checks bgr at compile time, so it must be usable in constant expressions.
    static_assert(bgr(0x00FFFF) == 0xFFFF00, "&H00FFFF is yellow");
    EXPECT_EQ(bgr(0x00FFFF), toolkit::rgb(255, 255, 0));
    EXPECT_EQ(bgr(0x0000FF), toolkit::rgb(255, 0, 0));
    EXPECT_EQ(bgr(0x00FF00), toolkit::rgb(0, 255, 0));
    EXPECT_EQ(bgr(0xFF0000), toolkit::rgb(0, 0, 255));
    EXPECT_EQ(bgr(0xF2B38C), toolkit::rgb(140, 179, 242));  // the side panel's blue
    EXPECT_EQ(bgr(0x000000), toolkit::kBlack);
}

// At 96 dpi a point is 4/3 pixel: 9.75 pt gives 13 and 8.25 pt gives 11.
TEST(Units, PointSizesAt96Dpi) {
    EXPECT_EQ(toolkit::pointsToPixels(9), 12);
    EXPECT_EQ(toolkit::pointsToPixels(9.75), 13);
    EXPECT_EQ(toolkit::pointsToPixels(11.25), 15);
    EXPECT_EQ(toolkit::pointsToPixels(12), 16);
    EXPECT_EQ(toolkit::pointsToPixels(14.25), 19);
    EXPECT_EQ(toolkit::pointsToPixels(8.25), 11);
}

}  // namespace
