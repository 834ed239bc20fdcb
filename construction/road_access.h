#pragma once
// Road reach and service access: which road cells are connected over roads to a market, school, tavern,
// church or doctor (`roadReach`), and which residence cells get that service (`access`). Flags are only
// ever set here, never withdrawn, so every call builds on what earlier calls found.

#include "board/game_state.h"

namespace game {

enum class AccessScope {
    // While House is the last tool: only the house just placed at (selX, selY), from the road flags that
    // already stand (nothing when that block is not on the board). Otherwise as Full.
    AsLastToolSays,
    // The whole board, whatever the last tool: the roads beside the service buildings are seeded and the
    // flags carried along the roads and into the residences.
    Full,
};

// Reads the area grids, so CalcEffectAreas runs first; CalcHousing counts the flags afterwards.
void CalcAccess(GameState& s, AccessScope scope);

}  // namespace game
