#include "bench/dense_town.h"

#include <stdexcept>

#include "board/cell_codes.h"
#include "board/geometry.h"
#include "board/walker_slots.h"
#include "construction/tools.h"
#include "frontend/hand_over.h"
#include "frontend/mission_handover.h"
#include "frontend/open_play.h"
#include "platform/window.h"
#include "toolkit/controls.h"
#include "toolkit/layout.h"

namespace bench {
namespace {

// Enough for every building and road of the town, and food for its people, so that nothing is refused
// and the residences grow as far as their services take them.
constexpr double kTreasury = 100000;
constexpr double kFoodStore = 100000;

constexpr int kCursorTickMs = 25;
constexpr int kScrollLimit = 100;  // cursor ticks that may pass while one cell is scrolled into view

// Where a click on the board may land: away from the scrolling edges, the news bar and the side panel.
constexpr int kClickLeft = 20, kClickRight = 600, kClickTop = 60, kClickBottom = 580;
constexpr int kRestX = 300, kRestY = 300;  // the pointer's place between clicks: nothing scrolls there
constexpr int kScreenLastX = platform::kScreenWidth - 1, kScreenLastY = platform::kScreenHeight - 1;

// The point of a cell's ground diamond that picks it.
constexpr int kPickX = game::kTileWidth / 2, kPickY = 44;

// The kinds of building in the bands, one after another; every thirteenth place holds two doctors.
constexpr int kBandKinds[] = {game::tool::kHouse,  game::tool::kMarket, game::tool::kHouse,
                              game::tool::kSchool, game::tool::kHouse,  game::tool::kTavern,
                              game::tool::kHouse,  game::tool::kChurch, game::tool::kHouse};
constexpr int kDoctorsEvery = 13;
constexpr int kRoadRowsEvery = 3;
constexpr int kRoadRows = 10;  // the roads along X, on rows lo, lo + 3, .. hi - 1

// Where the walkers are set out: the middle of each road along X, one way or the other.
constexpr int kWalkerStartX = 15;
constexpr int kTowardXPlus = 2, kTowardXMinus = 3;

// An LCG, so that the ground and the walkers vary as in play but the same way on every run.
double nextDraw(unsigned& n) {
    n = n * 1103515245u + 12345u;
    return ((n >> 8) & 0xFFFF) / 65536.0;
}

// The side of the square a tool builds on.
int footprint(int tool) { return tool == game::tool::kRoad || tool == game::tool::kDoctor ? 1 : 2; }

bool isBuildingStart(int c) {
    for (const int base : {game::code::kResidence, game::code::kMarket, game::code::kSchool, game::code::kTavern,
                           game::code::kChurch})
        if (c == base + 1) return true;
    return false;
}

}  // namespace

DenseTown::DenseTown(Board board)
    : services_(machine_.servicesFor(HAMLET_BIN_DIR)), app_(services_) {
    auto slots = game::loadSlotPictures(HAMLET_BIN_DIR);
    if (!slots) throw std::runtime_error("the board pictures are missing from " HAMLET_BIN_DIR);
    slots_ = std::make_unique<game::SlotPictures>(std::move(*slots));
    machine_.random.setFallback([n = 0u]() mutable { return nextDraw(n); });
    start();
    if (board == Board::Built) build();
    pointerTo(kRestX, kRestY);
}

DenseTown::~DenseTown() = default;

// Open play as the menu starts it: the menu's load, the large map and the high starting gold chosen, then
// Play.
void DenseTown::start() {
    game::resetMenuDefaults(handOver_);
    game::takeOpenPlayChoice(handOver_, game::open_play_box::kLargeMap);
    game::takeOpenPlayChoice(handOver_, game::open_play_box::kHighGold);
    game::writeOpenPlayStart(handOver_);
    menu_ = std::make_unique<game::FirstMenu>(app_, handOver_);
    game_ = std::make_unique<game::GameForm>(app_, handOver_, *slots_, *menu_);
    menu_->setGameForm(*game_);
    game_->show();
}

void DenseTown::build() {
    game::GameState& s = state();
    s.gold = kTreasury;
    s.foodStored = kFoodStore;
    for (const game::tool::Lock& lock : game::tool::kLocks) {
        s.unlocked[lock.flag] = 1;
        game_->label("Command1", lock.label).setEnabled(true);
    }
    s.churchShown = s.schoolShown = s.doctorShown = s.tavernShown = 1;

    const game::BuildableSquare square = game::BuildableSquare::of(handOver_.mapSide);
    for (int y = square.lo; y <= square.hi; ++y) clickCell(game::tool::kRoad, square.lo, y);
    for (int y = square.lo; y <= square.hi; y += kRoadRowsEvery)
        for (int x = square.lo + 1; x <= square.hi; ++x) clickCell(game::tool::kRoad, x, y);
    int place = 0;
    for (int y = square.lo + 1; y + 1 <= square.hi; y += kRoadRowsEvery) {
        for (int x = square.lo + 1; x + 1 <= square.hi; x += 2, ++place) {
            if (place % kDoctorsEvery == 0) {
                clickCell(game::tool::kDoctor, x, y);
                clickCell(game::tool::kDoctor, x + 1, y + 1);
            } else {
                clickCell(kBandKinds[place % std::size(kBandKinds)], x, y);
            }
        }
    }
}

void DenseTown::chooseTool(int tool) {
    if (state().tool == tool) return;
    const toolkit::Rect shown = toolkit::Layout::visibleArea(game_->label("Command1", tool - 1));
    clickAt(shown.x + shown.w / 2, shown.y + shown.h / 2);
    if (state().tool != tool) throw std::runtime_error("the toolbar did not take tool " + std::to_string(tool));
}

void DenseTown::chooseView(int index) {
    const toolkit::Rect shown = toolkit::Layout::visibleArea(game_->label("seer", index));
    clickAt(shown.x + shown.w / 2, shown.y + shown.h / 2);
    if (state().viewMode != index) throw std::runtime_error("the side panel did not show view " + std::to_string(index));
}

// Clears the footprint of what the new map put there (trees), then builds on it.
void DenseTown::clickCell(int tool, int x, int y) {
    if (tool != game::tool::kDemolish) {
        const int side = footprint(tool);
        for (int dy = 0; dy < side; ++dy)
            for (int dx = 0; dx < side; ++dx)
                if (state().grids.cellCode.get(x + dx, y + dy) != 0) clickCell(game::tool::kDemolish, x + dx, y + dy);
    }
    chooseTool(tool);
    int screenX = 0, screenY = 0;
    scrollIntoView(game::cellLeft(x, y) + kPickX, game::cellTop(x, y) + kPickY, screenX, screenY);
    clickAt(screenX, screenY);
    const bool cleared = state().grids.cellCode.get(x, y) == 0;
    if (cleared != (tool == game::tool::kDemolish))
        throw std::runtime_error("tool " + std::to_string(tool) + " was refused at " + std::to_string(x) + "," +
                                 std::to_string(y) + ": " + game_->button("haber").caption());
}

// Scrolls the board with the pointer at the screen's edges until the board pixel (bx, by) lies where a
// click may land, and gives its screen place.
void DenseTown::scrollIntoView(int bx, int by, int& x, int& y) {
    for (int tick = 0; tick < kScrollLimit; ++tick) {
        const toolkit::Rect board = toolkit::Layout::clientScreenArea(game_->picture("picScroll"));
        x = board.x + bx;
        y = board.y + by;
        const int edgeX = x < kClickLeft ? 0 : x > kClickRight ? kScreenLastX : kRestX;
        const int edgeY = y < kClickTop ? 0 : y > kClickBottom ? kScreenLastY : kRestY;
        if (edgeX == kRestX && edgeY == kRestY) return;
        pointerTo(edgeX, edgeY);
        int frames = 0;
        fireDueTimers(machine_.clock.nowMs() + kCursorTickMs, false, frames);
    }
    throw std::runtime_error("the board does not scroll to " + std::to_string(bx) + "," + std::to_string(by));
}

void DenseTown::clickAt(int x, int y) {
    pointerTo(x, y);
    platform::InputEvent press;
    press.kind = platform::InputEvent::Kind::MouseDown;
    press.x = x;
    press.y = y;
    press.button = platform::MouseButton::Left;
    app_.dispatch(press);
    platform::InputEvent release = press;
    release.kind = platform::InputEvent::Kind::MouseUp;
    app_.dispatch(release);
}

void DenseTown::pointerTo(int x, int y) {
    machine_.pointer.at = {x, y};
    platform::InputEvent move;
    move.kind = platform::InputEvent::Kind::MouseMove;
    move.x = x;
    move.y = y;
    app_.dispatch(move);
}

void DenseTown::fireDueTimers(std::int64_t until, bool composeFrames, int& frames) {
    while (true) {
        const auto due = app_.nextDue();
        if (!due || *due > until) break;
        if (*due > machine_.clock.nowMs()) machine_.clock.set(*due);
        app_.runDueTimers();
        if (composeFrames && app_.frameWanted()) {
            app_.composeFrame();
            ++frames;
        }
    }
    machine_.clock.set(until);
}

int DenseTown::live(std::int64_t ms) {
    int frames = 0;
    fireDueTimers(machine_.clock.nowMs() + ms, true, frames);
    return frames;
}

void DenseTown::setOutWalkers(int walkers) {
    game::WalkerSlots& w = state().walkers;
    const game::BuildableSquare square = game::BuildableSquare::of(handOver_.mapSide);
    for (int k = 1; k <= game::kWalkerSlots && walkersInUse() < walkers; ++k) {
        if (w.walkerOn[k] == 1) continue;
        const int roadRow = (k - 1) % kRoadRows;
        w.walkerX[k] = kWalkerStartX;
        w.walkerY[k] = square.lo + kRoadRowsEvery * roadRow;
        w.walkerDir[k] = roadRow % 2 == 0 ? kTowardXPlus : kTowardXMinus;
        w.walkerOn[k] = 1;
    }
    toolkit::Timer& movement = game_->timer("Timer6");
    if (!movement.enabled()) movement.setEnabled(true);
}

int DenseTown::walkersInUse() const {
    int count = 0;
    for (int k = 1; k <= game::kWalkerSlots; ++k) count += game_->state().walkers.walkerOn[k];
    return count;
}

std::string DenseTown::census() const {
    const game::BoardGrids& g = game_->state().grids;
    int buildings = 0, doctors = 0, roads = 0, tall = 0;
    for (int y = 0; y <= game::kLastCell; ++y) {
        for (int x = 0; x <= game::kLastCell; ++x) {
            const int c = g.cellCode.get(x, y);
            buildings += isBuildingStart(c);
            doctors += c == game::code::kDoctor;
            roads += c == game::code::kRoad;
            tall += g.tallTile.get(x, y);
        }
    }
    return std::to_string(buildings) + " buildings of four cells, " + std::to_string(doctors) + " doctors, " +
           std::to_string(roads) + " road cells, " + std::to_string(tall) + " tall cells, " +
           std::to_string(walkersInUse()) + " walkers";
}

}  // namespace bench
