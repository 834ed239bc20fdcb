#pragma once
// Shared helpers for the file tests: a scratch folder of the test's own, whole-file reads and writes, and
// the names a folder holds.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/support/scratch_folder.h"
#include "tests/support/strict_bounds.h"

namespace game::testing {

namespace fs = std::filesystem;

using test_support::ScratchFolder;

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void putFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The names of the entries of a folder.
inline std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

using test_support::StrictBounds;

}  // namespace game::testing
