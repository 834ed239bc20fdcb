#pragma once
#include <string>
#include <vector>

namespace platform {

// The folder of the running binary: the program's folder, where its assets, config.dat and saved games live.
std::string executableFolder();

// Joins a folder and a file name with "/".
std::string joinPath(const std::string& folder, const std::string& name);

// The names (not paths) of the regular files in `folder` matching `pattern` ("*" and "?" wildcards), with
// ASCII letters compared case-insensitively and every other byte as it is, sorted by their bytes (UTF-8
// names in code point order). A missing folder lists nothing.
std::vector<std::string> listMatching(const std::string& folder, const std::string& pattern);

}  // namespace platform
