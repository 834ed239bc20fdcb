// One placement of the demonstration: the player's build placement without the pick, the clamp, the view
// test and the treasury test, followed by the same recomputation and repaint as a click.

#include "board/game_form.h"
#include "construction/placement.h"
#include "construction/tools.h"
#include "toolkit/application.h"

namespace game {
namespace {

constexpr const char* kBuildSound = "sound3.wav";

// The kinds the placement routine places; a tree is never the demonstration's.
bool placesObject(int kind) {
    return (kind >= tool::kHouse && kind <= tool::kDoctor) || kind == tool::kRoad || kind == tool::kFarm;
}

}  // namespace

void GameForm::PlaceDemoBuilding() {
    const GameState& s = *state_;
    const int kind = s.demoKind, x = s.selX, y = s.selY;
    // The tool stays on the information mode throughout the demonstration, so the cells to repaint follow
    // the placed kind; the last tool is never House here, so access is evaluated over the whole board.
    if (changeForDemo(kind, x, y)) finishChange(kind, x, y);
}

bool GameForm::changeForDemo(int kind, int x, int y) {
    if (kind == tool::kDemolish) return demolishAt(x, y);
    // Any other kind changes nothing, but the board is recomputed and repainted all the same.
    if (!placesObject(kind)) return true;
    const auto refusal =
        placeObject(*state_, kind, x, y, app().services().random, [this] { playSound(kBuildSound); });
    if (refusal) {
        PostNews(*refusal);
        return false;
    }
    return true;
}

}  // namespace game
