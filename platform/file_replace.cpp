#include "platform/file_replace.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>

#include "platform/descriptor.h"
#include "platform/files.h"
#include "platform/new_file.h"

namespace platform {

namespace {

constexpr mode_t kPermissionBits = 0777;  // what a replaced file hands on; never set-id bits
constexpr int kMaxLinks = 40;  // links followed from a name to its file, as many as the system follows

std::error_code lastError() { return {errno, std::generic_category()}; }

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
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

// The replaced file's permissions and the whole text in the new file, and on the disk. The file stays open
// (and locked) until it has taken the name; once flushed, closing it can lose nothing more.
std::error_code fillNewFile(int fd, const std::optional<struct stat>& replaced, std::string_view text) {
    std::error_code error = replaced ? takePermissions(fd, *replaced) : std::error_code{};
    if (!error) error = writeAll(fd, text);
    if (!error && ::fsync(fd) != 0) error = lastError();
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

// Replaces `file`, which is no link; `replaced` is its status when it is there. The new files that crashed
// writes left in its folder go first.
WriteResult replaceLinkFree(const std::string& file, const std::optional<struct stat>& replaced,
                            std::string_view text) {
    const std::string folderPath = folderOf(file);
    const Descriptor named(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!named) return {lastError()};
    const int folder = named.get();
    removeUnlockedNewFiles(folder);
    std::error_code error;
    const NewFile newFile = makeNewFile(folder, replaced.has_value(), error);
    if (error) return {error};
    error = fillNewFile(newFile.fd.get(), replaced, text);
    if (!error && ::renameat(folder, newFile.name.c_str(), AT_FDCWD, file.c_str()) != 0) error = lastError();
    if (error) {
        ::unlinkat(folder, newFile.name.c_str(), 0);
        return {error};
    }
    return {syncFolder(folderPath)};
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
    const Descriptor named(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (named) removeUnlockedNewFiles(named.get());
}

void failWritesPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace platform
