#include "platform/path_walk.h"

#include <fcntl.h>
#include <limits.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <deque>

#include "platform/file_identity.h"
#include "platform/system_error.h"

namespace platform {

namespace {

constexpr int kMaxLinks = 40;  // links followed for one name, as many as the system follows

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

bool onProc(int folder) {
    struct statfs system {};
    return ::fstatfs(folder, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// A walk along a name: the parts still to follow, the folder they start from and the links followed so far.
// `expected` is the file a link of /proc's led to, which the walk must end in; `end` is where the walk ended,
// once it has.
struct Walk {
    std::deque<std::string> parts;
    Descriptor folder;
    int links = 0;
    std::optional<struct stat> expected;
    std::optional<Destination> end;
};

// Goes on along the text of the link `name` in the walk's folder.
std::error_code followText(Walk& walk, const std::string& name) {
    std::string target;
    if (const std::error_code error = readLink(walk.folder.get(), name, target)) return error;
    if (target.starts_with('/')) walk.folder = openFolder(AT_FDCWD, "/");
    if (!walk.folder) return lastError();
    putInFront(walk.parts, target);
    return {};
}

// A link of /proc's own: the text of /proc/self/fd/3 may be "pipe:[4026]" or "/home/ann/gone.txt (deleted)",
// no name to follow, so the system resolves it. A folder goes on as the walk's folder. A file that a folder
// still names is reached by the link's text, which /proc gives as that name, and the walk must end in that
// very file. Anything else ends the walk where it is, with only its status.
std::error_code followProcLink(Walk& walk, const std::string& name, bool last) {
    Descriptor reached(::openat(walk.folder.get(), name.c_str(), O_PATH | O_CLOEXEC));
    struct stat status {};
    if (!reached || ::fstat(reached.get(), &status) != 0) return lastError();
    if (S_ISDIR(status.st_mode)) {
        walk.folder = std::move(reached);
        if (last) walk.parts.emplace_front(".");
        return {};
    }
    if (!last) return errorOf(std::errc::not_a_directory);
    if (!S_ISREG(status.st_mode)) {
        walk.end = Destination{{}, {}, status};
        return {};
    }
    if (status.st_nlink == 0) return errorOf(std::errc::no_such_file_or_directory);  // removed: no name is left
    walk.expected = status;
    return followText(walk, name);
}

std::error_code followLink(Walk& walk, const std::string& name, const struct stat& link, bool last) {
    if (++walk.links > kMaxLinks) return errorOf(std::errc::too_many_symbolic_link_levels);
    if (last && !mayTakeInFolder(walk.folder.get(), link.st_uid)) return errorOf(std::errc::permission_denied);
    if (onProc(walk.folder.get())) return followProcLink(walk, name, last);
    return followText(walk, name);
}

// The walk has come to the last part of the name, `name` in its folder, which has the status `status` if
// anything has that name.
std::error_code arrive(Walk& walk, std::string name, const std::optional<struct stat>& status) {
    if (walk.expected && !(status && sameFile(*status, *walk.expected)))
        return errorOf(std::errc::no_such_file_or_directory);
    walk.end = Destination{std::move(walk.folder), std::move(name), status};
    return {};
}

// One part of the name, seen in the walk's folder.
std::error_code step(Walk& walk) {
    const std::string part = std::move(walk.parts.front());
    walk.parts.pop_front();
    const bool last = walk.parts.empty();
    struct stat status {};
    if (::fstatat(walk.folder.get(), part.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT || !last) return lastError();
        return arrive(walk, part, std::nullopt);
    }
    if (S_ISLNK(status.st_mode)) return followLink(walk, part, status, last);
    if (last) return arrive(walk, part, status);
    walk.folder = openFolder(walk.folder.get(), part.c_str());
    return walk.folder ? std::error_code{} : lastError();
}

}  // namespace

std::error_code followLinks(const std::string& path, Destination& to) {
    Walk walk;
    putInFront(walk.parts, path);
    walk.folder = openFolder(AT_FDCWD, path.starts_with('/') ? "/" : ".");
    if (!walk.folder) return lastError();
    while (!walk.end) {
        if (walk.parts.empty()) return errorOf(std::errc::no_such_file_or_directory);  // an empty name
        if (const std::error_code error = step(walk)) return error;
    }
    to = std::move(*walk.end);
    return {};
}

}  // namespace platform
