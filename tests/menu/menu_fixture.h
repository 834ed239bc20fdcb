#pragma once
// The menu form beside the game form, in a program folder of the test's own with a config.dat it writes.

#include <fstream>
#include <string>

#include "tests/gameform/game_form_fixture.h"

namespace game::testing {

struct MenuTest : GameFormTest {
    MenuTest() { menu.setGameForm(game); }
    void writeConfig(const std::string& line) { std::ofstream(folder.file("config.dat")) << line << "\r\n"; }
    bool centredAndShown(std::string_view name) {
        toolkit::Control& c = menu.control(name);
        return c.visible() && c.left() == (800 - c.width()) / 2 && c.top() == (600 - c.height()) / 2;
    }
    int soundsOf(const std::string& file) const {
        int n = 0;
        for (const auto& s : h.sound.played) n += s == file;
        return n;
    }
};

}  // namespace game::testing
