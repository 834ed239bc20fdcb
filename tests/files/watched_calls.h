#pragma once
// The system calls through which a save makes its new file, gives it its rights and locks it, watched: the
// test program that links watched_calls.cpp has each of them wrapped at link time (see CMakeLists.txt), so a
// test sees the new file between one call and the next, or stands in for a file system that answers
// otherwise. With no watch set, each call is the system's own, and so are the calls the watch itself makes.

#include <functional>

namespace game::testing {

struct CallWatch {
    // After each of the calls that make a file (openat with O_CREAT), give it rights (fchown, fchmod,
    // fsetxattr, fremovexattr) or lock it (flock), on the descriptor it was made on or called with.
    std::function<void(int fd)> after = nullptr;
    // Before each flock, on its descriptor.
    std::function<void(int fd)> beforeLock = nullptr;
    // Before each openat, with its name and flags; true makes one that would make a file exclusively
    // (O_CREAT | O_EXCL) fail with "File exists" instead.
    std::function<bool(const char* name, int flags)> beforeOpen = nullptr;
};

// Sets the watch for the life of the guard.
class WatchedCalls {
public:
    explicit WatchedCalls(CallWatch watch);
    ~WatchedCalls();
    WatchedCalls(const WatchedCalls&) = delete;
    WatchedCalls& operator=(const WatchedCalls&) = delete;
};

}  // namespace game::testing
