// The game form's design sheet: every control the game's code reaches, its kind and panel, the side
// panel's places against the twips of the sheet, the hover boxes against the labels they light, the
// timers and the exact texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/game_form_design.h"
#include "tests/support/form_harness.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/units.h"

namespace {

using toolkit::ControlDesign;
using toolkit::ControlKind;
using toolkit::kNoIndex;
using toolkit::rgb;

// The design is built on the first call and the same object is handed to every test after it. The
// tests only read it, so one shared copy keeps them independent while building the sheet once.
const toolkit::FormDesign& sheet() {
    static const toolkit::FormDesign design = game::gameFormDesign();
    return design;
}

// Walks the sheet's rows in order and returns the first whose name and index both match, or
// nullptr when none does. Every test asserts on the result before using it. The default kNoIndex
// finds a single control; a member of a control array is found only with its own index.
const ControlDesign* find(const std::string& name, int index = kNoIndex) {
    for (const ControlDesign& row : sheet().controls)
        if (row.name == name && row.index == index) return &row;
    return nullptr;
}

// Label for SCOPED_TRACE and failure output: the bare name for a single control, name(index) for
// an array member. For example, describe("seer", 3) gives "seer(3)".
std::string describe(const std::string& name, int index) {
    return index == kNoIndex ? name : name + "(" + std::to_string(index) + ")";
}

// Twips to pixels as the design sheet's readers count them: to the nearest pixel.
int px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// The sheet's name and its size in pixels. Later checks lean on the 800 width, such as the frames
// parked at a left of 800 or more so they sit off the screen.
TEST(GameFormDesign, IsTheGameFormAt800By600) {
    EXPECT_EQ(sheet().name, "frmMain");
    EXPECT_EQ(sheet().width, 800);
    EXPECT_EQ(sheet().height, 600);
}

// One row of the expected table: a control name, the inclusive index range to check, its kind, and
// the name of the control that holds it (empty for a control placed on the form itself).
struct Addressed {
    std::string name;
    // With both bounds at kNoIndex, the index loop below runs exactly once with i = kNoIndex, so
    // single controls and arrays share one loop.
    int first, last;  // index range; kNoIndex for a single control
    ControlKind kind;
    std::string container;
};

// Every control the game's code reaches by name, with its kind and the panel it stands in.
TEST(GameFormDesign, EveryControlTheGameReachesHasItsKindAndPanel) {
    using K = ControlKind;
    // Short alias so single controls read as n, n in the table.
    const int n = kNoIndex;
    // Nesting goes more than one level deep. Frame2 sits inside tileinfo, and bilgilabel sits
    // inside bilgiInner, which the message-face test finds among bilgi's children.
    const std::vector<Addressed> table = {
        {"picScroll", n, n, K::PictureBox, ""},
        {"Line1", 0, 7, K::Line, "picScroll"},
        // side panel
        {"Frame6", n, n, K::Frame, ""},
        {"Image10", n, n, K::Image, "Frame6"},
        {"Image4", n, n, K::Image, "Frame6"},
        {"Image2", 0, 3, K::Image, "Frame6"},
        {"pop1", n, n, K::Label, "Frame6"},
        {"FoodS", n, n, K::Label, "Frame6"},
        {"para1", n, n, K::Label, "Frame6"},
        {"tarih", n, n, K::Label, "Frame6"},
        {"Label8", n, n, K::Label, "Frame6"},
        {"currentview", n, n, K::Label, "Frame6"},
        {"seer", 0, 5, K::Label, "Frame6"},
        {"Label4", n, n, K::Label, "Frame6"},
        {"buildcurrent", n, n, K::Label, "Frame6"},
        {"buildprice", n, n, K::Label, "Frame6"},
        {"Command1", 0, 9, K::Label, "Frame6"},
        {"Label3", n, n, K::Label, "Frame6"},
        {"Statusreport", n, n, K::Label, "Frame6"},
        {"Command5", n, n, K::Label, "Frame6"},
        {"gmmenu", n, n, K::Label, "Frame6"},
        // information frame
        {"tileinfo", n, n, K::Frame, ""},
        {"Command2", n, n, K::CommandButton, "tileinfo"},
        {"Frame2", n, n, K::Frame, "tileinfo"},
        {"namlbl", n, n, K::Label, "Frame2"},
        {"buildsize", n, n, K::Label, "Frame2"},
        {"poplbl", n, n, K::Label, "Frame2"},
        {"mailbl", n, n, K::Label, "Frame2"},
        {"marlbl", n, n, K::Label, "Frame2"},
        {"chulbl", n, n, K::Label, "Frame2"},
        {"schlbl", n, n, K::Label, "Frame2"},
        {"doclbl", n, n, K::Label, "Frame2"},
        {"tavlbl", n, n, K::Label, "Frame2"},
        {"totlbl", n, n, K::Label, "Frame2"},
        // bars, banners and messages
        {"haber", n, n, K::CommandButton, ""},
        {"bilgi", n, n, K::Frame, ""},
        {"bilgilabel", n, n, K::Label, "bilgiInner"},
        {"Command21", n, n, K::CommandButton, "bilgi"},
        {"Frame13", n, n, K::Frame, ""},
        {"Frame21", n, n, K::Frame, ""},
        {"label18", n, n, K::CommandButton, "Frame21"},
        {"Frame20", n, n, K::Frame, ""},
        {"Image8", n, n, K::Image, "Frame20"},
        {"Label16", n, n, K::Label, "Frame20"},
        {"Label17", n, n, K::Label, "Frame20"},
        {"mscompfrm", n, n, K::Frame, ""},
        {"Command4", n, n, K::CommandButton, "mscompfrm"},
        {"Frametoload", n, n, K::Frame, ""},
        {"MXY", n, n, K::CommandButton, ""},
        // statistics
        {"statusframe", n, n, K::Frame, ""},
        {"stlbl1", 0, 13, K::Label, "statusframe"},
        {"stlbl2", 0, 13, K::Label, "statusframe"},
        {"stlbl3", 0, 13, K::Label, "statusframe"},
        {"stlbl4", 0, 13, K::Label, "statusframe"},
        {"mon1lbl", n, n, K::Label, "statusframe"},
        {"mon2lbl", n, n, K::Label, "statusframe"},
        {"mon3lbl", n, n, K::Label, "statusframe"},
        {"mon4lbl", n, n, K::Label, "statusframe"},
        {"showtaxrate", n, n, K::Label, "statusframe"},
        {"taxrateminus", n, n, K::CommandButton, "statusframe"},
        {"taxrateplus", n, n, K::CommandButton, "statusframe"},
        {"statusclose", n, n, K::CommandButton, "statusframe"},
        // preferences and options
        {"showpref", n, n, K::Frame, ""},
        {"Combo1", n, n, K::ComboBox, "showpref"},
        {"scrollspeed", n, n, K::Label, "showpref"},
        {"scrollspeedminus", n, n, K::CommandButton, "showpref"},
        {"gamespeedminus", n, n, K::CommandButton, "showpref"},
        {"gamespeed", n, n, K::Label, "showpref"},
        {"gamespeedplus", n, n, K::CommandButton, "showpref"},
        {"zoomminus", n, n, K::CommandButton, "showpref"},
        {"spriteonoff", n, n, K::CommandButton, "showpref"},
        {"command7", n, n, K::CommandButton, "showpref"},
        {"gamemenu", n, n, K::Frame, ""},
        {"savegame", n, n, K::CommandButton, "gamemenu"},
        {"ldgame", n, n, K::CommandButton, "gamemenu"},
        {"Command19", n, n, K::CommandButton, "gamemenu"},
        {"Command17", n, n, K::CommandButton, "gamemenu"},
        // saving and loading
        {"framesave", n, n, K::Frame, ""},
        {"cmdsave", n, n, K::CommandButton, "framesave"},
        {"Cancelsave", n, n, K::CommandButton, "framesave"},
        {"frameload", n, n, K::Frame, ""},
        {"cmdload", n, n, K::CommandButton, "frameload"},
        {"cmdcancel", n, n, K::CommandButton, "frameload"},
    };
    // Each index of each row is checked. For example, {"seer", 0, 5, ...} checks seer(0) through
    // seer(5).
    for (const Addressed& a : table) {
        for (int i = a.first; i <= a.last; ++i) {
            SCOPED_TRACE(describe(a.name, i));
            const ControlDesign* row = find(a.name, i);
            // An ASSERT failure returns from the whole test, so the first missing control ends the
            // check of the rest of the table.
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->kind, a.kind);
            EXPECT_EQ(row->container, a.container);
            // Each control listed sits in a named container, never inside one element of a
            // container array.
            EXPECT_EQ(row->containerIndex, kNoIndex);
        }
    }
}

