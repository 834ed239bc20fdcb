/*
 * Finds the game's files by name: the running binary's folder, read from /proc/self/exe or else
 * the current folder, a folder joined to a name, and the sorted names of the regular files
 * matching a wildcard pattern, compared case-insensitively for ASCII letters only.
 */
#include "platform/files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

constexpr int kCaseOffset = 'a' - 'A';

// Only ASCII letters have a case here: whatever the locale, a byte of 0x80 or above (part of a UTF-8
// character) stays as it is.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + kCaseOffset) : c; }

// A star tries every split of the rest of the name, shortest first: "save1.dat" against "*.DAT"
// fails for k of 0 to 4 and matches at k of 5.
bool wildcardMatch(const std::string& name, const std::string& pattern, std::size_t n = 0, std::size_t p = 0) {
    while (p < pattern.size()) {
        if (pattern[p] == '*') {
            for (std::size_t k = n; k <= name.size(); ++k)
                if (wildcardMatch(name, pattern, k, p + 1)) return true;
            return false;
        }
        if (n >= name.size()) return false;
        if (pattern[p] != '?' && lower(pattern[p]) != lower(name[n])) return false;
        ++n;
        ++p;
    }
    return n == name.size();
}

}  // namespace

std::string executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path().string();
    return exe.parent_path().string();
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::vector<std::string> listMatching(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    // Any error, a missing folder's included, ends the listing with the names found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        if (wildcardMatch(name, pattern)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform
