#pragma once
// The game form in open play beside a menu stand-in that remembers, at each of its loads, the return
// flags it found, so a test can tell what the menu saw when the game ended.

#include <string>
#include <vector>

#include "board/game_form.h"
#include "tests/gameform/game_form_fixture.h"
#include "toolkit/form.h"

namespace game::testing {

class ReturnFlagsMenu final : public toolkit::Form {
public:
    ReturnFlagsMenu(toolkit::Application& app, const HandOver& handOver)
        : Form(app, design()), handOver_(handOver) {}

    struct Seen {
        int fromMission, fromPuzzle;
    };
    std::vector<Seen> loads;

private:
    static toolkit::FormDesign design() {
        toolkit::FormDesign d;
        d.name = "firstmenu";
        return d;
    }
    void onLoad() override { loads.push_back({handOver_.fromMission, handOver_.fromPuzzle}); }

    const HandOver& handOver_;
};

struct EndGameTest : GameFormTestWith<ReturnFlagsMenu> {
    EndGameTest() {
        handOver.fertility = 1;
        start(15);
    }
    std::string message() { return game.label("bilgilabel").caption(); }
    bool messageShown() { return game.frame("bilgi").visible(); }
};

}  // namespace game::testing
