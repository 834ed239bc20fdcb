// The save panel: the typed name in the program's folder with ".sav" added, the list's entry replaced,
// the refusals in a message box, and Cancel back to OPTIONS.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "simulation/game_state_file.h"
#include "tests/saveload/saveload_fixture.h"
#include "tests/support/file_size_limit.h"

namespace game::testing {
namespace {

constexpr std::size_t kNameMax = 255;  // the longest file name the file system takes, in bytes
const std::string kKanji = "町";        // three bytes in UTF-8

std::string repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

struct SavePanelTest : SaveLoadTest {
    std::set<std::string> namesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.string()))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(SaveLoadTest, SavePanelOpensFromOptionsCentredWithItsListRead) {
    start(0);
    writeFile("older.sav", "x");
    writeFile("notes.txt", "x");
    openSavePanel();
    expectPanelOpenWithItsList("framesave", "File2", "older.sav");
    EXPECT_EQ(game.textBox("Text7").text(), ".SAV");
    EXPECT_FALSE(game.textBox("Text7").enabled());
    h.saveFrame("save_panel.png");
}

TEST_F(SaveLoadTest, TypedNameIsWrittenInTheProgramFolderWithSavAdded) {
    struct Case {
        std::string typed, file;
    };
    // Every name without a path separator stays in the folder, so it is taken as typed, in any script, up to
    // the longest file name the file system allows (counted in bytes: 83 three-byte characters fit).
    const std::string longest(kNameMax - 4, 'n');
    const std::string longestInKanji = repeated(kKanji, kNameMax / kKanji.size() - 2);
    for (const Case& c : {Case{"mytown", "mytown.sav"}, Case{"mytown.sav", "mytown.sav.sav"},
                          Case{" two words ", " two words .sav"}, Case{"my..town", "my..town.sav"},
                          Case{".hidden", ".hidden.sav"}, Case{"..", "...sav"}, Case{"\\x", "\\x.sav"},
                          Case{longest, longest + ".sav"}, Case{"Zürich", "Zürich.sav"},
                          Case{"Ünïcødé 町 town", "Ünïcødé 町 town.sav"}, Case{"éàü", "éàü.sav"},
                          Case{longestInKanji, longestInKanji + ".sav"}}) {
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

// Names saved in any script come back in the list as written, beside a new one typed in the box.
TEST_F(SaveLoadTest, ListShowsNamesInAnyScriptAsWritten) {
    start(0);
    for (const char* name : {"Zürich", "Ünïcødé 町 town", "Zebra"}) {
        game.textBox("txtsavename").setText("");  // the box keeps the last name
        saveAs(name);
    }
    openSavePanel();
    const toolkit::FileListBox& list = game.fileList("File2");
    ASSERT_EQ(list.listCount(), 3);
    EXPECT_EQ(list.list(0), "Zebra.sav");
    EXPECT_EQ(list.list(1), "Zürich.sav");
    EXPECT_EQ(list.list(2), "Ünïcødé 町 town.sav");
    game.textBox("txtsavename").setText("");
    typeSaveName("Köln 町");
    EXPECT_EQ(game.textBox("txtsavename").text(), "Köln 町");
    h.saveFrame("save_panel_utf8_name.png");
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

// A typed name may not lead out of the program's folder, nor hold a control character; nothing is written.
TEST_F(SaveLoadTest, NamesWithAPathSeparatorOrAControlCharacterAreRefused) {
    start(0);
    for (const char* typed : {"../escape", "sub/town", "/tmp/town", "/", "tab\there", "line\nend", "bell\x07",
                              "del\x7f"}) {
        SCOPED_TRACE(typed);
        h.messageBox.shown.clear();
        openSavePanel();
        game.textBox("txtsavename").setText(typed);
        h.click(game, "cmdsave");
        ASSERT_EQ(h.messageBox.shown.size(), 1u);
        EXPECT_EQ(h.messageBox.shown[0].text, "A game name cannot contain / or control characters");
        EXPECT_EQ(h.messageBox.shown[0].title, "Save Error");
        EXPECT_TRUE(game.frame("framesave").visible());
        EXPECT_NE(news(), "Game saved");
    }
    EXPECT_TRUE(platform::listMatching(folder.string(), "*.sav").empty());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.string()).parent_path() / "escape.sav"));
}

// A file that cannot be written is reported with the system's reason, and the panel stays for another try;
// a file of the name stays as it was.
TEST_F(SavePanelTest, FileThatCannotBeWrittenIsReportedWithTheReasonAndThePanelStays) {
    struct Case {
        const char* what;
        std::string typed;
        std::string message;
        rlim_t sizeLimit = RLIM_INFINITY;
    };
    const Case cases[] = {
        {"a folder holds the name", "taken", "The game could not be saved: Is a directory"},
        {"name too long", std::string(kNameMax - 3, 'n'), "The game could not be saved: File name too long"},
        // 84 characters, but 256 bytes with ".sav".
        {"name of many-byte characters too long", repeated(kKanji, kNameMax / kKanji.size() - 1),
         "The game could not be saved: File name too long"},
        // A file-size limit fails the write the way a full disk does.
        {"file-size limit", "kept", "The game could not be saved: File too large", 1000},
        // A saved game the player made read-only is kept, even when the game runs as root.
        {"a read-only file", "locked", "The game could not be saved: Permission denied"},
    };
    std::filesystem::create_directory(folder.file("taken.sav"));
    writeFile("kept.sav", "old game");
    writeFile("locked.sav", "old game");
    std::filesystem::permissions(folder.file("locked.sav"), std::filesystem::perms::owner_read);
    start(0);
    const std::set<std::string> namesBefore = namesInFolder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.messageBox.shown.clear();
        game.textBox("txtsavename").setText("");  // the box keeps the name typed before
        {
            const test_support::FileSizeLimit limit(c.sizeLimit);
            saveAs(c.typed);
        }
        ASSERT_EQ(h.messageBox.shown.size(), 1u);
        EXPECT_EQ(h.messageBox.shown[0].text, c.message);
        EXPECT_EQ(h.messageBox.shown[0].title, "Save Error");
        EXPECT_TRUE(game.frame("framesave").visible());
        EXPECT_NE(news(), "Game saved");
        h.click(game, "Cancelsave");
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("taken.sav")));
    EXPECT_EQ(contents("kept.sav"), "old game");
    EXPECT_EQ(contents("locked.sav"), "old game");
    EXPECT_EQ(namesInFolder(), namesBefore);  // no new file left behind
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
