#pragma once
// A game on the largest map, with tall objects at the edges and corners of its square, one cell from every
// edge of the board: their tall pictures reach one row step above their cells, over the black behind the
// board. The board picture is compared with the same state drawn afresh, as a game set up on it draws it.

#include "tests/demolition/demolition_fixture.h"
#include "tests/support/picture_difference.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace game::testing {

inline constexpr int kLargestSide = 28;  // the square 1..29: one cell from every edge of the board

struct Kind {
    const char* name;
    int tool;
    int side;
    bool apartment;  // a residence lifted to an apartment by the services beside it
};
inline constexpr Kind kMarket{"market", tool::kMarket, 2, false};
inline constexpr Kind kSchool{"school", tool::kSchool, 2, false};
inline constexpr Kind kTavern{"tavern", tool::kTavern, 2, false};
inline constexpr Kind kChurch{"church", tool::kChurch, 2, false};
inline constexpr Kind kDoctor{"doctor", tool::kDoctor, 1, false};
inline constexpr Kind kApartment{"apartment", tool::kHouse, 2, true};
inline constexpr Kind kTallKinds[] = {kMarket, kSchool, kTavern, kChurch, kDoctor, kApartment};

// A place on the board by the square's edges: each coordinate at its first anchor, its last, or midway.
enum class Along { First, Middle, Last };
struct Place {
    const char* name;
    Along x, y;
};
inline constexpr Place kEdgePlaces[] = {
    {"top corner", Along::First, Along::First},     {"upper right edge", Along::Middle, Along::First},
    {"right corner", Along::Last, Along::First},    {"upper left edge", Along::First, Along::Middle},
    {"left corner", Along::First, Along::Last},     {"lower right edge", Along::Last, Along::Middle},
    {"lower left edge", Along::Middle, Along::Last}, {"bottom corner", Along::Last, Along::Last},
};

struct EdgeBoardTest : DemolitionTest {
    static constexpr int kWindowMiddleX = 400, kWindowMiddleY = 300;
    static constexpr int kApartmentTaxRate = 0;  // three services then lift a residence to an apartment
    static constexpr int kNormalView = 0;        // the view label of no kind

    // The state as it stands, drawn on a black picture as a game set up on it draws its board: the full
    // pass, the flat pass over every cell, then the decorations and the tall cells.
    toolkit::Picture freshBoard() {
        auto state = std::make_unique<GameState>(s());
        FakeCanvas canvas;
        DrawContext c{*state, boardPictures(), canvas, handOver.missionNo};
        DrawTiles(c);
        markAll(*state, kBoardCells, 1);
        DrawTiles32(c);
        DrawTiles2(c);
        return canvas.image();
    }
    test_support::PictureDifference fromFresh() {
        return test_support::PictureDifference::between(board(), freshBoard());
    }

    // The repaint marks behind the board (X or Y below 0, neither beyond 30): the flat pass clears each once
    // it has painted it, so none is left after a repaint.
    int marksBehindTheBoard() {
        const MarginGrid<std::uint8_t>& redraw = s().grids.redraw;
        int marks = 0;
        for (int y = redraw.kYLo; y <= kLastCell; ++y)
            for (int x = redraw.kXLo; x <= kLastCell; ++x)
                if (x < 0 || y < 0) marks += redraw.get(x, y);
        return marks;
    }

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

    // A click on the view label `index`.
    void chooseView(int index) { h.click(game, "seer", index); }

    static int coordinate(Along a, const BuildableSquare& sq, int side) {
        switch (a) {
            case Along::First: return sq.lo;
            case Along::Middle: return (sq.lo + sq.lastAnchor(side)) / 2;
            case Along::Last: return sq.lastAnchor(side);
        }
        return sq.lo;
    }
    // The first cell of an object of `kind` at `place` on the largest square.
    static std::pair<int, int> cellAt(const Kind& kind, const Place& place) {
        const BuildableSquare sq = BuildableSquare::of(kLargestSide);
        return {coordinate(place.x, sq, kind.side), coordinate(place.y, sq, kind.side)};
    }
    static std::string nameOf(const Kind& kind, const Place& place) {
        const auto [x, y] = cellAt(kind, place);
        return std::string(kind.name) + " at the " + place.name + " (" + std::to_string(x) + "," +
               std::to_string(y) + ")";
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

    // A new game of open play on the largest map with only the object of `kind` at `place` and its street,
    // settled as play leaves it.
    void beginWith(const Kind& kind, const Place& place) {
        game.unload();
        begin(mission::kOpenPlay, kLargestSide);
        const auto [x, y] = cellAt(kind, place);
        placeWithStreet(kind, x, y);
        settle();
    }

    // Every object of `kinds` at every edge place, each in a new game (beginWith) seen through view `view`:
    // once the object shows its tall picture and the board shows what a fresh drawing shows, `check(kind,
    // x, y)` with the object's first cell. A fatal failure ends the run, as it would end a test's own loop.
    template <typename Check>
    void forEachTallObjectAtTheEdges(std::span<const Kind> kinds, int view, Check check) {
        for (const Kind& kind : kinds) {
            for (const Place& place : kEdgePlaces) {
                SCOPED_TRACE(nameOf(kind, place));
                const auto [x, y] = cellAt(kind, place);
                beginWith(kind, place);
                if (view != kNormalView) chooseView(view);
                ASSERT_EQ(s().grids.tallTile.get(x, y), 1) << "the object shows a tall picture";
                ASSERT_EQ(fromFresh().pixels, 0) << "as set up: " << fromFresh().describe();
                check(kind, x, y);
                if (HasFatalFailure()) return;
            }
        }
    }
};

}  // namespace game::testing
