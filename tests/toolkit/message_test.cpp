// The message with one OK button: drawn over every form, it takes all the input until OK is clicked or
// Return or Escape is pressed; timers go on behind it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/form_harness.h"
#include "tests/toolkit/test_form.h"
#include "toolkit/layout.h"
#include "toolkit/message_panel.h"
#include "toolkit/screen_message_box.h"
#include "toolkit/text.h"
#include "toolkit/units.h"

namespace {

using namespace toolkit::design;
using test_support::FormHarness;
using toolkit_tests::designOf;
using toolkit_tests::TestForm;

constexpr toolkit::Pixel kPanelBack = toolkit::rgb(192, 192, 255);
const std::string kText = "Choose from the list or enter a new one!";
const std::string kTitle = "Save Error";

struct MessageFixture : ::testing::Test {
    FormHarness h;
    toolkit::ScreenMessageBox screenBox;
    // "under" fills the middle of the screen, beneath the message; "aside" lies away from it.
    TestForm form{h.app, designOf("frmMain", {
                                     button("under").place(150, 150, 500, 300).caption("under"),
                                     button("aside").place(10, 10, 100, 30).caption("aside"),
                                     textBox("name").place(10, 500, 200, 25),
                                     comboBox("music").place(600, 10, 97, 27).items({"Off", "On"}),
                                     timer("tick").interval(100),
                                 })};
    std::vector<std::string> heard;  // what the form's handlers were told
    int ticks = 0;

    void SetUp() override {
        for (const char* name : {"under", "aside", "name", "music"}) {
            form.onClick(name, [this, name](int) { heard.push_back(std::string("click ") + name); });
            form.onMouseDown(name, [this, name](const toolkit::MouseArgs&) {
                heard.push_back(std::string("down ") + name);
            });
            form.onMouseUp(name, [this, name](const toolkit::MouseArgs&) {
                heard.push_back(std::string("up ") + name);
            });
        }
        form.onTimer("tick", [this](int) { ++ticks; });
        form.show();
        screenBox.showOn(h.app);
        h.messageBox.passOnTo = &screenBox;
    }

