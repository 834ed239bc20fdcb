// The board picture after a demolition on the board's outer cells: a tall picture reaches one row step
// above its cell, over the black behind the board, and a demolition must take that part away too. The
// picture is compared with the same state drawn afresh, as a game set up on it draws it.

#include "tests/demolition/demolition_fixture.h"

#include <algorithm>
#include <memory>
#include <sstream>

namespace game {
namespace {

namespace tool = testing::tool;

constexpr int kLargestSide = 28;  // the square 1..29: one cell from every edge of the board
constexpr int kWindowMiddleX = 400, kWindowMiddleY = 300;
constexpr int kApartmentTaxRate = 0;  // three services then lift a residence to an apartment

// Where the pictures of two boards differ: how many pixels, and the box around them.
struct PictureDifference {
    int pixels = 0;
    int left = 0, top = 0, right = -1, bottom = -1;

    static PictureDifference between(const toolkit::Picture& a, const toolkit::Picture& b) {
        PictureDifference d;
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
        if (pixels > 0) out << " within " << left << ".." << right << " x " << top << ".." << bottom;
        return out.str();
    }
};

struct Kind {
    const char* name;
    int tool;
    int side;
    bool apartment;  // a residence lifted to an apartment by the services beside it
};
constexpr Kind kChurch{"church", tool::kChurch, 2, false};
constexpr Kind kTallKinds[] = {
    {"market", tool::kMarket, 2, false}, {"school", tool::kSchool, 2, false},
    {"tavern", tool::kTavern, 2, false}, kChurch,
    {"doctor", tool::kDoctor, 1, false}, {"apartment", tool::kHouse, 2, true},
};

// A place on the board by the square's edges: each coordinate at its first anchor, its last, or midway.
enum class Along { First, Middle, Last };
struct Place {
    const char* name;
    Along x, y;
};
constexpr Place kEdgePlaces[] = {
    {"top corner", Along::First, Along::First},     {"upper right edge", Along::Middle, Along::First},
    {"right corner", Along::Last, Along::First},    {"upper left edge", Along::First, Along::Middle},
    {"left corner", Along::First, Along::Last},     {"lower right edge", Along::Last, Along::Middle},
    {"lower left edge", Along::Middle, Along::Last}, {"bottom corner", Along::Last, Along::Last},
};

struct EdgeDemolition : testing::DemolitionTest {
    // The state as it stands, drawn on a black picture as a game set up on it draws its board: the full
    // pass, the flat pass over every cell, then the decorations and the tall cells.
    toolkit::Picture freshBoard() {
        auto state = std::make_unique<GameState>(s());
        testing::FakeCanvas canvas;
        DrawContext c{*state, testing::boardPictures(), canvas, handOver.missionNo};
        DrawTiles(c);
        markAll(*state, kBoardCells, 1);
        DrawTiles32(c);
        DrawTiles2(c);
        return canvas.image();
    }
    PictureDifference fromFresh() { return PictureDifference::between(board(), freshBoard()); }

    // A press on cell (x, y) after scrolling the board, as the screen edges do, to bring it to the middle
    // of the window.
    void pressInView(int x, int y) {
        toolkit::PictureBox& picture = game.picture("picScroll");
        const test_support::LocalPoint at = inCell(x, y);
        const int left = kWindowMiddleX - at.x, top = kWindowMiddleY - at.y;
        s().scrollX += picture.left() - left;
        s().scrollY += picture.top() - top;
        picture.move(left, top);
        pressCell(x, y);
    }

    static int coordinate(Along a, const BuildableSquare& sq, int side) {
        switch (a) {
            case Along::First: return sq.lo;
            case Along::Middle: return (sq.lo + sq.lastAnchor(side)) / 2;
            case Along::Last: return sq.lastAnchor(side);
        }
        return sq.lo;
    }

