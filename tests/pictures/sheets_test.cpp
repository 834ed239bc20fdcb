// Pictures for a person to look at: a contact sheet of every slot, a sample town in the normal view and in
// each access view, and the board of each decorated mission. They land in the build's picture folder.
// Painting them also checks that the cell pictures fit together without holes.

#include <gtest/gtest.h>

#include <vector>

#include "board_painter.h"
#include "toolkit/blit.h"

namespace pictures_test {
namespace {

enum class Kind { Residence, Market, School, Tavern, Church, Doctor, Farm, Tree, Road };

// The slots and tall vectors run in parallel: tall[c] is what setCell is told for slots[c].
struct Building {
    Kind kind;
    int x, y;
    std::vector<int> slots;  // anchor first; cells (X,Y), (X+1,Y), (X,Y+1), (X+1,Y+1) or one cell
    std::vector<bool> tall;
};

// All four cells of a tent show the same flat slot.
Building tent(int x, int y) { return {Kind::Residence, x, y, {4, 4, 4, 4}, {false, false, false, false}}; }
Building house(int x, int y) { return {Kind::Residence, x, y, {19, 35, 33, 34}, {false, false, false, false}}; }
// Only the anchor cell of an apartment is painted as tall.
Building apartment(int x, int y) { return {Kind::Residence, x, y, {3, 5, 6, 7}, {true, false, false, false}}; }
// A service building has three tall cells, and its fourth cell, (X+1,Y+1), is flat; the caller
// gives the slots in anchor-first order.
Building service(Kind k, int x, int y, std::vector<int> slots) {
    return {k, x, y, std::move(slots), {true, true, true, false}};
}
Building doctor(int x, int y) { return {Kind::Doctor, x, y, {12}, {true}}; }

class Town {
public:
    explicit Town(const game::SlotPictures& s) : painter_(s) {}

    // Roads are kept apart from the buildings so that they are painted first and never replaced in
    // an access view.
    void road(int x, int y, int slot) { roads_.push_back({Kind::Road, x, y, {slot}, {false}}); }
    void add(Building b) { buildings_.push_back(std::move(b)); }
    // A farm is a 3 x 3 block from (x, y), each cell a one-slot building showing the stage's slot.
    void farm(int x, int y, int stage) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) buildings_.push_back({Kind::Farm, x + i, y + j, {stage}, {false}});
    }
    void tree(int x, int y, int slot) { buildings_.push_back({Kind::Tree, x, y, {slot}, {false}}); }

    // viewed: the kind whose access is shown, or nothing for the normal view
    toolkit::Picture paint(Square square, int mission, const Kind* viewed, bool castle = false) {
        // The board is reset on each paint, so one Town can be painted again in another view.
        painter_.freshBoard(square);
        for (const Building& r : roads_) painter_.setCell(r.x, r.y, r.slots[0], false);
        // Counts residences, not cells: in another kind's view every third residence (counts 2, 5,
        // ...) takes slot 17 and the others 16, so residences 0, 1, 2 show 16, 16, 17.
        int residence = 0;
        for (const Building& b : buildings_) {
            const bool own = viewed && b.kind == *viewed;
            for (std::size_t c = 0; c < b.slots.size(); ++c) {
                // Four slots map c to (c % 2, c / 2): c = 2 gives (X, Y+1), c = 3 gives (X+1,
                // Y+1); a single slot stays on the anchor.
                const int x = b.x + (b.slots.size() == 4 ? int(c % 2) : 0);
                const int y = b.y + (b.slots.size() == 4 ? int(c / 2) : 0);
                // The normal view and the viewed kind show their own slots; every other building
                // is drawn flat.
                if (!viewed || own)
                    painter_.setCell(x, y, b.slots[c], b.tall[c]);
                else if (b.kind == Kind::Residence)
                    painter_.setCell(x, y, residence % 3 == 2 ? 17 : 16, false);
                else
                    painter_.setCell(x, y, 58, false);
            }
            // Raised after all of a building's cells, so the four cells of a house share one
            // substitute.
            if (b.kind == Kind::Residence) ++residence;
        }
        // The walls run along Y = 22 and X = 22 from 9 to 21; the later calls put slot 61 over
        // (15, 22) and (22, 15) and add the corner (22, 22).
        if (castle) {
            for (int k = 9; k <= 21; ++k) {
                painter_.setCell(k, 22, 59, true);
                painter_.setCell(22, k, 60, true);
            }
            painter_.setCell(15, 22, 61, true);
            painter_.setCell(22, 22, 61, true);
            painter_.setCell(22, 15, 61, true);
        }
        return painter_.paint(mission);
    }

private:
    BoardPainter painter_;
    std::vector<Building> roads_, buildings_;
};