// Containers come before what they hold, and the board lies under everything else.
TEST(GameFormDesign, ContainersComeFirstAndTheBoardLiesAtTheBottom) {
    // Names met so far, in sheet order.
    std::set<std::string> seen;
    for (const ControlDesign& row : sheet().controls) {
        SCOPED_TRACE(describe(row.name, row.index));
        if (!row.container.empty()) {
            // A child whose container name has not yet been met either comes before its container
            // or names one that is absent; both fail here.
            EXPECT_TRUE(seen.count(row.container)) << "its container comes later";
        }
        // Only names are stored, so the first member of an array makes every later reference to
        // that name count as seen.
        seen.insert(row.name);
    }
    // Keeps front() from being called on an empty list.
    ASSERT_FALSE(sheet().controls.empty());
    // The first row is drawn lowest, so the board must come first for every panel to draw over it.
    EXPECT_EQ(sheet().controls.front().name, "picScroll");

    // Drawing order of the form's own controls: the panel over the board, the frames over the panel.
    std::vector<std::string> topLevel;
    // Timers are left out because they are never drawn. Each control's place in this list is its
    // drawing order among the form's own controls.
    for (const ControlDesign& row : sheet().controls)
        if (row.container.empty() && row.kind != ControlKind::Timer) topLevel.push_back(row.name);
    // Gives the offset of the first match in topLevel, or topLevel.size() when the name is not
    // there.
    const auto position = [&](const std::string& name) {
        return std::find(topLevel.begin(), topLevel.end(), name) - topLevel.begin();
    };
    // Each of these frames must come later than Frame6, so that it draws over the side panel.
    for (const char* overPanel : {"tileinfo", "statusframe", "showpref", "gamemenu", "framesave", "frameload", "bilgi",
                                  "mscompfrm", "Frame13", "Frame21", "haber", "Frame20", "Frametoload"}) {
        EXPECT_GT(position(overPanel), position("Frame6")) << overPanel;
    }
    // A message or a result is never hidden behind a panel that was opened before it.
    for (const char* panel : {"tileinfo", "statusframe", "showpref", "gamemenu", "framesave", "frameload"}) {
        // The message frame and the mission result must both come after each of the six panels
        // that a player can open before them.
        EXPECT_GT(position("bilgi"), position(panel)) << panel;
        EXPECT_GT(position("mscompfrm"), position(panel)) << panel;
    }
}

