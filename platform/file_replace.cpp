#include "platform/file_replace.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/files.h"

namespace platform {

namespace {

// New files are named <prefix><process id>-<count>: short, so that they never make a long name too long,
// unique among running programs, and recognisable as the game's own.
constexpr std::string_view kNewFilePrefix = ".hamlet-new-";
constexpr int kNameAttempts = 100;  // names a dead program left behind are passed over
constexpr mode_t kNewFileMode = 0666;  // less the umask, as for any new file
constexpr mode_t kPermissionBits = 0777;  // what a replaced file hands on; never set-id bits
constexpr int kMaxLinks = 40;  // links followed from a name to its file, as many as the system follows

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

// The process id in a new file's name; 0 when no process could have it.
pid_t writerOf(std::string_view newFileName) {
    newFileName.remove_prefix(kNewFilePrefix.size());
    pid_t pid = 0;
    const char* const end = newFileName.data() + newFileName.size();
    return std::from_chars(newFileName.data(), end, pid).ec == std::errc{} ? pid : 0;
}

// Whether the program that named a new file still runs, and may be writing it. A process of another user
// runs too (EPERM); only ESRCH says that none has the id.
bool writerRuns(std::string_view newFileName) {
    const pid_t pid = writerOf(newFileName);
    return pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH);
}

// What the link at `path` names, as a path: one that is not absolute counts from the link's own folder.
std::string linkTarget(const std::string& path, std::error_code& error) {
    char named[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), named, sizeof named);
    if (length < 0) {
        error = lastError();
        return {};
    }
    if (static_cast<std::size_t>(length) == sizeof named) {
        error = std::make_error_code(std::errc::filename_too_long);
        return {};
    }
    const std::string target(named, static_cast<std::size_t>(length));
    return target.starts_with('/') ? target : joinPath(folderOf(path), target);
}

// The file that `path` stands for once its links are followed: a link (say into a synced folder) stays a
// link and the file it names is the one replaced. A link to nothing names the file to make, as writing
// through it would make it. Anything but a link (or nothing at all) is the file itself.
std::string followLinks(const std::string& path, std::error_code& error) {
    std::string file = path;
    for (int step = 0; step < kMaxLinks; ++step) {
        struct stat status {};
        if (::lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return file;
        file = linkTarget(file, error);
        if (error) return {};
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return {};
}

// The status of the regular file at `path`, if there is one to replace.
std::optional<struct stat> replacedFile(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status;
}

// A file its owner may not write is kept as it is, whoever runs the game: root, whom the system would let
// through, is refused too.
bool ownerMayWrite(const struct stat& file) { return (file.st_mode & S_IWUSR) != 0; }

// The new file is made for its writer alone when it takes another's place, so that no one may open it before
// it has that file's owner and permissions; otherwise as any new file.
mode_t creationMode(const std::optional<struct stat>& replaced) {
    return replaced ? replaced->st_mode & S_IRWXU : kNewFileMode;
}

// Root gives the new file the replaced one's owner and group. Anyone else may not give a file away, and some
// file systems keep no owners: the new file then stays the writer's own, which is all the player needs.
void takeOwner(int fd, const struct stat& replaced) {
    [[maybe_unused]] const bool given = ::fchown(fd, replaced.st_uid, replaced.st_gid) == 0;
}

// The new file takes the replaced one's owner where it may, then its permissions.
std::error_code takePermissions(int fd, const struct stat& replaced) {
    takeOwner(fd, replaced);
    if (::fchmod(fd, replaced.st_mode & kPermissionBits) != 0) return lastError();
    return {};
}

// Makes a new, empty file of the game's own in `folder` with `mode` (less the umask); its path goes to
// `newPath`. -1 on a failure.
int openNewFile(const std::string& folder, mode_t mode, std::string& newPath, std::error_code& error) {
    static unsigned count = 0;
    const std::string stem = std::string(kNewFilePrefix) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        newPath = joinPath(folder, stem + std::to_string(count++));
        const int fd = ::open(newPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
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

// The replaced file's permissions and the whole text in the new file, and on the disk.
std::error_code fillNewFile(int fd, const std::optional<struct stat>& replaced, std::string_view text) {
    std::error_code error = replaced ? takePermissions(fd, *replaced) : std::error_code{};
    if (!error) error = writeAll(fd, text);
    if (!error && ::fsync(fd) != 0) error = lastError();
    if (::close(fd) != 0 && !error) error = lastError();
    return error;
}

// Whether a failure to open a folder for reading says only that it may not be read (a folder the player may
// write in but not list), not that anything is wrong with it.
bool mayNotRead(int code) { return code == EACCES || code == EPERM; }

// Makes the folder's new entry last. A file system that cannot flush a folder says EINVAL, and a folder that
// may not be read cannot be opened to flush it; either way the file has its text and nothing is lost.
std::error_code syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return mayNotRead(errno) ? std::error_code{} : lastError();
    std::error_code error;
    if (::fsync(fd) != 0 && errno != EINVAL) error = lastError();
    ::close(fd);
    return error;
}

// Replaces `file`, which is no link; `replaced` is its status when it is there.
WriteResult replaceLinkFree(const std::string& file, const std::optional<struct stat>& replaced,
                            std::string_view text) {
    const std::string folder = folderOf(file);
    std::string newPath;
    std::error_code error;
    const int fd = openNewFile(folder, creationMode(replaced), newPath, error);
    if (fd < 0) return {error};
    error = fillNewFile(fd, replaced, text);
    if (!error && ::rename(newPath.c_str(), file.c_str()) != 0) error = lastError();
    if (error) {
        ::unlink(newPath.c_str());
        return {error};
    }
    return {syncFolder(folder)};
}

// A new file of the game's own that no running program is writing: a crash or a power cut cut its write short.
bool isStaleNewFile(const std::filesystem::directory_entry& entry) {
    std::error_code unknown;
    const std::string name = entry.path().filename().string();
    return entry.symlink_status(unknown).type() == std::filesystem::file_type::regular && isNewFileName(name) &&
           !writerRuns(name);
}

}  // namespace

WriteResult replaceFile(const std::string& path, std::string_view text) {
    std::error_code error;
    const std::string file = followLinks(path, error);
    if (error) return {error};
    const std::optional<struct stat> replaced = replacedFile(file);
    if (replaced && !ownerMayWrite(*replaced)) return {std::make_error_code(std::errc::permission_denied)};
    return replaceLinkFree(file, replaced, text);
}

void removeStaleReplacements(const std::string& folder) {
    std::vector<std::filesystem::path> stale;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (isStaleNewFile(*it)) stale.push_back(it->path());
    for (const auto& path : stale) std::filesystem::remove(path, ec);
}

void failWritesPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace platform
