#pragma once
// A small board to build cities on for the service tests: an empty game state, builders for the objects
// the services care about, and a bounds handler that fails the test on any access outside a grid.

#include <gtest/gtest.h>

#include <memory>

#include "board/cell_codes.h"
#include "board/game_state.h"
#include "board/geometry.h"
#include "construction/effect_areas.h"
#include "construction/house_levels.h"
#include "construction/housing_capacity.h"
#include "construction/road_access.h"

namespace game::testing {

constexpr int kMarketKind = 1, kSchoolKind = 2, kTavernKind = 3, kChurchKind = 4, kDoctorKind = 5;

class ServiceBoard : public ::testing::Test {
protected:
    void SetUp() override {
        previousHandler_ = setBoundsHandler([](const char* grid, int x, int y) {
            ADD_FAILURE() << "outside the grid: " << grid << "(" << x << ", " << y << ")";
        });
        freshBoard();
    }
    void TearDown() override { setBoundsHandler(std::move(previousHandler_)); }

public:
    // An empty board at the tax rate of a new game, with food in store.
    void freshBoard() {
        state_ = std::make_unique<GameState>();
        s().taxRate = 15;
        s().foodStored = 100;
        s().nextBuildingId = 1;
    }

    GameState& s() { return *state_; }
    BoardGrids& g() { return state_->grids; }

    // A two-by-two building with codes base + 1 .. base + 4 at (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1).
    void building(int base, int x, int y) {
        const int id = s().nextBuildingId++;
        int part = 1;
        for (int dy = 0; dy <= 1; ++dy)
            for (int dx = 0; dx <= 1; ++dx) {
                g().cellCode.set(x + dx, y + dy, base + part++);
                g().buildingId.set(x + dx, y + dy, id);
            }
    }
    // A new residence shows a tent.
    void residence(int x, int y) {
        building(code::kResidence, x, y);
        for (int dy = 0; dy <= 1; ++dy)
            for (int dx = 0; dx <= 1; ++dx) g().tileImg.set(x + dx, y + dy, slot::kTent);
    }
    void single(int c, int x, int y) {
        g().cellCode.set(x, y, c);
        g().buildingId.set(x, y, s().nextBuildingId++);
    }
    void doctor(int x, int y) { single(code::kDoctor, x, y); }
    void road(int x, int y) { single(code::kRoad, x, y); }
    void roadAlongX(int x0, int x1, int y) {
        for (int x = x0; x <= x1; ++x) road(x, y);
    }
    void roadAlongY(int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y) road(x, y);
    }

    // The recomputation a build runs, with the full access evaluation.
    void recompute() {
        CalcEffectAreas(s());
        CalcAccess(s(), AccessScope::Full);
        CalcHousing(s());
        UpdateHouseLevels(s());
    }

    // Access of `kind` on the four cells of the residence at (x, y), as a count 0..4.
    int accessCells(int kind, int x, int y) {
        return g().access.get(kind, x, y) + g().access.get(kind, x + 1, y) + g().access.get(kind, x, y + 1) +
               g().access.get(kind, x + 1, y + 1);
    }

private:
    std::unique_ptr<GameState> state_;
    BoundsHandler previousHandler_;
};

}  // namespace game::testing
