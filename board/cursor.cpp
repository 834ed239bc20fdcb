// The cursor outline that follows the pointer over the board, and edge scrolling.
//
// Every 25 ms the cursor timer reads the pointer, lets the side panel light its label, scrolls the board
// when the pointer touches a screen edge and moves the outline of the tool's footprint to the ground
// diamond under the pointer. The board's own pointer-move handler decides whether the footprint fits into
// the buildable square and whether it is free; the timer applies the colour it asks for.

#include <algorithm>
#include <array>

#include "board/game_form.h"
#include "board/geometry.h"
#include "board/mission_codes.h"
#include "construction/cell_pick.h"
#include "construction/placement.h"
#include "construction/tools.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

using toolkit::Pixel;


constexpr Pixel kOutlineRed = toolkit::rgb(255, 0, 0);
constexpr Pixel kOutlineGreen = toolkit::rgb(0, 255, 0);
constexpr int kOutlineLines = 8;  // Line1(0..7)

// Edge scrolling: one step of a column or a row per tick and axis, while the board still covers the
// screen with the margins below.
constexpr int kScrollStepX = 64;
constexpr int kScrollStepY = 32;
constexpr int kNearEdge = 10;        // x or y below this touches the left or top edge
constexpr int kRightEdge = 795;      // x beyond this touches the right edge
constexpr int kBottomEdge = 595;     // y beyond this touches the bottom edge
constexpr int kLeftmostPlace = -22;  // the board moves right while its Left is at most this
constexpr int kRightSlack = 160;     // it moves left while Left >= W - (width + this)
constexpr int kTopmostPlace = 20;    // it moves down while its Top is at most this
constexpr int kBottomSlack = 30;     // it moves up while Top >= H - (height - this)

// Where the outline may show: left of the side panel and below the top strip.
constexpr int kOutlineAreaRight = 700;  // beyond this or above kOutlineAreaTop the tick only hides it
constexpr int kOutlineAreaTop = 30;
constexpr int kBoardAreaRight = 622;  // the board area proper
constexpr int kBoardAreaTop = 50;

// The pick grid: 64 x 32 rectangles with a ground diamond in each and a quarter of four more in its
// corners; the screen point is shifted onto it, and the vertex found is shifted back onto the board.
constexpr int kPickWidth = 64;
constexpr int kPickHeight = 32;
constexpr int kPickShiftX = 15;
constexpr int kPickShiftY = 41;
constexpr int kCornerShiftX = 14;
constexpr int kCornerShiftY = 44;
constexpr int kOutlineOriginX = 594;  // screen corner to board-picture pixels, with the scroll offset
constexpr int kOutlineOriginY = 228;

struct Segment {
    int x1, y1, x2, y2;
};
struct Outline {
    int lines;  // Line1(0..lines - 1) are used, the others hidden
    std::array<Segment, kOutlineLines> segments;
};
// By footprint side 1, 2 and 3, relative to the top vertex of the anchor cell: the outer diamond first,
// then the inner lines between the cells; 30 pixels across and 15 down per cell.
constexpr std::array<Outline, 3> kOutlines{{
    {4, {{{0, 0, 30, 15}, {0, 0, -30, 15}, {0, 30, 30, 15}, {0, 30, -30, 15}}}},
    {6,
     {{{0, 0, 60, 30}, {0, 0, -60, 30}, {0, 60, 60, 30}, {0, 60, -60, 30}, {30, 15, -30, 45},
       {30, 45, -30, 15}}}},
    {8,
     {{{0, 0, 90, 45}, {0, 0, -90, 45}, {0, 90, 90, 45}, {0, 90, -90, 45}, {60, 30, -30, 75},
       {60, 60, -30, 15}, {30, 15, -60, 60}, {30, 75, -60, 30}}}},
}};

// The top vertex of the ground diamond under the screen point (x, y), in the pick grid's pixels, and the
// pick rectangle it was found in. Needs y >= kBoardAreaTop, so that both coordinates are not negative.
struct VertexPick {
    int cellX, cellY;
    int vertexX, vertexY;
};
VertexPick pickVertex(int x, int y) {
    const int m = std::max(0, x - kPickShiftX);
    const int n = y - kPickShiftY;
    VertexPick p{};
    p.cellX = kPickWidth * (m / kPickWidth);
    p.cellY = kPickHeight * (n / kPickHeight);
    const int a = m - p.cellX;  // 0..63
    const int b = n - p.cellY;  // 0..31
    // The rectangle's own diamond has the vertices (32, 0), (64, 16), (32, 32) and (0, 16); a point
    // above or below one of its edges lies in the neighbour across that edge, whose top vertex is on
    // the rectangle's left or right side. The tests are doubled to stay whole.
    const int half = kPickWidth / 2;
    const int quarter = kPickHeight / 2;
    const int side = a <= half ? 0 : kPickWidth;
    const int upper = a <= half ? half - a : a - half;  // twice the depth of the upper edge at a
    const int lower = 2 * kPickHeight - upper;           // twice the depth of the lower edge at a
    p.vertexX = p.cellX + side;
    p.vertexY = p.cellY;
    if (2 * b < upper) {
        p.vertexY -= quarter;
    } else if (2 * b > lower) {
        p.vertexY += quarter;
    } else {
        p.vertexX = p.cellX + half;
    }
    return p;
}

}  // namespace

