// The mouse: which control takes it (z-order, containers, clipping, disabled controls, lines), the
// buttons and places a handler sees, and when a press and release make a Click.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/form_harness.h"
#include "tests/toolkit/test_form.h"

namespace {

using namespace toolkit::design;
using test_support::FormHarness;
using test_support::LocalPoint;
using toolkit::kNoIndex;
using toolkit::MouseArgs;
using toolkit_tests::designOf;
using toolkit_tests::TestForm;

// A small board form: a picture box larger than the screen, a frame standing over it with labels and a
// disabled label, lines on the picture box, and a label of the frame that reaches beyond it.
toolkit::FormDesign boardDesign() {
    return designOf("frmMain", {
        pictureBox("picScroll").place(-592, -228, 1984, 1056).back(toolkit::kBlack),
        line("Line1", 0).in("picScroll").ends(700, 300, 760, 330).lineWidth(2),
        label("OnBoard").in("picScroll").place(1300, 400, 40, 20),
        frame("Frame6").place(624, -16, 178, 618).bordered(false),
        label("seer", 0).in("Frame6").place(16, 196, 25, 25),
        label("seer", 1).in("Frame6").place(40, 196, 25, 25).disabled(),
        label("Wide").in("Frame6").place(150, 300, 100, 20),
        frame("Inner").in("Frame6").place(10, 400, 100, 100).disabled(),
        label("InInner").in("Inner").place(10, 10, 50, 20),
    });
}

struct InputFixture : ::testing::Test {
    FormHarness h;
    TestForm form{h.app, boardDesign()};
    std::vector<std::string> events;

    void SetUp() override {
        for (const char* name : {"frmMain", "picScroll", "OnBoard", "Frame6", "seer", "Wide", "Inner", "InInner",
                                 "Line1"}) {
            const std::string n = name;
            form.onClick(n, [this, n](int index) { events.push_back("Click " + id(n, index)); });
            form.onMouseDown(n, [this, n](const MouseArgs& m) { events.push_back("Down " + describe(n, m)); });
            form.onMouseUp(n, [this, n](const MouseArgs& m) { events.push_back("Up " + describe(n, m)); });
            form.onMouseMove(n, [this, n](const MouseArgs& m) { events.push_back("Move " + describe(n, m)); });
        }
        form.show();
    }

    static std::string id(const std::string& n, int index) {
        return index == kNoIndex ? n : n + "(" + std::to_string(index) + ")";
    }
    static std::string describe(const std::string& n, const MouseArgs& m) {
        return id(n, m.index) + " b" + std::to_string(m.button) + " " + std::to_string(static_cast<int>(m.x)) +
               "," + std::to_string(static_cast<int>(m.y));
    }
    // The events recorded since the last call.
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

TEST_F(InputFixture, APictureBoxGetsButtonsAndPixelsOfItsOwnImage) {
    h.press(100, 200, toolkit::kRightButton);
    h.release(100, 200, toolkit::kRightButton);
    h.press(100, 200, toolkit::kMiddleButton);
    h.release(100, 200, toolkit::kMiddleButton);
    // Screen (100, 200) is image pixel (692, 428) of a box at (-592, -228).
    EXPECT_EQ(take(), (std::vector<std::string>{"Move picScroll b0 692,428", "Down picScroll b2 692,428",
                                                "Up picScroll b2 692,428", "Down picScroll b4 692,428",
                                                "Up picScroll b4 692,428"}));
    // Right and middle never click; the left button does, on every press and release.
    for (int i = 0; i < 3; ++i) h.click(100, 200);
    const auto left = take();
    EXPECT_EQ(std::count(left.begin(), left.end(), "Click picScroll"), 3);
}

TEST_F(InputFixture, MouseArgsCarryWholePixelsAsFloat) {
    float x = -1, y = -1;
    form.onMouseDown("picScroll", [&](const MouseArgs& m) {
        x = m.x;
        y = m.y;
    });
    h.press(form, "picScroll", kNoIndex, toolkit::kLeftButton, LocalPoint{700, 500});
    EXPECT_EQ(x, 700.0f);
    EXPECT_EQ(y, 500.0f);
}

TEST_F(InputFixture, FramesStandOverThePictureBoxAndTheirChildrenOverThem) {
    h.click(form, "seer", 0);
    h.click(700, 100);  // the frame's own background
    const auto got = take();
    EXPECT_NE(std::find(got.begin(), got.end(), "Click seer(0)"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "Click Frame6"), got.end());
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& e) { return e.find("picScroll") != e.npos; }), 0);
}