    toolkit::MessagePanel panel() const {
        return toolkit::MessagePanel::of(kText, kTitle, platform::kScreenWidth, platform::kScreenHeight);
    }
    platform::Point ok() const {
        const toolkit::Rect r = panel().ok;
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    platform::Point centreOf(const char* name) {
        return h.screenPoint(form, name);
    }
    // The services' message box, as the game's code shows one.
    void showMessage() { h.services.messageBox.show(kText, kTitle); }
};

TEST_F(MessageFixture, AppearsOverTheFormsAndIsRecorded) {
    const toolkit::Rect area = panel().area;
    EXPECT_EQ(h.screenPixel(area.x + 4, area.bottom() - 4), toolkit::kButtonFace) << "the button beneath";
    showMessage();
    EXPECT_TRUE(h.app.messageShown());
    ASSERT_EQ(h.messageBox.shown.size(), 1u);
    EXPECT_EQ(h.messageBox.shown[0].text, kText);
    EXPECT_EQ(h.messageBox.shown[0].title, kTitle);

    EXPECT_EQ(h.screenPixel(area.x + 4, area.bottom() - 4), kPanelBack);
    EXPECT_EQ(h.screenPixel(area.x, area.y + area.h / 2), toolkit::kBlack) << "outlined";
    EXPECT_EQ(h.screenPixel(ok().x - 30, ok().y), kPanelBack) << "OK's face";
    EXPECT_EQ(h.screenPixel(panel().ok.x, panel().ok.y), toolkit::kButtonHighlight) << "OK raised";
    h.saveFrame("message.png");
}

// Every kind of input while the message is up; none of it reaches a form.
TEST_F(MessageFixture, WhileUpNothingElseTakesInputButTimersGoOn) {
    h.click(form, "name");
    h.type("ab");
    heard.clear();
    showMessage();

    for (const char* name : {"under", "aside", "music"}) {
        const platform::Point p = centreOf(name);
        h.click(p.x, p.y);
        h.click(p.x, p.y, toolkit::kRightButton);
    }
    h.type("cd");
    h.key(platform::Key::Backspace);
    h.key(platform::Key::Home);
    h.advance(1000);

    EXPECT_TRUE(h.app.messageShown());
    EXPECT_TRUE(heard.empty()) << heard.front();
    EXPECT_EQ(form.textBox("name").text(), "ab");
    EXPECT_EQ(ticks, 10);
    const platform::Point below = centreOf("music");
    EXPECT_NE(h.screenPixel(below.x, below.y + 27), toolkit::kWindowBack) << "no list dropped";
}

TEST_F(MessageFixture, OkClickReturnAndEscapeCloseIt) {
    struct Case {
        const char* how;
        std::function<void(MessageFixture&)> close;
    };
    const std::vector<Case> cases{
        {"click on OK", [](MessageFixture& f) { f.h.click(f.ok().x, f.ok().y); }},
        {"Return", [](MessageFixture& f) { f.h.key(platform::Key::Return); }},
        {"Escape", [](MessageFixture& f) { f.h.key(platform::Key::Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        heard.clear();
        showMessage();
        c.close(*this);
        EXPECT_FALSE(h.app.messageShown());
        EXPECT_TRUE(heard.empty()) << "the closing input stays the message's";
        const toolkit::Rect area = panel().area;
        EXPECT_EQ(h.screenPixel(area.x + 4, area.bottom() - 4), toolkit::kButtonFace) << "gone from the screen";

        const platform::Point under = centreOf("under");
        h.click(under.x, under.y);
        EXPECT_EQ(heard, (std::vector<std::string>{"down under", "up under", "click under"}));
    }
}

// OK acts like a button: pressed and released on it, wherever the pointer went meanwhile.
TEST_F(MessageFixture, OkClosesOnlyWhenPressedAndReleasedOnIt) {
    showMessage();
    const platform::Point o = ok();
    const platform::Point away{o.x + 200, o.y};

    h.press(o.x, o.y);
    EXPECT_EQ(h.screenPixel(panel().ok.x, panel().ok.y), toolkit::kButtonShadow) << "OK sunken while held";
    h.moveTo(away.x, away.y);
    EXPECT_EQ(h.screenPixel(panel().ok.x, panel().ok.y), toolkit::kButtonHighlight) << "raised off it";
    h.release(away.x, away.y);
    EXPECT_TRUE(h.app.messageShown()) << "released away from OK";

    h.press(away.x, away.y);
    h.release(o.x, o.y);
    EXPECT_TRUE(h.app.messageShown()) << "pressed away from OK";

    h.press(o.x, o.y, toolkit::kRightButton);
    h.release(o.x, o.y, toolkit::kRightButton);
    EXPECT_TRUE(h.app.messageShown()) << "the right button";

    h.press(o.x, o.y);
    h.moveTo(away.x, away.y);
    h.release(o.x, o.y);
    EXPECT_FALSE(h.app.messageShown()) << "back on OK for the release";
}

// A message shown from a press: the release that follows belongs to the message, and after it the form
// hears nothing of that press.
TEST_F(MessageFixture, APressInProgressEndsWithTheMessage) {
    form.onMouseDown("aside", [this](const toolkit::MouseArgs&) { showMessage(); });
    const platform::Point aside = centreOf("aside");
    h.press(aside.x, aside.y);
    heard.clear();
    h.release(aside.x, aside.y);
    h.key(platform::Key::Return);
    EXPECT_TRUE(heard.empty()) << heard.front();

    const platform::Point under = centreOf("under");
    h.click(under.x, under.y);
    EXPECT_EQ(heard, (std::vector<std::string>{"down under", "up under", "click under"}));
}

TEST_F(MessageFixture, MessagesShownMeanwhileWaitTheirTurn) {
    showMessage();
    h.services.messageBox.show("Second", "Another");
    ASSERT_EQ(h.messageBox.shown.size(), 2u);
    h.key(platform::Key::Return);
    EXPECT_TRUE(h.app.messageShown()) << "the second";
    h.key(platform::Key::Escape);
    EXPECT_FALSE(h.app.messageShown());
}

// The title sits 8 pixels in from the panel's left edge, on a place of the border cleared for it: its
// line shows exactly the title drawn at 8 on the panel's colour, from 2 pixels before it to 2 after.
TEST_F(MessageFixture, TheTitleSitsEightPixelsInOnItsClearedPlace) {
    const toolkit::Font titleFont{"Comic Sans MS", 15.75, true};
    constexpr int kIndent = 8, kGap = 2;
    showMessage();
    const toolkit::Rect area = panel().area;
    const int lineH = toolkit::lineHeight(titleFont);
    toolkit::Picture expected(area.w, lineH);
    expected.fill(kPanelBack);
    toolkit::drawText(expected, {0, 0, area.w, lineH}, kIndent, 0, titleFont, kTitle, toolkit::kButtonText);
    const int from = kIndent - kGap, to = kIndent + toolkit::textWidth(titleFont, kTitle) + kGap;
    int differing = 0;
    for (int y = 1; y < lineH; ++y)  // the top row is the panel's outline
        for (int x = from; x < to; ++x) differing += h.screenPixel(area.x + x, area.y + y) != expected.at(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(MessageFixture, LongTextsWrapInsideTheScreen) {
    std::string words;
    for (int i = 0; i < 40; ++i) words += "word ";
    const toolkit::MessagePanel p = toolkit::MessagePanel::of(words, kTitle, 800, 600);
    EXPECT_GT(p.lines.size(), 1u);
    EXPECT_GE(p.area.x, 0);
    EXPECT_LE(p.area.right(), 800);
    EXPECT_LT(p.text.bottom(), p.ok.y);
    EXPECT_LT(p.ok.bottom(), p.area.bottom());
}

}  // namespace
