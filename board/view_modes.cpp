// The normal view and the five access views, and the farm animation switch.
//
// An access view shows, for one service kind, which residences reach it: blue with access, red without,
// every other building a flat grey diamond, the kind's own buildings with their own pictures, roads and
// land as they are. The normal view gives every object its own picture again.

#include <array>
#include <cstdint>

#include "board/cell_codes.h"
#include "board/game_form.h"
#include "board/mission_codes.h"
#include "board/tall_reach.h"
#include "construction/house_levels.h"
#include "construction/service_kinds.h"
#include "toolkit/controls.h"

namespace game {
namespace {

// The views sweep cells 0..31 on both axes and clear the repaint marks over the same range.
constexpr int kSweepLast = kBoardCells;
// An access view's sweep begins behind the board, where there is only land, as far as a tall picture reaches
// behind its own cell: the tall pictures of the square's outer cells reach over the black there.
constexpr int kAccessSweepFirst = kTallPictureReachBehind;

constexpr int kNormalView = 0;
constexpr int kLegendLeft = 100;
constexpr int kLegendTop = 520;

constexpr std::array<const char*, kServiceKinds + 1> kViewCaptions{
    "Normal view", "Market access", "School access", "Tavern access", "Church access", "Doctor access"};

// The own pictures of a two-by-two service building, by kind, in the order of its cells (X, Y), (X+1, Y),
// (X, Y+1), (X+1, Y+1); the first three are tall, the last flat. The doctor has the one picture slot::kDoctor.
constexpr std::array<std::array<int, service::kPartsPerBuilding>, service::kChurch + 1> kOwnPictures{{
    {},
    {slot::kMarket1, slot::kMarket2, slot::kMarket3, slot::kMarket4},
    {slot::kSchool1, slot::kSchool2, slot::kSchool3, slot::kSchool4},
    {slot::kTavern1, slot::kTavern2, slot::kTavern3, slot::kTavern4},
    {slot::kChurch1, slot::kChurch2, slot::kChurch3, slot::kChurch4},
}};
constexpr int kFlatPart = 4;

struct Offset {
    int dx, dy;
};
// A building's cells by part 1..4 (index part - 1).
constexpr std::array<Offset, service::kPartsPerBuilding> kPartCells{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

void setPicture(BoardGrids& g, int x, int y, int picture) { g.tileImg.set(x, y, static_cast<std::int16_t>(picture)); }

// A cell that shows a tall picture in the normal view: a doctor, or the first three cells of a market,
// school, tavern or church.
bool isTallServicePart(int c) {
    const int kind = service::kindOfCode(c);
    return kind == service::kDoctor || (kind != 0 && service::partOfCode(c) != kFlatPart);
}

// The farm picture of the month's progress: ploughed, green from past a third of the month, ripe from two
// thirds; always ploughed while the animation is off.
int farmPicture(const GameState& s) {
    if (s.farmAnim != 1) return slot::kFarmPloughed;
    const int third = s.ticksPerMonth / 3;
    if (s.monthTick >= 2 * third) return slot::kFarmRipe;
    if (s.monthTick > third) return slot::kFarmGreen;
    return slot::kFarmPloughed;
}

// The normal view's picture of one cell. Residences have theirs from the house levels; roads and land keep
// theirs. Tall cells need no mark: the tall pass draws every tall cell.
void showOwnPicture(GameState& s, int x, int y) {
    BoardGrids& g = s.grids;
    const int c = g.cellCode.get(x, y);
    const int kind = service::kindOfCode(c);
    if (kind == service::kDoctor) {
        setPicture(g, x, y, slot::kDoctor);
        g.tallTile.set(x, y, 1);
        return;
    }
    if (kind != 0) {
        const int part = service::partOfCode(c);
        setPicture(g, x, y, kOwnPictures[kind][part - 1]);
        if (part == kFlatPart) {
            g.tallTile.set(x, y, 0);
            g.redraw.set(x, y, 1);
        } else {
            g.tallTile.set(x, y, 1);
        }
        return;
    }
    int picture;
    if (c == code::kTree)
        picture = slot::kTree;
    else if (c == code::kForest)
        picture = slot::kForest;
    else if (code::isFarm(c))
        picture = farmPicture(s);
    else
        return;
    setPicture(g, x, y, picture);
    g.tallTile.set(x, y, 0);
    g.redraw.set(x, y, 1);
}

void showNormalView(GameState& s) {
    UpdateHouseLevels(s);
    for (int y = 0; y <= kSweepLast; ++y)
        for (int x = 0; x <= kSweepLast; ++x) showOwnPicture(s, x, y);
}

// Gives the service buildings back the tall flags that an earlier access view took away; never clears one.
void MarkTallTiles(BoardGrids& g) {
    for (int y = 0; y <= kSweepLast; ++y)
        for (int x = 0; x <= kSweepLast; ++x)
            if (isTallServicePart(g.cellCode.get(x, y))) g.tallTile.set(x, y, 1);
}

// Whether a cell in front of (x, y) shows a tall picture that reaches over it.
bool tallInFront(const BoardGrids& g, int x, int y) {
    for (const CellOffset& o : kTallPictureReach)
        if (g.tallTile.get(x - o.dx, y - o.dy) == 1) return true;
    return false;
}

// The access view's picture of one cell, for service kind `kind`.
void showAccessPicture(BoardGrids& g, int kind, int x, int y) {
    const int c = g.cellCode.get(x, y);
    if (c == code::kEmpty || c == code::kRoad) {
        // Land and roads keep their pictures; those behind a tall picture are repainted, so that a tall
        // picture that becomes a flat diamond leaves nothing of its upper part behind.
        if (tallInFront(g, x, y)) g.redraw.set(x, y, 1);
        return;
    }
    if (service::kindOfCode(c) != kind) {
        int picture = slot::kAccessOther;
        if (code::isResidence(c)) picture = g.access.get(kind, x, y) == 1 ? slot::kAccessYes : slot::kAccessNo;
        setPicture(g, x, y, picture);
        g.redraw.set(x, y, 1);
        g.tallTile.set(x, y, 0);
        return;
    }
    if (kind == service::kDoctor) {
        setPicture(g, x, y, slot::kDoctor);
        g.redraw.set(x, y, 1);
        g.tallTile.set(x, y, 1);
        return;
    }
    // The building's first cell shows all four; its tall flags stay as MarkTallTiles left them.
    if (service::partOfCode(c) != 1) return;
    for (int part = 1; part <= service::kPartsPerBuilding; ++part) {
        const Offset& o = kPartCells[part - 1];
        setPicture(g, x + o.dx, y + o.dy, kOwnPictures[kind][part - 1]);
        g.redraw.set(x + o.dx, y + o.dy, 1);
    }
}

void showAccessView(GameState& s, int kind) {
    MarkTallTiles(s.grids);
    for (int y = kAccessSweepFirst; y <= kSweepLast; ++y)
        for (int x = kAccessSweepFirst; x <= kSweepLast; ++x) showAccessPicture(s.grids, kind, x, y);
}

}  // namespace

void GameForm::chooseView(int index) {
    GameState& s = *state_;
    playSound("sound1.wav");
    s.viewMode = index;
    ShowViewMode();
    toolkit::Frame& legend = frame("Frame13");
    toolkit::Frame& goalBar = frame("Frame21");
    if (index != kNormalView && !frame("statusframe").visible()) {
        legend.move(kLegendLeft, kLegendTop);
        legend.setVisible(true);
    }
    if (index != kNormalView && goalBar.visible()) goalBar.setVisible(false);
    // The goal bar comes back where the puzzle check last put it.
    if (index == kNormalView && !goalBar.visible() && handOver_.missionNo >= mission::kFirstPuzzle)
        goalBar.setVisible(true);
    if (index == kNormalView) legend.setVisible(false);
}

void GameForm::ShowViewMode() {
    GameState& s = *state_;
    if (s.viewMode == kNormalView)
        showNormalView(s);
    else
        showAccessView(s, s.viewMode);
    label("currentview").setCaption(kViewCaptions[s.viewMode]);
    drawFlat();
    drawTall();
    markAll(s, kSweepLast, 0);
}

void GameForm::toggleFarmAnimation() {
    GameState& s = *state_;
    toolkit::CommandButton& button = this->button("zoomminus");
    if (s.farmAnim == 0) {
        // The farms take their stages at the game tick's next change.
        s.farmAnim = 1;
        button.setCaption("On");
        return;
    }
    s.farmAnim = 0;
    button.setCaption("Off");
    BoardGrids& g = s.grids;
    for (int y = 0; y <= kLastCell; ++y) {
        for (int x = 0; x <= kLastCell; ++x) {
            const int shown = g.tileImg.get(x, y);
            if (shown != slot::kFarmGreen && shown != slot::kFarmRipe) continue;
            setPicture(g, x, y, slot::kFarmPloughed);
            g.redraw.set(x, y, 1);
        }
    }
    drawFlat();
    drawTall();
    markAll(s, kSweepLast, 0);
}

}  // namespace game
