#include "tests/files/watched_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdarg>
#include <utility>

// The system's own calls, which the linker's --wrap gives these names.
extern "C" {
int __real_openat(int folder, const char* name, int flags, ...);
int __real_fchown(int fd, uid_t owner, gid_t group);
int __real_fchmod(int fd, mode_t mode);
int __real_fsetxattr(int fd, const char* name, const void* value, size_t size, int flags);
int __real_fremovexattr(int fd, const char* name);
int __real_flock(int fd, int operation);
}

namespace game::testing {

namespace {

CallWatch watch;
bool watching = false;  // while a watch runs: its own calls go unwatched

// Runs `look` (a part of the watch) unless a watch runs already, keeping errno as it was.
template <typename Look>
void runWatch(const Look& look) {
    if (watching) return;
    const int saved = errno;
    watching = true;
    look();
    watching = false;
    errno = saved;
}

// Runs the watch's `after` on `fd` once the call gave `result`.
int watched(int result, int fd) {
    if (watch.after) runWatch([&] { watch.after(fd); });
    return result;
}

bool refused(const char* name, int flags) {
    bool refuse = false;
    if (watch.beforeOpen) runWatch([&] { refuse = watch.beforeOpen(name, flags); });
    return refuse && (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL);
}

void beforeLock(int fd) {
    if (watch.beforeLock) runWatch([&] { watch.beforeLock(fd); });
}

}  // namespace

WatchedCalls::WatchedCalls(CallWatch set) { watch = std::move(set); }
WatchedCalls::~WatchedCalls() { watch = {}; }

}  // namespace game::testing

using game::testing::beforeLock;
using game::testing::refused;
using game::testing::watched;

extern "C" {

int __wrap_openat(int folder, const char* name, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list rest;
        va_start(rest, flags);
        mode = va_arg(rest, mode_t);
        va_end(rest);
    }
    if (refused(name, flags)) {
        errno = EEXIST;
        return -1;
    }
    const int fd = __real_openat(folder, name, flags, mode);
    return (flags & O_CREAT) != 0 && fd >= 0 ? watched(fd, fd) : fd;
}

int __wrap_fchown(int fd, uid_t owner, gid_t group) { return watched(__real_fchown(fd, owner, group), fd); }

int __wrap_fchmod(int fd, mode_t mode) { return watched(__real_fchmod(fd, mode), fd); }

int __wrap_fsetxattr(int fd, const char* name, const void* value, size_t size, int flags) {
    return watched(__real_fsetxattr(fd, name, value, size, flags), fd);
}

int __wrap_fremovexattr(int fd, const char* name) { return watched(__real_fremovexattr(fd, name), fd); }

int __wrap_flock(int fd, int operation) {
    beforeLock(fd);
    return watched(__real_flock(fd, operation), fd);
}

}  // extern "C"
