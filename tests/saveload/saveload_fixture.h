#pragma once
// The game form with the save and load panels driven as the player does: OPTIONS, the panel's button,
// a typed name or a row of the list, then Save or Load.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/gameform/game_form_fixture.h"
#include "toolkit/list_rows.h"

namespace game::testing {

struct SaveLoadTest : GameFormTest {
    bool exists(const std::string& name) const { return std::filesystem::exists(folder.file(name)); }
    std::string contents(const std::string& name) const {
        std::ifstream in(folder.file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeFile(const std::string& name, const std::string& text) const {
        std::ofstream(folder.file(name), std::ios::binary) << text;
    }

    void openSavePanel() {
        h.click(game, "gmmenu");
        h.click(game, "savegame");
    }
    void openLoadPanel() {
        h.click(game, "gmmenu");
        h.click(game, "ldgame");
    }
    void typeSaveName(const std::string& name) {
        h.click(game, "txtsavename");
        h.type(name);
    }
    // Selects the list entry `name` of the list `list` by a press on its row.
    void choose(const char* list, const std::string& name) {
        toolkit::FileListBox& files = game.fileList(list);
        for (int i = 0; i < files.listCount(); ++i) {
            if (files.list(i) != name) continue;
            files.setListIndex(-1);
            const int row = i - files.topIndex();
            const int rowHeight = toolkit::listRowHeight(files.font());
            h.click(game, list, toolkit::kNoIndex, toolkit::kLeftButton,
                    test_support::LocalPoint{40, 2 + row * rowHeight + rowHeight / 2});
            return;
        }
        ADD_FAILURE() << name << " is not in " << list;
    }
    void saveAs(const std::string& name) {
        openSavePanel();
        typeSaveName(name);
        h.click(game, "cmdsave");
    }
    // Loads `name` from the panel during play and lets the deferred loader run.
    void load(const std::string& name) {
        openLoadPanel();
        choose("File1", name);
        h.click(game, "cmdload");
        h.advance(kLoaderDelay);
    }
    // The game form opened from the main menu's LOAD GAME.
    void openLoadScreen() {
        handOver.missionNo = 15;
        handOver.mapSide = menuMapSide(15);
        handOver.loadOnly = 1;
        game.show();
    }
    // The panel `frame` is open over the game, centred in the 700 by 700 play area, and its list `list` shows
    // the program's folder, holding `saved` alone.
    void expectPanelOpenWithItsList(const char* frame, const char* list, const std::string& saved) {
        const toolkit::Frame& panel = game.frame(frame);
        EXPECT_TRUE(panel.visible());
        EXPECT_FALSE(game.frame("gamemenu").visible());
        EXPECT_EQ(panel.left(), (kPlayAreaSide - panel.width()) / 2);
        EXPECT_EQ(panel.top(), (kPlayAreaSide - panel.height()) / 2);
        const toolkit::FileListBox& files = game.fileList(list);
        EXPECT_EQ(files.path(), folder.string());
        ASSERT_EQ(files.listCount(), 1);
        EXPECT_EQ(files.list(0), saved);
    }
    std::string news() { return game.button("haber").caption(); }
    bool running(const char* timerName) { return game.timer(timerName).enabled(); }

    static constexpr int kLoaderDelay = 500;
    static constexpr int kPlayAreaSide = 700;  // the panels are centred in it
};

}  // namespace game::testing
