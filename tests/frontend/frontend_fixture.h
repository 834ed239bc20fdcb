#pragma once
// The menu form beside the game form, loaded from a config.dat of the test's own, with one of the new-game
// panels put on show as the NEW GAME submenu would.

#include <fstream>
#include <string>

#include "tests/gameform/game_form_fixture.h"

namespace game::testing {

struct FrontEndTest : GameFormTest {
    // `progressLine`: the twelve fields of config.dat.
    void loadMenu(const std::string& progressLine = "0,0,0,0,0,0,0,0,0,0,0,0") {
        std::ofstream(folder.file("config.dat")) << progressLine << "\r\n";
        menu.setGameForm(game);
        menu.show();
    }
    // The panel alone on show, in the middle of the window.
    void openPanel(const std::string& name) {
        for (const char* panel : {"main", "startnew", "campaign", "Framecpgn", "openplay", "Frame15"})
            menu.control(panel).setVisible(false);
        toolkit::Control& p = menu.control(name);
        p.move((800 - p.width()) / 2, (600 - p.height()) / 2);
        p.setVisible(true);
    }
    bool shownCentred(const std::string& name) {
        toolkit::Control& c = menu.control(name);
        return c.visible() && c.left() == (800 - c.width()) / 2 && c.top() == (600 - c.height()) / 2;
    }
    int clicks() const {
        int n = 0;
        for (const auto& s : h.sound.played) n += s == "sound1.wav";
        return n;
    }
};

}  // namespace game::testing