// One expected place on the side panel, in the sheet's twips, with the font where the sheet fixes
// one.
struct SheetPlace {
    std::string name;
    int index;
    int left, top, width, height;       // twips inside the side panel
    // std::nullopt means the font is not compared.
    std::optional<toolkit::Font> font;  // none: not fixed by the sheet
};

// The side panel's places, in twips as the design sheet gives them.
TEST(GameFormDesign, SidePanelPlacesAreTheSheetsTwipsInPixels) {
    // The panel's own place is in pixels: 624 px is 9360 twips and -16 px is -240 twips, so the
    // panel starts 16 pixels above the top of the screen.
    const ControlDesign* panel = find("Frame6");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->left, 624);
    EXPECT_EQ(panel->top, -16);
    EXPECT_EQ(panel->width, 178);
    EXPECT_EQ(panel->height, 618);
    // The panel's blue shows only where no picture covers it.
    EXPECT_EQ(panel->backColor, rgb(140, 179, 242));
    EXPECT_FALSE(panel->bordered);
    EXPECT_TRUE(panel->visible);

    // The four fonts the sheet gives the panel's labels. A trailing b in the name marks the third
    // field set to true; comic12 is the same size without it.
    const toolkit::Font comic12b{"Comic Sans MS", 12, true};
    const toolkit::Font comic1125b{"Comic Sans MS", 11.25, true};
    const toolkit::Font comic12{"Comic Sans MS", 12, false};
    const toolkit::Font arial12b{"Arial", 12, true};
    // Converts to an empty optional Font in each row.
    const std::nullopt_t none = std::nullopt;
    std::vector<SheetPlace> table = {
        {"Image10", kNoIndex, 0, 240, 2655, 9015, none},
        {"Image4", kNoIndex, 240, 480, 2205, 435, none},
        {"Image2", 1, 280, 1260, 165, 285, none},
        {"Image2", 3, 1280, 1300, 315, 210, none},
        {"Image2", 0, 220, 1680, 270, 240, none},
        {"Image2", 2, 1300, 1660, 285, 285, none},
        {"Label8", kNoIndex, 480, 2240, 1695, 315, comic12b},
        {"currentview", kNoIndex, 360, 2560, 1935, 315, comic1125b},
        {"Label4", kNoIndex, 360, 3680, 1935, 375, comic12b},
        {"buildcurrent", kNoIndex, 480, 4005, 2055, 255, comic1125b},
        {"buildprice", kNoIndex, 720, 4280, 1575, 255, comic1125b},
        {"Label3", kNoIndex, 240, 7320, 2175, 405, comic12b},
        {"Statusreport", kNoIndex, 240, 7740, 2175, 405, comic12b},
        {"Command5", kNoIndex, 240, 8160, 2175, 405, comic12b},
        {"gmmenu", kNoIndex, 240, 8580, 2175, 405, comic12b},
    };
    // The four figures: the sheet fixes no font for them.
    table.push_back({"pop1", kNoIndex, 520, 1245, 720, 375, none});
    table.push_back({"FoodS", kNoIndex, 1640, 1240, 855, 375, none});
    table.push_back({"para1", kNoIndex, 520, 1665, 855, 375, none});
    table.push_back({"tarih", kNoIndex, 1600, 1665, 975, 375, none});
    // The six view letters step 360 twips (24 px) apart. For example, k = 5 gives 2040 twips, 136
    // px inside the panel and x 760 on the screen, where hover code 6 begins.
    for (int k = 0; k < 6; ++k) table.push_back({"seer", k, 240 + 360 * k, 2940, 375, 375, arial12b});
    // Toolbar: left column Road, Farm, Church, Doctor, Tree; right column House, Market, School, Tavern, Demolish.
    const int left[] = {7, 8, 4, 5, 9};
    const int right[] = {0, 1, 2, 3, 6};
    const int rowTops[] = {4640, 5120, 5600, 6080, 6560};
    for (int r = 0; r < 5; ++r) {
        // For example, row 0 puts Command1(7) at twips 240, 4640: 16 and 309 px in the panel, or
        // 640, 293 on the screen.
        table.push_back({"Command1", left[r], 240, rowTops[r], 1095, 435, comic12});
        table.push_back({"Command1", right[r], 1320, rowTops[r], 1095, 435, comic12});
    }

    // Each stored value is compared with the sheet's twips rounded to the nearest pixel.
    for (const SheetPlace& s : table) {
        SCOPED_TRACE(describe(s.name, s.index));
        const ControlDesign* row = find(s.name, s.index);
        ASSERT_NE(row, nullptr);
        // Each of these sits directly on the side panel.
        EXPECT_EQ(row->container, "Frame6");
        EXPECT_EQ(row->left, px(s.left));
        EXPECT_EQ(row->top, px(s.top));
        // For example, Label8's width of 1695 twips is exactly 113 px, and pop1's left of 520
        // twips is 34.67, which rounds to 35.
        EXPECT_EQ(row->width, px(s.width));
        EXPECT_EQ(row->height, px(s.height));
        // On the screen: x = (9360 + left) / 15, y = (top - 240) / 15.
        EXPECT_EQ(panel->left + row->left, px(9360 + s.left));
        EXPECT_EQ(panel->top + row->top, px(s.top - 240));
        if (row->kind == ControlKind::Label) {
            // Labels must be transparent so the panel's background picture, Image10, shows behind
            // their text.
            EXPECT_TRUE(row->transparent) << "the background picture shows";
        }
        // Only the rows that fix a font compare it.
        if (s.font) {
            EXPECT_EQ(row->font, *s.font);
        }
    }
}

