// The save panel: the typed name in the program's folder with ".sav" added, the list's entry replaced,
// the refusals in a message box, and Cancel back to OPTIONS.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "simulation/game_state_file.h"
#include "tests/saveload/saveload_fixture.h"

namespace game::testing {
namespace {

TEST_F(SaveLoadTest, SavePanelOpensFromOptionsCentredWithItsListRead) {
    start(0);
    writeFile("older.sav", "x");
    writeFile("notes.txt", "x");
    openSavePanel();
    const toolkit::Frame& panel = game.frame("framesave");
    EXPECT_TRUE(panel.visible());
    EXPECT_FALSE(game.frame("gamemenu").visible());
    EXPECT_EQ(panel.left(), (700 - panel.width()) / 2);
    EXPECT_EQ(panel.top(), (700 - panel.height()) / 2);
    const toolkit::FileListBox& list = game.fileList("File2");
    EXPECT_EQ(list.path(), folder.string());
    ASSERT_EQ(list.listCount(), 1);
    EXPECT_EQ(list.list(0), "older.sav");
    EXPECT_EQ(game.textBox("Text7").text(), ".SAV");
    EXPECT_FALSE(game.textBox("Text7").enabled());
    h.saveFrame("save_panel.png");
}

TEST_F(SaveLoadTest, TypedNameIsWrittenInTheProgramFolderWithSavAdded) {
    struct Case {
        std::string typed, file;
    };
    for (const Case& c : {Case{"mytown", "mytown.sav"}, Case{"mytown.sav", "mytown.sav.sav"},
                          Case{" two words ", " two words .sav"}}) {
        SCOPED_TRACE(c.typed);
        start(0);
        saveAs(c.typed);
        EXPECT_TRUE(exists(c.file));
        EXPECT_FALSE(game.frame("framesave").visible());
        EXPECT_FALSE(game.frame("gamemenu").visible());
        EXPECT_EQ(news(), "Game saved");
        // The name stays in the box for the next time.
        EXPECT_EQ(game.textBox("txtsavename").text(), c.typed);
        game.hide();
        game.unload();
    }
}

TEST_F(SaveLoadTest, SavedFileHoldsTheGameOfTheClick) {
    start(0);
    s().gold = 4321;
    saveAs("mytown");
    GameState read;
    HandOver readHandOver;
    ASSERT_EQ(ReadGameState(folder.file("mytown.sav"), read, readHandOver), ReadStatus::Read);
    EXPECT_EQ(read.gold, 4321);
    EXPECT_EQ(readHandOver.missionNo, 0);
}

TEST_F(SaveLoadTest, ListEntryIsReplacedAndTheTypedNameWinsOverIt) {
    start(0);
    writeFile("old.sav", "stale");
    openSavePanel();
    choose("File2", "old.sav");
    EXPECT_EQ(game.fileList("File2").fileName(), "old.sav");
    h.click(game, "cmdsave");
    EXPECT_NE(contents("old.sav"), "stale");
    EXPECT_EQ(news(), "Game saved");

    writeFile("old.sav", "stale");
    openSavePanel();
    choose("File2", "old.sav");
    typeSaveName("fresh");
    h.click(game, "cmdsave");
    EXPECT_EQ(contents("old.sav"), "stale");
    EXPECT_TRUE(exists("fresh.sav"));
}

TEST_F(SaveLoadTest, SaveWithoutNameOrChoiceOnlyAsks) {
    start(0);
    openSavePanel();
    h.click(game, "cmdsave");
    ASSERT_EQ(h.messageBox.shown.size(), 1u);
    EXPECT_EQ(h.messageBox.shown[0].text, "Choose from the list or enter a new one!");
    EXPECT_EQ(h.messageBox.shown[0].title, "Save Error");
    EXPECT_TRUE(game.frame("framesave").visible());
    EXPECT_NE(news(), "Game saved");
    EXPECT_TRUE(platform::listMatching(folder.string(), "*.sav").empty());
}

// A typed name may not lead out of the program's folder or make a hidden file; nothing is written.
TEST_F(SaveLoadTest, NamesThatLeaveTheFolderAreRefused) {
    start(0);
    for (const char* typed : {".hidden", "../escape", "sub/town", ".."}) {
        SCOPED_TRACE(typed);
        h.messageBox.shown.clear();
        openSavePanel();
        game.textBox("txtsavename").setText(typed);
        h.click(game, "cmdsave");
        ASSERT_EQ(h.messageBox.shown.size(), 1u);
        EXPECT_EQ(h.messageBox.shown[0].title, "Save Error");
        EXPECT_TRUE(game.frame("framesave").visible());
        EXPECT_NE(news(), "Game saved");
    }
    EXPECT_FALSE(exists(".hidden.sav"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.string()).parent_path() / "escape.sav"));
}

// A file that cannot be made is refused like a missing choice: the panel stays for another name.
TEST_F(SaveLoadTest, FileThatCannotBeWrittenIsReportedAndThePanelStays) {
    start(0);
    std::filesystem::create_directory(folder.file("taken.sav"));
    saveAs("taken");
    ASSERT_EQ(h.messageBox.shown.size(), 1u);
    EXPECT_EQ(h.messageBox.shown[0].title, "Save Error");
    EXPECT_TRUE(game.frame("framesave").visible());
    EXPECT_NE(news(), "Game saved");
}

TEST_F(SaveLoadTest, CancelSaveGoesBackToOptions) {
    start(0);
    openSavePanel();
    game.frame("gamemenu").move(0, 0);
    h.click(game, "Cancelsave");
    EXPECT_FALSE(game.frame("framesave").visible());
    EXPECT_TRUE(game.frame("gamemenu").visible());
    EXPECT_EQ(game.frame("gamemenu").left(), 250);
    EXPECT_EQ(game.frame("gamemenu").top(), 210);
}

}  // namespace
}  // namespace game::testing
