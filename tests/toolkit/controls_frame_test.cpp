// The new controls drawn together: check boxes (checked, not, disabled), a focused text box with its
// caret, a disabled one, a long file list with its scroll bar and selection, and a dropped combo list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/form_harness.h"
#include "tests/support/scratch_folder.h"
#include "tests/toolkit/test_form.h"
#include "toolkit/layout.h"
#include "toolkit/units.h"

namespace {

using namespace toolkit::design;
using test_support::FormHarness;
using toolkit::bgr;
using toolkit::Pixel;
using toolkit_tests::designOf;
using toolkit_tests::TestForm;
namespace fs = std::filesystem;

const Pixel kPanel = bgr(0xF2B38C);
const Pixel kPale = bgr(0xF1DDCB);
// Control text uses the 9.75 size; frame captions and buttons use the larger 11.25 size.
const toolkit::Font kComic{"Comic Sans MS", 9.75, true};
const toolkit::Font kComicCaption{"Comic Sans MS", 11.25, true};

// The design mixes the states to draw: Check2 is transparent over the panel colour, Check4 is
// checked yet disabled, and Text7 is a disabled text box beside the save-name box.
toolkit::FormDesign panels() {
    return designOf("frmMain", {
        frame("openplay").place(40, 40, 321, 329).back(kPanel).caption("OPEN PLAY").font(kComicCaption),
        frame("Frame1").in("openplay").place(32, 32, 121, 105).caption("Map size:").back(kPanel).font(kComicCaption),
        checkBox("Check3").in("Frame1").place(16, 24, 89, 17).caption("Small ").font(kComic).back(kPanel),
        checkBox("Check1").in("Frame1").place(16, 48, 89, 17).caption("Medium").font(kComic).back(kPanel).checked(),
        checkBox("Check2").in("Frame1").place(16, 72, 89, 17).caption("Large ").font(kComic).transparent(),
        checkBox("Check4").in("openplay").place(184, 56, 100, 17).caption("Disabled").font(kComic).checked()
            .disabled(),
        comboBox("Combo1").in("openplay").place(168, 160, 97, 27)
            .items({"Auto play", "Off", "Track 1", "Track 2", "Track 3", "Track 4", "Track 5", "Track 6", "Track 7"}),
        frame("framesave").place(420, 60, 337, 321).back(kPale).caption("SAVE GAME").font(kComicCaption),
        label("lbl1").in("framesave").place(24, 32, 200, 20).caption("Enter a new game name:").font(kComic)
            .transparent(),
        textBox("txtsavename").in("framesave").place(24, 56, 193, 25).font(kComic),
        textBox("Text7").in("framesave").place(224, 56, 49, 25).text(".SAV").font(kComic).disabled(),
        label("lbl2").in("framesave").place(24, 96, 200, 20).caption("Or select an old one:").font(kComic)
            .transparent(),
        fileListBox("File2").in("framesave").place(24, 120, 249, 108).pattern("*.sav"),
        button("cmdsave").in("framesave").place(40, 256, 113, 33).caption("Save").font(kComicCaption),
        button("Cancelsave").in("framesave").place(176, 256, 113, 33).caption("Cancel").font(kComicCaption),
    });
}

TEST(ControlsFrame, TheNewControlsTogether) {
    // The folder gets ten one-line files: nine ending in .sav in either case and one .txt, for the
    // *.sav file list to read.
    const test_support::ScratchFolder scratch("controls_frame");
    const fs::path folder = scratch.string();
    for (const char* name : {"Anvil.sav", "brook.SAV", "castle.sav", "dale.sav", "elmwood.sav", "fenwick.sav",
                             "glen.sav", "harbour.sav", "ivy.sav", "notes.txt"})
        std::ofstream(folder / name) << "1\r\n";

    FormHarness h;
    TestForm form(h.app, panels());
    form.show();
    // The path is set after show, so the list is filled at run time; index 2 then selects its
    // third entry.
    form.fileList("File2").setPath(folder.string());
    form.fileList("File2").setListIndex(2);
    form.combo("Combo1").setText("Off");
    // No click handlers are attached in this test, so only Check3 ticks and Check1 keeps its
    // design check, as checked at the end.
    h.click(form, "Check3");
    h.click(form, "txtsavename");
    // The typed text is longer than the 193-pixel box, so the box must scroll to keep its caret
    // visible.
    h.type("a very long town name that scrolls");
    h.saveFrame("toolkit_new_controls.png");

    // The focused box scrolled to keep its caret (in the text colour) at its right end.
    const toolkit::Rect box = toolkit::Layout::screenBox(form.textBox("txtsavename"));
    // This looks for black in the six pixels from right−8 to right−3 on the box's middle row. A
    // single black pixel there counts as the caret.
    const auto caretShown = [&] {
        for (int x = box.right() - 8; x < box.right() - 2; ++x)
            if (h.screenPixel(x, box.y + box.h / 2) == toolkit::kBlack) return true;
        return false;
    };
    EXPECT_TRUE(caretShown());

    // Dropping the music list takes the focus: the caret goes.
    h.click(form, "Combo1");
    const toolkit::Rect combo = toolkit::Layout::screenBox(form.combo("Combo1"));
    // The pointer rests 40 pixels below the combo's bottom edge while the drop-down frame is
    // saved.
    h.moveTo(combo.x + 20, combo.bottom() + 40);
    h.saveFrame("toolkit_drop_down.png");
    // The same pixel scan finding no black shows that the text box lost focus when the list
    // dropped.
    EXPECT_FALSE(caretShown());
    EXPECT_EQ(form.check("Check1").value(), 1) << "a click only ticks; the group handler is the form's";
    EXPECT_EQ(form.check("Check3").value(), 1);
}

}  // namespace