// A hover code with the label it should light and the pointer box, in screen pixels, that selects
// it.
struct HoverBox {
    int code;
    std::string name;
    int index;
    int x0, x1, y0, y1;  // exclusive bounds, screen pixels
};

// The hover code lights the label under the pointer: every box's centre lies on its label.
TEST(GameFormDesign, EveryHoverBoxLiesOnTheLabelItLights) {
    // The codes skip 9 and 10; only these twenty boxes are checked against labels.
    const std::vector<HoverBox> boxes = {
        {1, "seer", 0, 642, 664, 180, 202},
        {2, "seer", 1, 664, 688, 180, 202},
        {3, "seer", 2, 688, 712, 180, 202},
        {4, "seer", 3, 712, 736, 180, 202},
        {5, "seer", 4, 730, 752, 180, 202},
        {6, "seer", 5, 760, 782, 180, 202},
        {7, "Statusreport", kNoIndex, 640, 784, 501, 524},
        {8, "Command5", kNoIndex, 640, 784, 530, 553},
        {11, "gmmenu", kNoIndex, 640, 784, 559, 582},
        {12, "Command1", 7, 644, 708, 294, 320},
        {13, "Command1", 0, 718, 780, 294, 320},
        {14, "Command1", 8, 644, 708, 326, 352},
        {15, "Command1", 1, 718, 780, 326, 352},
        {16, "Command1", 4, 644, 708, 358, 384},
        {17, "Command1", 2, 718, 780, 358, 384},
        {18, "Command1", 5, 644, 708, 390, 416},
        {19, "Command1", 3, 718, 780, 390, 416},
        {20, "Command1", 6, 718, 780, 422, 448},
        {21, "Command1", 9, 644, 708, 422, 448},
        {22, "Label3", kNoIndex, 640, 784, 472, 494},
    };
    // Label offsets are relative to the panel, so the panel's own place is needed to reach screen
    // coordinates.
    const ControlDesign* panel = find("Frame6");
    ASSERT_NE(panel, nullptr);
    for (const HoverBox& b : boxes) {
        SCOPED_TRACE("hover code " + std::to_string(b.code));
        const ControlDesign* row = find(b.name, b.index);
        ASSERT_NE(row, nullptr);
        // Integer midpoint of the box. For code 1 this is (642 + 664) / 2 = 653 and (180 + 202) /
        // 2 = 191.
        const int cx = (b.x0 + b.x1) / 2;
        const int cy = (b.y0 + b.y1) / 2;
        // seer(0) sits at 16 px inside the panel and 2940 / 15 = 196 down. On the screen that
        // gives 640, 180, and with its 25 px size it covers 640..664 and 180..204, which holds
        // 653, 191.
        const int left = panel->left + row->left;
        const int top = panel->top + row->top;
        // Half-open bounds: the label covers left up to, but not including, left + width.
        EXPECT_GE(cx, left);
        EXPECT_LT(cx, left + row->width);
        EXPECT_GE(cy, top);
        EXPECT_LT(cy, top + row->height);
    }
}

