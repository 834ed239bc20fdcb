#include "platform/new_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string_view>

namespace platform {

namespace {

// New files are named <prefix><process id>-<count>: short, so that they never make a long name too long,
// apart from those of other running programs, and recognisable as the game's own. The number says nothing of
// whether the file's writer still runs, as process ids start again after a restart; its lock does.
constexpr std::string_view kNewFilePrefix = ".hamlet-new-";
constexpr int kNameAttempts = 100;  // names that other files have are passed over
constexpr mode_t kNewFileMode = 0666;  // less the umask, as for any new file
constexpr mode_t kWriterOnly = S_IRUSR | S_IWUSR;

std::error_code lastError() { return {errno, std::generic_category()}; }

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

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether `name` in `folder` still is the file open at `fd`: a clean-up may have removed it since, and then
// another file may have taken the name.
bool stillNamed(int folder, const char* name, int fd) {
    struct stat named {}, open {};
    return ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
           sameFile(named, open);
}

// Locks a file just made. A clean-up may have come between its making and the lock: then the clean-up holds
// it (EWOULDBLOCK) or has removed it, and the writer takes another name. A file system that keeps no locks
// (an NFS mount without its lock service says ENOLCK) lets no clean-up lock the file either, so there the
// file is as safe from them unlocked.
bool lockedUnderItsName(int folder, const NewFile& file) {
    if (::flock(file.fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    return stillNamed(folder, file.name.c_str(), file.fd.get());
}

// Removes the new file `name` from `folder` unless a writer holds it. It is opened only after it was seen to
// be a regular file, and without following a link or waiting (O_NONBLOCK, O_NOCTTY), so that a file swapped
// for something else in between is neither waited on nor taken as a terminal; what was opened must then be
// the very file seen. It is removed only once locked, and while it still has the name.
void removeIfUnlocked(int folder, const char* name) {
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) return;
    const Descriptor fd(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat open {};
    if (!fd || ::fstat(fd.get(), &open) != 0 || !sameFile(named, open)) return;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || !stillNamed(folder, name, fd.get())) return;
    ::unlinkat(folder, name, 0);
}

}  // namespace

NewFile makeNewFile(int folder, bool replacing, std::error_code& error) {
    static unsigned count = 0;
    const std::string stem = std::string(kNewFilePrefix) + std::to_string(::getpid()) + "-";
    const mode_t mode = replacing ? kWriterOnly : kNewFileMode;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        NewFile file{stem + std::to_string(count++), {}};
        file.fd = Descriptor(::openat(folder, file.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (!file.fd && errno != EEXIST) {
            error = lastError();
            return {};
        }
        if (file.fd && lockedUnderItsName(folder, file)) return file;
    }
    error = std::make_error_code(std::errc::file_exists);
    return {};
}

void removeUnlockedNewFiles(int folder) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* const entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries))
        if (isNewFileName(entry->d_name)) removeIfUnlocked(folder, entry->d_name);
    ::closedir(entries);
}

}  // namespace platform
