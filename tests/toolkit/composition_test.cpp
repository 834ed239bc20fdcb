// Composing the screen: a control's text is laid out once and kept, so a frame composed after a change
// must match one composed afresh with that change made in the design; nothing is painted where something
// opaque comes later, so whatever is not covered must still show; and a line is the union of its pen's
// stamps.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/form_harness.h"
#include "tests/support/picture_difference.h"
#include "tests/toolkit/test_form.h"
#include "toolkit/canvas.h"
#include "toolkit/units.h"

namespace {

using namespace toolkit::design;
using test_support::FormHarness;
using toolkit::ControlDesign;
using toolkit::FormDesign;
using toolkit::Picture;
using toolkit::Pixel;
using toolkit::rgb;
using toolkit_tests::designOf;
using toolkit_tests::TestForm;

// The bold Comic face is used for most of the text; the plain sans face is what the "a font"
// change swaps in, so the same caption must be laid out again at a different width and height.
const toolkit::Font kComic{"Comic Sans MS", 12, true};
const toolkit::Font kSans{"MS Sans Serif", 8.25, false};
const Pixel kPanel = rgb(140, 179, 242);
const Pixel kNews = rgb(192, 192, 255);

// How many pixels two frames differ in, and where.
std::string differences(const Picture& a, const Picture& b) {
    // The streamed message after an expectation is only evaluated by gtest when the expectation
    // fails, so the picture difference is worked out only for a failing frame.
    return test_support::PictureDifference::between(a, b).describe();
}

// Returns a reference into the design so a change lambda can edit that row in place before the
// form is built. A misspelt name throws logic_error, failing the test loudly rather than leaving
// the design unchanged and comparing two identical frames. With several rows of one name, the
// first one matches.
ControlDesign& row(FormDesign& d, const std::string& name) {
    for (ControlDesign& c : d.controls)
        if (c.name == name) return c;
    throw std::logic_error("no row " + name);
}

// Text over a picture that is not of one colour, so that every blended pixel depends on what lies under
// it: transparent labels on a picture box and on a panel, a label with its own back colour, and a button.
FormDesign textDesign() {
    return designOf("frmMain", {
        pictureBox("board").place(0, 0, 500, 400),
        label("gold").in("board").place(30, 30, 150, 60).caption("Gold 12345").font(kComic).transparent(),
        label("tools").in("board").place(200, 40, 120, 50).caption("Demolish").font(kComic).bordered().centred()
            .transparent(),
        frame("panel").place(520, 0, 280, 600).back(kPanel).bordered(false),
        label("date").in("panel").place(20, 20, 200, 30).caption("17/1715").font(kComic).transparent(),
        // Wider than the panel on both sides: the panel shows the same strip of it wherever it moves.
        label("scroll").in("panel").place(-300, 140, 1000, 30).caption(std::string(80, 'W')).font(kComic)
            .transparent(),
        label("solid").in("panel").place(20, 80, 200, 40).caption("INFO MODE").font(kSans).bordered().align(
            toolkit::Alignment::Right),
        button("haber").place(100, 450, 300, 33).caption("You don't have enough money").back(kNews).graphical()
            .flat().font(kComic),
    });
}

// A picture whose every pixel differs from its neighbours.
void paintBoard(Picture& image, unsigned seed) {
    // Each pixel is a 24-bit colour computed from x, y and the seed. Seeds 1 and 7 give different
    // y terms, so repainting with another seed changes what lies under every blended text pixel. A
    // seed of 0 would remove the y term and paint every column a single colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.set(x, y, ((x * 2654435761u) ^ (y * 40503u * seed)) & 0xFFFFFF);
}

// This builds the reference frame with a new harness and form, so no text laid out earlier can
// carry over. The board must be painted with the same seed as the changed form, or every pixel
// would differ.
Picture composeAfresh(const FormDesign& design, unsigned boardSeed) {
    FormHarness h;
    TestForm form(h.app, design);
    form.whenLoaded = [&] { paintBoard(form.picture("board").image(), boardSeed); };
    form.show();
    return h.frame();
}

// Each change is written twice. onScreen makes it on a form that has already composed a frame, so
// the text it kept must be laid out again. inDesign writes the same change into a design, which is
// then composed afresh for comparison.
TEST(Composition, TextRedrawnAfterAChangeMatchesTextComposedAfresh) {
    struct Change {
        const char* what;
        std::function<void(TestForm&)> onScreen;
        std::function<void(FormDesign&)> inDesign;
    } changes[] = {
        {"a caption that wraps", [](TestForm& f) { f.label("gold").setCaption("Gold 12345 and food 678"); },
         [](FormDesign& d) { row(d, "gold").caption = "Gold 12345 and food 678"; }},
        {"a caption changed and changed back",
         [](TestForm& f) {
             // Composing between the two captions lays out "Gold 9" and keeps it. Restoring the
             // original caption must then replace that kept layout, which is why the matching
             // design change does nothing.
             f.label("gold").setCaption("Gold 9");
             f.app().composeFrame();
             f.label("gold").setCaption("Gold 12345");
         },
         [](FormDesign&) {}},
        {"a fore colour", [](TestForm& f) { f.label("date").setForeColor(rgb(255, 255, 0)); },
         [](FormDesign& d) { row(d, "date").foreColor = rgb(255, 255, 0); }},
        {"a font", [](TestForm& f) { f.label("date").setFont(kSans); },
         [](FormDesign& d) { row(d, "date").font = kSans; }},
        {"a narrower box", [](TestForm& f) { f.label("gold").setWidth(70); },
         [](FormDesign& d) { row(d, "gold").width = 70; }},
        {"a shorter box", [](TestForm& f) { f.label("tools").setHeight(12); },
         [](FormDesign& d) { row(d, "tools").height = 12; }},
        {"a new place", [](TestForm& f) { f.label("gold").move(60, 200); },
         [](FormDesign& d) { row(d, "gold").left = 60, row(d, "gold").top = 200; }},
        {"moved sideways under the clip that still shows the same strip",
         [](TestForm& f) { f.label("scroll").move(-340, 140); }, [](FormDesign& d) { row(d, "scroll").left = -340; }},
        {"a disabled label greys", [](TestForm& f) { f.label("tools").setEnabled(false); },
         [](FormDesign& d) { row(d, "tools").enabled = false; }},
        {"a label's back colour", [](TestForm& f) { f.label("solid").setBackColor(rgb(255, 255, 225)); },
         [](FormDesign& d) { row(d, "solid").backColor = rgb(255, 255, 225); }},
        {"a button's caption", [](TestForm& f) { f.button("haber").setCaption("Switch to normal view first"); },
         [](FormDesign& d) { row(d, "haber").caption = "Switch to normal view first"; }},
        {"a disabled button greys", [](TestForm& f) { f.button("haber").setEnabled(false); },
         [](FormDesign& d) { row(d, "haber").enabled = false; }},
    };
    // Each change gets its own harness and form, so layout kept by one case cannot hide a fault in
    // the next.
    for (const Change& c : changes) {
        FormHarness h;
        TestForm form(h.app, textDesign());
        form.whenLoaded = [&] { paintBoard(form.picture("board").image(), 1); };
        form.show();
        // The first frame lays out and keeps every control's text. Without it, the change would
        // simply be composed fresh and the kept text would never be tested.
        h.frame();
        c.onScreen(form);
        const Picture changed = h.frame();
        FormDesign design = textDesign();
        c.inDesign(design);
        // Seed 1 matches the board painted at load, so the only difference left is the change
        // itself.
        const Picture fresh = composeAfresh(design, 1);
        EXPECT_TRUE(changed == fresh) << c.what << ": " << differences(changed, fresh);
    }
}

// The text stays, but what lies under it changes: the frame shows the text over the new picture.
TEST(Composition, KeptTextFollowsWhatLiesUnderIt) {
    FormHarness h;
    TestForm form(h.app, textDesign());
    form.whenLoaded = [&] { paintBoard(form.picture("board").image(), 1); };
    form.show();
    // This first frame keeps the text laid out over the seed-1 board.
    h.frame();
    paintBoard(form.picture("board").image(), 7);
    // Repainting the image alone does not ask for a frame; refresh does. The transparent labels'
    // blended pixels must then be worked out again over the seed-7 board, or they would still show
    // seed-1 colours.
    form.picture("board").refresh();
    const Picture changed = h.frame();
    const Picture fresh = composeAfresh(textDesign(), 7);
    EXPECT_TRUE(changed == fresh) << differences(changed, fresh);
}

// What shows at a few screen pixels once a form is composed and, where given, changed afterwards.
TEST(Composition, WhatNothingOpaqueCoversStillShows) {
    // Four distinct colours, so each probe tells which layer shows. kBack also differs from black,
    // so a form-coloured pixel is never mistaken for empty screen.
    const Pixel kBack = rgb(10, 20, 30), kRed = rgb(200, 0, 0), kGreen = rgb(0, 160, 0), kBlue = rgb(0, 0, 220);
    struct Probe {
        int x, y;
        Pixel expected;
    };
    // Worked cases: the 800×600 board moved to (100,50) leaves x < 100 and y < 50 showing kBack.
    // The 50×40 blue picture at (10,10) covers x 10..59 and y 10..49, so (100,30) and (30,100)
    // show the red frame. The inner frame spans 100..399 but is clipped at 200, so (250,250) shows
    // kBack. A line of width 3 at y 200 covers rows 199..201.
    struct Case {
        const char* what;
        std::vector<ControlDesign> controls;
        std::function<void(TestForm&)> change;
        std::vector<Probe> probes;
    } cases[] = {
        {"a picture box moved off part of the form shows the form's colour there",
         {pictureBox("board").place(0, 0, 800, 600).back(kGreen)},
         [](TestForm& f) { f.picture("board").move(100, 50); },
         {{50, 300, kBack}, {400, 20, kBack}, {400, 300, kGreen}}},
        {"a transparent label shows the frame under it",
         {frame("panel").place(100, 100, 300, 200).back(kRed).bordered(false),
          label("name").in("panel").place(10, 10, 200, 100).caption("").transparent()},
         nullptr,
         {{150, 150, kRed}, {50, 50, kBack}}},
        {"a picture smaller than its image control shows the frame beside it",
         {frame("panel").place(0, 0, 400, 400).back(kRed).bordered(false),
          image("icon").in("panel").place(10, 10, 300, 300)},
         [](TestForm& f) { f.image("icon").setPicture(Picture(50, 40, kBlue)); },
         {{30, 30, kBlue}, {100, 30, kRed}, {30, 100, kRed}}},
        {"an image replaced by a smaller one shows what lies under the rest of its box",
         {frame("panel").place(0, 0, 400, 400).back(kRed).bordered(false),
          pictureBox("pic").in("panel").place(20, 20, 200, 200).back(kGreen)},
         [](TestForm& f) { f.picture("pic").image() = Picture(50, 50, kBlue); },
         {{30, 30, kBlue}, {150, 150, kRed}}},
        {"a hidden frame covers nothing",
         {pictureBox("board").place(0, 0, 800, 600).back(kGreen),
          frame("panel").place(100, 100, 200, 200).back(kRed).bordered(false).hidden()},
         nullptr,
         {{150, 150, kGreen}}},
        {"a frame hidden after a frame was composed uncovers what it hid",
         {pictureBox("board").place(0, 0, 800, 600).back(kGreen),
          frame("panel").place(100, 100, 200, 200).back(kRed).bordered(false)},
         [](TestForm& f) { f.frame("panel").setVisible(false); },
         {{150, 150, kGreen}}},
        {"a frame's child reaching past it covers only what the frame shows of it",
         {frame("outer").place(0, 0, 200, 200).back(kRed).bordered(false),
          frame("inner").in("outer").place(100, 100, 300, 300).back(kBlue).bordered(false)},
         nullptr,
         {{150, 150, kBlue}, {250, 250, kBack}, {50, 50, kRed}}},
        {"a line covers only its own pixels",
         {frame("panel").place(0, 0, 400, 400).back(kRed).bordered(false),
          line("edge").in("panel").ends(0, 200, 399, 200).lineColor(kBlue).lineWidth(3)},
         nullptr,
         {{100, 200, kBlue}, {100, 100, kRed}, {100, 300, kRed}}},
    };
    for (const Case& c : cases) {
        FormHarness h;
        FormDesign design = designOf("frmMain", c.controls);
        // The probes in each case assume this back colour for any point no control covers.
        design.backColor = kBack;
        TestForm form(h.app, design);
        form.show();
        // A frame is composed before the change, so changes that undo an earlier frame, such as a
        // frame hidden afterwards, are tested against kept state. A null change is skipped at the
        // next step.
        h.frame();
        if (c.change) c.change(form);
        const Picture& frame = h.frame();
        for (const Probe& p : c.probes)
            EXPECT_EQ(frame.at(p.x, p.y), p.expected) << c.what << " at " << p.x << "," << p.y;
    }
}

// Forms cover the screen only where they lie: black elsewhere, the lower form around the upper one, and
// a form that moves away leaves black behind.
TEST(Composition, FormsShowWhereTheyLieAndBlackElsewhere) {
    const Pixel kLower = rgb(0, 90, 0), kUpper = rgb(200, 180, 120);
    FormHarness h;
    FormDesign lowerDesign = designOf("lower", {});
    // The lower form covers x 100..499 and y 100..399; the upper form covers x 200..299 and y
    // 150..249, inside it.
    lowerDesign.left = 100, lowerDesign.top = 100, lowerDesign.width = 400, lowerDesign.height = 300;
    lowerDesign.backColor = kLower;
    FormDesign upperDesign = designOf("upper", {});
    upperDesign.left = 200, upperDesign.top = 150, upperDesign.width = 100, upperDesign.height = 100;
    upperDesign.backColor = kUpper;
    TestForm lower(h.app, lowerDesign), upper(h.app, upperDesign);
    lower.show();
    upper.show();
    // (50,50) lies outside both forms. (150,150) lies only in the lower form. (250,200) lies in
    // both, and the form shown later is on top.
    EXPECT_EQ(h.screenPixel(50, 50), toolkit::kBlack);
    EXPECT_EQ(h.screenPixel(150, 150), kLower);
    EXPECT_EQ(h.screenPixel(250, 200), kUpper);
    // The lower form moves to x 500..699, y 300..499. Its old area outside the upper form must go
    // black, and (600,400) now falls inside it.
    lower.move(500, 300, 200, 200);
    EXPECT_EQ(h.screenPixel(150, 150), toolkit::kBlack) << "where the lower form was";
    EXPECT_EQ(h.screenPixel(600, 400), kLower);
    EXPECT_EQ(h.screenPixel(250, 200), kUpper);
    upper.hide();
    EXPECT_EQ(h.screenPixel(250, 200), toolkit::kBlack) << "where the upper form was";
}

// Bresenham's walk from one end to the other, a square pen of the line's width stamped at every step.
Picture stampedLine(int x1, int y1, int x2, int y2, int width) {
    // The size matches the canvas in the test below, so the two pictures compare pixel for pixel.
    Picture p(60, 50);
    // Width 0 or less is drawn as 1. back shifts the square so odd pens centre on the path: width
    // 3 gives back 1 and covers x−1..x+1. Width 2 gives back 0 and covers x..x+1, reaching right
    // and down.
    const int pen = std::max(width, 1), back = (pen - 1) / 2;
    // dy is kept negative so that a single error term, err = dx + dy, decides both axes.
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy, x = x1, y = y1;
    while (true) {
        // The stamp comes before the end test, so both ends are stamped and a zero-length line
        // such as 7,7 to 7,7 stamps exactly once.
        p.fillRect(x - back, y - back, pen, pen, toolkit::kWhite);
        if (x == x2 && y == y2) break;
        // Both tests can pass in one step, which moves diagonally. For 5,5 to 50,27: dx 45, dy
        // −22, err 23. First step: e2 46 moves x to 6 and sets err to 1. Next: e2 2 moves x to 7
        // and sets err to −21, then also moves y to 6 and sets err to 24.
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x += sx;
        if (e2 <= dx) err += dx, y += sy;
    }
    return p;
}

// Reversed pairs are each compared with the walk from their own first end, so the canvas must
// start where the call starts. The list also covers a single point, corner to corner, and
// horizontal and vertical lines.
TEST(Composition, ALineIsTheUnionOfItsPenStamps) {
    struct Ends {
        int x1, y1, x2, y2;
    } lines[] = {
        {5, 5, 50, 27},  {50, 27, 5, 5},  {5, 40, 50, 18}, {30, 2, 30, 45}, {2, 20, 57, 20},
        {10, 5, 20, 45}, {20, 45, 10, 5}, {7, 7, 7, 7},    {0, 0, 59, 49},  {55, 3, 4, 46},
    };
    for (const Ends& e : lines) {
        for (int width : {1, 2, 3}) {
            Picture drawn(60, 50);
            // The clip is the whole 60×50 picture, so stamps are only cut off at the picture's
            // edges, as in the reference.
            toolkit::Canvas canvas(drawn, {0, 0, 60, 50});
            canvas.line(e.x1, e.y1, e.x2, e.y2, width, toolkit::kWhite);
            EXPECT_TRUE(drawn == stampedLine(e.x1, e.y1, e.x2, e.y2, width))
                << e.x1 << "," << e.y1 << " to " << e.x2 << "," << e.y2 << " width " << width;
        }
    }
}

}  // namespace
