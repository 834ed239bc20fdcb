// The INFORMATION frame: what a press in the information mode says of the cell pressed.

#include <array>
#include <string>
#include <vector>

#include "construction/service_kinds.h"
#include "tests/views/town.h"

namespace game {
namespace {

using test_support::LocalPoint;
using testing::TownTest;

const char* const kPanelLabels[] = {"namlbl", "buildsize", "poplbl", "mailbl", "marlbl",
                                    "chulbl", "schlbl",    "doclbl", "tavlbl", "totlbl"};

struct InfoPanel : TownTest {
    InfoPanel() {
        clearBoard();
        // A right press enters the information mode; the frame then stands over the board's centre, so the
        // presses that follow are made with it out of the way.
        pressCell(15, 15, toolkit::kRightButton);
        EXPECT_EQ(s().tool, 11);
        game.frame("tileinfo").move(808, 8);
    }

    static LocalPoint inCell(int x, int y) { return {cellLeft(x, y) + 32, cellTop(x, y) + 44}; }
    void pressCell(int x, int y, int button = toolkit::kLeftButton) {
        h.press(game, "picScroll", toolkit::kNoIndex, button, inCell(x, y));
        h.release(game, "picScroll", toolkit::kNoIndex, button, inCell(x, y));
        ASSERT_EQ(s().selX, x);
        ASSERT_EQ(s().selY, y);
    }
    // Every label of the panel, top to bottom.
    std::vector<std::string> panel() {
        std::vector<std::string> texts;
        for (const char* name : kPanelLabels) texts.push_back(game.label(name).caption());
        return texts;
    }
    void scribble() {
        for (const char* name : kPanelLabels) game.label(name).setCaption("?");
    }
    std::string caption(const char* name) { return game.label(name).caption(); }

