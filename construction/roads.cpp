#include "construction/roads.h"

#include <array>

#include "board/cell_codes.h"
#include "construction/road_rule.h"

namespace game {
namespace {

// A cell relative to the new road: dx, dy.
struct Offset {
    int dx, dy;
};
constexpr Offset kW{-1, 0}, kE{1, 0}, kN{0, -1}, kS{0, 1};
constexpr Offset kNW{-1, -1}, kNE{1, -1}, kSW{-1, 1}, kSE{1, 1};
constexpr Offset kWW{-2, 0}, kEE{2, 0}, kNN{0, -2}, kSS{0, 2};
constexpr Offset kHere{0, 0};

// One rule of the fitting: when every cell of `roads` is a road and no cell of `clear` is, the cell
// `target` takes `picture` (and is marked when `mark`). Unused slots repeat kHere in `roads` (the new
// cell is a road by then) and stay empty in `clear`.
struct Rule {
    std::array<Offset, 3> roads;
    int roadCount;
    std::array<Offset, 3> clear;
    int clearCount;
    Offset target;
    int picture;
    bool mark;
    Offset alsoTarget;  // rules A1..A4 set the new cell too
    int alsoPicture;    // 0: none
};

constexpr Rule rule(std::array<Offset, 3> roads, int roadCount, std::array<Offset, 3> clear, int clearCount,
                    Offset target, int picture, bool mark, Offset also = kHere, int alsoPicture = 0) {
    return {roads, roadCount, clear, clearCount, target, picture, mark, also, alsoPicture};
}

// The rules in the order they run; a later rule overwrites an earlier one.
constexpr Rule kRules[] = {
    // A: straight pictures for the new cell and each road neighbour, without marks.
    rule({kN}, 1, {}, 0, kN, slot::kRoadAlongY, false, kHere, slot::kRoadAlongY),
    rule({kS}, 1, {}, 0, kS, slot::kRoadAlongY, false, kHere, slot::kRoadAlongY),
    rule({kW}, 1, {}, 0, kW, slot::kRoadAlongX, false, kHere, slot::kRoadAlongX),
    rule({kE}, 1, {}, 0, kE, slot::kRoadAlongX, false, kHere, slot::kRoadAlongX),
    // B: a lone road at W or E turns along X.
    rule({kE}, 1, {kNE, kSE, kEE}, 3, kE, slot::kRoadAlongX, true),
    rule({kW}, 1, {kNW, kSW, kWW}, 3, kW, slot::kRoadAlongX, true),
    // C: a neighbour with exactly one road beside it bends.
    rule({kW, kNW}, 2, {kSW}, 1, kW, slot::kBendUpRight, true),
    rule({kW, kSW}, 2, {kNW}, 1, kW, slot::kBendRightDown, true),
    rule({kN, kNW}, 2, {kNE}, 1, kN, slot::kBendLeftDown, true),
    rule({kN, kNE}, 2, {kNW}, 1, kN, slot::kBendRightDown, true),
    rule({kE, kNE}, 2, {kSE}, 1, kE, slot::kBendUpLeft, true),
    rule({kE, kSE}, 2, {kNE}, 1, kE, slot::kBendLeftDown, true),
    rule({kS, kSW}, 2, {kSE}, 1, kS, slot::kBendUpLeft, true),
    rule({kS, kSE}, 2, {kSW}, 1, kS, slot::kBendUpRight, true),
    // D: a neighbour with its far cell and one side cell joins three ways.
    rule({kW, kNW, kWW}, 3, {}, 0, kW, slot::kRoadJunction, true),
    rule({kW, kSW, kWW}, 3, {}, 0, kW, slot::kRoadJunction, true),
    rule({kN, kNW, kNN}, 3, {}, 0, kN, slot::kRoadJunction, true),
    rule({kN, kNE, kNN}, 3, {}, 0, kN, slot::kRoadJunction, true),
    rule({kE, kNE, kEE}, 3, {}, 0, kE, slot::kRoadJunction, true),
    rule({kE, kSE, kEE}, 3, {}, 0, kE, slot::kRoadJunction, true),
    rule({kS, kSW, kSS}, 3, {}, 0, kS, slot::kRoadJunction, true),
    rule({kS, kSE, kSS}, 3, {}, 0, kS, slot::kRoadJunction, true),
    // E: the new cell bends.
    rule({kW, kN}, 2, {}, 0, kHere, slot::kBendUpLeft, false),
    rule({kW, kS}, 2, {}, 0, kHere, slot::kBendLeftDown, false),
    rule({kE, kN}, 2, {}, 0, kHere, slot::kBendUpRight, false),
    rule({kE, kS}, 2, {}, 0, kHere, slot::kBendRightDown, false),
    // F: a neighbour with both side cells joins three ways.
    rule({kE, kNE, kSE}, 3, {}, 0, kE, slot::kRoadJunction, true),
    rule({kN, kNE, kNW}, 3, {}, 0, kN, slot::kRoadJunction, true),
    rule({kS, kSE, kSW}, 3, {}, 0, kS, slot::kRoadJunction, true),
    rule({kW, kNW, kSW}, 3, {}, 0, kW, slot::kRoadJunction, true),
};

constexpr int kJunctionLinks = 2;  // more road neighbours than this make the new cell a junction

bool isRoad(const GameState& s, int x, int y, Offset o) { return isRoadAt(s, x + o.dx, y + o.dy); }

bool applies(const GameState& s, int x, int y, const Rule& r) {
    for (int i = 0; i < r.roadCount; ++i)
        if (!isRoad(s, x, y, r.roads[i])) return false;
    for (int i = 0; i < r.clearCount; ++i)
        if (isRoad(s, x, y, r.clear[i])) return false;
    return true;
}

void setPicture(GameState& s, int x, int y, Offset o, int picture) {
    s.grids.tileImg.set(x + o.dx, y + o.dy, static_cast<std::int16_t>(picture));
}

}  // namespace

void layRoad(GameState& s, int x, int y) {
    s.grids.tileImg.set(x, y, slot::kRoadAlongY);
    s.grids.cellCode.set(x, y, code::kRoad);
    s.grids.tallTile.set(x, y, 0);
    s.grids.redraw.set(x, y, 1);
    s.grids.buildingId.set(x, y, s.nextBuildingId);
    s.nextBuildingId += 1;

    const std::array<Offset, 4> neighbours{kW, kE, kN, kS};
    bool anyNeighbour = false;
    std::array<int, 4> before{};
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        anyNeighbour = anyNeighbour || isRoad(s, x, y, neighbours[i]);
        before[i] = s.grids.tileImg.get(x + neighbours[i].dx, y + neighbours[i].dy);
    }
    if (!anyNeighbour) return;

    for (const Rule& r : kRules) {
        if (!applies(s, x, y, r)) continue;
        setPicture(s, x, y, r.target, r.picture);
        if (r.alsoPicture != 0) setPicture(s, x, y, r.alsoTarget, r.alsoPicture);
        if (r.mark) s.grids.redraw.set(x + r.target.dx, y + r.target.dy, 1);
    }
    s.roadLinks = 0;
    for (Offset o : {kE, kW, kN, kS}) s.roadLinks += isRoad(s, x, y, o) ? 1 : 0;
    if (s.roadLinks > kJunctionLinks) {
        s.grids.tileImg.set(x, y, slot::kRoadJunction);
        s.roadLinks = 0;
    }
    // A road neighbour whose picture number changed is repainted, also where no rule marks it: its
    // picture may have been left stale by an earlier demolition.
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        const Offset o = neighbours[i];
        if (isRoad(s, x, y, o) && s.grids.tileImg.get(x + o.dx, y + o.dy) != before[i])
            s.grids.redraw.set(x + o.dx, y + o.dy, 1);
    }
}

}  // namespace game
