#pragma once
// The open-play settings' boxes and the values they hand over.

#include "board/game_state.h"

namespace game {

// The boxes, CheckN, by what they choose.
namespace open_play_box {
constexpr int kMediumMap = 1, kLargeMap = 2, kSmallMap = 3;
constexpr int kGoodLand = 4, kNormalLand = 5, kBadLand = 6;
constexpr int kLowGold = 7, kNormalGold = 8, kHighGold = 9;
}  // namespace open_play_box

// Writes the value box `box` hands over when it is checked: the map side, the land fertility or the
// starting gold.
void takeOpenPlayChoice(HandOver& h, int box);

}  // namespace game