    // A residence of four cells anchored at (x, y): object number `id`, the pictures of a level and the
    // capacity of each cell.
    void residence(int x, int y, int id, std::array<int, 4> pictures, std::array<double, 4> caps) {
        const int dx[] = {0, 1, 0, 1}, dy[] = {0, 0, 1, 1};
        BoardGrids& g = s().grids;
        for (int i = 0; i < 4; ++i) {
            g.cellCode.set(x + dx[i], y + dy[i], 11 + i);
            g.buildingId.set(x + dx[i], y + dy[i], id);
            g.tileImg.set(x + dx[i], y + dy[i], static_cast<std::int16_t>(pictures[i]));
            g.houseCap.set(x + dx[i], y + dy[i], caps[i]);
        }
    }
};

constexpr std::array<int, 4> kTentLook{4, 4, 4, 4};
constexpr std::array<int, 4> kHouseLook{19, 35, 33, 34};
constexpr std::array<int, 4> kApartmentLook{3, 5, 6, 7};

TEST_F(InfoPanel, EveryOtherKindOfCellIsNamedWithItsMaintenanceAndArea) {
    struct Case {
        int code;
        const char* name;
        const char* maintenance;
        const char* area;
    } cases[] = {
        {21, "MARKET", "Maintenance:50", "Effect area:5x5"}, {24, "MARKET", "Maintenance:50", "Effect area:5x5"},
        {32, "SCHOOL", "Maintenance:50", "Effect area:6x6"}, {33, "SCHOOL", "Maintenance:50", "Effect area:6x6"},
        {41, "TAVERN", "Maintenance:50", "Effect area:4x4"}, {44, "TAVERN", "Maintenance:50", "Effect area:4x4"},
        {52, "CHURCH", "Maintenance:50", "Effect area:5x5"}, {54, "CHURCH", "Maintenance:50", "Effect area:5x5"},
        {6, "DOCTOR", "Maintenance:50", "Effect area:4x4"},  {7, "ROAD", "Maintenance:0", "Effect area:-"},
        {9, "TREE", "Maintenance:0", "Effect area:-"},       {91, "TREE", "Maintenance:0", "Effect area:-"},
        {81, "FARM", "Maintenance:20", "Effect area:-"},     {85, "FARM", "Maintenance:20", "Effect area:-"},
        {89, "FARM", "Maintenance:20", "Effect area:-"},     {0, "EMPTY LAND", "Maintenance:-", "Effect area:-"},
    };
    // Areas and access flags on the cell change nothing: only residences have access and appeal.
    BoardGrids& g = s().grids;
    for (int kind = 1; kind <= 5; ++kind) {
        (g.*service::kAreaGrid[kind]).set(15, 16, 1);
        g.access.set(kind, 15, 16, 1);
    }
    for (const Case& c : cases) {
        g.cellCode.set(15, 16, c.code);
        scribble();
        pressCell(15, 16);
        EXPECT_EQ(panel(), (std::vector<std::string>{c.name, c.area, "Max. housing:-", c.maintenance,
                                                     "Market access:-", "Church access:-", "School access:-",
                                                     "Doctor access:-", "Tavern access:-", "Appeal:-"}))
            << c.code;
    }
}

TEST_F(InfoPanel, ResidencesAreNamedByTheirLevelOnEveryCell) {
    struct Case {
        const char* what;
        std::array<int, 4> look;
        std::array<double, 4> caps;
        const char* name;
        std::array<const char*, 4> housing;  // by the cell pressed
    } cases[] = {
        {"house", kHouseLook, {6, 6, 6, 6}, "HOUSE", {"24", "24", "24", "24"}},
        {"apartment", kApartmentLook, {10.4, 10.4, 10.4, 10.4}, "APARTMENT", {"41", "41", "41", "41"}},
        {"uneven house", kHouseLook, {5.5, 6.75, 5, 8.2}, "HOUSE", {"25", "25", "25", "25"}},
        {"tent", kTentLook, {2, 2, 2, 2}, "TENT", {"2", "2", "2", "2"}},
        {"uneven tent", kTentLook, {3.9, 1, 4, 0}, "TENT", {"3", "1", "4", "0"}},
    };
    const int dx[] = {0, 1, 0, 1}, dy[] = {0, 0, 1, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        residence(14, 14, 7, c.look, c.caps);
        // Neighbours within two cells with other object numbers do not count.
        residence(16, 14, 8, kHouseLook, {100, 100, 100, 100});
        residence(12, 15, 9, kHouseLook, {100, 100, 100, 100});
        for (int i = 0; i < 4; ++i) {
            scribble();
            pressCell(14 + dx[i], 14 + dy[i]);
            EXPECT_EQ(caption("namlbl"), c.name);
            EXPECT_EQ(caption("mailbl"), "Maintenance:0");
            EXPECT_EQ(caption("buildsize"), "Effect area:-");
            EXPECT_EQ(caption("poplbl"), std::string("Max. housing:") + c.housing[i]);
        }
    }
    EXPECT_DOUBLE_EQ(s().housingSum, 25.45);  // the tents leave the uneven house's sum alone
    residence(14, 14, 7, kApartmentLook, {10.4, 10.4, 10.5, 10.4});
    pressCell(15, 15);
    EXPECT_DOUBLE_EQ(s().housingSum, 41.7);
}

TEST_F(InfoPanel, AccessLinesFollowTheFlagsAndAppealCountsTheAreas) {
    struct Case {
        std::array<int, 6> access;  // by kind 1..5 (index 0 unused)
        std::array<int, 6> areas;
        const char* appeal;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "Appeal:Very bad"},
        {{0, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, "Appeal:Very bad"},
        {{0, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0}, "Appeal:Bad"},
        {{0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 1, 0}, "Appeal:Neutral"},  // market and church areas, no access
        {{0, 1, 0, 1, 0, 1}, {0, 1, 1, 0, 0, 1}, "Appeal:Good"},
        {{0, 0, 1, 0, 1, 0}, {0, 0, 1, 1, 1, 1}, "Appeal:Very good"},
        {{0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}, "Appeal:Perfect"},
        // A saved game can bring back flags other than 1: each area still counts once.
        {{0, 0, 0, 0, 0, 0}, {0, 200, 0, 7, 0, 0}, "Appeal:Neutral"},
        {{0, 0, 0, 0, 0, 0}, {0, 200, 200, 200, 200, 200}, "Appeal:Perfect"},
    };
    const char* lines[] = {nullptr, "marlbl", "schlbl", "tavlbl", "chulbl", "doclbl"};
    const char* texts[] = {nullptr, "Market access:", "School access:", "Tavern access:", "Church access:",
                           "Doctor access:"};
    residence(14, 14, 3, kHouseLook, {6, 6, 6, 6});
    BoardGrids& g = s().grids;
    for (const Case& c : cases) {
        for (int kind = 1; kind <= 5; ++kind) {
            g.access.set(kind, 15, 14, static_cast<std::uint8_t>(c.access[kind]));
            (g.*service::kAreaGrid[kind]).set(15, 14, static_cast<std::uint8_t>(c.areas[kind]));
            // The other cells of the house say the opposite: only the pressed cell counts.
            g.access.set(kind, 14, 14, static_cast<std::uint8_t>(1 - c.access[kind]));
            (g.*service::kAreaGrid[kind]).set(14, 14, static_cast<std::uint8_t>(c.areas[kind] ? 0 : 1));
        }
        scribble();
        pressCell(15, 14);
        for (int kind = 1; kind <= 5; ++kind)
            EXPECT_EQ(caption(lines[kind]), std::string(texts[kind]) + (c.access[kind] ? "Yes" : "No")) << kind;
        EXPECT_EQ(caption("totlbl"), c.appeal);
    }
}

// An access view paints the residences blue and red, which says nothing of their level: the panel names
// them by the level their capacities give, never with the name left from the cell pressed before.
TEST_F(InfoPanel, InAnAccessViewResidencesAreStillNamedByTheirLevel) {
    buildTown();
    const GameState& st = s();
    pressCell(15, 10);  // a road
    ASSERT_EQ(caption("namlbl"), "ROAD");
    h.click(game, "seer", 1);
    ASSERT_EQ(st.grids.tileImg.get(9, 12), 17);
    struct Case {
        int x, y;
        const char* name;
        const char* housing;
        const char* market;
    } cases[] = {
        {10, 13, "HOUSE", "Max. housing:20", "Market access:No"},        // four cells of 5.2
        {12, 12, "APARTMENT", "Max. housing:52", "Market access:Yes"},   // four cells of 13
        {13, 16, "APARTMENT", "Max. housing:62", "Market access:Yes"},   // four cells of 15.6
        {8, 18, "TENT", nullptr, "Market access:No"},
        {17, 13, "MARKET", "Max. housing:-", "Market access:-"},         // the market in its own view
    };
    for (const Case& c : cases) {
        pressCell(c.x, c.y);
        EXPECT_EQ(caption("namlbl"), c.name) << c.x << "," << c.y;
        EXPECT_EQ(caption("marlbl"), c.market) << c.x << "," << c.y;
        if (c.housing) {
            EXPECT_EQ(caption("poplbl"), c.housing) << c.x << "," << c.y;
        }
    }
    pressCell(8, 18);
    EXPECT_EQ(caption("poplbl"), "Max. housing:" + std::to_string(static_cast<int>(st.grids.houseCap.get(8, 18))));
    EXPECT_EQ(caption("mailbl"), "Maintenance:0");
    EXPECT_EQ(caption("buildsize"), "Effect area:-");
}

TEST_F(InfoPanel, APressDescribesAndChangesNothingElse) {
    buildTown();
    const GameState before = s();
    const toolkit::Picture board = game.picture("picScroll").image();
    const auto transfers = board.transfersIn();
    h.sound.played.clear();
    for (auto [x, y] : std::vector<std::pair<int, int>>{{9, 12}, {11, 12}, {16, 12}, {14, 13}, {15, 10}, {18, 19},
                                                        {13, 20}, {8, 18}, {24, 24}}) {
        pressCell(x, y);
        const GameState& now = s();
        EXPECT_EQ(now.gold, before.gold);
        EXPECT_EQ(now.tool, 11);
        EXPECT_EQ(now.nextBuildingId, before.nextBuildingId);
        for (int cy = 0; cy <= 31; ++cy)
            for (int cx = 0; cx <= 31; ++cx) {
                ASSERT_EQ(now.grids.tileImg.get(cx, cy), before.grids.tileImg.get(cx, cy));
                ASSERT_EQ(now.grids.cellCode.get(cx, cy), before.grids.cellCode.get(cx, cy));
                ASSERT_EQ(now.grids.houseCap.get(cx, cy), before.grids.houseCap.get(cx, cy));
                ASSERT_EQ(now.grids.redraw.get(cx, cy), 0);
            }
    }
    EXPECT_EQ(game.picture("picScroll").image().transfersIn(), transfers) << "nothing is repainted";
    EXPECT_TRUE(game.picture("picScroll").image() == board);
    EXPECT_TRUE(h.sound.played.empty());
}

TEST_F(InfoPanel, PicturesOfThePanel) {
    buildTown();
    // The board moved so that the cells pressed lie beside the frame in its place.
    game.picture("picScroll").move(kBoardHomeLeft + 150, kBoardHomeTop);
    pressCell(12, 13);  // the apartment beside the market
    game.frame("tileinfo").move(GameForm::kInfoFrameLeft, GameForm::kInfoFrameTop);
    h.saveFrame("info_panel_apartment.png");
    game.frame("tileinfo").move(808, 8);
    h.click(game, "seer", 4);
    pressCell(12, 12);  // the apartment without a church, in the church view
    game.frame("tileinfo").move(GameForm::kInfoFrameLeft, GameForm::kInfoFrameTop);
    h.saveFrame("info_panel_church_view.png");
}

}  // namespace
}  // namespace game
