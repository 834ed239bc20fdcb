#include "platform/file_replace.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform {

namespace {

constexpr std::string_view kNewFileSuffix = ".new";

}  // namespace

bool replaceFile(const std::string& path, std::string_view text) {
    const std::string newPath = path + std::string(kNewFileSuffix);
    std::error_code ignored;
    {
        std::ofstream out(newPath, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            if (std::filesystem::is_regular_file(newPath, ignored)) std::filesystem::remove(newPath, ignored);
            return false;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(newPath, path, renamed);
    if (renamed) std::filesystem::remove(newPath, ignored);
    return !renamed;
}

}  // namespace platform
