// Check boxes: the player's click turns the value over and clicks; a value set by code clicks at once
// when it changes, so a handler that unchecks the rest of a group runs their handlers nested inside it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/form_harness.h"
#include "tests/toolkit/test_form.h"

namespace {

using namespace toolkit::design;
using test_support::FormHarness;
using toolkit::MouseArgs;
using toolkit_tests::designOf;
using toolkit_tests::TestForm;

// A group of three boxes in a frame, the middle one checked at design, and a disabled box.
toolkit::FormDesign groupDesign() {
    return designOf("firstmenu", {
        frame("Frame1").place(32, 32, 121, 105).caption("Map size:"),
        checkBox("Check3").in("Frame1").place(16, 24, 89, 17).caption("Small "),
        checkBox("Check1").in("Frame1").place(16, 48, 89, 17).caption("Medium").checked(),
        checkBox("Check2").in("Frame1").place(16, 72, 89, 17).caption("Large "),
        checkBox("Locked").place(200, 32, 89, 17).caption("Off").disabled(),
    });
}

struct CheckBoxFixture : ::testing::Test {
    FormHarness h;
    TestForm form{h.app, groupDesign()};
    std::vector<std::string> events;
    int mapSide = 22;

    void SetUp() override {
        // The group's handlers as the open-play panel writes them: act only when checked, then uncheck
        // the other two.
        const std::vector<std::pair<std::string, int>> group{{"Check3", 16}, {"Check1", 22}, {"Check2", 28}};
        for (const auto& [name, side] : group) {
            form.onClick(name, [this, group, name = name, side = side](int) {
                events.push_back("Click " + name + "=" + std::to_string(form.check(name).value()));
                if (form.check(name).value() != 1) return;
                mapSide = side;
                for (const auto& other : group)
                    if (other.first != name) form.check(other.first).setValue(0);
            });
            form.onMouseDown(name, [this, name = name](const MouseArgs&) { events.push_back("Down " + name); });
            form.onMouseUp(name, [this, name = name](const MouseArgs&) { events.push_back("Up " + name); });
        }
        form.onClick("Locked", [this](int) { events.push_back("Click Locked"); });
        form.show();
    }
};

TEST_F(CheckBoxFixture, AClickChecksTheBoxAndTheGroupHandlerUnchecksTheOthersInsideIt) {
    h.click(form, "Check3");
    EXPECT_EQ(events, (std::vector<std::string>{"Down Check3", "Up Check3", "Click Check3=1", "Click Check1=0"}))
        << "only the box that loses its check clicks nested; the unchecked Large stays quiet";
    EXPECT_EQ(mapSide, 16);
    EXPECT_EQ(form.check("Check3").value(), 1);
    EXPECT_EQ(form.check("Check1").value(), 0);
    EXPECT_EQ(form.check("Check2").value(), 0);

    // Clicking the checked box unchecks it; its handler stops and the value stays in force.
    events.clear();
    h.click(form, "Check3");
    EXPECT_EQ(events, (std::vector<std::string>{"Down Check3", "Up Check3", "Click Check3=0"}));
    EXPECT_EQ(form.check("Check3").value(), 0);
    EXPECT_EQ(mapSide, 16);
}

TEST_F(CheckBoxFixture, ValueSetByCodeClicksOnlyWhenItChanges) {
    toolkit::CheckBox& large = form.check("Check2");
    large.setValue(0);
    EXPECT_TRUE(events.empty());
    large.setValue(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Click Check2=1", "Click Check1=0"}));
    EXPECT_EQ(mapSide, 28);
    EXPECT_THROW(large.setValue(2), std::logic_error);
    EXPECT_EQ(large.value(), 1);
}

TEST_F(CheckBoxFixture, ADisabledBoxTakesNoClickAndEveryLoadBringsBackTheDesignChecks) {
    h.click(form, "Locked");
    EXPECT_EQ(form.check("Locked").value(), 0);
    EXPECT_TRUE(events.empty());

    h.click(form, "Check2");
    form.unload();
    form.show();
    EXPECT_EQ(form.check("Check1").value(), 1);
    EXPECT_EQ(form.check("Check2").value(), 0);
    EXPECT_EQ(form.check("Check1").caption(), "Medium");
}

}  // namespace
