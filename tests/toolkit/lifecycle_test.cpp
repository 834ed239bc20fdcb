// Forms: load, show, hide and unload; unloading from inside the form's own handlers; the design state
// at every load; no event and no control after an unload; the end of the program.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/form_harness.h"
#include "tests/toolkit/test_form.h"

namespace {

using namespace toolkit::design;
using test_support::FormHarness;
using toolkit::kNoIndex;
using toolkit_tests::designOf;
using toolkit_tests::TestForm;

// show on an unloaded form loads it and runs whenLoaded before returning, so the controls already
// carry their design values, and later hide, setVisible or show calls never load the form again.
TEST(FormLifecycle, ShowLoadsOnceAndRunsLoadSynchronously) {
    FormHarness h;
    TestForm form(h.app, designOf("f", {label("Caption").caption("design")}));
    bool loadSawControls = false;
    form.whenLoaded = [&] { loadSawControls = form.label("Caption").caption() == "design"; };
    EXPECT_FALSE(form.loaded());
    form.show();
    EXPECT_TRUE(loadSawControls);
    // hide, setVisible(true) and show again leave loads at 1.
    form.hide();
    form.setVisible(true);
    form.show();
    EXPECT_EQ(form.loads, 1);
    EXPECT_TRUE(form.visible());
}

TEST(FormLifecycle, UnloadInsideItsOwnTimerLetsTheHandlerFinishAndNothingFiresAfter) {
    FormHarness h;
    // The interval is 500 and 5000 ms pass, room for ten ticks, yet only one fires because the
    // first tick unloads the menu and stops its timer.
    TestForm menu(h.app, designOf("menu", {timer("Timer2").interval(500)}));
    TestForm game(h.app, designOf("game", {}));
    int freshMap = 0, ticks = 0;
    menu.onTimer("Timer2", [&](int) {
        ++ticks;
        game.show();
        menu.hide();
        menu.unload();
        freshMap = 1;  // the handler runs on after its own form is gone
    });
    menu.show();
    h.advance(5000);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(freshMap, 1);
    EXPECT_FALSE(menu.loaded());
    EXPECT_TRUE(game.visible());
    // The game form is still loaded, so the program keeps running.
    EXPECT_FALSE(h.app.ended());
}

TEST(FormLifecycle, UnloadInsideItsOwnClickDropsTheRestOfThatPress) {
    FormHarness h;
    TestForm form(h.app, designOf("f", {button("Quit").place(10, 10, 80, 30)}));
    // Shown first so that a loaded form remains once form unloads itself.
    TestForm other(h.app, designOf("other", {}));
    int downs = 0, ups = 0, clicks = 0;
    bool after = false;
    form.onMouseDown("Quit", [&](const toolkit::MouseArgs&) {
        ++downs;
        // Unloading during MouseDown drops the release and the Click of that same press.
        form.unload();
        after = true;
    });
    form.onMouseUp("Quit", [&](const toolkit::MouseArgs&) { ++ups; });
    form.onClick("Quit", [&](int) { ++clicks; });
    other.show();
    form.show();
    h.click(form, "Quit");
    EXPECT_TRUE(after);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);  // the release of the same press is not delivered
    EXPECT_EQ(clicks, 0);

    // The same from Click: the handler completes, and the form comes back in its design state.
    form.onMouseDown("Quit", nullptr);
    form.onClick("Quit", [&](int) {
        ++clicks;
        form.unload();
        after = true;
    });
    // show on the unloaded form loads it again, with the Click handler set above.
    form.show();
    after = false;
    h.click(form, "Quit");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(after);
    EXPECT_FALSE(form.loaded());
}

