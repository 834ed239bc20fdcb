/*
 * Builds the synthetic picture set the board tests draw with. Each slot gets a tile and a mask in
 * its own slotColour, tall or flat by isTall. The decoration slots are then replaced by blocks of
 * their own sizes, each with a single colour bit, so a test can tell from a pixel which picture
 * landed there.
 */
#include "tests/board/board_fixture.h"

#include "board/cell_codes.h"
#include "board/geometry.h"

namespace game::testing {
namespace {

bool isTall(int k) {
    switch (k) {
        // These slot indices get the taller height; all others get the flat height.
        case 3: case 8: case 9: case 10: case 12: case 14: case 18: case 25: case 26: case 31: case 32:
        case 44: case 45: case 46: case 59: case 60: case 61:
            return true;
        default:
            return false;
    }
}

}  // namespace

SlotPictures syntheticSlots() {
    SlotPictures slots;
    for (int k = 0; k < slot::kCount; ++k) {
        const int h = isTall(k) ? kTileHeight : kFlatHeight;
        slots.tile[k] = toolkit::Picture(kTileWidth, h, slotColour(k));
        slots.mask[k] = toolkit::Picture(kTileWidth, h, slotColour(k));
    }
    // These assignments replace what the loop set for these slots. The distinct bits are the ones
    // the decoration tests mask for.
    slots.mask[slot::kHillsAndRiver] = toolkit::Picture(1800, 500, 0x010000);
    slots.tile[slot::kHillsAndRiver] = toolkit::Picture(1000, 460, 0x000100);
    slots.mask[slot::kHarbour] = toolkit::Picture(288, 144, 0x000002);
    slots.tile[slot::kSea] = toolkit::Picture(288, 144, 0x000004);
    slots.mask[slot::kSea] = toolkit::Picture(288, 144, 0x000008);
    slots.tile[slot::kCastle] = toolkit::Picture(965, 293, 0x000010);
    return slots;
}

}  // namespace game::testing