TEST_F(InputFixture, ADisabledControlRaisesNothingAndItsContainerTakesTheMouse) {
    h.click(form, "seer", 1);
    const auto got = take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "Click Frame6"), 1);
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& e) { return e.find("seer") != e.npos; }), 0);

    // The children of a disabled frame are out of reach too: the mouse goes past the frame.
    h.click(form, "InInner");
    const auto inner = take();
    EXPECT_EQ(std::count(inner.begin(), inner.end(), "Click Frame6"), 1);
    EXPECT_EQ(std::count_if(inner.begin(), inner.end(), [](const std::string& e) { return e.find("Inner") != e.npos; }), 0);

    // Enabled again, it clicks; its ForeColor was readable and writable all along.
    form.label("seer", 1).setForeColor(toolkit::rgb(255, 255, 0));
    form.label("seer", 1).setEnabled(true);
    h.click(form, "seer", 1);
    const auto again = take();
    EXPECT_EQ(std::count(again.begin(), again.end(), "Click seer(1)"), 1);
    EXPECT_EQ(form.label("seer", 1).foreColor(), toolkit::rgb(255, 255, 0));
}

TEST_F(InputFixture, LinesNeverTakeTheMouse) {
    // Screen point on Line1: image (730, 315) is screen (138, 87).
    h.click(form, "picScroll", kNoIndex, toolkit::kLeftButton, LocalPoint{730, 315});
    const auto got = take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "Click picScroll"), 1);
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& e) { return e.find("Line1") != e.npos; }), 0);
}

TEST_F(InputFixture, ContainersClipTheirChildrenForTheMouseToo) {
    // "Wide" reaches from x 774 to 874 on the screen; the frame ends at 802 and the screen at 800.
    h.click(790, 290);  // inside the frame: the label
    h.click(form, "Wide");  // the centre of its visible part
    const auto got = take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "Click Wide"), 2);

    // A label of the picture box that lies under the frame is covered by it until the frame is hidden.
    h.click(form, "OnBoard");
    const auto covered = take();
    EXPECT_EQ(std::count(covered.begin(), covered.end(), "Click Frame6"), 1);
    EXPECT_EQ(std::count(covered.begin(), covered.end(), "Click OnBoard"), 0);
    form.frame("Frame6").setVisible(false);
    h.click(form, "OnBoard");
    const auto uncovered = take();
    EXPECT_EQ(std::count(uncovered.begin(), uncovered.end(), "Click OnBoard"), 1);
}

TEST_F(InputFixture, AClickNeedsPressAndReleaseOverTheSameControl) {
    h.press(form, "seer", 0);
    h.release(100, 100);  // released over the board
    const auto got = take();
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& e) { return e.rfind("Click", 0) == 0; }), 0);
    // The control pressed keeps the mouse until the release: the move and the release go to it.
    EXPECT_EQ(got.back(), "Up seer(0) b1 -540,-80");
}

TEST_F(InputFixture, PressesInTheLetterboxBarsReachNoControl) {
    platform::InputEvent press{platform::InputEvent::Kind::MouseDown, 0, 300, platform::MouseButton::Left, false};
    platform::InputEvent release = press;
    release.kind = platform::InputEvent::Kind::MouseUp;
    h.app.dispatch(press);
    h.app.dispatch(release);
    EXPECT_TRUE(take().empty());
}

TEST_F(InputFixture, ThePointerTheGameReadsIsWhereTheToolkitLastSawTheMouse) {
    h.moveTo(795, 599);
    EXPECT_EQ(h.pointer.position(), (platform::Point{795, 599}));
    EXPECT_EQ(h.app.pointer(), (platform::Point{795, 599}));
    h.click(form, "seer", 0);
    EXPECT_EQ(h.pointer.position(), h.app.pointer());
}

}  // namespace
