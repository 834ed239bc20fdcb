#pragma once
// The demonstration on the game form: started as the campaign list's first entry starts it.

#include <cstdint>

#include "tests/gameform/game_form_fixture.h"

namespace game::testing {

constexpr int kSecond = 1000;

struct DemoTest : GameFormTest {
    DemoTest() { restart(); }

    // A fresh demonstration, the form loaded anew, as the menu's demonstration entry starts it.
    void restart() {
        if (game.loaded()) game.unload();
        playDemonstration();
    }

    // Runs the script up to and including second `second`.
    void runTo(int second) { h.advance(static_cast<std::int64_t>(second - s().demoClock) * kSecond); }
    // Stops the game tick, so that only the script moves the treasury.
    void withoutGameTick() { game.timer("Timer2").setEnabled(false); }
    std::string news() { return game.button("haber").caption(); }
};

}  // namespace game::testing
