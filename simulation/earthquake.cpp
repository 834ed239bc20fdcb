// The earthquake: the board shakes, buildings fall, and the city's services are worked out anew.
//
// Every 30 ms the board picture jumps a column to the left and back. On the sixtieth tick, with the board
// back in its place, every standing building cell has a one-in-ten chance to fall, and an object falls
// whole with any of its cells. Roads and farms stand. The game tick reports the dead afterwards.

#include <cstdint>

#include "board/cell_codes.h"
#include "board/game_form.h"
#include "board/tall_reach.h"
#include "construction/effect_areas.h"
#include "construction/house_levels.h"
#include "construction/housing_capacity.h"
#include "construction/road_access.h"
#include "construction/service_kinds.h"
#include "platform/random.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr const char* kQuakeTimer = "Timer12";
constexpr int kShakeStep = 32;     // pixels the board moves on each tick
constexpr int kShakePhases = 2;    // left, then back right
constexpr int kShakeTicks = 60;    // the tick that brings the count here does the damage
constexpr int kCollapseOdds = 10;  // a cell falls on a draw of 1 in 1..10
constexpr int kCollapseDraw = 1;
constexpr int kObjectReach = 1;    // every cell of a two-by-two lies within one cell of the others
constexpr int kNormalView = 0;

bool standsFirm(int c) { return c == code::kRoad || code::isFarm(c); }

void clearServiceLayers(GameState& s, int kind) {
    for (int x = 0; x <= kLastCell; ++x) {
        for (int y = 0; y <= kLastCell; ++y) {
            s.grids.roadReach.set(kind, x, y, 0);
            s.grids.access.set(kind, x, y, 0);
        }
    }
}

// The repaint marks every cell of the board; a fallen tall picture marks the cells it reached over as well,
// which behind the square's outer cells lie behind the board, where the flat pass paints them black.
void markUnderTallPicture(BoardGrids& g, int x, int y) {
    if (g.tallTile.get(x, y) != 1) return;
    for (const CellOffset& o : kTallPictureReach) g.redraw.set(x + o.dx, y + o.dy, 1);
}

void clearCell(BoardGrids& g, int x, int y) {
    markUnderTallPicture(g, x, y);
    g.cellCode.set(x, y, code::kEmpty);
    g.tallTile.set(x, y, 0);
    g.tileImg.set(x, y, static_cast<std::int16_t>(slot::kGrass));
    g.redraw.set(x, y, 1);
}

// The cell falls with every cell around it that carries its object number; the numbers stay.
void collapse(BoardGrids& g, int x, int y) {
    const int id = g.buildingId.get(x, y);
    clearCell(g, x, y);
    for (int dx = -kObjectReach; dx <= kObjectReach; ++dx)
        for (int dy = -kObjectReach; dy <= kObjectReach; ++dy)
            if (g.buildingId.get(x + dx, y + dy) == id) clearCell(g, x + dx, y + dy);
}

}  // namespace

void GameForm::registerQuakeHandlers() {
    onTimer(kQuakeTimer, [this](int) { quakeTick(); });
}

void GameForm::quakeTick() {
    GameState& s = *state_;
    toolkit::PictureBox& board = picture("picScroll");
    board.setLeft(board.left() + (s.quakePhase == 0 ? -kShakeStep : kShakeStep));
    s.quakePhase += 1;
    s.quakeTicks += 1;
    if (s.quakePhase == kShakePhases) s.quakePhase = 0;
    if (s.quakeTicks < kShakeTicks) return;
    quakeDamage();
    CalcEffectAreas(s);
    CalcAccess(s, AccessScope::Full);
    CalcHousing(s);
    UpdateHouseLevels(s);
    repaintAfterQuake();
    s.quakeOver = 1;
    s.quakeTicks = 0;
    timer(kQuakeTimer).setEnabled(false);
}

// Rows in turn, each from its first cell; a cell is judged by what stands on it when its turn comes, so
// the cells of an object that already fell neither clear layers nor draw.
void GameForm::quakeDamage() {
    GameState& s = *state_;
    BoardGrids& g = s.grids;
    for (int y = 0; y <= kLastCell; ++y) {
        for (int x = 0; x <= kLastCell; ++x) {
            const int c = g.cellCode.get(x, y);
            if (c == code::kEmpty || standsFirm(c)) continue;
            // The kind's reach and access are built again from what still stands.
            if (const int kind = service::kindOfCode(c); kind != 0) clearServiceLayers(s, kind);
            if (platform::drawWhole(app().services().random, kCollapseOdds) == kCollapseDraw) collapse(g, x, y);
        }
    }
}

// The whole board is painted again. An access view first takes its colours from the access just worked
// out, so that no residence shows a house picture or a colour of the access it had before the quake.
void GameForm::repaintAfterQuake() {
    GameState& s = *state_;
    markAll(s, kLastCell, 1);
    if (s.viewMode != kNormalView) {
        ShowViewMode();
        return;
    }
    drawFlat();
    drawTallClear();
    markAll(s, kLastCell, 0);
}

}  // namespace game