void GameForm::cursorTick() {
    GameState& s = *state_;
    s.cursorPos = app().services().pointer.position();
    HoverSidePanel();
    scrollAtEdges(s.cursorPos.x, s.cursorPos.y);
    // The information mode and the demonstration leave the outline as the right press or the new game
    // left it.
    if (s.tool == tool::kInfo || handOver_.missionNo == mission::kDemonstration) return;
    followPointer(s.cursorPos.x, s.cursorPos.y);
}

// Each test reads the board's place after the tests before it.
void GameForm::scrollAtEdges(int x, int y) {
    GameState& s = *state_;
    toolkit::PictureBox& board = picture("picScroll");
    if (x < kNearEdge && board.left() <= kLeftmostPlace) {
        board.setLeft(board.left() + kScrollStepX);
        s.scrollX -= kScrollStepX;
    }
    if (board.left() >= width() - (board.width() + kRightSlack) && x > kRightEdge) {
        board.setLeft(board.left() - kScrollStepX);
        s.scrollX += kScrollStepX;
    }
    if (y < kNearEdge && board.top() <= kTopmostPlace) {
        board.setTop(board.top() + kScrollStepY);
        s.scrollY -= kScrollStepY;
    }
    if (board.top() >= height() - (board.height() - kBottomSlack) && y > kBottomEdge) {
        board.setTop(board.top() - kScrollStepY);
        s.scrollY += kScrollStepY;
    }
}

// Applies the colour asked for, then moves the outline when the pointer reached another diamond.
void GameForm::followPointer(int x, int y) {
    GameState& s = *state_;
    if (x > kOutlineAreaRight || y < kOutlineAreaTop) {
        cursorOutlineVisible(false);
        return;
    }
    // When both were asked for, green is applied last and stays.
    if (s.cursorRed == 1) {
        ColorCursor();
        s.cursorRed = 0;
    }
    if (s.cursorGreen == 1) {
        ColorCursor();
        s.cursorGreen = 0;
    }
    if (x == s.lastMouseX && y == s.lastMouseY) return;
    s.lastMouseX = x;
    s.lastMouseY = y;
    s.selX = s.selY = s.pickCellX = s.pickCellY = 0;
    if (s.cursorOut == 1 || x > kBoardAreaRight || y < kBoardAreaTop) {
        cursorOutlineVisible(false);
        return;
    }
    const VertexPick p = pickVertex(x, y);
    s.pickCellX = p.cellX;
    s.pickCellY = p.cellY;
    s.selX = p.vertexX;
    s.selY = p.vertexY;
    const int cornerX = s.selX + kCornerShiftX;
    const int cornerY = s.selY + kCornerShiftY;
    // Back on the corner last drawn the outline is left as it is, even when it was hidden since.
    if (cornerX == s.lastCornerX && cornerY == s.lastCornerY) return;
    drawCursorOutline(s.scrollX + kOutlineOriginX + cornerX, s.scrollY + kOutlineOriginY + cornerY);
    s.lastCornerX = cornerX;
    s.lastCornerY = cornerY;
}

// The outline of the current footprint from (cx, cy), pixels of the board picture.
void GameForm::drawCursorOutline(int cx, int cy) {
    const int side = state_->toolSize;
    if (side < 1 || side > static_cast<int>(kOutlines.size())) return;  // no footprint to outline
    const Outline& outline = kOutlines[side - 1];
    for (int i = 0; i < kOutlineLines; ++i) {
        toolkit::Line& l = line("Line1", i);
        if (i >= outline.lines) {
            l.setVisible(false);
            continue;
        }
        const Segment& g = outline.segments[i];
        l.setEnds(cx + g.x1, cy + g.y1, cx + g.x2, cy + g.y2);
        l.setVisible(true);
    }
}

void GameForm::boardPointerMove(const toolkit::MouseArgs& m) {
    GameState& s = *state_;
    if (s.tool == tool::kInfo) return;
    s.cursorPos = app().services().pointer.position();
    pickCell(m.x, m.y, s.selX, s.selY);
    s.cursorOut = 0;
    const BuildableSquare square = BuildableSquare::of(handOver_.mapSide);
    const int lastAnchor = square.lastAnchor(s.toolSize);
    if (s.selX < square.lo || s.selY < square.lo || s.selX > lastAnchor || s.selY > lastAnchor) {
        s.cursorOut = 1;
        return;
    }
    // Demolish asks for no colour: the outline keeps the one it has.
    if (s.tool == tool::kDemolish) return;
    const bool free = footprintEmpty(s, s.selX, s.selY, s.toolSize);
    const Pixel shown = line("Line1", 1).borderColor();
    if (!free && shown != kOutlineRed) s.cursorRed = 1;
    if (free && shown != kOutlineGreen) s.cursorGreen = 1;
}

void GameForm::ColorCursor() {
    const GameState& s = *state_;
    Pixel colour;
    if (s.cursorRed == 1) colour = kOutlineRed;
    else if (s.cursorGreen == 1) colour = kOutlineGreen;
    else return;
    for (int i = 0; i < kOutlineLines; ++i) line("Line1", i).setBorderColor(colour);
}

}  // namespace game
