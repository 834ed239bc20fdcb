// The view labels: the pictures each view gives each cell, the repaint, the captions, the legend and the
// puzzle's goal bar; and the farm animation switch.

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/views/town.h"

namespace game {
namespace {

using testing::boardPictures;
using testing::FakeCanvas;
using testing::TownTest;

constexpr int kLast = 30;

// The pictures and tall flags of cells 0..30.
struct Looks {
    std::vector<int> picture, tall;
    bool operator==(const Looks&) const = default;
};

struct Views : TownTest {
    Views() { buildTown(); }

    void chooseView(int index) { h.click(game, "seer", index); }
    // The switch sits in the PREFERENCES frame.
    void switchFarmAnimation() {
        game.frame("showpref").setVisible(true);
        h.click(game, "zoomminus");
        game.frame("showpref").setVisible(false);
    }

    Looks looks() {
        Looks l;
        for (int y = 0; y <= kLast; ++y)
            for (int x = 0; x <= kLast; ++x) {
                l.picture.push_back(s().grids.tileImg.get(x, y));
                l.tall.push_back(s().grids.tallTile.get(x, y));
            }
        return l;
    }
    const toolkit::Picture& board() { return game.picture("picScroll").image(); }

    // The board as a fresh full drawing of the present pictures gives it: what the screen must show when
    // no earlier picture has left anything behind.
    toolkit::Picture freshBoard() {
        FakeCanvas canvas;
        DrawContext c{s(), boardPictures(), canvas, handOver.missionNo};
        DrawTiles(c);
        markAll(s(), kLast, 1);
        DrawTiles32(c);
        DrawTiles2(c);
        markAll(s(), kLast + 1, 0);
        return canvas.image();
    }

    bool noRepaintMarks() {
        for (int y = 0; y <= kLast + 1; ++y)
            for (int x = 0; x <= kLast + 1; ++x)
                if (s().grids.redraw.get(x, y) != 0) return false;
        return true;
    }

