// The combo box's dropped list: a press on the box drops it, a press on an entry chooses it (Click every
// time), any other press closes it and reaches nothing beneath.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/form_harness.h"
#include "tests/toolkit/test_form.h"
#include "toolkit/layout.h"
#include "toolkit/list_rows.h"
#include "toolkit/units.h"

namespace {

using namespace toolkit::design;
using test_support::FormHarness;
using toolkit_tests::designOf;
using toolkit_tests::TestForm;

// Nine entries, so entry 1 is "Off" and entry 8, the last, is "Track 7", which are the two rows
// the first test picks.
const std::vector<std::string> kMusic{"Auto play", "Off", "Track 1", "Track 2", "Track 3",
                                      "Track 4",   "Track 5", "Track 6", "Track 7"};

// Each test builds a fresh harness and form: Combo1's box ends at y 83 inside the frame and the
// label "under" starts at y 90 just below it, so Combo1's dropped list lies over that label, while
// "Low" sits near the bottom of the form.
struct DropDownFixture : ::testing::Test {
    FormHarness h;
    TestForm form{h.app, designOf("frmMain", {
                                     frame("showpref").place(200, 200, 265, 241).caption("PREFERENCES"),
                                     comboBox("Combo1").in("showpref").place(136, 56, 97, 27).items(kMusic),
                                     label("under").in("showpref").place(136, 90, 97, 100).caption("beneath"),
                                     comboBox("Low").place(20, 570, 97, 27).items({"a", "b", "c"}),
                                 })};
    // The names of the controls whose Click fired, in the order they fired.
    std::vector<std::string> clicks;

    void SetUp() override {
        for (const char* name : {"Combo1", "under", "Low"})
            form.onClick(name, [this, name](int) { clicks.push_back(name); });
        form.show();
        // Runs after show so Combo1 starts at "Auto play", and the clear then drops any Click that
        // show or setText may have raised, so each test counts only its own Clicks.
        form.combo("Combo1").setText("Auto play");
        clicks.clear();
    }
    // The screen point of entry i of the list dropped below (or above) a combo box.
    platform::Point entry(const char* combo, int i, bool below = true) {
        const toolkit::Rect box = toolkit::Layout::screenBox(form.combo(combo));
        const int row = toolkit::listRowHeight(form.combo(combo).font());
        const int count = form.combo(combo).listCount();
        // Below, the first row starts one pixel past the box's bottom; above, the list of count
        // rows ends one pixel above the box, e.g. three rows of height r start at box.y - 1 - 3r.
        const int top = below ? box.bottom() + 1 : box.y - 1 - count * row;
        // x is 20 pixels in from the box's left edge and y is the middle of row i, so the point
        // lands inside that entry.
        return {box.x + 20, top + i * row + row / 2};
    }
};

TEST_F(DropDownFixture, ChoosingAnEntryWithTheMouseSetsTheTextAndClicksEveryTime) {
    const platform::Point off = entry("Combo1", 1);
    // The probe at off.x + 70 lies 90 pixels into a box 97 wide, so a dropped list would cover it.
    EXPECT_EQ(h.screenPixel(off.x + 70, off.y), toolkit::kButtonFace) << "nothing dropped yet";
    h.click(form, "Combo1");
    EXPECT_TRUE(clicks.empty()) << "dropping the list is no choice";
    EXPECT_EQ(h.screenPixel(off.x + 70, off.y), toolkit::kWindowBack) << "the list lies over the label";

    h.moveTo(off.x, off.y);
    h.click(off.x, off.y);
    EXPECT_EQ(form.combo("Combo1").text(), "Off");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Combo1"}));
    EXPECT_EQ(h.screenPixel(off.x + 70, off.y), toolkit::kButtonFace) << "the list is gone";

    // Choosing "Off" again while the text is already "Off" still raises Click.
    h.click(form, "Combo1");
    h.click(off.x, off.y);
    const platform::Point last = entry("Combo1", 8);
    h.click(form, "Combo1");
    h.click(last.x, last.y);
    EXPECT_EQ(form.combo("Combo1").text(), "Track 7");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Combo1", "Combo1", "Combo1"}));
}

TEST_F(DropDownFixture, APressOutsideTheListClosesItAndReachesNothingBeneath) {
    h.click(form, "Combo1");
    // The second press on the box closes the list without choosing anything.
    h.click(form, "Combo1");  // the box again: closes
    const platform::Point onLabel = entry("Combo1", 1);
    h.click(onLabel.x, onLabel.y);
    EXPECT_EQ(clicks, (std::vector<std::string>{"under"})) << "closed: the label takes the click";

    clicks.clear();
    h.click(form, "Combo1");
    // This press far from the list closes it and must reach no control, so only the label's press
    // after it counts.
    h.click(600, 50);
    h.click(onLabel.x, onLabel.y);
    EXPECT_EQ(form.combo("Combo1").text(), "Auto play");
    EXPECT_EQ(clicks, (std::vector<std::string>{"under"})) << "the closing press reached nothing";

    // A hidden or disabled box's list closes with it.
    clicks.clear();
    h.click(form, "Combo1");
    // Disabling the box while its list is dropped closes the list, so the next press at the entry
    // point falls through to the label.
    form.combo("Combo1").setEnabled(false);
    h.click(onLabel.x, onLabel.y);
    EXPECT_EQ(clicks, (std::vector<std::string>{"under"}));
}

TEST_F(DropDownFixture, AListWithoutRoomBelowDropsAbove) {
    h.click(form, "Low");
    // below is false because Low's list opens above its box, and entry 1 there is "b".
    const platform::Point b = entry("Low", 1, false);
    h.click(b.x, b.y);
    EXPECT_EQ(form.combo("Low").text(), "b");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Low"}));
}

}  // namespace
