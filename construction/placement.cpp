/*
 * Places one object on the board after two tests: every footprint cell must be empty and, for the
 * tools up to the doctor, a road must lie beside it. Each object takes a fresh number from
 * nextBuildingId that all of its cells share, so that removal and the housing sum can find its
 * cells by that number. Every cell is written through writeCell, which sets picture, tall flag,
 * object number and code together. pay moves the price from gold onto buildSoFar.
 */
#include "construction/placement.h"

#include <array>

#include "board/cell_codes.h"
#include "construction/road_rule.h"
#include "construction/roads.h"
#include "construction/tools.h"

namespace game {
namespace {

constexpr int kTreeLooks = 2;  // one draw: tree or forest

// A two-by-two building: codes and pictures in the cell order (X,Y), (X+1,Y), (X,Y+1), (X+1,Y+1); the
// front cell (X+1,Y+1) is flat and the other three tall, but for the house, which starts as a flat tent.
struct TwoByTwo {
    int codeBase;
    std::array<int, 4> pictures;
    bool tall;
};

// Any tool past 4 gets the church's codes and pictures.
TwoByTwo twoByTwoOf(int tool) {
    switch (tool) {
        case 1: return {code::kResidence, {slot::kTent, slot::kTent, slot::kTent, slot::kTent}, false};
        case 2: return {code::kMarket, {slot::kMarket1, slot::kMarket2, slot::kMarket3, slot::kMarket4}, true};
        case 3: return {code::kSchool, {slot::kSchool1, slot::kSchool2, slot::kSchool3, slot::kSchool4}, true};
        case 4: return {code::kTavern, {slot::kTavern1, slot::kTavern2, slot::kTavern3, slot::kTavern4}, true};
        default: return {code::kChurch, {slot::kChurch1, slot::kChurch2, slot::kChurch3, slot::kChurch4}, true};
    }
}

void writeCell(GameState& s, int x, int y, int code, int picture, bool tall, int id) {
    s.grids.tileImg.set(x, y, static_cast<std::int16_t>(picture));
    s.grids.tallTile.set(x, y, tall ? 1 : 0);
    s.grids.buildingId.set(x, y, id);
    s.grids.cellCode.set(x, y, code);
}

void pay(GameState& s, int price) {
    s.gold -= price;
    s.buildSoFar += price;
}

// Post-increment: this object gets the current number and the next object gets the one after it.
int takeId(GameState& s) { return s.nextBuildingId++; }

void placeTwoByTwo(GameState& s, int tool, int x, int y) {
    const TwoByTwo b = twoByTwoOf(tool);
    const int id = takeId(s);
    const std::array<std::pair<int, int>, 4> cells{{{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}}};
    // Part k gets code codeBase + k + 1, so a market at (4, 7) writes kMarket + 1 at (4, 7)
    // through kMarket + 4 at (5, 8), and only parts 0 to 2 can be tall.
    for (std::size_t k = 0; k < cells.size(); ++k)
        writeCell(s, cells[k].first, cells[k].second, b.codeBase + static_cast<int>(k) + 1, b.pictures[k],
                  b.tall && k < 3, id);
    if (tool == tool::kHouse) {
        // A new house starts with no services: flags left on these cells by an earlier residence would
        // give it services it has no road to.
        for (auto [cx, cy] : cells)
            for (int kind = 1; kind <= kServiceKinds; ++kind) s.grids.access.set(kind, cx, cy, 0);
    }
    pay(s, toolInfo(tool).price);
}

void placeFarm(GameState& s, int x, int y) {
    const int id = takeId(s);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) writeCell(s, x + i, y + j, code::kFarmAnchor + 3 * i + j, slot::kFarmPloughed, false, id);
    pay(s, toolInfo(tool::kFarm).price);
    s.farmCount += 1;
}

void placeTree(GameState& s, int x, int y, platform::RandomSource& random) {
    s.randomRoll = platform::drawWhole(random, kTreeLooks);
    // A roll of 1 gives a tree and any other value a forest; the roll stays in randomRoll.
    const bool tree = s.randomRoll == 1;
    // A tree takes no payment.
    writeCell(s, x, y, tree ? code::kTree : code::kForest, tree ? slot::kTree : slot::kForest, false, takeId(s));
}

}  // namespace

bool footprintEmpty(const GameState& s, int x, int y, int side) {
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j)
            if (s.grids.cellCode.get(x + i, y + j) != code::kEmpty) return false;
    return true;
}

ToolInfo toolInfo(int tool) {
    switch (tool) {
        case 1: return {2, 10};
        case 2: return {2, 40};
        case 3: return {2, 75};
        case 4: return {2, 50};
        case 5: return {2, 60};
        case 6: return {1, 40};
        case 8: return {1, kRoadPrice};
        case 9: return {3, 30};
        // Tool 7 and any unlisted number also land here, with a one-cell footprint and price 0.
        default: return {1, 0};  // Demolish, Tree
    }
}

std::optional<std::string> placeObject(GameState& s, int tool, int x, int y, platform::RandomSource& random,
                                       const std::function<void()>& buildSound) {
    const int side = toolInfo(tool).side;
    if (!footprintEmpty(s, x, y, side)) return kAreaNotEmpty;
    const bool needsRoad = tool <= tool::kDoctor;
    // Two-by-two blocks look for a road around the whole block, single cells around that cell
    // alone.
    if (needsRoad && !(side == 2 ? roadBesideTwoByTwo(s, x, y) : roadBesideCell(s, x, y))) return kNeedsRoad;
    buildSound();
    if (tool == tool::kRoad) {
        pay(s, kRoadPrice);
        layRoad(s, x, y);
    } else if (tool == tool::kFarm) {
        placeFarm(s, x, y);
    } else if (tool == tool::kTree) {
        placeTree(s, x, y, random);
    } else if (tool == tool::kDoctor) {
        // The doctor is one tall cell with its own object number.
        writeCell(s, x, y, code::kDoctor, slot::kDoctor, true, takeId(s));
        pay(s, toolInfo(tool::kDoctor).price);
    } else {
        placeTwoByTwo(s, tool, x, y);
    }
    return std::nullopt;
}

}  // namespace game
