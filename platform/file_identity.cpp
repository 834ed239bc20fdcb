/*
 * Checks whether a found file's owner may be trusted in its folder, from the folder's sticky and
 * world-write bits, and opens such a file without following links, trying read-only first and
 * falling back to write-only when reading is refused.
 */
#include "platform/file_identity.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

constexpr mode_t kSharedFolder = S_ISVTX | S_IWOTH;  // anyone may add to it, and remove only their own

}  // namespace

bool mayTakeInFolder(int folder, uid_t owner) {
    struct stat status {};
    if (::fstat(folder, &status) != 0) return false;
    // A folder missing either bit accepts every owner; a sticky, world-writable folder (mode 1777)
    // accepts only the effective user's or the folder owner's files.
    return (status.st_mode & kSharedFolder) != kSharedFolder || owner == ::geteuid() || owner == status.st_uid;
}

Descriptor openFoundFile(int folder, const char* name) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Descriptor fd(::openat(folder, name, O_RDONLY | kFlags));
    if (!fd && errno == EACCES) fd = Descriptor(::openat(folder, name, O_WRONLY | kFlags));
    return fd;
}

}  // namespace platform
