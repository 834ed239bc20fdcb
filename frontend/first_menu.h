#pragma once
// The menu form. For now it is a blank form that the game form shows when a game ends.

#include "board/game_state.h"
#include "toolkit/form.h"

namespace game {

class FirstMenu final : public toolkit::Form {
public:
    FirstMenu(toolkit::Application& app, HandOver& handOver);

private:
    void onLoad() override;

    HandOver& handOver_;
};

}  // namespace game
