// Demolition: removing whole objects from the board.

#include "board/cell_codes.h"
#include "board/game_form.h"
#include "construction/road_rule.h"
#include "board/walker_drawing.h"
#include "construction/service_kinds.h"

namespace game {
namespace {

constexpr const char* kAlreadyClear = "Area is already clear";
constexpr const char* kDemolishSound = "sound4.wav";

// No object is wider than three cells, so every cell of the one clicked lies within two of the click;
// the square of this reach around it is cleared by object number and marked for repaint.
constexpr int kRemovalReach = 3;

void clearServiceLayer(GameState& s, int kind) {
    for (int x = 0; x <= kLastCell; ++x) {
        for (int y = 0; y <= kLastCell; ++y) {
            s.grids.roadReach.set(kind, x, y, 0);
            s.grids.access.set(kind, x, y, 0);
        }
    }
}

// Road reach and access of the removed service's kind go, of every kind for a road; the recomputation
// that follows builds them again from what remains.
void clearServiceLayersOf(GameState& s, int removedCode) {
    if (removedCode == code::kRoad) {
        for (int kind = service::kFirstKind; kind <= service::kLastKind; ++kind) clearServiceLayer(s, kind);
        return;
    }
    if (const int kind = service::kindOfCode(removedCode); kind != 0) clearServiceLayer(s, kind);
}


// A neighbouring road, one step (dx, dy) from the removed cell, that now joins only the two roads beside
// it across that step's axis becomes the straight road between them.
struct Straightening {
    int dx, dy;
    int picture;
};
constexpr Straightening kStraightenings[] = {
    {-1, 0, slot::kRoadAlongY},
    {0, -1, slot::kRoadAlongX},
    {1, 0, slot::kRoadAlongY},
    {0, 1, slot::kRoadAlongX},
};

void straightenRoadsBeside(GameState& s, int x, int y) {
    for (const Straightening& st : kStraightenings) {
        const int nx = x + st.dx, ny = y + st.dy;
        const int acrossX = st.dy != 0 ? 1 : 0, acrossY = st.dx != 0 ? 1 : 0;
        if (isRoadAt(s, nx, ny) && isRoadAt(s, nx + acrossX, ny + acrossY) && isRoadAt(s, nx - acrossX, ny - acrossY) &&
            !isRoadAt(s, nx + st.dx, ny + st.dy))
            s.grids.tileImg.set(nx, ny, static_cast<std::int16_t>(st.picture));
    }
}

}  // namespace

bool GameForm::demolishAt(int x, int y) {
    GameState& s = *state_;
    const int removed = s.grids.cellCode.get(x, y);
    if (removed == code::kEmpty) {
        PostNews(kAlreadyClear);
        return false;
    }
    if (removed == code::kRoad) s.roadRemoved = 1;
    if (code::isFarm(removed)) s.farmCount -= 1;
    playSound(kDemolishSound);
    clearWalkers();
    // The tall pictures over the walkers' patches; the repaint after the change follows.
    DrawContext c = drawContext();
    repaintEveryTallCell(c);
    clearServiceLayersOf(s, removed);
    removeObject(x, y);
    straightenRoadsBeside(s, x, y);
    if (s.roadRemoved == 1) {
        CheckRoadAccess();
        s.roadRemoved = 0;
    }
    return true;
}

void GameForm::removeObject(int x, int y) {
    BoardGrids& g = state_->grids;
    // The object number stays on the cleared cells, so every cell compares with the clicked object's.
    const int id = g.buildingId.get(x, y);
    for (int i = -kRemovalReach; i <= kRemovalReach; ++i) {
        for (int j = -kRemovalReach; j <= kRemovalReach; ++j) {
            if (g.buildingId.get(x + i, y + j) == id) {
                g.tileImg.set(x + i, y + j, slot::kGrass);
                g.cellCode.set(x + i, y + j, code::kEmpty);
                g.tallTile.set(x + i, y + j, 0);
            }
            g.redraw.set(x + i, y + j, 1);
        }
    }
}

}  // namespace game