    // Shows the town's part of the board beside the side panel and saves the screen.
    void savePicture(const std::string& name) {
        game.picture("picScroll").move(kBoardHomeLeft - 72, kBoardHomeTop - 16);
        h.saveFrame(name);
        game.picture("picScroll").move(kBoardHomeLeft, kBoardHomeTop);
    }
};

struct AccessView {
    int view;
    const char* caption;
    std::vector<int> codes;     // the viewed kind's codes, in the order of its cells
    std::vector<int> pictures;  // its own pictures, cell by cell
};
const AccessView kAccessViews[] = {
    {1, "Market access", {21, 22, 23, 24}, {8, 9, 10, 11}},
    {2, "School access", {31, 32, 33, 34}, {25, 31, 26, 30}},
    {3, "Tavern access", {41, 42, 43, 44}, {44, 46, 45, 47}},
    {4, "Church access", {51, 52, 53, 54}, {14, 32, 18, 15}},
    {5, "Doctor access", {6}, {12}},
};

TEST_F(Views, AccessViewsColourResidencesGreyOtherBuildingsAndKeepTheirOwnRoadsAndLand) {
    const Looks normal = looks();
    // From the normal view and from one access view to another, both ways.
    for (int view : {1, 2, 3, 4, 5, 3, 1}) {
        const AccessView& v = kAccessViews[view - 1];
        SCOPED_TRACE(v.caption);
        chooseView(view);
        EXPECT_EQ(s().viewMode, view);
        EXPECT_EQ(game.label("currentview").caption(), v.caption);
        int blue = 0, red = 0, own = 0;
        for (int y = 0; y <= kLast; ++y) {
            for (int x = 0; x <= kLast; ++x) {
                const int c = s().grids.cellCode.get(x, y);
                const int shown = s().grids.tileImg.get(x, y), tall = s().grids.tallTile.get(x, y);
                const int i = y * (kLast + 1) + x;
                int part = -1;
                for (int p = 0; p < static_cast<int>(v.codes.size()); ++p)
                    if (v.codes[p] == c) part = p;
                if (c == 0 || c == 7) {
                    EXPECT_EQ(shown, normal.picture[i]) << x << "," << y;
                    EXPECT_EQ(tall, normal.tall[i]) << x << "," << y;
                } else if (c >= 11 && c <= 14) {
                    const bool reaches = s().grids.access.get(view, x, y) == 1;
                    EXPECT_EQ(shown, reaches ? 16 : 17) << x << "," << y;
                    EXPECT_EQ(tall, 0) << x << "," << y;
                    ++(reaches ? blue : red);
                } else if (part >= 0) {
                    EXPECT_EQ(shown, v.pictures[part]) << x << "," << y;
                    EXPECT_EQ(tall, part < 3 ? 1 : 0) << x << "," << y;
                    ++own;
                } else {
                    EXPECT_EQ(shown, 58) << x << "," << y;
                    EXPECT_EQ(tall, 0) << x << "," << y;
                }
            }
        }
        EXPECT_GT(blue, 0);
        EXPECT_GT(red, 0);
        EXPECT_EQ(own, static_cast<int>(v.codes.size()));
        EXPECT_TRUE(noRepaintMarks());
        // Nothing of the pictures the view replaced is left on the board, also not the upper parts of the
        // tall pictures it flattened.
        const toolkit::Picture shownBoard = board();
        EXPECT_TRUE(shownBoard == freshBoard());
    }
}

TEST_F(Views, TheNormalViewGivesBackEveryPictureAndTallFlag) {
    const Looks normal = looks();
    const toolkit::Picture normalBoard = board();
    chooseView(0);
    EXPECT_EQ(looks(), normal);
    EXPECT_TRUE(board() == normalBoard);
    for (int view = 1; view <= 5; ++view) {
        SCOPED_TRACE(view);
        chooseView(view);
        chooseView(0);
        EXPECT_EQ(game.label("currentview").caption(), "Normal view");
        EXPECT_EQ(looks(), normal);
        EXPECT_TRUE(noRepaintMarks());
        EXPECT_TRUE(board() == normalBoard);
    }
}

TEST_F(Views, AnAccessViewRepaintsTheLandBehindAFlattenedPictureAndNoOtherLand) {
    const toolkit::Pixel marker = toolkit::rgb(255, 0, 255);
    struct Case {
        int x, y;
        bool repainted;
    } cases[] = {
        {18, 11, true},   // land behind the school's tall first cell
        {19, 11, true},   // land behind the school's tall second cell
        {18, 10, true},   // land two rows behind it
        {10, 11, true},   // land behind an apartment's tall first cell
        {24, 24, false},  // land far from any building
        {15, 20, false},  // a road far from any building
        {22, 14, false},  // a road at the end of the main street, beside a flat tree
    };
    auto centre = [](int x, int y) { return std::pair{cellLeft(x, y) + 32, cellTop(x, y) + 48}; };
    for (const Case& c : cases) {
        const auto [px, py] = centre(c.x, c.y);
        game.picture("picScroll").image().set(px, py, marker);
    }
    chooseView(1);
    const toolkit::Picture fresh = freshBoard();
    for (const Case& c : cases) {
        const auto [px, py] = centre(c.x, c.y);
        if (c.repainted) {
            EXPECT_EQ(board().at(px, py), fresh.at(px, py)) << c.x << "," << c.y;
        } else {
            EXPECT_EQ(board().at(px, py), marker) << c.x << "," << c.y;
        }
    }
}

// A lone doctor on bare land, with its road in front: the doctor's view keeps it tall and repaints the land under every cell its
// picture may reach, the six cells one and two steps behind it (the corner two steps back on both axes
// among them, though no picture reaches that far), and no other land.
TEST_F(Views, AnAccessViewRepaintsTheSixLandCellsBehindATallPicture) {
    const int land = s().grids.tileImg.get(24, 24);
    for (int y = 0; y <= kLast; ++y) {
        for (int x = 0; x <= kLast; ++x) {
            s().grids.cellCode.set(x, y, code::kEmpty);
            s().grids.tallTile.set(x, y, 0);
            s().grids.tileImg.set(x, y, static_cast<std::int16_t>(land));
        }
    }
    constexpr int kX = 15, kY = 15;
    place(kRoad, kX, kY + 1);  // in front, where the picture does not reach
    place(kDoctor, kX, kY);
    recompute();
    const std::set<std::pair<int, int>> behind = {{kX, kY - 1},     {kX - 1, kY},     {kX - 1, kY - 1},
                                                  {kX - 1, kY - 2}, {kX - 2, kY - 1}, {kX - 2, kY - 2}};
    const toolkit::Pixel marker = toolkit::rgb(255, 0, 255);
    auto centre = [](int x, int y) { return std::pair{cellLeft(x, y) + 32, cellTop(x, y) + 48}; };
    constexpr int kAround = 4;
    for (int y = kY - kAround; y <= kY + kAround; ++y) {
        for (int x = kX - kAround; x <= kX + kAround; ++x) {
            const auto [px, py] = centre(x, y);
            if (x != kX || y != kY) game.picture("picScroll").image().set(px, py, marker);
        }
    }
    chooseView(5);
    const toolkit::Picture fresh = freshBoard();
    for (int y = kY - kAround; y <= kY + kAround; ++y) {
        for (int x = kX - kAround; x <= kX + kAround; ++x) {
            if (x == kX && y == kY) continue;
            const auto [px, py] = centre(x, y);
            const toolkit::Pixel expected = behind.contains({x, y}) ? fresh.at(px, py) : marker;
            EXPECT_EQ(board().at(px, py), expected) << x << "," << y;
        }
    }
}

TEST_F(Views, LabelsNameTheViewAndTheLegendShowsInTheAccessViews) {
    const char* captions[] = {"Normal view", "Market access", "School access",
                              "Tavern access", "Church access", "Doctor access"};
    for (int index : {1, 2, 0, 3, 4, 5, 0}) {
        h.sound.played.clear();
        chooseView(index);
        EXPECT_EQ(game.label("currentview").caption(), captions[index]);
        EXPECT_EQ(h.sound.played, std::vector<std::string>{"sound1.wav"});
        EXPECT_EQ(game.frame("Frame13").visible(), index != 0) << index;
        if (index != 0) {
            EXPECT_EQ(game.frame("Frame13").left(), 100);
            EXPECT_EQ(game.frame("Frame13").top(), 520);
        }
    }
    handOver.soundOn = 0;
    h.sound.played.clear();
    chooseView(2);
    EXPECT_TRUE(h.sound.played.empty());
    EXPECT_EQ(s().viewMode, 2);
}

TEST_F(Views, TheLegendStaysAwayWhileTheStatisticsAreOpen) {
    game.frame("statusframe").setVisible(true);
    chooseView(1);
    EXPECT_FALSE(game.frame("Frame13").visible());
    chooseView(3);
    EXPECT_FALSE(game.frame("Frame13").visible());
    game.frame("statusframe").setVisible(false);
    chooseView(4);
    EXPECT_TRUE(game.frame("Frame13").visible());
    game.frame("statusframe").setVisible(true);
    chooseView(0);
    EXPECT_FALSE(game.frame("Frame13").visible());
}

TEST_F(Views, ThePuzzleGoalBarShowsOnlyInTheNormalView) {
    game.unload();
    start(20);
    h.advance(1000);  // the puzzle check puts the bar in place
    ASSERT_TRUE(game.frame("Frame21").visible());
    chooseView(1);
    EXPECT_FALSE(game.frame("Frame21").visible());
    chooseView(5);
    EXPECT_FALSE(game.frame("Frame21").visible());
    chooseView(0);  // back at once, where the check put it
    EXPECT_TRUE(game.frame("Frame21").visible());
    EXPECT_EQ(game.frame("Frame21").left(), 100);
    EXPECT_EQ(game.frame("Frame21").top(), 560);

    game.unload();
    start(15);  // no puzzle, no bar
    chooseView(2);
    chooseView(0);
    EXPECT_FALSE(game.frame("Frame21").visible());
}

TEST_F(Views, FarmsShowTheStageOfTheMonthInTheNormalView) {
    struct Case {
        int farmAnim, ticksPerMonth, monthTick, picture;
    } cases[] = {
        {1, 25, 0, 13},  {1, 25, 8, 13},  {1, 25, 9, 54},  {1, 25, 15, 54}, {1, 25, 16, 55}, {1, 25, 25, 55},
        {1, 16, 5, 13},  {1, 16, 6, 54},  {1, 16, 9, 54},  {1, 16, 10, 55}, {1, 34, 11, 13}, {1, 34, 12, 54},
        {1, 34, 21, 54}, {1, 34, 22, 55}, {1, 30, 10, 13}, {1, 30, 11, 54}, {1, 30, 19, 54}, {1, 30, 20, 55},
        {0, 25, 9, 13},  {0, 25, 16, 13}, {0, 34, 30, 13},
    };
    for (const Case& c : cases) {
        s().farmAnim = c.farmAnim;
        s().ticksPerMonth = c.ticksPerMonth;
        s().monthTick = c.monthTick;
        chooseView(3);
        chooseView(0);
        for (int y = 0; y <= kLast; ++y)
            for (int x = 0; x <= kLast; ++x)
                if (code::isFarm(s().grids.cellCode.get(x, y))) {
                    EXPECT_EQ(s().grids.tileImg.get(x, y), c.picture)
                        << x << "," << y << " T " << c.ticksPerMonth << " tick " << c.monthTick;
                    EXPECT_EQ(s().grids.tallTile.get(x, y), 0);
                }
    }
}

// Sets every farm cell to `picture`, as the game tick does, and repaints the board.
void ripen(Views& t, int picture) {
    GameState& st = t.s();
    for (int y = 0; y <= kLast; ++y)
        for (int x = 0; x <= kLast; ++x)
            if (code::isFarm(st.grids.cellCode.get(x, y))) {
                st.grids.tileImg.set(x, y, static_cast<std::int16_t>(picture));
                st.grids.redraw.set(x, y, 1);
            }
    t.game.drawFlat();
    t.game.drawTall();
    markAll(st, kLast + 1, 0);
}

TEST_F(Views, SwitchingTheFarmAnimationOffPloughsEveryFieldAtOnce) {
    for (int stage : {54, 55}) {
        s().farmAnim = 1;
        ripen(*this, stage);
        Looks expected = looks();
        for (int& p : expected.picture)
            if (p == stage) p = 13;
        switchFarmAnimation();
        EXPECT_EQ(s().farmAnim, 0);
        EXPECT_EQ(game.button("zoomminus").caption(), "Off");
        EXPECT_EQ(looks(), expected);
        EXPECT_TRUE(noRepaintMarks());
        const toolkit::Picture shownBoard = board();
        EXPECT_TRUE(shownBoard == freshBoard()) << "the ploughed fields are on the board";
    }
}

TEST_F(Views, SwitchingTheFarmAnimationOnWaitsForTheGameTick) {
    s().farmAnim = 0;
    const Looks before = looks();
    const auto transfers = board().transfersIn();
    switchFarmAnimation();
    EXPECT_EQ(s().farmAnim, 1);
    EXPECT_EQ(game.button("zoomminus").caption(), "On");
    EXPECT_EQ(looks(), before);
    EXPECT_EQ(board().transfersIn(), transfers) << "nothing is repainted";
}

TEST_F(Views, SwitchingTheFarmAnimationOffInAnAccessViewKeepsTheGreyFields) {
    chooseView(2);
    const Looks grey = looks();
    switchFarmAnimation();
    EXPECT_EQ(s().farmAnim, 0);
    EXPECT_EQ(looks(), grey);
    chooseView(0);
    for (int y = 0; y <= kLast; ++y)
        for (int x = 0; x <= kLast; ++x)
            if (code::isFarm(s().grids.cellCode.get(x, y))) {
                EXPECT_EQ(s().grids.tileImg.get(x, y), 13);
            }
}

TEST_F(Views, CastleWallsStayTallInEveryView) {
    game.unload();
    start(10);
    std::vector<std::array<int, 3>> walls;  // x, y, picture
    for (int y = 0; y <= kLast; ++y)
        for (int x = 0; x <= kLast; ++x)
            if (s().grids.cellCode.get(x, y) == 0 && s().grids.tallTile.get(x, y) == 1)
                walls.push_back({x, y, s().grids.tileImg.get(x, y)});
    ASSERT_FALSE(walls.empty());
    for (int view : {1, 2, 3, 4, 5, 0}) {
        chooseView(view);
        for (const auto& w : walls) {
            EXPECT_EQ(s().grids.tileImg.get(w[0], w[1]), w[2]) << view;
            EXPECT_EQ(s().grids.tallTile.get(w[0], w[1]), 1) << view;
        }
    }
}

TEST_F(Views, PicturesOfTheViews) {
    const char* names[] = {"normal", "market", "school", "tavern", "church", "doctor"};
    for (int view : {1, 2, 3, 4, 5, 0}) {
        chooseView(view);
        savePicture(std::string("views_") + names[view] + ".png");
    }
}

}  // namespace
}  // namespace game
