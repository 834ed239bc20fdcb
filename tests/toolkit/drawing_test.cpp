// The composed screen: controls in z-order and clipped by their containers, text in both fonts, greyed
// text of disabled controls, picture boxes showing their current image, and when a new frame is wanted.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/form_harness.h"
#include "tests/toolkit/test_form.h"
#include "toolkit/layout.h"
#include "toolkit/text.h"
#include "toolkit/units.h"

namespace {

using namespace toolkit::design;
using test_support::FormHarness;
using toolkit::bgr;
using toolkit::Font;
using toolkit::Pixel;
using toolkit::rgb;
using toolkit::twips;
using toolkit_tests::designOf;
using toolkit_tests::TestForm;

const Pixel kPanel = bgr(0xF2B38C);
const Pixel kYellow = bgr(0x00FFFF);
const Font kComic12Bold{"Comic Sans MS", 12, true};
const Font kComic12{"Comic Sans MS", 12, false};
const Font kArial12Bold{"Arial", 12, true};
const Font kSans8{"MS Sans Serif", 8.25, false};

// Counts the pixels of a colour inside a rectangle of a picture, each channel within `tolerance`.
int count(const toolkit::Picture& p, const toolkit::Rect& r, Pixel colour, int tolerance = 0) {
    auto near = [&](Pixel a) {
        for (int shift = 0; shift <= 16; shift += 8)
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((colour >> shift) & 0xFF)) > tolerance)
                return false;
        return true;
    };
    int n = 0;
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x) n += near(p.at(x, y));
    return n;
}
constexpr int kInk = 48;  // anti-aliased text: close enough to its colour

// The screen area within a bordered control's edge.
toolkit::Rect inside(const toolkit::Control& c) {
    const toolkit::Rect r = toolkit::Layout::visibleArea(c);
    return {r.x + 2, r.y + 2, r.w - 4, r.h - 4};
}

// A side panel like the game's, over a board picture.
toolkit::FormDesign panelDesign() {
    std::vector<toolkit::ControlDesign> rows{
        pictureBox("picScroll").place(-592, -228, 1984, 1056).back(rgb(0, 90, 0)),
        line("Line1", 0).in("picScroll").ends(700, 400, 760, 430).lineColor(rgb(0, 255, 0)).lineWidth(2),
        line("Line1", 1).in("picScroll").ends(700, 400, 640, 430).lineColor(rgb(255, 0, 0)).lineWidth(2),
        frame("Frame6").place(twips(9360), twips(-240), twips(2670), twips(9270)).back(kPanel).bordered(false),
        label("Label8").in("Frame6").place(twips(480), twips(2240), twips(1695), twips(315)).caption("VIEW MODE")
            .font(kComic12Bold).centred().transparent(),
        label("currentview").in("Frame6").place(twips(360), twips(2560), twips(1935), twips(315))
            .caption("Normal view").font({"Comic Sans MS", 11.25, true}).centred().transparent(),
    };
    const char* seer[] = {"N", "M", "S", "T", "C", "D"};
    for (int k = 0; k < 6; ++k)
        rows.push_back(label("seer", k).in("Frame6").place(twips(240 + 360 * k), twips(2940), twips(375), twips(375))
                           .caption(seer[k]).font(kArial12Bold).bordered().centred().transparent());
    const char* tools[] = {"House", "Market", "School", "Tavern", "Church", "Doctor", "Demolish", "Road", "Farm", "Tree"};
    const int column[] = {1, 1, 1, 1, 0, 0, 1, 0, 0, 0};
    const int row[] = {0, 1, 2, 3, 2, 3, 4, 0, 1, 4};
    for (int k = 0; k < 10; ++k)
        rows.push_back(label("Command1", k).in("Frame6")
                           .place(twips(column[k] ? 1320 : 240), twips(4640 + 480 * row[k]), twips(1095), twips(435))
                           .caption(tools[k]).font(kComic12).bordered().centred().transparent());
    rows.push_back(label("Wide").in("Frame6").place(150, 20, 100, 40).caption("WWWWWWWW").font(kComic12Bold)
                       .fore(kYellow).transparent());
    rows.push_back(label("Goal").place(20, 540, 180, 50).caption("Goal: Place 22 houses on the map").font(kSans8)
                       .back(toolkit::kWhite));
    rows.push_back(button("haber").place(220, 560, 380, 30).caption("You don't have enough money").graphical()
                       .back(rgb(255, 255, 192)).font({"Comic Sans MS", 9.75, false}));
    rows.push_back(frame("bilgi").place(220, 440, 300, 100).caption("INFORMATION").font(kComic12Bold));
    rows.push_back(label("namlbl").in("bilgi").place(10, 30, 280, 20).caption("Plain text in DejaVu Sans")
                       .font({"Arial", 9, false}));
    rows.push_back(comboBox("Combo1").place(20, 500, 180, 21).items({"Auto play", "Off"}).font(kSans8));
    return designOf("frmMain", rows);
}

