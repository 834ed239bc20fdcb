#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>

#include "platform/descriptor.h"
#include "platform/file_identity.h"
#include "platform/file_rights.h"
#include "platform/new_file.h"
#include "platform/path_walk.h"
#include "platform/system_error.h"

namespace platform {

namespace {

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
// is kept as it is, whoever runs the game: root, whom the system would let through, is refused too. So is a
// file that another user may have planted in a shared folder such as /tmp, for root's save to keep its owner
// and permissions: anyone else would be refused there at the rename, by the sticky bit.
std::error_code refusalToWrite(const Destination& to) {
    if ((to.status->st_mode & S_IWUSR) == 0) return errorOf(std::errc::permission_denied);
    if (!mayTakeInFolder(to.folder.get(), to.status->st_uid)) return errorOf(std::errc::permission_denied);
    if (::faccessat(to.folder.get(), to.name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        return lastError();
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

// The replaced file's rights and the whole text in the new file, and on the disk. The file stays open (and
// locked) until it has taken the name; once flushed, closing it can lose nothing more.
std::error_code fillNewFile(int fd, const std::optional<Rights>& replaced, std::string_view text) {
    std::error_code error = replaced ? giveRights(fd, *replaced) : std::error_code{};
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
    std::optional<Rights> replaced;
    if (to.status) {
        replaced.emplace();
        if (const std::error_code error = readRights(folder, to.name, *replaced)) return {error};
    }
    removeUnlockedNewFiles(folder);
    std::error_code error;
    const NewFile file = makeNewFile(folder, replaced.has_value(), error);
    if (error) return {error};
    error = fillNewFile(file.fd.get(), replaced, text);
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