// Each timer's design interval and whether it runs as soon as the form loads.
TEST(GameFormDesign, TimersHaveTheirIntervalsAndDesignStates) {
    struct T {
        const char* name;
        int interval;
        bool enabled;
    };
    const T timers[] = {
        {"Timer1", 200, true},    {"Timer2", 1000, true},   {"Timer3", 500, false},   {"Timer4", 250, false},
        {"Timer5", 25, true},     {"Timer6", 150, false},   {"Timer7", 3000, true},   {"Timer8", 7500, false},
        {"Timer9", 1000, false},  {"Timer10", 500, false},  {"Timer11", 1000, false}, {"Timer12", 30, false},
        {"Timer13", 1000, false}, {"Timer14", 1000, false}, {"Timer15", 1000, false}, {"Timer100", 1000, false},
    };
    // All timer rows in the sheet are counted, so a timer missing from this table fails the count
    // even if every listed one matches.
    int count = 0;
    for (const ControlDesign& row : sheet().controls) count += row.kind == ControlKind::Timer;
    EXPECT_EQ(count, static_cast<int>(std::size(timers)));
    for (const T& t : timers) {
        SCOPED_TRACE(t.name);
        // The default index finds the timers, because each is a single control.
        const ControlDesign* row = find(t.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, ControlKind::Timer);
        EXPECT_EQ(row->interval, t.interval);
        // The game test expects Timer13 and Timer14 switched on by the load for some missions;
        // here both are off at design.
        EXPECT_EQ(row->enabled, t.enabled);
    }
}

// An expected caption for a control and index.
struct Text {
    std::string name;
    int index;
    std::string caption;
};

