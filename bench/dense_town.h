#pragma once
// The busy town the benchmarks measure: the game form in open play on the large map, headless, with
// the real board and panel pictures from the program folder, and a dense town built on it by clicks on
// the toolbar and the board, as a player builds it.
//
// The town: a road along Y down the square's first column and a road along X every third row, and
// between the roads bands of two-by-two buildings, mostly residences, with every kind of service among
// them and pairs of doctors. The treasury, the food store and the toolbar's locks are set beforehand, so
// that no click is refused; every click is checked and a refused one stops the program.

#include <cstdint>
#include <memory>
#include <string>

#include "board/game_form.h"
#include "board/game_state.h"
#include "board/slot_pictures.h"
#include "frontend/first_menu.h"
#include "platform/headless/headless_machine.h"
#include "toolkit/application.h"

namespace bench {

class DenseTown {
public:
    enum class Board { Built, Empty };

    // The game form started in open play; with Board::Built the town is then built on it.
    explicit DenseTown(Board board = Board::Built);
    ~DenseTown();
    DenseTown(const DenseTown&) = delete;
    DenseTown& operator=(const DenseTown&) = delete;

    game::GameForm& form() { return *game_; }
    game::GameState& state() { return game_->state(); }
    toolkit::Application& app() { return app_; }
    const game::SlotPictures& slots() const { return *slots_; }

    // Moves the clock forward as the run loop lives through it: every due timer fires at its time, and
    // after each batch a frame is composed when something changed. Returns the frames composed.
    int live(std::int64_t ms);
    // Starts walkers in free slots as the spawner starts them, on the middle cell of a straight stretch of
    // road going one way along it, one road along X for each slot, until `walkers` are in use; and starts
    // their movement. (The spawner seldom finds the board's drawing load low enough on a town this dense.)
    void setOutWalkers(int walkers);
    int walkersInUse() const;
    // A click on the side panel's label of view `index`: 0 the normal view, 1..5 the access views.
    void chooseView(int index);

    // What is on the board, in words: the buildings, the road cells, the tall cells and the walkers.
    std::string census() const;

private:
    void start();
    void build();
    void chooseTool(int tool);
    void clickCell(int tool, int x, int y);
    void scrollIntoView(int screenX, int screenY, int& x, int& y);
    void clickAt(int x, int y);
    void pointerTo(int x, int y);
    void fireDueTimers(std::int64_t until, bool composeFrames, int& frames);

    platform::headless::HeadlessMachine machine_;
    platform::Services services_;
    toolkit::Application app_;
    std::unique_ptr<game::SlotPictures> slots_;
    game::HandOver handOver_;
    std::unique_ptr<game::FirstMenu> menu_;
    std::unique_ptr<game::GameForm> game_;
};

}  // namespace bench