void sampleTown(Town& t) {
    for (int x = 3; x <= 27; ++x) t.road(x, 12, 2);
    for (int y = 3; y <= 27; ++y) t.road(15, y, 1);
    // The crossing (15, 12) was stored first as 2, then as 1; this later entry paints last, so the
    // cell shows 37.
    t.road(15, 12, 37);
    // a loop above the main road with its two upper bends, and one below with the other two
    for (int x = 6; x <= 8; ++x) t.road(x, 8, 2);
    for (int y = 9; y <= 11; ++y) { t.road(5, y, 1); t.road(9, y, 1); }
    // Slots 52 and 51 are the loop's upper bends, and 37 marks where each leg meets the main road.
    t.road(5, 8, 52); t.road(9, 8, 51); t.road(5, 12, 37); t.road(9, 12, 37);
    for (int x = 20; x <= 22; ++x) t.road(x, 16, 2);
    for (int y = 13; y <= 15; ++y) { t.road(19, y, 1); t.road(23, y, 1); }
    t.road(19, 16, 50); t.road(23, 16, 49); t.road(19, 12, 37); t.road(23, 12, 37);

    t.add(tent(10, 10)); t.add(house(12, 10)); t.add(doctor(14, 11));
    t.add(apartment(16, 10)); t.add(service(Kind::Market, 18, 10, {8, 9, 10, 11}));
    t.add(service(Kind::School, 20, 10, {25, 31, 26, 30})); t.add(service(Kind::Tavern, 22, 10, {44, 46, 45, 47}));
    t.add(service(Kind::Church, 24, 10, {14, 32, 18, 15}));
    t.add(tent(6, 13)); t.add(house(10, 13)); t.add(apartment(12, 13)); t.add(apartment(16, 13));
    t.add(service(Kind::Church, 6, 9, {14, 32, 18, 15})); t.add(house(24, 13)); t.add(doctor(17, 15));
    t.add(service(Kind::Market, 11, 15, {8, 9, 10, 11})); t.add(tent(20, 14));
    t.farm(4, 17, 13); t.farm(8, 19, 54); t.farm(16, 18, 55);
    // Each row is x, y and slot.
    const int trees[][3] = {{4, 4, 63}, {6, 5, 27}, {7, 5, 27}, {10, 4, 63}, {12, 6, 27}, {13, 6, 27}, {20, 5, 63},
                            {24, 6, 27}, {25, 6, 27}, {25, 7, 63}, {5, 23, 63}, {6, 24, 27}, {12, 24, 27},
                            {13, 24, 63}, {21, 22, 27}, {22, 22, 27}, {22, 23, 27}, {21, 23, 63}, {25, 25, 63}};
    for (const auto& tr : trees) t.tree(tr[0], tr[1], tr[2]);
}

// Nearest-neighbour enlargement: output pixel (x, y) reads source (x0 + x / scale, y0 + y /
// scale), so at scale 2 output (5, 3) reads (x0 + 2, y0 + 1).
toolkit::Picture enlarged(const toolkit::Picture& p, int x0, int y0, int w, int h, int scale) {
    toolkit::Picture out(w * scale, h * scale);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set(x, y, p.at(x0 + x / scale, y0 + y / scale));
    return out;
}

// A cell's ground diamond lies in the lower 32 rows of its 64-high box; every black diamond pixel
// of a cell in the square counts as a hole.
int holesOnLand(const toolkit::Picture& board, Square sq) {
    int holes = 0;
    for (int y = sq.lo; y <= sq.hi; ++y)
        for (int x = sq.lo; x <= sq.hi; ++x)
            for (int j = 0; j < 32; ++j)
                for (int i = 0; i < 64; ++i)
                    if (onDiamond(i, j) && board.at(cellLeft(x, y) + i, cellTop(x, y) + 32 + j) == toolkit::kBlack)
                        ++holes;
    return holes;
}

