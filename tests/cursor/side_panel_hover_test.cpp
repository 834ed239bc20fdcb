// The side panel's hover: the label under the pointer turns yellow, every other one black, and the hover
// code names it.

#include "tests/cursor/cursor_fixture.h"

#include <string>

namespace game {
namespace {

using testing::CursorTest;
using testing::kYellow;

struct Hoverable {
    int code;
    const char* name;
    int index;
};
constexpr Hoverable kHoverables[] = {
    {1, "seer", 0},          {2, "seer", 1},           {3, "seer", 2},      {4, "seer", 3},
    {5, "seer", 4},          {6, "seer", 5},           {7, "Statusreport", -1}, {8, "Command5", -1},
    {11, "gmmenu", -1},      {22, "Label3", -1},       {12, "Command1", 7}, {13, "Command1", 0},
    {14, "Command1", 8},     {15, "Command1", 1},      {16, "Command1", 4}, {17, "Command1", 2},
    {18, "Command1", 5},     {19, "Command1", 3},      {20, "Command1", 6}, {21, "Command1", 9},
};

struct Hover : CursorTest {
    // Only the label of `code` is yellow (none for 0), every other one black.
    void expectLit(int code) {
        EXPECT_EQ(s().hoverCode, code);
        for (const Hoverable& l : kHoverables) {
            const toolkit::Pixel expected = l.code == code ? kYellow : toolkit::kBlack;
            EXPECT_EQ(game.label(l.name, l.index).foreColor(), expected) << l.name << "(" << l.index << ")";
        }
    }
};

TEST_F(Hover, CodesAndBoxesWithExclusiveBounds) {
    struct Case {
        int x, y, code;
    } cases[] = {
        // The view letters; the church view's box reaches into the tavern view's, which keeps it.
        {650, 190, 1}, {643, 190, 1}, {642, 190, 0}, {664, 190, 0}, {665, 190, 2}, {687, 190, 2},
        {688, 190, 0}, {700, 190, 3}, {711, 190, 3}, {712, 190, 0}, {713, 190, 4}, {731, 190, 4},
        {733, 190, 4}, {735, 190, 4}, {736, 190, 5}, {751, 190, 5}, {752, 190, 0}, {755, 190, 0},
        {760, 190, 0}, {761, 190, 6}, {781, 190, 6}, {782, 190, 0}, {650, 180, 0}, {650, 181, 1},
        {650, 201, 1}, {650, 202, 0}, {639, 190, 0},
        // The four menu labels and the gaps between them.
        {650, 480, 22}, {641, 480, 22}, {640, 480, 0}, {783, 480, 22}, {784, 480, 0}, {700, 472, 0},
        {700, 473, 22}, {700, 493, 22}, {700, 494, 0}, {700, 497, 0}, {700, 502, 7}, {700, 523, 7},
        {700, 524, 0}, {700, 531, 8}, {700, 552, 8}, {700, 556, 0}, {700, 560, 11}, {700, 581, 11},
        {700, 582, 0},
        // The toolbar, row by row, left column first.
        {700, 300, 12}, {645, 300, 12}, {644, 300, 0}, {707, 300, 12}, {708, 300, 0}, {710, 300, 0},
        {718, 300, 0}, {719, 300, 13}, {779, 300, 13}, {780, 300, 0}, {650, 294, 0}, {650, 295, 12},
        {650, 319, 12}, {650, 320, 0}, {650, 323, 0}, {650, 330, 14}, {750, 330, 15}, {650, 370, 16},
        {750, 370, 17}, {650, 400, 18}, {750, 400, 19}, {650, 430, 21}, {750, 430, 20}, {650, 448, 0},
        // Elsewhere.
        {700, 250, 0}, {700, 460, 0}, {400, 300, 0}, {620, 480, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        pointTo(c.x, c.y);
        expectLit(c.code);
    }
}

TEST_F(Hover, EveryLabelLightsUpAndGoesBlackWhenThePointerLeaves) {
    struct Place {
        int code, x, y;
    } places[] = {{1, 653, 191},  {2, 676, 191},  {3, 700, 191},  {4, 724, 191},  {5, 744, 191},
                  {6, 771, 191},  {7, 712, 512},  {8, 712, 541},  {11, 712, 570}, {22, 712, 483},
                  {12, 676, 307}, {13, 749, 307}, {14, 676, 339}, {15, 749, 339}, {16, 676, 371},
                  {17, 749, 371}, {18, 676, 403}, {19, 749, 403}, {21, 676, 435}, {20, 749, 435}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.code);
        pointTo(p.x, p.y);
        expectLit(p.code);
        h.advance(4 * testing::kCursorTick);  // staying on it keeps it lit
        expectLit(p.code);
        pointTo(400, 300);
        expectLit(0);
    }
}

TEST_F(Hover, ALockedToolbarLabelLightsUpAllTheSame) {
    ASSERT_FALSE(game.label("Command1", 2).enabled());  // School, locked at the start
    pointTo(750, 370);
    expectLit(17);
    EXPECT_FALSE(game.label("Command1", 2).enabled());
}

TEST_F(Hover, TheHoverFollowsThePointerWhileThePanelIsHidden) {
    begin(16);
    ASSERT_FALSE(game.frame("Frame6").visible());
    pointTo(650, 190);
    expectLit(1);
    pointTo(750, 430);
    expectLit(20);
    pointTo(650, 600 - 1);
    expectLit(0);
}

TEST_F(Hover, PictureOfAHoveredLabel) {
    pointTo(749, 339);
    expectLit(15);
    h.saveFrame("side_panel_hover.png");
}

}  // namespace
}  // namespace game
