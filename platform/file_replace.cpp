#include "platform/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <vector>

#include "platform/files.h"

namespace platform {

namespace {

// New files are named <prefix><process id>-<count>: short, so that they never make a long name too long,
// unique among running programs, and recognisable as the game's own.
constexpr std::string_view kNewFilePrefix = ".hamlet-new-";
constexpr int kNameAttempts = 100;  // names a dead program left behind are passed over
constexpr mode_t kNewFileMode = 0666;  // less the umask, as for any new file

std::error_code lastError() { return {errno, std::generic_category()}; }

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool isNewFileName(std::string_view name) {
    if (!name.starts_with(kNewFilePrefix)) return false;
    name.remove_prefix(kNewFilePrefix.size());
    const auto dash = name.find('-');
    return dash != std::string_view::npos && allDigits(name.substr(0, dash)) && allDigits(name.substr(dash + 1));
}

// Makes a new, empty file of the game's own in `folder`; its path goes to `newPath`. -1 on a failure.
int openNewFile(const std::string& folder, std::string& newPath, std::error_code& error) {
    static unsigned count = 0;
    const std::string stem = std::string(kNewFilePrefix) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        newPath = joinPath(folder, stem + std::to_string(count++));
        const int fd = ::open(newPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            error = lastError();
            return -1;
        }
    }
    error = std::make_error_code(std::errc::file_exists);
    return -1;
}

std::error_code writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        if (written == 0) return std::make_error_code(std::errc::io_error);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// The whole text in the new file and on the disk.
std::error_code fillNewFile(int fd, std::string_view text) {
    std::error_code error = writeAll(fd, text);
    if (!error && ::fsync(fd) != 0) error = lastError();
    if (::close(fd) != 0 && !error) error = lastError();
    return error;
}

// Makes the folder's new entry last. A file system that cannot flush a folder says EINVAL; nothing is lost.
std::error_code syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastError();
    std::error_code error;
    if (::fsync(fd) != 0 && errno != EINVAL) error = lastError();
    ::close(fd);
    return error;
}

}  // namespace

WriteResult replaceFile(const std::string& path, std::string_view text) {
    const std::string folder = folderOf(path);
    std::string newPath;
    std::error_code error;
    const int fd = openNewFile(folder, newPath, error);
    if (fd < 0) return {error};
    error = fillNewFile(fd, text);
    if (!error && ::rename(newPath.c_str(), path.c_str()) != 0) error = lastError();
    if (error) {
        ::unlink(newPath.c_str());
        return {error};
    }
    return {syncFolder(folder)};
}

void removeStaleReplacements(const std::string& folder) {
    std::vector<std::filesystem::path> stale;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code unknown;
        if (it->symlink_status(unknown).type() == std::filesystem::file_type::regular &&
            isNewFileName(it->path().filename().string()))
            stale.push_back(it->path());
    }
    for (const auto& path : stale) std::filesystem::remove(path, ec);
}

void failWritesPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace platform
