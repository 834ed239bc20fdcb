#pragma once
// Shared helpers for the board tests: a fresh game state, a bounds handler that fails the test, and a
// synthetic picture set with one colour per slot.

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/strict_bounds.h"
#include "board/drawing.h"
#include "board/game_state.h"
#include "board/slot_pictures.h"

namespace game::testing {

using test_support::StrictBounds;

// Slot k's colour: distinct per slot, never pure black or white.
inline toolkit::Pixel slotColour(int k) { return toolkit::rgb(10 + 3 * k, 200 - 2 * k, 50 + k); }

// Every slot a plain rectangle of its colour (flat 64 x 32, or 64 x 64 for the tall ones) with the white
// and black surrounds the transfers expect; decorations are plain colour blocks of their real sizes.
SlotPictures syntheticSlots();

// A board canvas over a plain picture that counts refreshes and remembers its place.
class FakeCanvas final : public BoardCanvas {
public:
    FakeCanvas() : picture_(1984, 1056, toolkit::kBlack) {}
    toolkit::Picture& image() override { return picture_; }
    void resize(int w, int h) override { picture_.resize(w, h, toolkit::kBlack); }
    void place(int l, int t) override {
        left = l;
        top = t;
    }
    void refresh() override { ++refreshes; }
    int left = 0, top = 0, refreshes = 0;

private:
    toolkit::Picture picture_;
};

}  // namespace game::testing