TEST(GameFormDesign, DesignTextsAreExact) {
    // Captions are compared byte for byte, so the leading and trailing spaces in the statistics
    // and preference labels are part of what is expected.
    const std::vector<Text> texts = {
        {"Command1", 0, "House"},
        {"Command1", 1, "Market"},
        {"Command1", 2, "School"},
        {"Command1", 3, "Tavern"},
        {"Command1", 4, "Church"},
        {"Command1", 5, "Doctor"},
        {"Command1", 6, "Demolish"},
        {"Command1", 7, "Road"},
        {"Command1", 8, "Farm"},
        {"Command1", 9, "Tree"},
        {"seer", 0, "N"},
        {"seer", 1, "M"},
        {"seer", 2, "S"},
        {"seer", 3, "T"},
        {"seer", 4, "C"},
        {"seer", 5, "D"},
        {"Label8", kNoIndex, "VIEW MODE"},
        {"currentview", kNoIndex, "Normal view"},
        {"Label4", kNoIndex, "BUILD MODE"},
        {"buildcurrent", kNoIndex, "Current:Road    "},
        {"buildprice", kNoIndex, "Price:5"},
        {"pop1", kNoIndex, "2500"},
        {"FoodS", kNoIndex, "25000"},
        {"para1", kNoIndex, "25000"},
        {"tarih", kNoIndex, "17/1715"},
        {"Label3", kNoIndex, "OBJECTIVES"},
        {"Statusreport", kNoIndex, "STATISTICS"},
        {"Command5", kNoIndex, "PREFERENCES"},
        {"gmmenu", kNoIndex, "OPTIONS"},
        {"tileinfo", kNoIndex, "INFORMATION"},
        {"namlbl", kNoIndex, "l"},
        {"buildsize", kNoIndex, "Effect area:"},
        {"poplbl", kNoIndex, "Max. housing:"},
        {"mailbl", kNoIndex, "Maintenance:"},
        {"marlbl", kNoIndex, "Market access:"},
        {"chulbl", kNoIndex, "Church access:"},
        {"schlbl", kNoIndex, "School access:"},
        {"doclbl", kNoIndex, "Doctor access:"},
        {"tavlbl", kNoIndex, "Tavern access:"},
        {"totlbl", kNoIndex, "Appeal:"},
        {"Label16", kNoIndex, "CLICK HERE TO END"},
        {"Label17", kNoIndex, "THE DEMONSTRATION"},
        {"Command21", kNoIndex, "OK"},
        {"bilgilabel", kNoIndex, ""},
        {"haber", kNoIndex, ""},
        {"Command4", kNoIndex, "MISSION COMPLETED"},
        {"statusframe", kNoIndex, "STATISTICS"},
        {"stpop", kNoIndex, " Population:"},
        {"stnetim", kNoIndex, " Net immigration:"},
        {"sttax", kNoIndex, " Taxes collected"},
        {"stmaint", kNoIndex, " Maintenance cost  "},
        {"stconst", kNoIndex, " Construction cost"},
        {"stnetin", kNoIndex, " Net income"},
        {"stfoodpro", kNoIndex, " Food production:"},
        {"stfoodcon", kNoIndex, " Food consumption:"},
        {"ststored", kNoIndex, " Stored food:"},
        {"marrat", kNoIndex, " Market rating:"},
        {"schrat", kNoIndex, " Education rating:"},
        {"churat", kNoIndex, " Religion rating:"},
        {"docrat", kNoIndex, " Health rating:"},
        {"tavrat", kNoIndex, " Recreation rating:"},
        {"stlbl1", 0, "0"},
        {"stlbl4", 13, "0"},
        {"mon1lbl", kNoIndex, ""},
        {"mon4lbl", kNoIndex, ""},
        {"taxLabel", kNoIndex, " Tax rate (%)"},
        {"taxrateminus", kNoIndex, "<"},
        {"showtaxrate", kNoIndex, "15"},
        {"taxrateplus", kNoIndex, ">"},
        {"showpref", kNoIndex, "PREFERENCES"},
        {"scrollspeed", kNoIndex, " Sound effects"},
        {"gamespeedminus", kNoIndex, "<"},
        {"gamespeed", kNoIndex, "Normal"},
        {"gamespeedplus", kNoIndex, ">"},
        {"gamemenu", kNoIndex, "OPTIONS"},
        {"savegame", kNoIndex, "SAVE GAME"},
        {"ldgame", kNoIndex, "LOAD GAME"},
        {"Command19", kNoIndex, "QUIT GAME"},
        {"framesave", kNoIndex, "SAVE GAME"},
        {"cmdsave", kNoIndex, "Save"},
        {"Cancelsave", kNoIndex, "Cancel"},
        {"frameload", kNoIndex, "LOAD GAME"},
        {"cmdload", kNoIndex, " Load "},
        {"cmdcancel", kNoIndex, "Cancel"},
    };
    // A missing control stops the test before its caption is read.
    for (const Text& t : texts) {
        SCOPED_TRACE(describe(t.name, t.index));
        const ControlDesign* row = find(t.name, t.index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->caption, t.caption);
    }

    // The captions of the preferences rows, top to bottom, whatever the labels are called.
    std::vector<std::string> prefRows;
    // The preference labels are picked by kind and by a left of 24 rather than by name, in sheet
    // order. A relabelled or renamed row still has to keep this order and text.
    for (const ControlDesign& row : sheet().controls)
        if (row.container == "showpref" && row.kind == ControlKind::Label && row.left == 24)
            prefRows.push_back(row.caption);
    // Scroll speed's label is captioned Sound effects, which matches the second row here.
    EXPECT_EQ(prefRows,
              (std::vector<std::string>{" Music", " Sound effects", " Game speed", " Farm animation", " Sprites"}));

    // The legend's four lines, top to bottom.
    std::vector<std::string> legend;
    // Every child of Frame13 counts, of any kind, so an extra control in the legend changes this
    // list.
    for (const ControlDesign& row : sheet().controls)
        if (row.container == "Frame13") legend.push_back(row.caption);
    EXPECT_EQ(legend,
              (std::vector<std::string>{"LEGEND:", "Blue:Residences which have access to the selected building   ",
                                        "Red:Residences which do not have access to the selected building   ",
                                        "Grey:Non residential buildings"}));

    // The game's load sets Combo1 to its first item; the game test expects the text Auto play
    // after a fresh start.
    const ControlDesign* music = find("Combo1");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->items, (std::vector<std::string>{"Auto play", "Off", "Track 1", "Track 2", "Track 3", "Track 4",
                                                      "Track 5", "Track 6", "Track 7"}));
}

// A control's visibility and pixel place within its container, as the sheet leaves them.
struct DesignPlace {
    std::string name;
    bool visible;
    int left, top, width, height;
};