TEST(Drawing, AComposedFrameWithTextInBothFonts) {
    FormHarness h;
    TestForm form(h.app, panelDesign());
    form.whenLoaded = [&] {
        form.combo("Combo1").setText("Auto play");
        for (int k : {2, 3, 4, 5}) form.label("Command1", k).setEnabled(false);
        form.label("seer", 0).setForeColor(kYellow);
        // Something drawn on the board picture.
        form.picture("picScroll").image().fillRect(650, 380, 120, 60, rgb(200, 180, 120));
    };
    form.show();
    const toolkit::Picture& frame = h.frame();
    h.saveFrame("toolkit_panel.png");

    // The panel's colour shows around its transparent labels; the board shows left of the panel.
    EXPECT_EQ(frame.at(700, 5), kPanel);
    EXPECT_EQ(frame.at(300, 300), rgb(0, 90, 0));
    // Text is drawn: the hovered view label in full yellow, the others in black.
    EXPECT_GT(count(frame, inside(form.label("seer", 0)), kYellow), 5);
    EXPECT_GT(count(frame, inside(form.label("Command1", 0)), toolkit::kBlack, kInk), 10);  // "House"
    // Disabled labels draw greyed whatever their ForeColor.
    const toolkit::Rect school = inside(form.label("Command1", 2));
    EXPECT_EQ(count(frame, school, toolkit::kBlack, kInk), 0);
    EXPECT_GT(count(frame, school, toolkit::kGrayText, kInk), 10);
    // A child reaching beyond its container is clipped to it: the frame ends at x 802, off the screen,
    // so "Wide" shows only within 774..799; nothing yellow leaks onto the board or below its box.
    EXPECT_GT(count(frame, {774, 0, 26, 40}, kYellow), 0);
    EXPECT_EQ(count(frame, {0, 0, 624, 600}, kYellow), 0);
}

TEST(Drawing, TextMeasuresAndWrapsWithinItsBox) {
    const auto lines = toolkit::wrapText(kSans8, "Goal: Place 22 houses on the map", 100);
    ASSERT_GE(lines.size(), 2u);
    for (const auto& l : lines) EXPECT_LE(toolkit::textWidth(kSans8, l), 100) << l;
    EXPECT_EQ(lines.front().rfind("Goal:", 0), 0u);
    // Trailing blanks of a caption never push the text onto a new line.
    EXPECT_EQ(toolkit::wrapText(kComic12Bold, "Current:Road    ", toolkit::textWidth(kComic12Bold, "Current:Road")),
              std::vector<std::string>{"Current:Road"});
    // A word wider than the box breaks inside the word; line breaks always break.
    EXPECT_GE(toolkit::wrapText(kSans8, "WWWWWWWWWWWW", 30).size(), 3u);
    EXPECT_EQ(toolkit::wrapText(kSans8, "a\r\nb", 200), (std::vector<std::string>{"a", "b"}));
    // The Comic face differs from the plain one, which every other name shares.
    EXPECT_NE(toolkit::textWidth(kComic12, "Market"), toolkit::textWidth({"Arial", 12, false}, "Market"));
    EXPECT_EQ(toolkit::lineHeight({"Arial", 9, false}), toolkit::lineHeight({"MS Sans Serif", 9, false}));
}

TEST(Drawing, APictureBoxShowsItsCurrentImageAndRefreshOnlyAsksForAFrame) {
    FormHarness h;
    TestForm form(h.app, designOf("f", {pictureBox("pic").place(10, 10, 100, 50).back(rgb(0, 0, 255))}));
    form.show();
    h.frame();
    EXPECT_FALSE(h.app.frameWanted());
    form.picture("pic").image().set(5, 5, toolkit::kWhite);
    EXPECT_FALSE(h.app.frameWanted());  // drawing into the image does not ask for a frame
    EXPECT_EQ(h.screenPixel(15, 15), toolkit::kWhite);  // but every composed frame shows it
    form.picture("pic").refresh();
    EXPECT_TRUE(h.app.frameWanted());
    h.frame();
    form.picture("pic").move(10, 10);  // unchanged
    EXPECT_FALSE(h.app.frameWanted());
    form.picture("pic").setWidth(120);  // grows: the new strip takes BackColor, the image keeps its pixels
    EXPECT_TRUE(h.app.frameWanted());
    EXPECT_EQ(form.picture("pic").image().at(5, 5), toolkit::kWhite);
    EXPECT_EQ(form.picture("pic").image().at(110, 5), rgb(0, 0, 255));
    form.picture("pic").setBackColor(rgb(1, 2, 3));
    form.picture("pic").cls();
    EXPECT_EQ(h.screenPixel(15, 15), rgb(1, 2, 3));
}

TEST(Drawing, VisibleDoesNotChangeTheOrderAndHiddenControlsLeaveTheirPlace) {
    FormHarness h;
    TestForm form(h.app, designOf("f", {label("Under").place(0, 0, 50, 50).back(rgb(255, 0, 0)),
                                        label("Over").place(25, 0, 50, 50).back(rgb(0, 0, 255))}));
    form.show();
    form.label("Under").setVisible(false);
    form.label("Under").setVisible(true);
    EXPECT_EQ(h.screenPixel(30, 10), rgb(0, 0, 255));
    form.label("Over").setVisible(false);
    EXPECT_EQ(h.screenPixel(30, 10), rgb(255, 0, 0));
    EXPECT_EQ(h.screenPixel(60, 10), toolkit::kBlack);  // the form's back colour
}

TEST(Drawing, ATooltipShowsAfterAShortHover) {
    FormHarness h;
    TestForm form(h.app, designOf("f", {label("pop1").place(100, 100, 50, 25).caption("2500")
                                            .tip("The population of your settlement")}));
    form.show();
    h.moveTo(110, 110);
    const toolkit::Picture before = h.frame();
    h.advance(100);
    EXPECT_EQ(h.frame(), before);
    h.advance(500);
    EXPECT_GT(count(h.frame(), {110, 130, 100, 15}, toolkit::kTooltipBack), 100);
    h.saveFrame("toolkit_tooltip.png");
    h.moveTo(400, 400);  // away from the label: the tip goes
    EXPECT_EQ(count(h.frame(), {110, 130, 100, 15}, toolkit::kTooltipBack), 0);
}

}  // namespace