TEST(FormLifecycle, EveryLoadStartsFromTheDesignStateWhileFormVariablesKeepTheirValues) {
    FormHarness h;
    TestForm form(h.app, designOf("f", {
        frame("Panel").place(100, 50, 200, 200),
        label("Money").in("Panel").place(10, 10, 80, 20).caption("25000").fore(toolkit::kBlack),
        button("Tool", 2).place(0, 0, 40, 20).caption("School"),
        pictureBox("picScroll").place(0, 0, 64, 32).back(toolkit::rgb(0, 0, 255)),
        line("Line1", 0).in("picScroll").ends(0, 0, 30, 15).lineColor(toolkit::rgb(0, 255, 0)),
        timer("Timer14").interval(1000).disabled(),
        comboBox("Combo1").place(0, 300, 100, 21).items({"Auto play", "Music 1"}),
    }));
    // Every design value changed below must come back when the form loads again.
    form.show();
    form.frame("Panel").move(5, 5);
    form.label("Money").setCaption("12");
    form.label("Money").setForeColor(toolkit::rgb(255, 255, 0));
    form.button("Tool", 2).setEnabled(false);
    form.picture("picScroll").image().fill(toolkit::kWhite);
    form.picture("picScroll").setWidth(128);
    form.line("Line1", 0).setVisible(false);
    form.line("Line1", 0).setBorderColor(toolkit::rgb(255, 0, 0));
    form.timer("Timer14").setEnabled(true);
    form.combo("Combo1").setText("Music 1");
    // The form is moved and resized to 640 wide; the reload below shows it back at 800.
    form.move(0, 0, 640, 480);
    form.unload();

    form.show();
    // The frame moved to (5, 5) is back at its design left of 100.
    EXPECT_EQ(form.frame("Panel").left(), 100);
    EXPECT_EQ(form.label("Money").caption(), "25000");
    EXPECT_EQ(form.label("Money").foreColor(), toolkit::kBlack);
    EXPECT_TRUE(form.button("Tool", 2).enabled());
    const toolkit::Picture& image = form.picture("picScroll").image();
    EXPECT_EQ(image.width(), 64);
    // The image is a fresh 64 by 32 picture in the design back colour, so both the white fill and
    // the width of 128 are gone.
    EXPECT_EQ(image, toolkit::Picture(64, 32, toolkit::rgb(0, 0, 255)));
    EXPECT_TRUE(form.line("Line1", 0).visible());
    EXPECT_EQ(form.line("Line1", 0).borderColor(), toolkit::rgb(0, 255, 0));
    EXPECT_FALSE(form.timer("Timer14").enabled());
    EXPECT_EQ(form.combo("Combo1").listIndex(), -1);
    // The design gave the combo no text, so the "Music 1" choice is lost and no entry is selected.
    EXPECT_EQ(form.combo("Combo1").text(), "");
    EXPECT_EQ(form.width(), 800);
    // Two loads, one per show after an unload.
    EXPECT_EQ(form.loads, 2);
}

TEST(FormLifecycle, DesignPicturesComeBackAtTheNextLoad) {
    const std::string folder = test_support::artifactDir();
    // A 4 by 3 tile with one white corner pixel, saved where the harness built from that folder
    // can find it by file name.
    toolkit::Picture tile(4, 3, toolkit::rgb(10, 20, 30));
    tile.set(0, 0, toolkit::kWhite);
    test_support::savePictureIn(tile, folder, "toolkit_design_tile.png");

    FormHarness h(folder);
    TestForm form(h.app, designOf("f", {
        pictureBox("picTile", 0).autoSize().picture("toolkit_design_tile.png").hidden(),
        pictureBox("picTile", 1).autoSize().hidden(),
        image("Image4").place(0, 0, 10, 10).picture("toolkit_design_tile.png"),
    }));
    form.show();
    EXPECT_EQ(form.picture("picTile", 0).image(), tile);
    EXPECT_EQ(form.picture("picTile", 0).width(), 4);
    // Pictures changed by code: drawn on, and assigned from another box.
    form.picture("picTile", 0).image().fill(toolkit::kBlack);
    form.picture("picTile", 1).setPicture(tile);
    form.image("Image4").setPicture(toolkit::Picture(2, 2));
    EXPECT_EQ(form.picture("picTile", 1).image(), tile);
    EXPECT_EQ(form.picture("picTile", 1).height(), 3);
    form.unload();
    form.show();
    // picTile 0 was painted black, yet the reload brings back the tile from its design file.
    EXPECT_EQ(form.picture("picTile", 0).image(), tile);
    // picTile 1 had no design picture, so the tile assigned by code is gone and its image is
    // empty.
    EXPECT_EQ(form.picture("picTile", 1).image().width(), 0);
    EXPECT_EQ(form.image("Image4").picture(), tile);
}

