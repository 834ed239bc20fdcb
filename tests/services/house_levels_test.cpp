// House levels: tent, house or apartment by the capacity of the four cells, at the thresholds 4 and 9,
// and the cells marked for repainting behind a residence whose picture changes.

#include <array>
#include <set>
#include <utility>

#include "service_board.h"

namespace game::testing {
namespace {

using Cell = std::pair<int, int>;

// AccessOverlay stands for a residence whose four cells all show picture 16 in place of its level
// picture.
enum class Look { Tent, House, Apartment, AccessOverlay };

struct LookData {
    std::array<int, 4> pictures;  // (X, Y), (X + 1, Y), (X, Y + 1), (X + 1, Y + 1)
    // Only the first cell carries this tallTile value; the other three cells always get 0.
    int firstTall;
};
LookData lookData(Look look) {
    switch (look) {
        case Look::Tent: return {{4, 4, 4, 4}, 0};
        case Look::House: return {{19, 35, 33, 34}, 0};
        case Look::Apartment: return {{3, 5, 6, 7}, 1};
        case Look::AccessOverlay: return {{16, 16, 16, 16}, 0};
    }
    // Reached only by a value outside the enum.
    return {};
}

constexpr std::array<Cell, 4> kOwn = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
// The five cells left of and above the residence, with the corner between them; three further
// cells reach one step beyond those.
constexpr std::array<Cell, 5> kFiveBehind = {{{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
constexpr std::array<Cell, 3> kThreeFurther = {{{-2, -1}, {-2, -2}, {-1, -2}}};

enum class Marks { None, Own, OwnAndFive, OwnAndEight };

std::set<Cell> expectedMarks(Marks marks, int x, int y) {
    std::set<Cell> cells;
    auto add = [&](auto const& offsets) {
        for (const Cell& o : offsets) cells.insert({x + o.first, y + o.second});
    };
    if (marks != Marks::None) add(kOwn);
    if (marks == Marks::OwnAndFive || marks == Marks::OwnAndEight) add(kFiveBehind);
    if (marks == Marks::OwnAndEight) add(kThreeFurther);
    return cells;
}

class HouseLevels : public ServiceBoard {
protected:
    void show(int x, int y, Look look) {
        const LookData d = lookData(look);
        for (std::size_t i = 0; i < kOwn.size(); ++i) {
            g().tileImg.set(x + kOwn[i].first, y + kOwn[i].second, static_cast<std::int16_t>(d.pictures[i]));
            g().tallTile.set(x + kOwn[i].first, y + kOwn[i].second, i == 0 ? d.firstTall : 0);
        }
    }
    void setCaps(int x, int y, std::array<double, 4> caps) {
        for (std::size_t i = 0; i < kOwn.size(); ++i) g().houseCap.set(x + kOwn[i].first, y + kOwn[i].second, caps[i]);
    }
    void expectLook(int x, int y, Look look, const char* what) {
        const LookData d = lookData(look);
        for (std::size_t i = 0; i < kOwn.size(); ++i) {
            const int cx = x + kOwn[i].first, cy = y + kOwn[i].second;
            EXPECT_EQ(g().tileImg.get(cx, cy), d.pictures[i]) << what << ", cell " << i;
            EXPECT_EQ(g().tallTile.get(cx, cy), i == 0 ? d.firstTall : 0) << what << ", cell " << i;
        }
    }
    // A 10 by 10 window around the residence, wider than any expected mark, so stray marks also
    // fail the comparison.
    std::set<Cell> markedAround(int x, int y) {
        std::set<Cell> cells;
        for (int cx = x - 4; cx <= x + 5; ++cx)
            for (int cy = y - 4; cy <= y + 5; ++cy)
                if (g().redraw.get(cx, cy) == 1) cells.insert({cx, cy});
        return cells;
    }
};

TEST_F(HouseLevels, LevelAndRepaintMarksByCapacity) {
    struct Case {
        const char* what;
        Look before;
        std::array<double, 4> caps;
        Look after;
        Marks marks;
    } cases[] = {
        {"tent reaching 6 becomes a house", Look::Tent, {6, 6, 6, 6}, Look::House, Marks::OwnAndEight},
        {"tent at exactly 4 is left alone", Look::Tent, {4, 4, 4, 4}, Look::Tent, Marks::None},
        {"tent with one cell at 4 is left alone", Look::Tent, {5, 5, 5, 4}, Look::Tent, Marks::None},
        {"house with one cell at 4 becomes a tent", Look::House, {5, 5, 5, 4}, Look::Tent, Marks::OwnAndFive},
        {"tent at exactly 9 becomes a house", Look::Tent, {9, 9, 9, 9}, Look::House, Marks::OwnAndEight},
        {"house at 10 becomes an apartment", Look::House, {10, 10, 10, 10}, Look::Apartment, Marks::OwnAndEight},
        {"tent at 10, 10, 10, 9.5 becomes an apartment", Look::Tent, {10, 10, 10, 9.5}, Look::Apartment,
         Marks::OwnAndEight},
        {"apartment with one cell at 9 becomes a house", Look::Apartment, {10, 9, 10, 10}, Look::House,
         Marks::OwnAndEight},
        {"apartment falling to 4 becomes a tent", Look::Apartment, {4, 4, 4, 4}, Look::Tent, Marks::OwnAndEight},
        {"house falling to 4 becomes a tent", Look::House, {4, 4, 4, 4}, Look::Tent, Marks::OwnAndFive},
        {"unchanged house is rewritten", Look::House, {6, 6, 6, 6}, Look::House, Marks::OwnAndEight},
        {"unchanged apartment is rewritten", Look::Apartment, {12, 12, 12, 12}, Look::Apartment,
         Marks::OwnAndEight},
        {"tent under an access overlay is written back", Look::AccessOverlay, {2, 2, 2, 2}, Look::Tent, Marks::Own},
        {"house under an access overlay is written back", Look::AccessOverlay, {6, 6, 6, 6}, Look::House,
         Marks::OwnAndEight},
    };
    constexpr int x = 10, y = 10;
    for (const Case& c : cases) {
        freshBoard();
        residence(x, y);
        show(x, y, c.before);
        setCaps(x, y, c.caps);
        UpdateHouseLevels(s());
        expectLook(x, y, c.after, c.what);
        // Set equality, so a missing mark and an extra one both fail.
        EXPECT_EQ(markedAround(x, y), expectedMarks(c.marks, x, y)) << c.what;
    }
}

TEST_F(HouseLevels, EveryResidenceOnTheBoardIsUpdated) {
    // Residences at the edges of side 28: the marks behind the first reach index -1 and stay in the grids.
    residence(1, 1);
    residence(28, 28);
    residence(1, 28);
    // Only the first residence gets pictures; the case texts name the other two tents.
    show(1, 1, Look::Apartment);
    setCaps(1, 1, {3, 3, 3, 3});
    setCaps(28, 28, {10, 10, 10, 10});
    setCaps(1, 28, {6, 6, 6, 6});
    UpdateHouseLevels(s());
    expectLook(1, 1, Look::Tent, "apartment at (1, 1)");
    expectLook(28, 28, Look::Apartment, "tent at (28, 28)");
    expectLook(1, 28, Look::House, "tent at (1, 28)");
    // (-1, -1) is the offset (-2, -2) from (1, 1), and (-1, 27) is (-2, -1) from (1, 28). Both lie
    // outside the board but inside the grids.
    EXPECT_EQ(g().redraw.get(-1, -1), 1);
    EXPECT_EQ(g().redraw.get(-1, 27), 1);
}

TEST_F(HouseLevels, OtherCellsAreNotTouched) {
    // A market with capacities above 9 must keep its picture and get no repaint marks.
    building(code::kMarket, 10, 10);
    g().tileImg.set(10, 10, 8);
    g().houseCap.set(10, 10, 12);
    g().houseCap.set(11, 10, 12);
    g().houseCap.set(10, 11, 12);
    g().houseCap.set(11, 11, 12);
    UpdateHouseLevels(s());
    EXPECT_EQ(g().tileImg.get(10, 10), 8);
    EXPECT_EQ(markedAround(10, 10), std::set<Cell>{});
}

}  // namespace
}  // namespace game::testing
