// Text boxes: a press gives the focus, typing goes in at the caret, the editing keys, and the boxes that
// take no typing (no focus, disabled, hidden).
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <string>

#include "tests/support/form_harness.h"
#include "tests/toolkit/test_form.h"

namespace {

using namespace toolkit::design;
using platform::Key;
using test_support::FormHarness;
using test_support::LocalPoint;
using toolkit_tests::designOf;
using toolkit_tests::TestForm;

constexpr int kBorder = 2;    // the sunken edge
constexpr int kTextLeft = 4;  // the edge and the indent before the text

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

    // One editing step: a key (None: no key), then what is typed after it, and the text and caret after both.
    struct Step {
        Key key;
        const char* typed;
        const char* text;
        int caret;
    };
    void edit(std::initializer_list<Step> steps) {
        h.click(form, "txtsavename");
        for (const Step& s : steps) {
            if (s.key != Key::None) h.key(s.key);
            if (*s.typed) h.type(s.typed);
            EXPECT_EQ(name().text(), s.text) << s.typed;
            EXPECT_EQ(name().selStart(), s.caret) << s.text;
        }
    }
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
    edit({
        {Key::None, "mytwn", "mytwn", 5},   {Key::Left, "", "mytwn", 4},   {Key::Left, "o", "mytown", 4},
        {Key::Home, "", "mytown", 0},       {Key::Delete, "", "ytown", 0}, {Key::Backspace, "", "ytown", 0},
        {Key::End, "", "ytown", 5},         {Key::Right, "", "ytown", 5},  {Key::Backspace, "", "ytow", 4},
        {Key::Return, "", "ytow", 4},       {Key::Home, "m", "mytow", 1},  {Key::End, "n.sav", "mytown.sav", 10},
    });
}

// Typing is UTF-8: every character but a control character goes in whole, and the caret counts characters
// (code points). Malformed bytes are dropped, and a well-formed character next to them stays.
TEST_F(TextBoxFixture, TypedCharactersOfAnyScriptAreTakenAndControlsAndMalformedBytesDropped) {
    struct Case {
        const char* what;
        const char* typed;
        const char* text;
        int caret;
    };
    const Case cases[] = {
        {"accented letters", "Zürich", "Zürich", 6},
        {"letters alone", "éàü", "éàü", 3},
        {"several scripts", "Ünïcødé 町 town", "Ünïcødé 町 town", 14},
        {"four-byte character", "a🏠b", "a🏠b", 3},
        {"no-break space", "a\xC2\xA0" "b", "a\xC2\xA0" "b", 3},
        {"C0 controls and DEL", "k\xC3\xB6nig\tstadt\r\n\x1B\x7F ~1", "königstadt ~1", 13},
        {"C1 controls", "a\xC2\x80\xC2\x85\xC2\x9F" "b", "ab", 2},
        {"stray continuation byte", "\x80z\xBF", "z", 1},
        {"bytes no sequence starts with", "a\xFF" "b\xC0\xF5", "ab", 2},
        {"cut-off sequences", "x\xE2\x82y\xC3", "xy", 2},
        {"overlong forms", "\xC0\xAF\xE0\x80\xAFq\xF0\x80\x81\x81", "q", 1},  // "/", "/" and "A" in too many bytes
        {"surrogate and past U+10FFFF", "\xED\xA0\x80\xF4\x90\x80\x80é", "é", 1},
    };
    h.click(form, "txtsavename");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        name().setText("");
        h.type(c.typed);
        EXPECT_EQ(name().text(), c.text);
        EXPECT_EQ(name().selStart(), c.caret);
    }
}

TEST_F(TextBoxFixture, EditingKeysTakeAndPassWholeCharacters) {
    edit({
        {Key::None, "aü町🏠b", "aü町🏠b", 5},
        {Key::Left, "", "aü町🏠b", 4},
        {Key::Left, "", "aü町🏠b", 3},
        {Key::Backspace, "", "aü🏠b", 2},
        {Key::Delete, "", "aüb", 2},
        {Key::Left, "", "aüb", 1},
        {Key::Right, "é", "aüéb", 3},
        {Key::Home, "", "aüéb", 0},
        {Key::Right, "", "aüéb", 1},
        {Key::Delete, "", "aéb", 1},
        {Key::End, "", "aéb", 3},
        {Key::Left, "", "aéb", 2},
        {Key::Backspace, "町", "a町b", 2},
    });
}

// A character the font lacks is drawn as the font's missing-glyph mark, in every font of the game, and
// stays in the text.
TEST_F(TextBoxFixture, ACharacterTheFontLacksIsDrawnAsAMarkAndKept) {
    for (const char* fontName : {"MS Sans Serif", "Comic Sans MS"}) {
        SCOPED_TRACE(fontName);
        name().setText("");
        name().setFont({fontName, 12});
        h.click(form, "txtsavename");
        h.type("町");
        EXPECT_EQ(name().text(), "町");
        h.click(form, "Other");  // the caret goes, so only the text is drawn in the box
        const platform::Point corner = h.screenPoint(form, "txtsavename", toolkit::kNoIndex, LocalPoint{0, 0});
        const toolkit::Picture& screen = h.frame();
        int marked = 0;
        for (int y = corner.y + kBorder; y < corner.y + name().height() - kBorder; ++y)
            for (int x = corner.x + kBorder; x < corner.x + name().width() - kBorder; ++x)
                if (screen.at(x, y) != name().backColor()) ++marked;
        EXPECT_GT(marked, 0);
    }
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

// A press between two characters puts the caret there, never inside a character's bytes.
TEST_F(TextBoxFixture, APressPlacesTheCaretBetweenWholeCharacters) {
    const std::string text = "ü町é🏠ö";
    const std::size_t boundaries[] = {0, 2, 5, 7, 11, 13};
    for (std::size_t k = 0; k < std::size(boundaries); ++k) {
        name().setText(text);
        const int x = kTextLeft + toolkit::textWidth(name().font(), text.substr(0, boundaries[k]));
        h.click(form, "txtsavename", toolkit::kNoIndex, toolkit::kLeftButton, LocalPoint{x, 10});
        EXPECT_EQ(name().selStart(), static_cast<int>(k));
        h.type("|");
        EXPECT_EQ(name().text(), text.substr(0, boundaries[k]) + "|" + text.substr(boundaries[k]));
    }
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