TEST(BoardPictureSheets, ASampleTownInEveryViewHasNoHoles) {
    const game::SlotPictures& s = loadedSlots();
    Town town(s);
    sampleTown(town);
    // The square 3..27 matches the span of the sample roads.
    const Square square{3, 27};
    const toolkit::Picture normal = town.paint(square, 0, nullptr);
    EXPECT_EQ(holesOnLand(normal, square), 0);
    saveArtifact(normal, "board_town.png");
    saveArtifact(enlarged(normal, 560, 250, 600, 420, 2), "board_town_centre_x2.png");
    const struct {
        Kind kind;
        const char* name;
    } views[] = {{Kind::Market, "market"}, {Kind::School, "school"}, {Kind::Tavern, "tavern"},
                 {Kind::Church, "church"}, {Kind::Doctor, "doctor"}};
    // The same town is repainted for each view, relying on paint's fresh board.
    for (const auto& v : views) {
        const toolkit::Picture view = town.paint(square, 0, &v.kind);
        EXPECT_EQ(holesOnLand(view, square), 0) << v.name;
        saveArtifact(view, std::string("board_town_") + v.name + "_view.png");
    }
}

TEST(BoardPictureSheets, EachDecoratedMissionBoard) {
    const game::SlotPictures& s = loadedSlots();
    for (int mission : {1, 4, 10}) {
        Town town(s);
        const Square sq = squareOf(mission);
        // The middle cell of the square: for lo 3 and hi 27 it is 15.
        const int m = (sq.lo + sq.hi) / 2;
        // The church fills lo..lo+1 on both axes; the house starts at lo + 2 on X and the
        // apartment at lo + 2 on Y, so none overlap.
        town.add(service(Kind::Church, sq.lo, sq.lo, {14, 32, 18, 15}));
        town.add(house(sq.lo + 2, sq.lo));
        town.add(apartment(sq.lo, sq.lo + 2));
        town.add(service(Kind::Market, m, m, {8, 9, 10, 11}));
        town.tree(sq.hi, sq.lo, 63);
        town.tree(sq.lo, sq.hi, 27);
        // Only mission 10 gets the castle.
        const toolkit::Picture board = town.paint(sq, mission, nullptr, mission == 10);
        EXPECT_EQ(holesOnLand(board, sq), 0) << "mission " << mission;
        saveArtifact(board, "board_mission" + std::to_string(mission) + ".png");
    }
}

TEST(BoardPictureSheets, AContactSheetOfEverySlotOverGrass) {
    const game::SlotPictures& s = loadedSlots();
    constexpr int kBox = 80, kColumns = 10;
    // Ten 80-pixel columns by seven rows give 70 places, more than the 64 slots.
    toolkit::Picture sheet(kBox * kColumns, kBox * 7, toolkit::rgb(40, 40, 48));
    int n = 0;
    for (int k = 0; k < 64; ++k) {
        const toolkit::Picture& tile = s.tile[k];
        // Only cell slots (with a mask and 64 wide) and walker frames (12 wide) are drawn; other
        // slots are skipped and take no place, since n counts drawn ones only.
        const bool cell = !s.mask[k].empty() && tile.width() == 64;
        const bool walker = tile.width() == 12;
        if (!cell && !walker) continue;
        // Place n sits at column n % 10, row n / 10, 8 pixels in: n = 13 gives left 248, top 88.
        const int left = (n % kColumns) * kBox + 8, top = (n / kColumns) * kBox + 8;
        if (cell) {
            // Slot 0 goes first as ground on the lower half; a 32-high picture sits on that
            // ground, a 64-high one starts at the top so that its base meets it.
            BoardPainter::put(sheet, s, 0, left, top + 32);
            BoardPainter::put(sheet, s, k, left, top + (tile.height() == 32 ? 32 : 0));
        } else {
            // The 12-wide frame starts 26 pixels in, centred on the 64-wide cell: (64 - 12) / 2 =
            // 26.
            toolkit::bitBlt(sheet, left + 26, top + 24, 12, 17, tile, 0, 0, toolkit::RasterOp::Copy);
        }
        ++n;
    }
    saveArtifact(sheet, "board_contact_sheet.png");
    saveArtifact(enlarged(sheet, 0, 0, sheet.width(), sheet.height(), 2), "board_contact_sheet_x2.png");
}

}  // namespace
}  // namespace pictures_test
