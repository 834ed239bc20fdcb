// The refusals of the save and load panels shown as the real program shows them, drawn over the game:
// the panel beneath takes no input until OK, and stays open for another try after it.
#include <gtest/gtest.h>

#include <string>

#include "tests/saveload/saveload_fixture.h"
#include "toolkit/message_panel.h"
#include "toolkit/screen_message_box.h"

namespace game::testing {
namespace {

struct MessageOverPanelsTest : SaveLoadTest {
    toolkit::ScreenMessageBox screenBox;

    MessageOverPanelsTest() {
        screenBox.showOn(h.app);
        h.messageBox.passOnTo = &screenBox;
    }
    // Clicks the OK button of the message that is up.
    void clickOk() {
        ASSERT_FALSE(h.messageBox.shown.empty());
        const auto& m = h.messageBox.shown.back();
        const toolkit::Rect ok = toolkit::MessagePanel::of(m.text, m.title, 800, 600).ok;
        h.click(ok.x + ok.w / 2, ok.y + ok.h / 2);
    }
};

TEST_F(MessageOverPanelsTest, SaveErrorBlocksThePanelAndOkLeavesItOpenForAName) {
    start(0);
    openSavePanel();
    h.click(game, "cmdsave");
    ASSERT_TRUE(h.app.messageShown());
    EXPECT_EQ(h.messageBox.shown.back().title, "Save Error");
    h.saveFrame("save_error_message.png");

    // The panel's own controls take nothing meanwhile.
    h.click(game, "Cancelsave");
    h.click(game, "txtsavename");
    h.type("ignored");
    EXPECT_TRUE(game.frame("framesave").visible());
    EXPECT_EQ(game.textBox("txtsavename").text(), "");
    EXPECT_EQ(h.messageBox.shown.size(), 1u);

    clickOk();
    EXPECT_FALSE(h.app.messageShown());
    EXPECT_TRUE(game.frame("framesave").visible());
    typeSaveName("mytown");
    h.click(game, "cmdsave");
    EXPECT_TRUE(exists("mytown.sav"));
    EXPECT_FALSE(game.frame("framesave").visible());
    EXPECT_EQ(news(), "Game saved");
}

TEST_F(MessageOverPanelsTest, LoadErrorClosesWithReturnAndThePanelStaysOpen) {
    start(0);
    openLoadPanel();
    h.click(game, "cmdload");
    ASSERT_TRUE(h.app.messageShown());
    EXPECT_EQ(h.messageBox.shown.back().title, "Error loading saved game");
    h.click(game, "cmdcancel");
    EXPECT_TRUE(game.frame("frameload").visible()) << "Cancel beneath the message is not clicked";

    h.key(platform::Key::Return);
    EXPECT_FALSE(h.app.messageShown());
    EXPECT_TRUE(game.frame("frameload").visible());
    h.click(game, "cmdcancel");
    EXPECT_FALSE(game.frame("frameload").visible());
    EXPECT_TRUE(game.frame("gamemenu").visible());
}

}  // namespace
}  // namespace game::testing
