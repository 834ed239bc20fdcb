/*
 * Builds the design of the game form frmMain as one ordered list of control rows. gameFormDesign
 * creates the FormDesign and passes its control list to each add function in turn. Each function
 * appends the rows for one area of the form, giving every control a name (with an index for
 * control arrays), the container named by in(), and its place, colours, font and starting
 * visibility. Plain place numbers use the same units as the 800 x 600 form, while values taken
 * from the design sheet pass through twips(). Frames that open later are added hidden or placed
 * beyond the form's right edge, and the timer table ends the list.
 */
#include "board/game_form_design.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "board/geometry.h"
#include "toolkit/units.h"

namespace game {
namespace {

using namespace toolkit::design;
using toolkit::Font;
using toolkit::Pixel;
using toolkit::rgb;
using toolkit::twips;
using Rows = std::vector<toolkit::ControlDesign>;

// The form's size. The loading banner is centred in it, and frames placed at a left of 808 lie
// eight units beyond its width of 800.
constexpr int kFormWidth = 800;
constexpr int kFormHeight = 600;

constexpr Pixel kPanelBack = rgb(140, 179, 242);    // the side panel
constexpr Pixel kPaleBlue = rgb(192, 192, 255);     // news bar, information, messages and the panels
constexpr Pixel kMessageTint = rgb(203, 221, 241);  // the box inside the message frame's face
constexpr Pixel kFigureBack = rgb(172, 170, 253);   // the statistics' row captions and figures
constexpr Pixel kOutlineGreen = rgb(0, 255, 0);     // the cursor outline over a free footprint
constexpr int kOutlineWidth = 2;

// Every font except the view letters' is Comic Sans MS. It is bold unless the second argument says
// otherwise, and only the toolbar labels pass false.
Font comic(double size, bool bold = true) { return Font{"Comic Sans MS", size, bold}; }
const Font kViewLetterFont{"Arial", 12, true};
// Shared by the captions of the INFORMATION, STATISTICS, PREFERENCES, OPTIONS, SAVE GAME and LOAD
// GAME frames, and by the loading banner's text.
const Font kPanelCaptionFont = comic(15.75);

// The outline lies at design around the ground diamond of the board's centre cell, as for a farm.
constexpr int kOutlineX = cellLeft(15, 15) + kTileWidth / 2;
// Together the two values are the outline's origin inside picScroll, and every line end in
// kFarmOutline is an offset from it.
constexpr int kOutlineY = cellTop(15, 15) + kFlatHeight;
struct OutlineLine {
    int x1, y1, x2, y2;
};
// The first four lines are the diamond's sides. They run from the top point (0, 0) to the side
// points (90, 45) and (-90, 45), then down to the bottom point (0, 90), so the diamond is 180 wide
// and 90 tall. Each of the last four joins points a third or two thirds along opposite sides, for
// example (60, 30) on the top-right side to (-30, 75) on the bottom-left. These lines run parallel
// to the other sides and divide the diamond into three by three smaller diamonds.
constexpr std::array<OutlineLine, 8> kFarmOutline{{
    {0, 0, 90, 45},
    {0, 0, -90, 45},
    {0, 90, 90, 45},
    {0, 90, -90, 45},
    {60, 30, -30, 75},
    {60, 60, -30, 15},
    {30, 15, -60, 60},
    {30, 75, -60, 30},
}};

// The board picture, with the cursor outline on it.
void addBoard(Rows& rows) {
    // The board picture is the container of the outline lines, so their ends are given in
    // picScroll's own coordinates.
    rows.push_back(pictureBox("picScroll")
                       .place(kBoardHomeLeft, kBoardHomeTop, kBoardPictureWidth, kBoardPictureHeight)
                       .back(toolkit::kBlack));
    // Adds the control array Line1(0) to Line1(7) in table order, all hidden, so the outline shows
    // only once the form makes it visible.
    for (int i = 0; i < static_cast<int>(kFarmOutline.size()); ++i) {
        const OutlineLine& l = kFarmOutline[i];
        rows.push_back(line("Line1", i)
                           .in("picScroll")
                           .ends(kOutlineX + l.x1, kOutlineY + l.y1, kOutlineX + l.x2, kOutlineY + l.y2)
                           .lineColor(kOutlineGreen)
                           .lineWidth(kOutlineWidth)
                           .hidden());
    }
}

// A toolbar label: its index chooses tool index + 1.
struct ToolLabel {
    int index;
    const char* caption;
    int column;  // 0 left, 1 right
    // Row 0 to 4, top to bottom, used as an index into kToolRowsTwips.
    int row;
};
// Listed in place order, left then right in each row, while the array indices follow another
// order. Road is Command1(7) at column 0, row 0, so it sits at twips(240), twips(4640) and chooses
// tool 8. Demolish is Command1(6) at the right of the last row, at twips(1320), twips(6560).
constexpr std::array<ToolLabel, 10> kToolbar{{
    {7, "Road", 0, 0},
    {0, "House", 1, 0},
    {8, "Farm", 0, 1},
    {1, "Market", 1, 1},
    {4, "Church", 0, 2},
    {2, "School", 1, 2},
    {5, "Doctor", 0, 3},
    {3, "Tavern", 1, 3},
    {9, "Tree", 0, 4},
    {6, "Demolish", 1, 4},
}};
// Each toolbar label is twips(1095) wide and twips(435) tall. The right column at 1320 therefore
// starts 15 twips before the left one ends at 1335, and rows step by 480, leaving 45 twips between
// them.
constexpr std::array<int, 2> kToolColumnsTwips{240, 1320};
constexpr std::array<int, 5> kToolRowsTwips{4640, 5120, 5600, 6080, 6560};

// Letter k becomes the control seer(k), placed at twips(240 + 360 k): N at 240 up to D at 2040.
constexpr std::array<const char*, 6> kViewLetters{"N", "M", "S", "T", "C", "D"};

// The side panel: the city's figures, the view and build modes, the toolbar and the four menu labels.
// Places are those of the design sheet, in twips inside the panel.
void addSidePanel(Rows& rows) {
    // The panel frame starts at twips(-240) and its background image at twips(240) inside it, so
    // the two offsets cancel: -240 + 240 = 0.
    rows.push_back(
        frame("Frame6").place(twips(9360), twips(-240), twips(2670), twips(9270)).back(kPanelBack).bordered(false));
    rows.push_back(
        image("Image10").in("Frame6").place(0, twips(240), twips(2655), twips(9015)).picture("panel/background.png"));
    rows.push_back(
        image("Image4").in("Frame6").place(twips(240), twips(480), twips(2205), twips(435)).picture("panel/title.png"));

    // Each of the four city figures pairs a label with an Image2 picture. Population and food
    // share the first row near twips(1260), and gold and date the second near twips(1665); the
    // Image2 indices do not follow the row order.
    const Font figures = comic(12);
    rows.push_back(image("Image2", 1)
                       .in("Frame6")
                       .place(twips(280), twips(1260), twips(165), twips(285))
                       .picture("panel/population.png"));
    // pop1 is the only figure that sets a fore colour; FoodS, para1 and tarih keep the default.
    rows.push_back(label("pop1")
                       .in("Frame6")
                       .place(twips(520), twips(1245), twips(720), twips(375))
                       .caption("2500")
                       .font(figures)
                       .transparent()
                       .fore(toolkit::kTooltipText)
                       .tip("The population of your settlement"));
    rows.push_back(image("Image2", 3)
                       .in("Frame6")
                       .place(twips(1280), twips(1300), twips(315), twips(210))
                       .picture("panel/food.png"));
    rows.push_back(label("FoodS")
                       .in("Frame6")
                       .place(twips(1640), twips(1240), twips(855), twips(375))
                       .caption("25000")
                       .font(figures)
                       .transparent()
                       .tip("The amount of food stored"));
    rows.push_back(image("Image2", 0)
                       .in("Frame6")
                       .place(twips(220), twips(1680), twips(270), twips(240))
                       .picture("panel/gold.png"));
    rows.push_back(label("para1")
                       .in("Frame6")
                       .place(twips(520), twips(1665), twips(855), twips(375))
                       .caption("25000")
                       .font(figures)
                       .transparent()
                       .tip("The amount of gold in the treasury"));
    rows.push_back(image("Image2", 2)
                       .in("Frame6")
                       .place(twips(1300), twips(1660), twips(285), twips(285))
                       .picture("panel/date.png"));
    rows.push_back(label("tarih")
                       .in("Frame6")
                       .place(twips(1600), twips(1665), twips(975), twips(375))
                       .caption("17/1715")
                       .font(figures)
                       .transparent()
                       .tip("The date"));

    rows.push_back(label("Label8")
                       .in("Frame6")
                       .place(twips(480), twips(2240), twips(1695), twips(315))
                       .caption("VIEW MODE")
                       .font(comic(12))
                       .centred()
                       .transparent());
    rows.push_back(label("currentview")
                       .in("Frame6")
                       .place(twips(360), twips(2560), twips(1935), twips(315))
                       .caption("Normal view")
                       .font(comic(11.25))
                       .centred()
                       .transparent());
    // The six letters step by 360 twips but are 375 wide, so each bordered letter overlaps the
    // next by 15 twips. The last one, D, spans 2040 to 2415.
    for (int k = 0; k < static_cast<int>(kViewLetters.size()); ++k) {
        rows.push_back(label("seer", k)
                           .in("Frame6")
                           .place(twips(240 + 360 * k), twips(2940), twips(375), twips(375))
                           .caption(kViewLetters[k])
                           .font(kViewLetterFont)
                           .bordered()
                           .centred()
                           .transparent());
    }

    rows.push_back(label("Label4")
                       .in("Frame6")
                       .place(twips(360), twips(3680), twips(1935), twips(375))
                       .caption("BUILD MODE")
                       .font(comic(12))
                       .centred()
                       .transparent());
    rows.push_back(label("buildcurrent")
                       .in("Frame6")
                       .place(twips(480), twips(4005), twips(2055), twips(255))
                       .caption("Current:Road    ")
                       .font(comic(11.25))
                       .transparent());
    rows.push_back(label("buildprice")
                       .in("Frame6")
                       .place(twips(720), twips(4280), twips(1575), twips(255))
                       .caption("Price:5")
                       .font(comic(11.25))
                       .transparent());
    // Every toolbar label is bordered, centred and not bold, and added in kToolbar's order rather
    // than by index.
    for (const ToolLabel& t : kToolbar) {
        rows.push_back(
            label("Command1", t.index)
                .in("Frame6")
                .place(twips(kToolColumnsTwips[t.column]), twips(kToolRowsTwips[t.row]), twips(1095), twips(435))
                .caption(t.caption)
                .font(comic(12, false))
                .bordered()
                .centred()
                .transparent());
    }

    // The four menu labels step by 420 twips from 7320 to 8580 and are 405 tall, leaving 15 twips
    // between them.
    const auto menuLabel = [&rows](const char* name, const char* caption, int topTwips) {
        rows.push_back(label(name)
                           .in("Frame6")
                           .place(twips(240), twips(topTwips), twips(2175), twips(405))
                           .caption(caption)
                           .font(comic(12))
                           .bordered()
                           .centred()
                           .transparent());
    };
    menuLabel("Label3", "OBJECTIVES", 7320);
    menuLabel("Statusreport", "STATISTICS", 7740);
    menuLabel("Command5", "PREFERENCES", 8160);
    menuLabel("gmmenu", "OPTIONS", 8580);
}

// The legend of the access views; it waits beyond the right edge until an access view shows it.
void addLegend(Rows& rows) {
    // Frame13 is 369 x 72 and starts hidden at a left of 808.
    rows.push_back(frame("Frame13").place(808, 520, 369, 72).back(kPaleBlue).bordered(false).hidden());
    const std::array<std::pair<const char*, const char*>, 4> lines{{
        {"legendTitle", "LEGEND:"},
        {"legendBlue", "Blue:Residences which have access to the selected building   "},
        {"legendRed", "Red:Residences which do not have access to the selected building   "},
        {"legendGrey", "Grey:Non residential buildings"},
    }};
    // Line i goes to top 4 + 16 i, so the grey line sits at 52 and ends at 68, inside the frame's
    // 72.
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        rows.push_back(label(lines[i].first)
                           .in("Frame13")
                           .place(8, 4 + 16 * i, 353, 16)
                           .caption(lines[i].second)
                           .font(comic(9))
                           .transparent());
    }
}

// The puzzle's goal bar under the board.
void addGoalBar(Rows& rows) {
    // The frame and its graphical button are both 409 x 25, so the button's face is the whole bar.
    rows.push_back(frame("Frame21").place(100, 560, 409, 25).back(kPaleBlue).bordered(false).hidden());
    rows.push_back(button("label18").in("Frame21").place(0, 0, 409, 25).back(kPaleBlue).graphical().font(comic(12)));
}

// The news bar across the top of the board.
void addNewsBar(Rows& rows) {
    // A flat graphical button over the top of the board, hidden at design, with no container.
    rows.push_back(button("haber").place(160, 8, 329, 33).back(kPaleBlue).graphical().flat().font(comic(12)).hidden());
}

// A panel's X button, at its top right.
void addCloseButton(Rows& rows, const char* name, const char* panel, int left, int width, int height) {
    // The button sits at (left, 0) inside the panel. For STATISTICS, PREFERENCES and OPTIONS, left
    // + width equals the panel width (464 + 25 = 489, 245 + 20 = 265, 189 + 28 = 217), so the X is
    // flush with the right edge.
    rows.push_back(
        button(name).in(panel).place(left, 0, width, height).caption("X").back(kPaleBlue).graphical().font(comic(12)));
}

// The INFORMATION frame: what stands on the clicked cell. It waits beyond the right edge until the right
// click brings it in.
void addInformation(Rows& rows) {
    // The frame's size comes from the design sheet in twips, while its place is in form units.
    rows.push_back(frame("tileinfo")
                       .place(808, 8, twips(3615), twips(5055))
                       .caption("INFORMATION")
                       .font(kPanelCaptionFont)
                       .back(kPaleBlue)
                       .hidden());
    // infoFace is a flat, disabled button that forms the face behind Frame2. Frame2 sits 16 inside
    // it on each side: 8 + 16 = 24, 28 + 16 = 44, 225 - 32 = 193 and 301 - 32 = 269.
    rows.push_back(button("infoFace").in("tileinfo").place(8, 28, 225, 301).flat().disabled());
    rows.push_back(frame("Frame2").in("tileinfo").place(24, 44, 193, 269).back(kPaleBlue).bordered(false));
    rows.push_back(label("namlbl")
                       .in("Frame2")
                       .place(twips(480), twips(120), twips(1935), twips(375))
                       .caption("l")
                       .font(comic(14.25))
                       .centred()
                       .transparent());
    struct InfoLine {
        const char* name;
        const char* caption;
        int topTwips;
        int widthTwips;
    };
    // Tops step by 360 twips from 600 to 3480, one line for each of the nine entries. Each width
    // is either 2415 or 2535 twips, as the table gives it.
    const std::array<InfoLine, 9> lines{{
        {"buildsize", "Effect area:", 600, 2415},
        {"poplbl", "Max. housing:", 960, 2535},
        {"mailbl", "Maintenance:", 1320, 2415},
        {"marlbl", "Market access:", 1680, 2535},
        {"chulbl", "Church access:", 2040, 2415},
        {"schlbl", "School access:", 2400, 2415},
        {"doclbl", "Doctor access:", 2760, 2415},
        {"tavlbl", "Tavern access:", 3120, 2415},
        {"totlbl", "Appeal:", 3480, 2535},
    }};
    for (const InfoLine& l : lines) {
        rows.push_back(label(l.name)
                           .in("Frame2")
                           .place(twips(120), twips(l.topTwips), twips(l.widthTwips), twips(375))
                           .caption(l.caption)
                           .font(comic(12))
                           .transparent());
    }
    addCloseButton(rows, "Command2", "tileinfo", 216, 25, 27);
}

// The STATISTICS panel: four months of figures side by side and the tax rate.
void addStatistics(Rows& rows) {
    rows.push_back(frame("statusframe")
                       .place(75, 85, 489, 473)
                       .caption("STATISTICS")
                       .font(kPanelCaptionFont)
                       .back(kPaleBlue)
                       .hidden());
    // Row i is made of the caption label for captions[i] and the i-th label of each of the four
    // figure columns, so stlbl1(i) to stlbl4(i) line up with captions[i].
    const std::array<std::pair<const char*, const char*>, 14> captions{{
        {"stpop", " Population:"},
        {"stnetim", " Net immigration:"},
        {"sttax", " Taxes collected"},
        {"stmaint", " Maintenance cost  "},
        {"stconst", " Construction cost"},
        {"stnetin", " Net income"},
        {"stfoodpro", " Food production:"},
        {"stfoodcon", " Food consumption:"},
        {"ststored", " Stored food:"},
        {"marrat", " Market rating:"},
        {"schrat", " Education rating:"},
        {"churat", " Religion rating:"},
        {"docrat", " Health rating:"},
        {"tavrat", " Recreation rating:"},
    }};
    const Font figures = comic(9);
    constexpr int kFirstRowTop = 80;
    constexpr int kRowStep = 24;
    constexpr int kRowHeight = 19;
    // Rows start at 80 and step by 24 with a height of 19, leaving 5 between them. Market rating,
    // at i = 9, sits at 80 + 24 * 9 = 296. The last row, at i = 13, sits at 392 and ends at 411,
    // above the tax row at 424.
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        rows.push_back(label(captions[i].first)
                           .in("statusframe")
                           .place(40, kFirstRowTop + kRowStep * i, 129, kRowHeight)
                           .caption(captions[i].second)
                           .font(figures)
                           .back(kFigureBack));
    }
    // Columns step by 72 but are 73 wide, so neighbours share one unit. The captions end at 40 +
    // 129 = 169, one unit into the first column at 168.
    constexpr std::array<int, 4> kColumnLefts{168, 240, 312, 384};
    constexpr int kColumnWidth = 73;
    for (int c = 0; c < static_cast<int>(kColumnLefts.size()); ++c) {
        // The column's array name: c = 0 gives stlbl1, whose elements stlbl1(0) to stlbl1(13) are
        // added in row order.
        const std::string column = "stlbl" + std::to_string(c + 1);
        for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
            rows.push_back(label(column, i)
                               .in("statusframe")
                               .place(kColumnLefts[c], kFirstRowTop + kRowStep * i, kColumnWidth, kRowHeight)
                               .caption("0")
                               .font(figures)
                               .centred()
                               .back(kFigureBack));
        }
        // Each column's header, mon1lbl to mon4lbl, sits at 56, one step of 24 above the first
        // row, and has no caption at design.
        rows.push_back(label("mon" + std::to_string(c + 1) + "lbl")
                           .in("statusframe")
                           .place(kColumnLefts[c], 56, kColumnWidth, kRowHeight)
                           .font(figures)
                           .centred()
                           .transparent());
    }
    // The tax row runs left to right with each piece touching the next: the label ends at 152 +
    // 104 = 256, the < button runs 256 to 276, the rate 276 to 296, and the > button 296 to 316.
    rows.push_back(label("taxLabel")
                       .in("statusframe")
                       .place(152, 424, 104, 20)
                       .caption(" Tax rate (%)")
                       .font(figures)
                       .back(kFigureBack));
    rows.push_back(
        button("taxrateminus").in("statusframe").place(256, 424, 20, 20).caption("<").back(kPaleBlue).graphical());
    rows.push_back(label("showtaxrate")
                       .in("statusframe")
                       .place(276, 424, 20, 20)
                       .caption("15")
                       .font(figures)
                       .centred()
                       .back(kFigureBack));
    rows.push_back(
        button("taxrateplus").in("statusframe").place(296, 424, 20, 20).caption(">").back(kPaleBlue).graphical());
    addCloseButton(rows, "statusclose", "statusframe", 464, 25, 27);
}

// The PREFERENCES panel: music, sound effects, game speed, farm animation and walkers.
void addPreferences(Rows& rows) {
    rows.push_back(frame("showpref")
                       .place(200, 200, 265, 241)
                       .caption("PREFERENCES")
                       .font(kPanelCaptionFont)
                       .back(kPaleBlue)
                       .hidden());
    // Each row of the panel is a caption at a left of 24 with its control beside it. Rows step by
    // 32 from 56 to 184, and each is 24 tall.
    const auto rowLabel = [&rows](const char* name, const char* caption, int top, int width) {
        rows.push_back(
            label(name).in("showpref").place(24, top, width, 24).caption(caption).font(comic(12)).transparent());
    };
    // An On toggle at a left of 160, 48 wide. All three toggles start with the caption On.
    const auto onOff = [&rows](const char* name, int top) {
        rows.push_back(button(name)
                           .in("showpref")
                           .place(160, top, 48, 24)
                           .caption("On")
                           .back(kPaleBlue)
                           .graphical()
                           .font(comic(12)));
    };
    rowLabel("musicLabel", " Music", 56, 112);
    // Item indices: 0 is Auto play, 1 is Off, and Track n is item n + 1, so Track 7 is the last,
    // item 8.
    rows.push_back(
        comboBox("Combo1")
            .in("showpref")
            .place(136, 56, 97, 27)
            .items({"Auto play", "Off", "Track 1", "Track 2", "Track 3", "Track 4", "Track 5", "Track 6", "Track 7"}));
    // Rows are matched by caption, not by control name: the sound-effects label is scrollspeed and
    // its toggle is scrollspeedminus, while farm animation's toggle is zoomminus.
    rowLabel("scrollspeed", " Sound effects", 88, 136);
    onOff("scrollspeedminus", 88);
    rowLabel("speedLabel", " Game speed", 120, 104);
    // The < and > buttons flank the gamespeed label. The < button ends at 128 + 24 = 152, where
    // the label starts, and the label ends at 152 + 65 = 217, one past where > starts at 216.
    rows.push_back(
        button("gamespeedminus").in("showpref").place(128, 120, 24, 24).caption("<").back(kPaleBlue).graphical());
    rows.push_back(label("gamespeed")
                       .in("showpref")
                       .place(152, 120, 65, 24)
                       .caption("Normal")
                       .font(comic(12))
                       .centred()
                       .transparent());
    rows.push_back(
        button("gamespeedplus").in("showpref").place(216, 120, 24, 24).caption(">").back(kPaleBlue).graphical());
    rowLabel("farmLabel", " Farm animation", 152, 136);
    onOff("zoomminus", 152);
    rowLabel("spritesLabel", " Sprites", 184, 136);
    onOff("spriteonoff", 184);
    addCloseButton(rows, "command7", "showpref", 245, 20, 21);
}

// The OPTIONS panel: save, load and quit.
void addOptions(Rows& rows) {
    rows.push_back(frame("gamemenu")
                       .place(250, 210, 217, 201)
                       .caption("OPTIONS")
                       .font(kPanelCaptionFont)
                       .back(kPaleBlue)
                       .hidden());
    // Each choice is 152 wide at a left of 32, centred in the 217-wide frame to within half a
    // unit: (217 - 152) / 2 = 32.5. Tops step by 40 from 56.
    const auto choice = [&rows](const char* name, const char* caption, int top) {
        rows.push_back(button(name)
                           .in("gamemenu")
                           .place(32, top, 152, 32)
                           .caption(caption)
                           .back(kPaleBlue)
                           .graphical()
                           .font(comic(12)));
    };
    choice("savegame", "SAVE GAME", 56);
    choice("ldgame", "LOAD GAME", 96);
    choice("Command19", "QUIT GAME", 136);
    addCloseButton(rows, "Command17", "gamemenu", 189, 28, 29);
}

// The SAVE GAME panel: a new name typed beside its fixed ".SAV", or a saved game chosen from the list.
void addSavePanel(Rows& rows) {
    // The frame is centred in a 700 square by integer division: left (700 - 265) / 2 = 217, top
    // (700 - 289) / 2 = 205.
    constexpr int kWidth = 265;
    constexpr int kHeight = 289;
    rows.push_back(frame("framesave")
                       .place((700 - kWidth) / 2, (700 - kHeight) / 2, kWidth, kHeight)
                       .caption("SAVE GAME")
                       .font(kPanelCaptionFont)
                       .back(kPaleBlue)
                       .hidden());
    rows.push_back(label("saveNameLabel")
                       .in("framesave")
                       .place(16, 32, 233, 20)
                       .caption("Enter a new game name:")
                       .font(comic(12))
                       .transparent());
    // The name box runs from 16 to 193. The disabled box holding .SAV starts at 193 and ends at
    // 249, the right edge shared with the labels and the list (16 + 233).
    rows.push_back(textBox("txtsavename").in("framesave").place(16, 56, 177, 25).font(comic(12)));
    rows.push_back(textBox("Text7").in("framesave").place(193, 56, 56, 25).text(".SAV").font(comic(12)).disabled());
    rows.push_back(label("saveListLabel")
                       .in("framesave")
                       .place(16, 88, 233, 20)
                       .caption("Or select an old one:")
                       .font(comic(12))
                       .transparent());
    // File2 lists only the files that match *.sav.
    rows.push_back(fileListBox("File2").in("framesave").place(16, 112, 233, 121).pattern("*.sav"));
    // Save and Cancel sit at 16 and 144 and are 105 wide, so Cancel also ends at 249. Their bottom
    // at 277 leaves 12 above the frame's height of 289.
    rows.push_back(button("cmdsave")
                       .in("framesave")
                       .place(16, 245, 105, 32)
                       .caption("Save")
                       .back(kPaleBlue)
                       .graphical()
                       .font(comic(12)));
    rows.push_back(button("Cancelsave")
                       .in("framesave")
                       .place(144, 245, 105, 32)
                       .caption("Cancel")
                       .back(kPaleBlue)
                       .graphical()
                       .font(comic(12)));
}

// The LOAD GAME panel: the list of saved games.
void addLoadPanel(Rows& rows) {
    // Centred the same way as the save panel: left (700 - 265) / 2 = 217, top (700 - 249) / 2 =
    // 225.
    constexpr int kWidth = 265;
    constexpr int kHeight = 249;
    rows.push_back(frame("frameload")
                       .place((700 - kWidth) / 2, (700 - kHeight) / 2, kWidth, kHeight)
                       .caption("LOAD GAME")
                       .font(kPanelCaptionFont)
                       .back(kPaleBlue)
                       .hidden());
    rows.push_back(label("loadListLabel")
                       .in("frameload")
                       .place(16, 32, 233, 20)
                       .caption("Select a game from the list")
                       .font(comic(12))
                       .transparent());
    // File1 uses the same *.sav pattern as File2 but is 141 tall against File2's 121.
    rows.push_back(fileListBox("File1").in("frameload").place(16, 56, 233, 141).pattern("*.sav"));
    rows.push_back(button("cmdload")
                       .in("frameload")
                       .place(16, 209, 105, 32)
                       .caption(" Load ")
                       .back(kPaleBlue)
                       .graphical()
                       .font(comic(12)));
    rows.push_back(button("cmdcancel")
                       .in("frameload")
                       .place(144, 209, 105, 32)
                       .caption("Cancel")
                       .back(kPaleBlue)
                       .graphical()
                       .font(comic(12)));
}

// The message frame: a longer text that stays until OK. Its face is drawn by two disabled buttons with a
// tinted text box between them.
void addMessageFrame(Rows& rows) {
    // The frame's layers step in by 8 on each side, each 16 narrower than the one beneath: the
    // face at 0 is 297 wide, the tint at 8 is 281, the inset button at 16 is 265 and the inner
    // frame at 24 is 249.
    rows.push_back(frame("bilgi").place(200, 200, 297, 153).back(kPaleBlue).bordered(false).hidden());
    rows.push_back(button("bilgiFace").in("bilgi").place(0, 0, 297, 153).flat().disabled());
    rows.push_back(textBox("bilgiTint").in("bilgi").place(8, 8, 281, 137).back(kMessageTint).disabled());
    rows.push_back(button("bilgiInset").in("bilgi").place(16, 16, 265, 121).flat().disabled());
    rows.push_back(frame("bilgiInner").in("bilgi").place(24, 24, 249, 81).back(kPaleBlue).bordered(false));
    // bilgilabel fills bilgiInner at 249 x 81 and has no caption at design.
    rows.push_back(label("bilgilabel").in("bilgiInner").place(0, 0, 249, 81).font(comic(11.25)).back(kPaleBlue));
    // OK spans 112 to 193 across and 104 to 129 down, which lies within the inset button's area
    // ending at 16 + 121 = 137.
    rows.push_back(button("Command21").in("bilgi").place(112, 104, 81, 25).caption("OK").flat().font(comic(12)));
}

// The result of a mission or a puzzle, over the board.
void addResult(Rows& rows) {
    rows.push_back(frame("mscompfrm").place(200, 200, 257, 121).back(kPaleBlue).bordered(false).hidden());
    // The button fills the 257 x 121 frame, so a click anywhere on the result reaches Command4.
    // MISSION COMPLETED is its design caption.
    rows.push_back(button("Command4")
                       .in("mscompfrm")
                       .place(0, 0, 257, 121)
                       .caption("MISSION COMPLETED")
                       .back(kPaleBlue)
                       .graphical()
                       .font(comic(14.25)));
}

// The banner shown while a saved game is read.
void addLoadingBanner(Rows& rows) {
    constexpr int kWidth = 225;
    constexpr int kHeight = 57;
    // Centred in the form by integer division: (800 - 225) / 2 = 287 and (600 - 57) / 2 = 271.
    rows.push_back(frame("Frametoload")
                       .place((kFormWidth - kWidth) / 2, (kFormHeight - kHeight) / 2, kWidth, kHeight)
                       .back(kPaleBlue)
                       .bordered(false)
                       .hidden());
    // The label takes the banner's full width, starting 12 down and 33 tall, so it ends at 45 of
    // the banner's 57.
    rows.push_back(label("loadingLabel")
                       .in("Frametoload")
                       .place(0, 12, kWidth, 33)
                       .caption("Loading game..")
                       .font(kPanelCaptionFont)
                       .centred()
                       .transparent());
}

// The demonstration's banner: a click ends the demonstration. It waits beyond the right edge until the
// demonstration brings it in.
void addDemonstrationBanner(Rows& rows) {
    // Frame20 is twips(2670) wide, the same as the side panel frame, and the banner picture fills
    // it. Its left of twips(12120) lies to the right of the side panel, which starts at
    // twips(9360).
    rows.push_back(frame("Frame20").place(twips(12120), twips(8400), twips(2670), twips(555)).bordered(false));
    rows.push_back(image("Image8").in("Frame20").place(0, 0, twips(2670), twips(555)).picture("panel/banner.png"));
    // Two centred lines with tops 200 twips apart (40 and 240) split the caption across two rows.
    rows.push_back(label("Label16")
                       .in("Frame20")
                       .place(twips(120), twips(40), twips(2415), twips(255))
                       .caption("CLICK HERE TO END")
                       .font(comic(9))
                       .centred()
                       .transparent());
    rows.push_back(label("Label17")
                       .in("Frame20")
                       .place(twips(120), twips(240), twips(2415), twips(255))
                       .caption("THE DEMONSTRATION")
                       .font(comic(9))
                       .centred()
                       .transparent());
}

// The press position of the last map click, never shown.
void addDebugButton(Rows& rows) { rows.push_back(button("MXY").place(8, 568, 81, 25).hidden()); }

// One timer's row: running true means the timer is enabled at load, and false means it is added
// disabled.
struct TimerRow {
    const char* name;
    int interval;
    bool running;
};
// Four timers run from load: Timer1, Timer2, Timer5 and Timer7. Timer5 ticks 40 times for each
// Timer2 tick (25 against 1000), and Timer12 at 30 is the next fastest.
constexpr std::array<TimerRow, 16> kTimers{{
    {"Timer1", 200, true},      // gold and food labels
    {"Timer2", 1000, true},     // the game tick
    {"Timer3", 500, false},     // the deferred loader
    {"Timer4", 250, false},     // the news bar
    {"Timer5", 25, true},       // pointer, hover, edge scrolling and cursor outline
    {"Timer6", 150, false},     // walker movement
    {"Timer7", 3000, true},     // walker spawner
    {"Timer8", 7500, false},    // collapse of buildings without a road
    {"Timer9", 1000, false},    // end after a completed mission
    {"Timer10", 500, false},    // back to the menu after a cancelled load screen
    {"Timer11", 1000, false},   // end after a failed mission
    {"Timer12", 30, false},     // the earthquake
    {"Timer13", 1000, false},   // the demonstration's script
    {"Timer14", 1000, false},   // the puzzle check
    {"Timer15", 1000, false},   // end after a puzzle's result
    {"Timer100", 1000, false},  // music
}};

// Adds Timer1 to Timer100 in table order, each with its interval, calling disabled() on the rows
// whose running flag is false.
void addTimers(Rows& rows) {
    for (const TimerRow& t : kTimers) {
        auto row = timer(t.name).interval(t.interval);
        if (!t.running) row.disabled();
        rows.push_back(row);
    }
}

}  // namespace

// Each call builds a new design named frmMain at 800 x 600. Rows are appended in the order the add
// functions run, so an area added later lies over earlier ones; the timers, added last, take no
// place.
toolkit::FormDesign gameFormDesign() {
    toolkit::FormDesign d;
    d.name = "frmMain";
    d.width = kFormWidth;
    d.height = kFormHeight;
    // Back to front: the board, the side panel over it, then the frames that open over both.
    addBoard(d.controls);
    addSidePanel(d.controls);
    addLegend(d.controls);
    addGoalBar(d.controls);
    addNewsBar(d.controls);
    addInformation(d.controls);
    addStatistics(d.controls);
    addPreferences(d.controls);
    addOptions(d.controls);
    addSavePanel(d.controls);
    addLoadPanel(d.controls);
    addMessageFrame(d.controls);
    addResult(d.controls);
    addLoadingBanner(d.controls);
    addDemonstrationBanner(d.controls);
    addDebugButton(d.controls);
    addTimers(d.controls);
    return d;
}

}  // namespace game