// The frames that open over the game: hidden at design, or waiting beyond the right edge, with the sizes
// the game relies on.
TEST(GameFormDesign, FramesStartInTheirDesignStates) {
    // The board picture is larger than the form and starts at -592, -228, so only part of it is on
    // screen. tileinfo and Frame20 wait at a left of 808, past the 800-pixel edge.
    const std::vector<DesignPlace> places = {
        {"picScroll", true, -592, -228, 1984, 1056},
        {"tileinfo", false, 808, 8, 241, 337},
        {"Frame20", true, 808, 560, 178, 37},
        {"haber", false, 160, 8, 329, 33},
        {"bilgi", false, 200, 200, 297, 153},
        {"Frame21", false, 100, 560, 409, 25},
        {"label18", true, 0, 0, 409, 25},
        {"mscompfrm", false, 200, 200, 257, 121},
        {"Command4", true, 0, 0, 257, 121},
        {"statusframe", false, 75, 85, 489, 473},
        {"showpref", false, 200, 200, 265, 241},
        {"gamemenu", false, 250, 210, 217, 201},
        {"Command21", true, 112, 104, 81, 25},
        {"statusclose", true, 464, 0, 25, 27},
        {"Command17", true, 189, 0, 28, 29},
        {"command7", true, 245, 0, 20, 21},
        {"Combo1", true, 136, 56, 97, 27},
        {"MXY", false, 8, 568, 81, 25},
    };
    for (const DesignPlace& p : places) {
        SCOPED_TRACE(p.name);
        // The default index is used, so each name here is a single control.
        const ControlDesign* row = find(p.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->visible, p.visible);
        EXPECT_EQ(row->left, p.left);
        EXPECT_EQ(row->top, p.top);
        EXPECT_EQ(row->width, p.width);
        EXPECT_EQ(row->height, p.height);
    }
    // These frames are checked for visibility only, not place.
    for (const char* hidden : {"Frame13", "framesave", "frameload", "Frametoload"}) {
        SCOPED_TRACE(hidden);
        ASSERT_NE(find(hidden), nullptr);
        EXPECT_FALSE(find(hidden)->visible);
    }
    // Beyond the right edge the legend, the information frame and the banner cannot be seen or clicked.
    for (const char* outside : {"Frame13", "tileinfo", "Frame20"}) EXPECT_GE(find(outside)->left, 800) << outside;

    // The cursor outline: green, two pixels wide, hidden until the pointer is over the board.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(describe("Line1", i));
        const ControlDesign* row = find("Line1", i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->borderColor, rgb(0, 255, 0));
        EXPECT_EQ(row->borderWidth, 2);
        EXPECT_FALSE(row->visible);
    }
}

TEST(GameFormDesign, ColoursAndFontsOfThePanels) {
    // The shared back colour of the information, news, message and statistics panels and their
    // small buttons.
    const toolkit::Pixel paleBlue = rgb(192, 192, 255);
    for (const char* blue :
         {"tileinfo", "haber", "bilgi", "statusframe", "taxrateminus", "taxrateplus", "statusclose"}) {
        SCOPED_TRACE(blue);
        EXPECT_EQ(find(blue)->backColor, paleBlue);
    }
    // A graphical button draws its back colour, so the news bar shows pale blue rather than the
    // default face.
    EXPECT_TRUE(find("haber")->graphical) << "the news bar's colour shows";
    EXPECT_TRUE(find("haber")->flat);
    // The statistics captions and their value cells share a second shade.
    EXPECT_EQ(find("stpop")->backColor, rgb(172, 170, 253));
    EXPECT_EQ(find("stlbl3", 7)->backColor, rgb(172, 170, 253));
    EXPECT_EQ(find("statusframe")->font, (toolkit::Font{"Comic Sans MS", 15.75, true}));
    EXPECT_EQ(find("bilgilabel")->font, (toolkit::Font{"Comic Sans MS", 11.25, true}));
    EXPECT_EQ(find("namlbl")->font, (toolkit::Font{"Comic Sans MS", 14.25, true}));
    EXPECT_EQ(find("totlbl")->font, (toolkit::Font{"Comic Sans MS", 12, true}));
    EXPECT_EQ(find("Command4")->font, (toolkit::Font{"Comic Sans MS", 14.25, true}));
    EXPECT_TRUE(find("Command4")->graphical);
    EXPECT_TRUE(find("label18")->graphical);
    EXPECT_EQ(find("Label16")->font, (toolkit::Font{"Comic Sans MS", 9, true}));
    EXPECT_EQ(find("pop1")->toolTip, "The population of your settlement");
    EXPECT_EQ(find("FoodS")->toolTip, "The amount of food stored");
    EXPECT_EQ(find("para1")->toolTip, "The amount of gold in the treasury");
    EXPECT_EQ(find("tarih")->toolTip, "The date");
    // pop1 uses the toolkit's tooltip text colour as its foreground.
    EXPECT_EQ(find("pop1")->foreColor, toolkit::kTooltipText);
}

