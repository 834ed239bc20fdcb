#pragma once
// Shared helpers for the file tests: a scratch folder of the test's own and whole-file reads and writes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

using test_support::StrictBounds;

}  // namespace game::testing
