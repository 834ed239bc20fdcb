// The STATISTICS panel: the month columns and their headers, the rating rows as they stood before the
// opening, closing with the access legend, and the tax buttons with their recomputation and repaint.

#include <string>
#include <vector>

#include "board/cell_codes.h"
#include "tests/gameform/game_form_fixture.h"

namespace game {
namespace {

using testing::GameFormTest;

struct Statistics : GameFormTest {
    Statistics() { begin(); }
    // A fresh game form (its labels start from their design captions) with only the clicks moving things.
    void begin() {
        if (game.loaded()) game.unload();
        start(15);
        for (const char* other : {"Timer1", "Timer2", "Timer5", "Timer7"}) game.timer(other).setEnabled(false);
        h.sound.played.clear();
    }
    // A residence at (x, y) whose four cells reach a market.
    void residenceWithMarket(int x, int y) {
        int part = 11;
        for (int dy = 0; dy <= 1; ++dy)
            for (int dx = 0; dx <= 1; ++dx) {
                s().grids.cellCode.set(x + dx, y + dy, part++);
                s().grids.access.set(1, x + dx, y + dy, 1);
            }
    }
    std::string cell(int column, int row) { return game.label("stlbl" + std::to_string(column), row - 1).caption(); }
    std::string header(int column) { return game.label("mon" + std::to_string(column) + "lbl").caption(); }
    std::string taxShown() { return game.label("showtaxrate").caption(); }
    toolkit::Frame& panel() { return game.frame("statusframe"); }
};

TEST_F(Statistics, OpeningShowsTheMonthUpToNowWithTheRatingsAsTheyStood) {
    s().statCol = 1;
    s().population = 321;
    s().taxRate = 20;
    s().marketRating = 7;
    residenceWithMarket(10, 10);
    game.frame("Frame13").setVisible(true);

    h.click(game, "Statusreport");

    EXPECT_EQ(h.sound.played, std::vector<std::string>{"sound1.wav"});
    EXPECT_TRUE(panel().visible());
    EXPECT_EQ(panel().left(), 75);
    EXPECT_EQ(panel().top(), 85);
    EXPECT_FALSE(game.frame("Frame13").visible());
    EXPECT_EQ(taxShown(), "20");
    EXPECT_EQ(s().stats.get(1, 1), 321);
    EXPECT_EQ(cell(1, 1), "321");
    EXPECT_EQ(cell(1, 2), "321") << "the first month's newcomers are the whole population";
    EXPECT_EQ(cell(1, 10), "7") << "the rating as it stood before the opening";
    EXPECT_EQ(s().marketRating, 100) << "worked out after the fill";

    h.click(game, "Statusreport");  // again while open: a refresh
    EXPECT_TRUE(panel().visible());
    EXPECT_EQ(cell(1, 10), "100");
}

// Up to four months, the current one last; columns not yet reached keep "0" and an empty header.
TEST_F(Statistics, ColumnsAndHeadersByMonth) {
    struct Case {
        int statCol, month;
        std::vector<std::string> headers;
        std::vector<int> columns;  // the stats column under each filled frame column
    };
    const std::vector<Case> cases{
        {1, 6, {"6/1716", "", "", ""}, {1}},
        {2, 1, {"12/1715", "1/1716", "", ""}, {1, 2}},
        {3, 2, {"12/1715", "1/1716", "2/1716", ""}, {1, 2, 3}},
        {5, 3, {"12/1715", "1/1716", "2/1716", "3/1716"}, {2, 3, 4, 5}},
        {7, 1, {"10/1715", "11/1715", "12/1715", "1/1716"}, {4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statCol);
        begin();
        handOver.year = 1716;
        s().month = c.month;
        s().statCol = c.statCol;
        for (int column = 1; column < c.statCol; ++column) s().stats.set(column, 1, 100.0 * column);
        s().population = 100 * c.statCol;

        h.click(game, "Statusreport");

        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(header(k), c.headers[static_cast<std::size_t>(k - 1)]);
            const bool filled = k <= static_cast<int>(c.columns.size());
            const std::string population =
                filled ? std::to_string(100 * c.columns[static_cast<std::size_t>(k - 1)]) : "0";
            EXPECT_EQ(cell(k, 1), population);
            if (!filled) {
                EXPECT_EQ(cell(k, 14), "0");
            }
        }
    }
}

TEST_F(Statistics, ClosingShowsTheLegendOnlyInAnAccessView) {
    for (int view : {0, 3}) {
        SCOPED_TRACE(view);
        h.click(game, "Statusreport");
        s().viewMode = view;
        game.frame("Frame13").move(0, 0);
        h.sound.played.clear();
        h.click(game, "statusclose");
        EXPECT_FALSE(panel().visible());
        EXPECT_TRUE(h.sound.played.empty());
        toolkit::Frame& legend = game.frame("Frame13");
        EXPECT_EQ(legend.visible(), view != 0);
        if (view != 0) {
            EXPECT_EQ(legend.left(), 100);
            EXPECT_EQ(legend.top(), 520);
        }
    }
}

// The rate moves by 5 within 0..30 and acts on the housing capacity at once: a residence with one service
// holds (2 + 2) x (1 + (15 - rate) / 50) on each of its four cells. The access flags stand as they are (a
// market the board no longer has still counts), and the statistics and ratings are left alone.
TEST_F(Statistics, TaxButtons) {
    struct Case {
        const char* button;
        int from, to;
        int housing;
    };
    const Case cases[] = {
        {"taxrateminus", 15, 10, 17}, {"taxrateminus", 5, 0, 20},  {"taxrateminus", 0, 0, 20},
        {"taxrateplus", 15, 20, 14},  {"taxrateplus", 25, 30, 11}, {"taxrateplus", 30, 30, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.from));
        begin();
        residenceWithMarket(10, 10);
        s().foodStored = 1000;
        s().taxRate = c.from;
        s().marketRating = 42;
        s().stats.set(s().statCol, 1, -1);
        h.click(game, "Statusreport");
        const double storedPopulation = s().stats.get(s().statCol, 1);
        const int rating = s().marketRating;
        h.sound.played.clear();

        h.click(game, c.button);

        EXPECT_EQ(s().taxRate, c.to);
        EXPECT_EQ(taxShown(), std::to_string(c.to));
        EXPECT_EQ(s().housingTotal, c.housing);
        EXPECT_EQ(s().grids.access.get(1, 10, 10), 1);
        EXPECT_EQ(s().stats.get(s().statCol, 1), storedPopulation);
        EXPECT_EQ(s().marketRating, rating);
        EXPECT_TRUE(h.sound.played.empty());
    }
}

// A cell marked for repaint shows its new picture after a tax change in the normal view, and the marks are
// cleared; in an access view nothing is painted and the marks stay.
TEST_F(Statistics, TaxChangeRepaintsOnlyInTheNormalView) {
    for (int view : {0, 2}) {
        SCOPED_TRACE(view);
        begin();
        h.click(game, "Statusreport");
        s().viewMode = view;
        s().grids.cellCode.set(4, 4, code::kEmpty);
        s().grids.tallTile.set(4, 4, 0);
        s().grids.tileImg.set(4, 4, slot::kRoadJunction);
        s().grids.redraw.set(4, 4, 1);
        const std::vector<toolkit::Pixel> before = game.picture("picScroll").image().pixels();

        h.click(game, "taxrateplus");

        const bool painted = game.picture("picScroll").image().pixels() != before;
        EXPECT_EQ(painted, view == 0);
        EXPECT_EQ(s().grids.redraw.get(4, 4), view == 0 ? 0 : 1);
    }
}

TEST_F(Statistics, PictureOfTheOpenPanel) {
    handOver.year = 1716;
    s().month = 3;
    s().statCol = 6;
    const double months[][9] = {
        {180, 12, 96, -40, -120, -64, 266, -45, 1210},
        {204, 24, 110, -40, -35, 35, 266, -51, 1390},
        {236, 32, 122, -48, -210, -136, 400, -59, 1560},
    };
    for (int m = 0; m < 3; ++m)
        for (int row = 1; row <= 9; ++row) s().stats.set(3 + m, row, months[m][row - 1]);
    s().population = 251;
    s().taxRate = 10;
    h.click(game, "Statusreport");
    h.saveFrame("statistics_panel.png");
}

}  // namespace
}  // namespace game
