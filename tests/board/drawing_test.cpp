// The drawing passes over a synthetic picture set with one colour per slot.

#include <gtest/gtest.h>

#include "board/cell_codes.h"
#include "board/drawing.h"
#include "board/geometry.h"
#include "tests/board/board_fixture.h"

namespace game {
namespace {

using testing::slotColour;

struct Passes : ::testing::Test {
    testing::StrictBounds strict;
    std::unique_ptr<GameState> s = std::make_unique<GameState>();
    SlotPictures slots = testing::syntheticSlots();
    testing::FakeCanvas canvas;
    DrawContext c{*s, slots, canvas, 15};

    Passes() {
        // A checkerboard of grass looks so neighbouring cells differ.
        for (int y = 0; y <= 30; ++y)
            for (int x = 0; x <= 30; ++x) s->grids.tileImg.set(x, y, (x + y) % 2 ? slot::kGrass : slot::kGrass2);
    }
    // The colour just inside the top corner of a cell's ground diamond (the synthetic pictures are plain
    // rectangles, so lower down a later neighbour's rectangle covers it).
    toolkit::Pixel groundTop(int x, int y) { return canvas.image().at(cellLeft(x, y) + 32, cellTop(x, y) + 34); }
    void setTall(int x, int y, int picture) {
        s->grids.tileImg.set(x, y, static_cast<std::int16_t>(picture));
        s->grids.tallTile.set(x, y, 1);
    }
};

TEST_F(Passes, FullPassSizesCentresAndPaintsEveryCell) {
    canvas.place(-592 - 128, -228 + 64);
    s->scrollX = 128;
    s->scrollY = -64;
    canvas.resize(10, 10);
    DrawTiles(c);
    EXPECT_EQ(canvas.image().width(), 1984);
    EXPECT_EQ(canvas.image().height(), 1056);
    EXPECT_EQ(canvas.left, kBoardHomeLeft);
    EXPECT_EQ(canvas.top, kBoardHomeTop);
    EXPECT_EQ(s->scrollX, 128);
    EXPECT_EQ(s->scrollY, -64);
    EXPECT_EQ(s->drawLoad, 1922);
    EXPECT_EQ(canvas.image().transfersIn(), 1922u);
    EXPECT_EQ(canvas.refreshes, 0) << "the full pass does not show its work";
    // A flat picture lands in the upper half of its block, on the diamond behind it: the cell (29, 29)'s
    // picture shows at the ground of (28, 28).
    EXPECT_EQ(groundTop(28, 28), slotColour(s->grids.tileImg.get(29, 29)));
}

TEST_F(Passes, FlatPassPaintsOnlyMarkedFlatCells) {
    DrawTiles(c);
    setTall(5, 5, slot::kDoctor);
    s->grids.redraw.set(5, 5, 1);   // tall: never drawn by the flat pass
    s->grids.redraw.set(10, 12, 1);
    s->grids.redraw.set(30, 30, 1);
    s->grids.redraw.set(31, 31, 1);  // beyond the board: never drawn
    s->drawLoad = 0;
    const auto before = canvas.image().transfersIn();
    DrawTiles32(c);
    EXPECT_EQ(s->drawLoad, 4);
    EXPECT_EQ(canvas.image().transfersIn() - before, 4u);
    EXPECT_EQ(groundTop(10, 12), slotColour(s->grids.tileImg.get(10, 12)));
    EXPECT_EQ(groundTop(30, 30), slotColour(s->grids.tileImg.get(30, 30)));
    EXPECT_EQ(groundTop(20, 20), slotColour(s->grids.tileImg.get(21, 21))) << "unmarked: left as the full pass put it";
    EXPECT_EQ(s->grids.redraw.get(10, 12), 1) << "the flat pass leaves the marks";
    EXPECT_EQ(canvas.refreshes, 0);
}

// A removal at the edge of the square marks cells behind the board, where the tall pictures of the outer
// cells reach: the flat pass paints them black, as a fresh board shows them, without counting them as
// cells of the board.
TEST_F(Passes, FlatPassPaintsMarkedCellsBehindTheBoardBlack) {
    const struct {
        int x, y;
    } behind[] = {{-1, 5}, {4, -2}, {-1, -1}, {-1, 30}};
    for (const auto& b : behind) s->grids.redraw.set(b.x, b.y, 1);
    s->grids.redraw.set(-2, 4, 0);
    s->grids.redraw.set(31, 2, 1);  // in front of the board: never drawn
    s->drawLeft = -7;
    s->drawTop = -9;
    DrawTiles32(c);
    EXPECT_EQ(canvas.image().transfersIn(), 8u);
    for (const auto& b : behind) EXPECT_EQ(groundTop(b.x, b.y), slotColour(slot::kBlack)) << b.x << "," << b.y;
    EXPECT_EQ(groundTop(-2, 4), toolkit::kBlack) << "unmarked";
    EXPECT_EQ(s->drawLoad, 0);
    EXPECT_EQ(s->drawLeft, -7) << "the scratch values belong to the board's cells";
    EXPECT_EQ(s->drawTop, -9);
    EXPECT_EQ(s->drawCellX, kLastCell);
    EXPECT_EQ(s->drawCellY, kLastCell);
}

// The callers clear the marks on the board after their passes; the flat pass clears those behind it once it
// has painted them, so a later pass with nothing marked paints nothing there, however far out the mark was.
TEST_F(Passes, FlatPassClearsTheMarksBehindTheBoardItPaints) {
    MarginGrid<std::uint8_t>& redraw = s->grids.redraw;
    const struct {
        int x, y;
    } behind[] = {{-1, 0}, {0, -1}, {-2, -2}, {redraw.kXLo, redraw.kYLo}, {-1, kLastCell}, {kLastCell, -2}};
    for (const auto& b : behind) redraw.set(b.x, b.y, 1);
    redraw.set(10, 12, 1);
    DrawTiles32(c);
    const auto afterFirst = canvas.image().transfersIn();
    ASSERT_EQ(afterFirst, 2u * (std::size(behind) + 1));
    for (const auto& b : behind) EXPECT_EQ(redraw.get(b.x, b.y), 0) << b.x << "," << b.y;
    EXPECT_EQ(redraw.get(10, 12), 1) << "the marks on the board are the callers' to clear";

    redraw.set(10, 12, 0);
    DrawTiles32(c);
    EXPECT_EQ(canvas.image().transfersIn(), afterFirst) << "nothing marked: nothing painted";
}

TEST_F(Passes, TallPassDrawsEveryTallCellOnceWhateverItsMark) {
    setTall(3, 4, slot::kMarket1);   // mark never set
    setTall(7, 7, slot::kChurch1);
    s->grids.redraw.set(7, 7, 1);
    setTall(9, 2, slot::kSchool1);
    s->grids.redraw.set(9, 2, 0);
    setTall(33, 2, slot::kDoctor);   // beyond the board: never drawn
    DrawTiles2(c);
    EXPECT_EQ(canvas.image().transfersIn(), 6u);
    EXPECT_EQ(s->drawLoad, 6);
    EXPECT_EQ(canvas.refreshes, 1);
    // A tall picture fills its whole 64 x 64 box.
    EXPECT_EQ(canvas.image().at(cellLeft(7, 7) + 32, cellTop(7, 7) + 4), slotColour(slot::kChurch1));
    EXPECT_EQ(canvas.image().at(cellLeft(7, 7) + 32, cellTop(7, 7) + 60), slotColour(slot::kChurch1));
}

TEST_F(Passes, OnlyTheThirdTallPassClearsTheSavedFlags) {
    s->drawFlagA = 1;
    s->drawFlagB = 1;
    DrawTiles2(c);
    EXPECT_EQ(s->drawFlagA, 1);
    EXPECT_EQ(s->drawFlagB, 1);
    DrawTiles3(c);
    EXPECT_EQ(s->drawFlagA, 0);
    EXPECT_EQ(s->drawFlagB, 0);
}

TEST_F(Passes, DecorationsByMission) {
    struct Case {
        int mission;
        unsigned transfers;
        int refreshes;  // before the tall pass's own
        int drawLoad;
    } cases[] = {
        {0, 0, 0, 0},  {1, 1, 1, 1},  {2, 1, 1, 1},  {3, 1, 1, 1},  {4, 8, 1, 0},   {5, 8, 1, 0},  {6, 8, 1, 0},
        {7, 0, 0, 0},  {9, 0, 0, 0},  {10, 1, 1, 0}, {11, 1, 1, 0}, {12, 0, 0, 0},  {15, 0, 0, 0}, {16, 0, 0, 0},
        {20, 0, 0, 0}, {29, 0, 0, 0},
    };
    for (const Case& k : cases) {
        testing::FakeCanvas fresh;
        auto state = std::make_unique<GameState>();
        DrawContext ctx{*state, slots, fresh, k.mission};
        DrawTiles2(ctx);
        EXPECT_EQ(fresh.image().transfersIn(), k.transfers) << "mission " << k.mission;
        EXPECT_EQ(fresh.refreshes, k.refreshes + 1) << "mission " << k.mission;
        EXPECT_EQ(state->drawLoad, k.drawLoad) << "mission " << k.mission;
    }
}

TEST_F(Passes, DecorationIsOneOrTransferAtItsPlace) {
    testing::FakeCanvas fresh;
    fresh.image().fill(0x100000);
    auto state = std::make_unique<GameState>();
    DrawContext ctx{*state, slots, fresh, 10};
    paintDecorations(ctx);
    // The castle block spans 508..1472 across and 254..546 down.
    EXPECT_EQ(fresh.image().at(508, 254), 0x100010u);
    EXPECT_EQ(fresh.image().at(1472, 546), 0x100010u);
    EXPECT_EQ(fresh.image().at(507, 254), 0x100000u);
    EXPECT_EQ(fresh.image().at(1473, 546), 0x100000u);
    paintDecorations(ctx);
    EXPECT_EQ(fresh.image().at(600, 300), 0x100010u) << "painting it again changes nothing";
}

// Each decoration from its own picture at its own corner: the synthetic pictures give every decoration
// picture a colour bit of its own, so the corner pixel tells which picture came there, and the pixels just
// left of and above the corner show that it came no further.
TEST_F(Passes, EachDecorationFromItsPictureAtItsCorner) {
    constexpr toolkit::Pixel kHills = 0x010000, kRiver = 0x000100, kHarbour = 0x000002, kRiverMouth = 0x000004,
                             kSea = 0x000008, kCastle = 0x000010;
    struct Case {
        int mission;
        toolkit::Pixel bit;
        int left, top;
    } cases[] = {
        {1, kHills, 73, 29},    {4, kRiver, 983, 67},  {4, kHarbour, 455, 202}, {4, kRiverMouth, 821, 19},
        {4, kSea, 699, 80},     {4, kSea, 577, 141},   {4, kSea, 333, 263},     {4, kSea, 211, 324},
        {4, kSea, 89, 385},     {10, kCastle, 508, 254},
    };
    for (const Case& k : cases) {
        testing::FakeCanvas fresh;
        auto state = std::make_unique<GameState>();
        DrawContext ctx{*state, slots, fresh, k.mission};
        paintDecorations(ctx);
        const toolkit::Picture& board = fresh.image();
        SCOPED_TRACE("mission " + std::to_string(k.mission) + " at " + std::to_string(k.left) + "," +
                     std::to_string(k.top));
        EXPECT_EQ(board.at(k.left, k.top) & k.bit, k.bit);
        EXPECT_EQ(board.at(k.left - 1, k.top) & k.bit, 0u);
        EXPECT_EQ(board.at(k.left, k.top - 1) & k.bit, 0u);
    }
}

}  // namespace
}  // namespace game
