// File list boxes: the matching files of a folder, case-insensitively and sorted, reading the folder
// again, selection by a press and by code with Click, and the scroll bar of a long list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/form_harness.h"
#include "tests/support/latin1_locale.h"
#include "tests/support/scratch_folder.h"
#include "tests/toolkit/test_form.h"
#include "toolkit/list_rows.h"

namespace {

using namespace toolkit::design;
using test_support::FormHarness;
using test_support::LocalPoint;
using toolkit::kLeftButton;
using toolkit::kNoIndex;
using toolkit_tests::designOf;
using toolkit_tests::TestForm;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr int kBorder = 2;
constexpr int kScrollBar = 17;

// A fresh folder for one test, removed afterwards.
struct TempFolder {
    test_support::ScratchFolder scratch{
        "files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
    fs::path path{scratch.string()};
    void add(const std::string& name) const { std::ofstream(path / name) << "x\r\n"; }
};

struct FileListFixture : ::testing::Test {
    TempFolder folder;
    FormHarness h;
    // Five rows of the default font fit inside the border.
    TestForm form{h.app, designOf("frmMain", {fileListBox("File1")
                                                  .place(100, 100, 160, 5 * toolkit::listRowHeight({}) + 2 * kBorder)
                                                  .pattern("*.sav")})};
    std::vector<int> clicks;

    void SetUp() override {
        form.onClick("File1", [this](int) { clicks.push_back(list().listIndex()); });
        form.show();
    }
    toolkit::FileListBox& list() { return form.fileList("File1"); }
    Names entries() {
        Names out;
        for (int i = 0; i < list().listCount(); ++i) out.push_back(list().list(i));
        return out;
    }
    // A press on the row `row` of the box (0 is the top row shown).
    void pressRow(int row) {
        const int y = kBorder + row * toolkit::listRowHeight({}) + toolkit::listRowHeight({}) / 2;
        h.click(form, "File1", kNoIndex, kLeftButton, LocalPoint{40, y});
    }
    void pressScrollBar(int y) { h.click(form, "File1", kNoIndex, kLeftButton, LocalPoint{160 - kBorder - 8, y}); }
};

TEST_F(FileListFixture, ListsTheMatchingFilesOfItsFolderAndReadsItAgainOnRequest) {
    for (const char* name : {"b.sav", "A.SAV", "c.Sav", "notes.txt", "old.sav.bak", "sav"}) folder.add(name);
    fs::create_directories(folder.path / "folder.sav");
    list().setPath(folder.path.string());
    EXPECT_EQ(list().path(), folder.path.string());
    EXPECT_EQ(entries(), (Names{"A.SAV", "b.sav", "c.Sav"}));
    EXPECT_EQ(list().listIndex(), -1);
    EXPECT_EQ(list().fileName(), "");

    // A file made later shows after Refresh, which also forgets the selection.
    list().setListIndex(1);
    folder.add("a2.sav");
    EXPECT_EQ(list().listCount(), 3);
    list().refresh();
    EXPECT_EQ(entries(), (Names{"A.SAV", "a2.sav", "b.sav", "c.Sav"}));
    EXPECT_EQ(list().fileName(), "");

    list().setPattern("*.TXT");
    EXPECT_EQ(entries(), (Names{"notes.txt"}));
    list().setPath((folder.path / "missing").string());
    EXPECT_EQ(list().listCount(), 0);
}

// Names in any script are listed as written, sorted by their bytes (so UTF-8 names in code point order),
// and only ASCII letters have a case in the pattern, even under a locale that gives bytes beyond ASCII one:
// in Latin-1 the byte C3 ("Ã") is the capital of E3 ("ã"), so "é" (C3 A9) would match "㩀" (E3 A9 80).
TEST_F(FileListFixture, NamesInAnyScriptAreListedAsWrittenAndOnlyAsciiLettersHaveACase) {
    for (const char* name : {"Zürich.sav", "Zebra.SAV", "Ünïcødé 町 town.sav", "㩀 town.sav", "é town.sav", "É.sav"})
        folder.add(name);
    list().setPath(folder.path.string());
    const Names all{"Zebra.SAV", "Zürich.sav", "É.sav", "Ünïcødé 町 town.sav", "é town.sav", "㩀 town.sav"};
    EXPECT_EQ(entries(), all);

    const test_support::Latin1Characters latin1;
    if (!latin1.ready()) GTEST_SKIP() << "no Latin-1 locale could be made";
    struct Case {
        const char* pattern;
        Names listed;
    };
    for (const Case& c : {Case{"*.sav", all}, Case{"é*", {"é town.sav"}}, Case{"z*.SAV", {"Zebra.SAV", "Zürich.sav"}},
                          Case{"*町*", {"Ünïcødé 町 town.sav"}}}) {
        list().setPattern(c.pattern);
        EXPECT_EQ(entries(), c.listed) << c.pattern;
    }
}

TEST_F(FileListFixture, StartsInTheWorkingFolder) {
    EXPECT_EQ(fs::path(list().path()), fs::current_path());
}

TEST_F(FileListFixture, APressOnAnEntrySelectsItAndClicksOnBelowTheEntriesNothing) {
    for (const char* name : {"b.sav", "A.SAV", "c.Sav"}) folder.add(name);
    list().setPath(folder.path.string());
    pressRow(1);
    EXPECT_EQ(list().fileName(), "b.sav");
    pressRow(1);
    pressRow(0);
    EXPECT_EQ(clicks, (std::vector<int>{1, 1, 0}));
    pressRow(4);
    EXPECT_EQ(list().fileName(), "A.SAV");
    EXPECT_EQ(clicks.size(), 3u);

    list().setListIndex(2);
    EXPECT_EQ(list().fileName(), "c.Sav");
    list().setListIndex(-1);
    EXPECT_EQ(list().fileName(), "");
    EXPECT_EQ(clicks, (std::vector<int>{1, 1, 0, 2}));
    EXPECT_THROW(list().setListIndex(3), std::logic_error);
}

TEST_F(FileListFixture, ALongListScrollsByItsArrowsAndItsTrack) {
    for (int i = 0; i < 12; ++i) folder.add("game" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".sav");
    list().setPath(folder.path.string());
    const int bottomArrow = 5 * toolkit::listRowHeight({}) + kBorder - 4;
    const int topArrow = kBorder + 4;
    const int trackBelowThumb = kBorder + 5 * toolkit::listRowHeight({}) - kScrollBar - 1;

    pressScrollBar(topArrow);
    EXPECT_EQ(list().topIndex(), 0);
    pressScrollBar(bottomArrow);
    EXPECT_EQ(list().topIndex(), 1);
    pressRow(0);
    EXPECT_EQ(list().fileName(), "game01.sav");
    pressScrollBar(trackBelowThumb);  // a page: five rows
    EXPECT_EQ(list().topIndex(), 6);
    pressScrollBar(trackBelowThumb);
    EXPECT_EQ(list().topIndex(), 7) << "the last page ends with the last entry";
    pressRow(4);
    EXPECT_EQ(list().fileName(), "game11.sav");
    pressScrollBar(topArrow);
    EXPECT_EQ(list().topIndex(), 6);

    // Selecting by code brings the entry into view; Refresh shows the top again.
    list().setListIndex(0);
    EXPECT_EQ(list().topIndex(), 0);
    list().setListIndex(9);
    EXPECT_EQ(list().topIndex(), 5);
    list().refresh();
    EXPECT_EQ(list().topIndex(), 0);
}

}  // namespace
