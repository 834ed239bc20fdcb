// Text boxes: a press gives the focus, typing goes in at the caret, the editing keys, and the boxes that
// take no typing (no focus, disabled, hidden).
#include <gtest/gtest.h>

#include "tests/support/form_harness.h"
#include "tests/toolkit/test_form.h"

namespace {

using namespace toolkit::design;
using platform::Key;
using test_support::FormHarness;
using test_support::LocalPoint;
using toolkit_tests::designOf;
using toolkit_tests::TestForm;

struct TextBoxFixture : ::testing::Test {
    FormHarness h;
    TestForm form{h.app, designOf("frmMain", {
                                     frame("framesave").place(200, 150, 300, 200).caption("SAVE GAME"),
                                     textBox("txtsavename").in("framesave").place(24, 56, 145, 21),
                                     textBox("Text7").in("framesave").place(176, 56, 41, 21).text(".SAV").disabled(),
                                     textBox("Other").in("framesave").place(24, 100, 145, 21),
                                     button("cmdsave").in("framesave").place(24, 150, 80, 25).caption("Save"),
                                 })};
    void SetUp() override { form.show(); }
    toolkit::TextBox& name() { return form.textBox("txtsavename"); }
};

TEST_F(TextBoxFixture, TypingReachesABoxOnlyAfterAPressOnIt) {
    h.type("lost");
    EXPECT_EQ(name().text(), "");

    h.click(form, "txtsavename");
    EXPECT_TRUE(h.app.hasFocus(name()));
    h.type("my");
    h.type("town");
    EXPECT_EQ(name().text(), "mytown");
    EXPECT_EQ(name().selStart(), 6);

    // A press elsewhere (here the Save button) takes the focus away; a press on another box moves it.
    h.click(form, "cmdsave");
    h.type("x");
    EXPECT_EQ(name().text(), "mytown");
    h.click(form, "Other");
    h.type("x");
    EXPECT_EQ(form.textBox("Other").text(), "x");
    EXPECT_EQ(name().text(), "mytown");
}

TEST_F(TextBoxFixture, EditingKeysMoveTheCaretAndTakeCharactersOut) {
    h.click(form, "txtsavename");
    struct Step {
        Key key;
        const char* typed;  // typed after the key
        const char* text;
        int caret;
    };
    const Step steps[] = {
        {Key::None, "mytwn", "mytwn", 5},   {Key::Left, "", "mytwn", 4},   {Key::Left, "o", "mytown", 4},
        {Key::Home, "", "mytown", 0},       {Key::Delete, "", "ytown", 0}, {Key::Backspace, "", "ytown", 0},
        {Key::End, "", "ytown", 5},         {Key::Right, "", "ytown", 5},  {Key::Backspace, "", "ytow", 4},
        {Key::Return, "", "ytow", 4},       {Key::Home, "m", "mytow", 1},  {Key::End, "n.sav", "mytown.sav", 10},
    };
    for (const Step& s : steps) {
        if (s.key != Key::None) h.key(s.key);
        if (*s.typed) h.type(s.typed);
        EXPECT_EQ(name().text(), s.text) << s.typed;
        EXPECT_EQ(name().selStart(), s.caret) << s.text;
    }
}

TEST_F(TextBoxFixture, OnlyPrintableAsciiIsTaken) {
    h.click(form, "txtsavename");
    h.type("k\xC3\xB6nig\tstadt ~1");
    EXPECT_EQ(name().text(), "knigstadt ~1");
}

TEST_F(TextBoxFixture, APressPlacesTheCaretAtTheNearestCharacter) {
    name().setText("village");
    EXPECT_EQ(name().selStart(), 7);
    h.click(form, "txtsavename", toolkit::kNoIndex, toolkit::kLeftButton, LocalPoint{3, 10});
    EXPECT_EQ(name().selStart(), 0);
    h.type("a ");
    EXPECT_EQ(name().text(), "a village");
    h.click(form, "txtsavename", toolkit::kNoIndex, toolkit::kLeftButton, LocalPoint{140, 10});
    EXPECT_EQ(name().selStart(), 9);
}

TEST_F(TextBoxFixture, DisabledOrHiddenBoxesTakeNoTyping) {
    h.click(form, "Text7");
    h.type("x");
    h.key(Key::Backspace);
    EXPECT_EQ(form.textBox("Text7").text(), ".SAV");

    h.click(form, "txtsavename");
    name().setEnabled(false);
    h.type("x");
    EXPECT_EQ(name().text(), "");
    name().setEnabled(true);
    form.frame("framesave").setVisible(false);
    h.type("x");
    EXPECT_EQ(name().text(), "");
    form.frame("framesave").setVisible(true);
    h.type("x");
    EXPECT_EQ(name().text(), "x") << "the focus stays with the box while it cannot take typing";

    // A new load makes new boxes: the focus of the old one is gone.
    form.unload();
    form.show();
    h.type("y");
    EXPECT_EQ(name().text(), "");
}

}  // namespace
