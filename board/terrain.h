#pragma once
// The terrain generator: a new random pattern of grass on every call, trees on a fresh map, the two
// rings around the buildable square, black beyond it, and the castle walls of the last two missions.

#include "board/game_state.h"
#include "platform/random.h"

namespace game {

// `loaderRunning`: the deferred loader is reading a saved game (its timer is enabled), so the trees come
// from the file instead.
void readmap(GameState& s, const HandOver& h, platform::RandomSource& random, bool loaderRunning);

}  // namespace game
