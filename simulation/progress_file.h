#pragma once
#include <string>

namespace game {

constexpr const char* kProgressFileName = "config.dat";
// A player who has completed no mission and solved no puzzle.
constexpr const char* kFreshProgressLine = "0,0,0,0,0,0,0,0,0,0,0,0\r\n";

// Makes config.dat in the program's folder when it is missing, as a fresh player's line.
// Returns false when it was missing and could not be written.
bool ensureProgressFile(const std::string& programFolder);

}  // namespace game
