#pragma once
// The mission hand-over files: a completed mission's city, kept in the program's folder as missionN.dat
// (N the code of the mission that goes on with it) in the game-state format.

#include <string>

#include "platform/files.h"

namespace game {

inline std::string missionFilePath(const std::string& programFolder, int mission) {
    return platform::joinPath(programFolder, "mission" + std::to_string(mission) + ".dat");
}

}  // namespace game
