#pragma once
// Road reach and service access: which road cells are connected over roads to a market, school, tavern,
// church or doctor (`roadReach`), and which residence cells get that service (`access`). Flags are only
// ever set here, never withdrawn, so every call builds on what earlier calls found.

#include "board/game_state.h"

namespace game {

enum class AccessScope {
    AsLastToolSays,  // only the house just placed at (selX, selY) while House is the last tool, else Full
    Full,            // the whole board, whatever the last tool
};

// Reads the area grids, so CalcEffectAreas runs first; CalcHousing counts the flags afterwards.
void CalcAccess(GameState& s, AccessScope scope);

}  // namespace game
