#pragma once
// The values a game-state file may bring into a game: those that play itself can produce. A file whose
// items merely fit their variables may still hold a month of 13, a map side the game never offers or a
// treasury at the edge of what a number holds; the game would then run in a state that play never reaches
// (grids read outside their bounds, a calendar that never turns, sums that overflow or become infinite).
// The loaders take a file only when every value it carries lies in its domain.

#include "board/game_state.h"

namespace game {

// What a file is read for. A saved game may come from any game; a mission file holds the city of a
// campaign mission.
enum class GameFileUse { SavedGame, MissionFile };

// The name of the first value, section by section, that play cannot produce; nullptr when every value lies
// in its domain. The scratch values, which every user sets before reading them, and the reserved values,
// which nothing reads, are judged only where they hold fractions: no fraction may be infinite or huge.
const char* valueOutsidePlay(const GameState& s, const HandOver& h, GameFileUse use);

}  // namespace game