TEST(FormLifecycle, ControlsOfAnUnloadedFormAreAProgrammingErrorNeverAReload) {
    FormHarness h;
    TestForm form(h.app, designOf("f", {label("seer", 3), timer("Timer5").interval(25)}));
    // Control access before the first load throws instead of loading the form.
    EXPECT_THROW(form.label("seer", 3), std::logic_error);  // never loaded
    form.show();
    toolkit::Label& kept = form.label("seer", 3);
    form.unload();
    EXPECT_THROW(form.label("seer", 3), std::logic_error);
    EXPECT_THROW(form.timer("Timer5").enabled(), std::logic_error);
    // A reference kept from the earlier load throws on both reads and writes.
    EXPECT_THROW(kept.foreColor(), std::logic_error);  // a reference kept from the earlier load
    EXPECT_THROW(kept.setCaption("x"), std::logic_error);
    EXPECT_FALSE(form.loaded());
    // None of the failed calls loaded the form again.
    EXPECT_EQ(form.loads, 1);
}

TEST(FormLifecycle, WrongNamesIndexesAndKindsAreProgrammingErrors) {
    FormHarness h;
    TestForm form(h.app, designOf("f", {label("seer", 0), label("pop1")}));
    form.show();
    EXPECT_NO_THROW(form.label("seer", 0));
    // seer is a control array, so leaving out the index is an error even though seer(0) exists.
    EXPECT_THROW(form.label("seer"), std::logic_error);     // an array needs its index
    EXPECT_THROW(form.label("seer", 1), std::logic_error);  // no such index
    EXPECT_THROW(form.label("pop1", 0), std::logic_error);  // not an array
    EXPECT_THROW(form.button("pop1"), std::logic_error);    // a label, not a button
    EXPECT_THROW(form.label("nothing"), std::logic_error);

    TestForm broken(h.app, designOf("broken", {label("a").in("missing")}));
    // The label's container "missing" is not in the design, so loading throws.
    EXPECT_THROW(broken.load(), std::logic_error);
}

TEST(FormLifecycle, TheProgramEndsWhenTheLastLoadedFormIsUnloaded) {
    FormHarness h;
    TestForm menu(h.app, designOf("menu", {}));
    TestForm game(h.app, designOf("game", {button("Quit").place(0, 0, 50, 20)}));
    // QUIT GAME: the menu is shown again, then the game form unloads itself.
    game.onClick("Quit", [&](int) {
        // The menu is shown before the game unloads, so a loaded form remains and the program
        // keeps running.
        menu.show();
        game.unload();
    });
    game.show();
    h.click(game, "Quit");
    EXPECT_FALSE(h.app.ended());
    // The menu, shown last, is the top form.
    EXPECT_EQ(h.app.topForm(), &menu);
    menu.hide();
    EXPECT_FALSE(h.app.ended());  // hidden but loaded
    menu.unload();
    // With the last loaded form unloaded, the program ends.
    EXPECT_TRUE(h.app.ended());
}

TEST(FormLifecycle, AFormThatUnloadsItselfAndLoadsAnotherInOneHandlerDoesNotEndTheProgram) {
    FormHarness h;
    TestForm a(h.app, designOf("a", {timer("T").interval(10)}));
    TestForm b(h.app, designOf("b", {}));
    a.onTimer("T", [&](int) {
        // Between these two calls no form is loaded, yet the program does not end, because b is
        // shown within the same handler.
        a.unload();  // for a moment no form is loaded
        b.show();
    });
    a.show();
    // One tick at the interval of 10.
    h.advance(10);
    EXPECT_FALSE(h.app.ended());
    EXPECT_TRUE(b.visible());
}

TEST(FormLifecycle, AQuitRequestEndsTheProgram) {
    FormHarness h;
    TestForm form(h.app, designOf("f", {}));
    form.show();
    h.quit();
    EXPECT_TRUE(h.app.ended());
}

// A click at the screen centre reaches the form itself, with index kNoIndex, and the form shown
// most recently that is still visible takes it.
TEST(FormLifecycle, TheMostRecentlyShownVisibleFormIsOnTopAndTakesTheInput) {
    FormHarness h;
    TestForm a(h.app, designOf("a", {}));
    TestForm b(h.app, designOf("b", {}));
    int clicksA = 0, clicksB = 0;
    a.onClick("a", [&](int index) {
        EXPECT_EQ(index, kNoIndex);
        ++clicksA;
    });
    b.onClick("b", [&](int) { ++clicksB; });
    a.show();
    b.show();
    // b, shown last, takes this click.
    h.click(400, 300);
    // Showing the loaded form a again raises it above b without loading it.
    a.show();  // brought to the top again
    h.click(400, 300);
    a.hide();
    // With a hidden, b takes the click, giving a one click and b two.
    h.click(400, 300);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 2);
    EXPECT_EQ(h.app.topForm(), &b);
}

}  // namespace
