#include "platform/file_replace.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <deque>
#include <optional>
#include <tuple>

#include "platform/descriptor.h"
#include "platform/new_file.h"

namespace platform {

namespace {

constexpr mode_t kPermissionBits = 0777;  // what a replaced file hands on; never set-id or sticky bits
constexpr int kMaxLinks = 40;  // links followed for one name, as many as the system follows
constexpr uid_t kSameOwner = static_cast<uid_t>(-1);  // for fchown: leave the owner as it is
constexpr gid_t kSameGroup = static_cast<gid_t>(-1);  // for fchown: leave the group as it is

std::error_code lastError() { return {errno, std::generic_category()}; }
std::error_code errorOf(std::errc code) { return std::make_error_code(code); }

// Where a name ends once its links are followed: the folder (a descriptor that only names it, O_PATH), the
// last part of the name in it, and the status of what has that name there, if anything does.
struct Destination {
    Descriptor folder;
    std::string name;
    std::optional<struct stat> status;
};

Descriptor openFolder(int at, const char* name) {
    return Descriptor(::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Puts the parts of `path` (between its slashes) in front of `parts`, in their order. A path that ends in a
// slash names a folder, so it ends in "." here, as "/" does.
void putInFront(std::deque<std::string>& parts, const std::string& path) {
    if (path.ends_with('/')) parts.emplace_front(".");
    std::size_t end = path.size();
    while (end > 0) {
        const std::size_t slash = path.rfind('/', end - 1);
        const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
        if (begin < end) parts.emplace_front(path, begin, end - begin);
        if (slash == std::string::npos) break;
        end = slash;
    }
}

// What the link `name` in `folder` holds.
std::error_code readLink(int folder, const std::string& name, std::string& target) {
    char text[PATH_MAX];
    const ssize_t length = ::readlinkat(folder, name.c_str(), text, sizeof text);
    if (length < 0) return lastError();
    if (static_cast<std::size_t>(length) == sizeof text) return errorOf(std::errc::filename_too_long);
    target.assign(text, static_cast<std::size_t>(length));
    return {};
}

// Follows `path` part by part, as the system does: a link's text continues the name from the folder the
// link is really in (so "../" in it leaves that folder, whatever way led to it), and at most kMaxLinks links
// are followed in all. The last part need not be there: a link to nothing names the file to make, as
// writing through the link would make it. Only folders are opened on the way, and only to name them.
std::error_code followLinks(const std::string& path, Destination& to) {
    std::deque<std::string> parts;
    putInFront(parts, path);
    Descriptor folder = openFolder(AT_FDCWD, path.starts_with('/') ? "/" : ".");
    if (!folder) return lastError();
    for (int links = 0; !parts.empty();) {
        std::string part = std::move(parts.front());
        parts.pop_front();
        struct stat status {};
        if (::fstatat(folder.get(), part.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT || !parts.empty()) return lastError();
            to = {std::move(folder), std::move(part), std::nullopt};
            return {};
        }
        if (S_ISLNK(status.st_mode)) {
            if (++links > kMaxLinks) return errorOf(std::errc::too_many_symbolic_link_levels);
            std::string target;
            if (const std::error_code error = readLink(folder.get(), part, target)) return error;
            if (target.starts_with('/')) folder = openFolder(AT_FDCWD, "/");
            putInFront(parts, target);
        } else if (parts.empty()) {
            to = {std::move(folder), std::move(part), status};
            return {};
        } else {
            folder = openFolder(folder.get(), part.c_str());
        }
        if (!folder) return lastError();
    }
    return errorOf(std::errc::no_such_file_or_directory);  // an empty name
}

// Why the game does not replace what a name ends in when it is no regular file: a plain file would take the
// place of a folder, a device, a named pipe or a socket that the player set up there (say config.dat linked
// to /dev/null, to keep the game from storing it). Where the system refuses to write to such a thing in
// place, its reason is given: a folder may not be opened for writing ("Is a directory"), nor a socket opened
// at all ("No such device or address"). A device or a named pipe the system would open and write to, but the
// game writes its files only as a whole, through a new file, and opening either could wait on whatever is at
// its other end: for those the game says "Operation not supported".
std::error_code refusalOf(mode_t kind) {
    if (S_ISREG(kind)) return {};
    if (S_ISDIR(kind)) return errorOf(std::errc::is_a_directory);
    if (S_ISSOCK(kind)) return errorOf(std::errc::no_such_device_or_address);
    return errorOf(std::errc::not_supported);
}

// A file is replaced only where its writer could write it in place, with its own effective user and groups
// (so not on a file system mounted read-only, nor a program that is running). A file whose owner may not write it
// is kept as it is, whoever runs the game: root, whom the system would let through, is refused too.
std::error_code refusalToWrite(const Destination& to) {
    if ((to.status->st_mode & S_IWUSR) == 0) return errorOf(std::errc::permission_denied);
    if (::faccessat(to.folder.get(), to.name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        return lastError();
    return {};
}

// The new file takes the replaced one's owner and its group, each where the writer may give it: root gives
// both, and a member of the file's group gives the group, which keeps the file shared with the group's other
// members. One not given is no failure: the writer may not give a file away, nor to a group it is not in,
// and some file systems keep no owners; the new file is then the writer's own, which is all the player needs.
void takeOwner(int fd, const struct stat& replaced) {
    std::ignore = ::fchown(fd, replaced.st_uid, kSameGroup);
    std::ignore = ::fchown(fd, kSameOwner, replaced.st_gid);
}

// The new file takes the replaced one's owner and group where it may, then its permissions.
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
        if (written == 0) return errorOf(std::errc::io_error);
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
std::error_code syncFolder(int folder) {
    const Descriptor fd(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) return mayNotRead(errno) ? std::error_code{} : lastError();
    if (::fsync(fd.get()) != 0 && errno != EINVAL) return lastError();
    return {};
}

// Writes the text to a new file beside the destination and gives it the destination's name. The new files
// that crashed writes left in that folder go first.
WriteResult replaceAt(const Destination& to, std::string_view text) {
    const int folder = to.folder.get();
    removeUnlockedNewFiles(folder);
    std::error_code error;
    const NewFile file = makeNewFile(folder, to.status.has_value(), error);
    if (error) return {error};
    error = fillNewFile(file.fd.get(), to.status, text);
    if (!error && ::renameat(folder, file.name.c_str(), folder, to.name.c_str()) != 0) error = lastError();
    if (error) {
        ::unlinkat(folder, file.name.c_str(), 0);
        return {error};
    }
    return {syncFolder(folder)};
}

}  // namespace

WriteResult replaceFile(const std::string& path, std::string_view text) {
    Destination to;
    std::error_code error = followLinks(path, to);
    if (!error && to.status) error = refusalOf(to.status->st_mode);
    if (!error && to.status) error = refusalToWrite(to);
    if (error) return {error};
    return replaceAt(to, text);
}

void removeStaleReplacements(const std::string& folder) {
    const Descriptor named(::openat(AT_FDCWD, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (named) removeUnlockedNewFiles(named.get());
}

void failWritesPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace platform
