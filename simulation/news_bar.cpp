// The news bar across the top of the board, the message frame with its OK button, and the side panel's
// gold and food labels.

#include <cmath>

#include "board/game_form.h"
#include "board/number_text.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kNewsTicksShown = 15;  // a notice is hidden at the fifteenth tick of 250 ms
constexpr int kMessageLeft = 200;
constexpr int kMessageTop = 200;

}  // namespace

// The text goes up at once; the bar itself shows at the timer's next tick. A notice posted while another
// shows replaces its text and keeps its count.
void GameForm::PostNews(const std::string& text) {
    button("haber").setCaption(text);
    timer("Timer4").setEnabled(true);
}

void GameForm::ShowMessageFrame(const std::string& text) {
    label("bilgilabel").setCaption(text);
    frame("bilgi").move(kMessageLeft, kMessageTop);
    frame("bilgi").setVisible(true);
}

void GameForm::newsTick() {
    GameState& s = *state_;
    s.newsTicks += 1;
    if (!button("haber").visible()) button("haber").setVisible(true);
    // A saved game may bring back a count already at or past the end: the notice then goes at once.
    if (s.newsTicks >= kNewsTicksShown) {
        button("haber").setVisible(false);
        s.newsTicks = 0;
        timer("Timer4").setEnabled(false);
    }
}

void GameForm::messageOk() { frame("bilgi").setVisible(false); }

// Every 200 ms: the gold and food labels follow the treasury and the store, and the drawing counter the
// walker spawner reads starts again.
void GameForm::labelsTick() {
    GameState& s = *state_;
    const std::string gold = numberText(std::floor(s.gold));
    const std::string food = numberText(std::floor(s.foodStored));
    if (label("para1").caption() != gold) label("para1").setCaption(gold);
    if (label("FoodS").caption() != food) label("FoodS").setCaption(food);
    s.drawLoad = 0;
}

}  // namespace game
