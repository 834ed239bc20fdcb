#include "simulation/progress_file.h"

#include <filesystem>
#include <fstream>

#include "platform/files.h"

namespace game {

bool ensureProgressFile(const std::string& programFolder) {
    const std::string path = platform::joinPath(programFolder, kProgressFileName);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return true;
    std::ofstream out(path, std::ios::binary);
    out << kFreshProgressLine;
    return static_cast<bool>(out);
}

}  // namespace game
