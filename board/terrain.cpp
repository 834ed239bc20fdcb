#include "board/terrain.h"

#include "board/cell_codes.h"
#include "board/geometry.h"

namespace game {
namespace {

constexpr int kGrassLooks = 2;       // one draw per cell: first or second look
constexpr int kTreeDraw = 10;        // one draw per cell of the tree area
constexpr int kTreeRoll = 9;         // ... that gives a tree
constexpr int kForestRoll = 10;      // ... or a forest
constexpr int kDenseNeighbours = 5;  // more second-look neighbours than this make a dense patch
constexpr int kLastTreeMission = 15;
constexpr int kCastleFrom = 9, kCastleTo = 21, kCastleLine = 22, kCastleMiddle = 15;

int roll(GameState& s, platform::RandomSource& random, int k) {
    s.randomRoll = platform::drawWhole(random, k);
    return s.randomRoll;
}

void sowGrass(GameState& s, platform::RandomSource& random) {
    for (int y = 0; y <= kLastCell; ++y)
        for (int x = 0; x <= kLastCell; ++x)
            s.grids.tileImg.set(x, y, roll(s, random, kGrassLooks) == 1 ? slot::kGrass : slot::kGrass2);
}

int neighboursShowing(const GameState& s, int x, int y, int picture) {
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((dx != 0 || dy != 0) && s.grids.tileImg.get(x + dx, y + dy) == picture) ++count;
    return count;
}

// A second-look cell crowded by second-look neighbours becomes the third look; the sweep works in place.
void thickenPatches(GameState& s) {
    for (int y = 1; y <= kLastCell - 1; ++y) {
        for (int x = 1; x <= kLastCell - 1; ++x) {
            if (s.grids.tileImg.get(x, y) != slot::kGrass2) continue;
            s.cellCount = neighboursShowing(s, x, y, slot::kGrass2);
            if (s.cellCount > kDenseNeighbours) s.grids.tileImg.set(x, y, slot::kGrass3);
        }
    }
}

// Every third-look cell gets a ring of the second look; one met by an earlier ring has already gone.
void surroundPatches(GameState& s) {
    for (int y = 1; y <= kLastCell - 1; ++y) {
        for (int x = 1; x <= kLastCell - 1; ++x) {
            if (s.grids.tileImg.get(x, y) != slot::kGrass3) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx != 0 || dy != 0) s.grids.tileImg.set(x + dx, y + dy, slot::kGrass2);
        }
    }
}

void plant(GameState& s, int x, int y, int picture, int cellCode) {
    s.grids.tileImg.set(x, y, static_cast<std::int16_t>(picture));
    s.grids.buildingId.set(x, y, s.nextBuildingId);
    s.nextBuildingId += 1;
    s.grids.cellCode.set(x, y, cellCode);
}

// One draw for every cell of the square without its last row and column, whatever the mission; only
// the tutorial, the campaign and open play get trees from it.
void plantTrees(GameState& s, const HandOver& h, platform::RandomSource& random, const BuildableSquare& sq) {
    for (int y = sq.lo; y <= sq.hi - 1; ++y) {
        for (int x = sq.lo; x <= sq.hi - 1; ++x) {
            const int r = roll(s, random, kTreeDraw);
            if (h.missionNo > kLastTreeMission) continue;
            if (r == kTreeRoll) plant(s, x, y, slot::kTree, code::kTree);
            if (r == kForestRoll) plant(s, x, y, slot::kForest, code::kForest);
        }
    }
}

// The rings of the buildable square and the black beyond it, in the fixed order of twelve tests where a
// later one overwrites an earlier one.
int ringPicture(int picture, int x, int y, const BuildableSquare& sq) {
    const bool treeFree = picture != slot::kForest && picture != slot::kTree;
    if (treeFree && x == sq.hi - 1) picture = slot::kGrass2;
    if (treeFree && y == sq.hi - 1) picture = slot::kGrass2;
    if (treeFree && x == sq.lo + 1) picture = slot::kGrass2;
    if (treeFree && y == sq.lo + 1) picture = slot::kGrass2;
    if (treeFree && x == sq.hi) picture = slot::kGrass3;
    if (treeFree && y == sq.hi) picture = slot::kGrass3;
    if (treeFree && x == sq.lo) picture = slot::kGrass3;
    if (treeFree && y == sq.lo) picture = slot::kGrass3;
    if (x > sq.hi || y > sq.hi || x < sq.lo || y < sq.lo) picture = slot::kBlack;
    return picture;
}

void drawRings(GameState& s, const BuildableSquare& sq) {
    s.cellCount = 0;
    for (int y = 0; y <= kLastCell; ++y)
        for (int x = 0; x <= kLastCell; ++x)
            s.grids.tileImg.set(x, y, static_cast<std::int16_t>(ringPicture(s.grids.tileImg.get(x, y), x, y, sq)));
}

void raiseTall(GameState& s, int x, int y, int picture) {
    s.grids.tileImg.set(x, y, static_cast<std::int16_t>(picture));
    s.grids.tallTile.set(x, y, 1);
}

void buildCastle(GameState& s) {
    for (int i = kCastleFrom; i <= kCastleTo; ++i) {
        raiseTall(s, i, kCastleLine, slot::kWallAlongX);
        raiseTall(s, kCastleLine, i, slot::kWallAlongY);
    }
    raiseTall(s, kCastleMiddle, kCastleLine, slot::kTower);
    raiseTall(s, kCastleLine, kCastleLine, slot::kTower);
    raiseTall(s, kCastleLine, kCastleMiddle, slot::kTower);
}

}  // namespace

void readmap(GameState& s, const HandOver& h, platform::RandomSource& random, bool loaderRunning) {
    const BuildableSquare sq = BuildableSquare::of(h.mapSide);
    sowGrass(s, random);
    thickenPatches(s);
    surroundPatches(s);
    const bool continuingCampaign = h.startMission == 1 && h.freshMap == 0;
    if (!loaderRunning && !continuingCampaign) plantTrees(s, h, random, sq);
    drawRings(s, sq);
    if (h.missionNo == 10 || h.missionNo == 11) buildCastle(s);
}

}  // namespace game
