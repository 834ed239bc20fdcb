// The minimal combo box: choosing an entry by its text raises Click every time, by code too.
#include <gtest/gtest.h>

#include "tests/support/form_harness.h"
#include "tests/toolkit/test_form.h"

namespace {

using namespace toolkit::design;
using test_support::FormHarness;
using toolkit_tests::designOf;
using toolkit_tests::TestForm;

TEST(ComboBox, SettingTheTextToAnEntrySelectsItAndClicksEveryTimeOtherTextIsRefused) {
    FormHarness h;
    TestForm form(h.app, designOf("f", {comboBox("Combo1").place(640, 560, 150, 21).items(
                                            {"Auto play", "Music 1", "Music 2", "Off"})}));
    std::vector<std::string> clicks;
    form.onClick("Combo1", [&](int) { clicks.push_back(form.combo("Combo1").text()); });
    // Load selects "Auto play" and relies on Click to start the music.
    form.whenLoaded = [&] { form.combo("Combo1").setText("Auto play"); };
    form.show();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Auto play"}));

    toolkit::ComboBox& combo = form.combo("Combo1");
    EXPECT_TRUE(combo.setText("Auto play"));  // the same entry again: Click again
    EXPECT_FALSE(combo.setText("auto play"));
    EXPECT_FALSE(combo.setText(""));
    EXPECT_TRUE(combo.setText("Off"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Auto play", "Auto play", "Off"}));
    EXPECT_EQ(combo.text(), "Off");
    EXPECT_EQ(combo.listIndex(), 3);
    EXPECT_EQ(combo.listCount(), 4);
    EXPECT_EQ(combo.list(1), "Music 1");
}

}  // namespace