// The message frame's face, from back to front: a button filling the frame, a tinted text box inset by 8,
// a button inset by 16 (all three disabled, so a click on the face does nothing), then the text's frame.
TEST(GameFormDesign, TheMessageFramesFaceFromBackToFront) {
    // One layer of the message face: its kind, its inset on every side from bilgi's edges, and its
    // back colour when one is expected.
    struct Layer {
        ControlKind kind;
        int inset;
        std::optional<toolkit::Pixel> back;
    };
    const Layer face[] = {
        {ControlKind::CommandButton, 0, std::nullopt},
        {ControlKind::TextBox, 8, rgb(203, 221, 241)},
        {ControlKind::CommandButton, 16, std::nullopt},
    };
    // The children in sheet order, which is drawing order, so index 0 is the layer at the back.
    std::vector<const ControlDesign*> inside;
    for (const ControlDesign& row : sheet().controls)
        if (row.container == "bilgi") inside.push_back(&row);
    // More than three children are required so that the fourth one, the text's frame, exists for
    // the last check.
    ASSERT_GT(inside.size(), std::size(face));
    for (std::size_t i = 0; i < std::size(face); ++i) {
        SCOPED_TRACE(inside[i]->name);
        EXPECT_EQ(inside[i]->kind, face[i].kind);
        EXPECT_EQ(inside[i]->left, face[i].inset);
        EXPECT_EQ(inside[i]->top, face[i].inset);
        // 297 by 153 are bilgi's width and height from FramesStartInTheirDesignStates. An inset of
        // 8 gives 281 by 137, and 16 gives 265 by 121.
        EXPECT_EQ(inside[i]->width, 297 - 2 * face[i].inset);
        EXPECT_EQ(inside[i]->height, 153 - 2 * face[i].inset);
        EXPECT_FALSE(inside[i]->enabled);
        if (face[i].back) {
            // Only the text box's tint is fixed; the two buttons keep whatever colour the sheet
            // gives them.
            EXPECT_EQ(inside[i]->backColor, face[i].back);
        }
    }
    // The fourth child must be bilgiInner, which holds bilgilabel, so the text draws in front of
    // all three disabled layers.
    EXPECT_EQ(inside[std::size(face)]->name, "bilgiInner");
}

// A form made from the sheet loads, and every panel can be put where the game shows it: pictures for a
// person to look at.
class SheetForm final : public toolkit::Form {
public:
    // A form built from the design alone, with none of the game's code, so only the sheet and the
    // toolkit's loader are tested.
    explicit SheetForm(toolkit::Application& app) : Form(app, game::gameFormDesign()) {}
};

// Frames are moved and shown by hand to the places the game uses, and each step is saved as a
// picture.
TEST(GameFormDesign, LoadsAndShowsEveryPanelAtItsPlace) {
    // A harness with no program folder, since nothing here reads game files.
    test_support::FormHarness h;
    SheetForm form(h.app);
    form.show();
    // The form must have loaded from the sheet before any control is read.
    ASSERT_TRUE(form.loaded());
    // Design states hold at once: Timer5 runs and Timer14 waits, as the timer table gives them.
    EXPECT_TRUE(form.timer("Timer5").enabled());
    EXPECT_FALSE(form.timer("Timer14").enabled());
    // Saves the whole screen as it stands now.
    h.saveFrame("gameform_design_start.png");

    // The information frame and the statistics, as a right click and STATISTICS show them.
    form.frame("tileinfo").move(260, 170);
    form.frame("tileinfo").setVisible(true);
    form.frame("Frame13").move(100, 520);
    form.frame("Frame13").setVisible(true);
    // The news bar shows only its caption, so it needs text before it is made visible.
    form.button("haber").setCaption("Some buildings lost their road access");
    form.button("haber").setVisible(true);
    h.saveFrame("gameform_design_information.png");
    // Each panel is hidden again before the next one is shown, so every picture holds one opened
    // panel.
    form.frame("tileinfo").setVisible(false);
    form.frame("statusframe").setVisible(true);
    h.saveFrame("gameform_design_statistics.png");
    form.frame("statusframe").setVisible(false);

    // Preferences, options, then a message over them, with the goal bar in place of the legend.
    form.frame("showpref").setVisible(true);
    h.saveFrame("gameform_design_preferences.png");
    form.frame("showpref").setVisible(false);
    form.frame("gamemenu").setVisible(true);
    h.saveFrame("gameform_design_options.png");
    // The message text is set before bilgi is shown, so the picture captures the frame over the
    // still-open options.
    form.label("bilgilabel")
        .setCaption(" Congratulations, your settlement  has more than 100 inhabitants,    you can now build church.");
    form.frame("bilgi").setVisible(true);
    // The legend is hidden and Frame21, with its goal caption, is shown at its own place near the
    // bottom.
    form.frame("Frame13").setVisible(false);
    form.button("label18").setCaption("Goal: Place 24 residences on the map (current:24)");
    form.frame("Frame21").setVisible(true);
    h.saveFrame("gameform_design_message.png");
    form.frame("gamemenu").setVisible(false);
    form.frame("bilgi").setVisible(false);

    // Saving, loading, the result and the demonstration's banner.
    form.frame("framesave").setVisible(true);
    h.saveFrame("gameform_design_save.png");
    form.frame("framesave").setVisible(false);
    form.frame("frameload").setVisible(true);
    h.saveFrame("gameform_design_load.png");
    form.frame("frameload").setVisible(false);
    // The loading frame gets a picture of its own, alone over the board.
    form.frame("Frametoload").setVisible(true);
    h.saveFrame("gameform_design_loading.png");
    form.frame("Frametoload").setVisible(false);
    form.frame("mscompfrm").setVisible(true);
    // The banner is moved to 623, 0, where the game's demonstration start puts it according to the
    // game test.
    form.frame("Frame20").move(623, 0);
    // The last picture holds the mission result over the board with the demonstration banner
    // beside it.
    h.saveFrame("gameform_design_result.png");
}

}  // namespace