    // The object of `kind` at (x, y) with a street on its side toward the middle of the board; for an
    // apartment the street has a tavern, a market and a school beside the residence.
    void placeWithStreet(const Kind& kind, int x, int y) {
        const int streetY = y < kBoardCells / 2 ? y + kind.side : y - 1;
        const int step = x < kBoardCells / 2 ? 2 : -2;
        const int far = kind.apartment ? x + 4 * step : x;
        roadRow(streetY, std::min(x, far), std::max(x, far) + 1);
        place(kind.tool, x, y);
        if (!kind.apartment) return;
        s().taxRate = kApartmentTaxRate;
        place(tool::kTavern, x + step, y);  // the nearest: the smallest area
        place(tool::kMarket, x + 2 * step, y);
        place(tool::kSchool, x + 3 * step, y);
    }
};

// Every kind with a tall picture, demolished by a press on the board at each edge and corner of the
// largest square: the board shows afterwards exactly what a fresh drawing of the same state shows.
TEST_F(EdgeDemolition, TallObjectsAtTheEdgesLeaveNothingBehind) {
    const BuildableSquare sq = BuildableSquare::of(kLargestSide);
    for (const Kind& kind : kTallKinds) {
        for (const Place& place : kEdgePlaces) {
            const int x = coordinate(place.x, sq, kind.side), y = coordinate(place.y, sq, kind.side);
            SCOPED_TRACE(std::string(kind.name) + " at the " + place.name + " (" + std::to_string(x) + "," +
                         std::to_string(y) + ")");
            game.unload();
            begin(15, kLargestSide);
            placeWithStreet(kind, x, y);
            settle();
            ASSERT_EQ(s().grids.tallTile.get(x, y), 1) << "the object shows a tall picture";
            ASSERT_EQ(fromFresh().pixels, 0) << "before the press: " << fromFresh().describe();

            pressInView(x, y);
            ASSERT_EQ(code(x, y), 0);
            EXPECT_EQ(fromFresh().pixels, 0) << fromFresh().describe();
        }
    }
}

// Demolitions beside the missions' decorations and the castle's walls, on the map side the menu gives the
// mission and on the largest one, where the marks reach beyond the board under the hills and the sea.
TEST_F(EdgeDemolition, DecorationsStandAsAFreshBoardShowsThem) {
    struct Case {
        const char* name;
        int mission;
        int mapSide;
        int x, y;
    } cases[] = {
        {"hills, upper right edge of the square", 1, 18, 14, 6},
        {"hills, upper right edge of the board", 1, kLargestSide, 14, 1},
        {"hills, upper left edge of the board", 1, kLargestSide, 1, 14},
        {"coast, upper left edge of the square", 4, 22, 4, 14},
        {"coast, upper left edge of the board", 4, kLargestSide, 1, 14},
        {"coast, top corner of the board", 4, kLargestSide, 1, 1},
        {"castle, behind its front wall", 10, 12, 19, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.unload();
        begin(c.mission, c.mapSide);
        placeWithStreet(kChurch, c.x, c.y);
        settle();
        ASSERT_EQ(fromFresh().pixels, 0) << "before the press: " << fromFresh().describe();

        pressInView(c.x, c.y);
        ASSERT_EQ(code(c.x, c.y), 0);
        EXPECT_EQ(fromFresh().pixels, 0) << fromFresh().describe();
    }
}

// A church at the edge left without its only road collapses 7.5 seconds later, and leaves nothing behind
// either.
TEST_F(EdgeDemolition, BuildingsCollapsingAtTheEdgesLeaveNothingBehind) {
    constexpr int kCollapseDelay = 7500;
    struct Case {
        const char* name;
        int x, y;   // the church
        int roadY;  // its one road, below its first cell
    } cases[] = {
        {"upper right edge", 14, 1, 3},
        {"upper left edge", 1, 14, 16},
        {"top corner", 1, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.unload();
        begin(15, kLargestSide);
        place(tool::kRoad, c.x, c.roadY);
        place(tool::kChurch, c.x, c.y);
        settle();
        pressInView(c.x, c.roadY);
        ASSERT_TRUE(collapsePending());
        h.advance(kCollapseDelay);
        ASSERT_EQ(code(c.x, c.y), 0) << "the church has collapsed";
        EXPECT_EQ(fromFresh().pixels, 0) << fromFresh().describe();
    }
}

}  // namespace
}  // namespace game
