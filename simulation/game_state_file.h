#pragma once
// The game-state file: the one text format of saved games (*.sav) and of the mission hand-over files
// (missionN.dat). It is the game's state in a fixed order: eleven header lines, then every cell 0..35 of the
// board grids, the statistics table, the unlock flags and the service reach and access of cells 0..30,
// 11,917 lines whatever the map size. The picture of each cell, the walkers, the music and the tool's size
// are not in it; whoever reads a file derives or resets them.

#include <iosfwd>
#include <string>
#include <string_view>

#include "board/game_state.h"
#include "platform/file_replace.h"
#include "simulation/text_items.h"

namespace game {

constexpr int kGameStateLines = 11917;

// Writes the whole file from the current state. Changes nothing.
void WriteGameState(std::ostream& out, const GameState& state, const HandOver& handOver);
// Writes the file at the full path `path`, replacing a file of that name as a whole. On a failure the result
// carries the system's reason, and an existing file of the name stays as it was.
platform::WriteResult WriteGameState(const std::string& path, const GameState& state, const HandOver& handOver);

// Reads every value the file carries into the state and the five hand-over values it holds (mission code,
// map side, fertility, year, sound switch). All or nothing: unless the result is ReadStatus::Read, the
// state and the hand-over values are exactly as they were.
ReadStatus ReadGameState(std::istream& in, GameState& state, HandOver& handOver);
ReadStatus ReadGameState(const std::string& path, GameState& state, HandOver& handOver);

// Whether a typed name, with ".sav" added, names a file right in the program's folder: not empty, no "/" and
// no control character (a byte below 0x20, or 0x7F). Every other name, in any script, is taken as typed; one
// too long for the file system (a limit in bytes) fails when it is written, with the system's reason.
bool isSafeSaveName(std::string_view name);

}  // namespace game
