#include "platform/new_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <string_view>

#include "platform/file_identity.h"
#include "platform/system_error.h"

namespace platform {

namespace {

// New files are named <prefix><process id>-<number>, the number drawn afresh from the system's random source
// for each name: so no one who may write in the folder can make the names a writer will try beforehand, to
// keep it from saving. They are short, so that they never make a long name too long, and recognisable as
// the game's own. The process id says nothing of whether the file's writer still runs, as process ids start
// again after a restart; its lock does.
constexpr std::string_view kNewFilePrefix = ".hamlet-new-";
constexpr mode_t kNewFileMode = 0666;  // less the umask, as for any new file
constexpr mode_t kWriterOnly = S_IRUSR | S_IWUSR;
// Names tried for one new file before a write gives up. No one can know the names beforehand, so only chance,
// or a file system that answers every exclusive make with "File exists", takes this many.
constexpr int kNamesTried = 1000;

// A number no one can guess, from the system's random source.
std::error_code randomNumber(std::uint64_t& number) {
    auto* bytes = reinterpret_cast<char*>(&number);
    for (std::size_t got = 0; got < sizeof number;) {
        const ssize_t read = ::getrandom(bytes + got, sizeof number - got, 0);
        if (read < 0 && errno != EINTR) return lastError();
        if (read > 0) got += static_cast<std::size_t>(read);
    }
    return {};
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

// Whether `name` in `folder` still is the file open at `fd`: a clean-up may have removed it since, and then
// another file may have taken the name.
bool stillNamed(int folder, const char* name, int fd) {
    struct stat named {}, open {};
    return ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
           sameFile(named, open);
}

// Locks a file just made. A clean-up, or anyone who may open the file, may have come between its making and
// the lock: then they hold it (EWOULDBLOCK) or a clean-up has removed it, and the writer takes another name.
// A file that another holds is removed first, while it still has its name, so it is not left behind. A
// file system that keeps no locks (an NFS mount without its lock service says ENOLCK) lets no clean-up lock
// the file either, so there the file is as safe from them unlocked. Gives the reason a file was given up.
std::error_code lockUnderItsName(int folder, const NewFile& file) {
    if (::flock(file.fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        const std::error_code held = lastError();
        if (stillNamed(folder, file.name.c_str(), file.fd.get())) ::unlinkat(folder, file.name.c_str(), 0);
        return held;
    }
    if (!stillNamed(folder, file.name.c_str(), file.fd.get())) return errorOf(std::errc::no_such_file_or_directory);
    return {};
}

// Removes the new file `name` from `folder` unless a writer holds it. It is opened only after it was seen to
// be a regular file, of the writer's own where `onlyOwn` says so, and what was opened must then be the very
// file seen; it may be one that its owner may write but not read, as a save of such a file leaves it. It is
// removed only once locked, and while it still has the name.
void removeIfUnlocked(int folder, const char* name, bool onlyOwn) {
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) return;
    if (onlyOwn && named.st_uid != ::geteuid()) return;
    const Descriptor fd = openFoundFile(folder, name);
    struct stat open {};
    if (!fd || ::fstat(fd.get(), &open) != 0 || !sameFile(named, open)) return;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || !stillNamed(folder, name, fd.get())) return;
    ::unlinkat(folder, name, 0);
}

}  // namespace

// Names are tried until one is free, up to a limit: as no one can know them beforehand, a name is taken only
// by chance, or by someone who came between a new file's making and its lock. Past the limit the last
// name's reason is given.
NewFile makeNewFile(int folder, bool replacing, std::error_code& error) {
    const std::string stem = std::string(kNewFilePrefix) + std::to_string(::getpid()) + "-";
    const mode_t mode = replacing ? kWriterOnly : kNewFileMode;
    for (int tried = 0; tried < kNamesTried; ++tried) {
        std::uint64_t number = 0;
        if ((error = randomNumber(number))) return {};
        NewFile file{stem + std::to_string(number), {}};
        file.fd = Descriptor(::openat(folder, file.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (!file.fd) {
            if ((error = lastError()) != std::errc::file_exists) return {};
            continue;
        }
        if (!(error = lockUnderItsName(folder, file))) return file;
    }
    return {};
}

// In a folder with the sticky bit each user may remove only their own files, and anyone who may add to it may
// fill it with names: there the clean-up looks only at the writer's own, and opens no other, whoever runs it.
void removeUnlockedNewFiles(int folder) {
    struct stat status {};
    if (::fstat(folder, &status) != 0) return;
    const bool onlyOwn = (status.st_mode & S_ISVTX) != 0;
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* const entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries))
        if (isNewFileName(entry->d_name)) removeIfUnlocked(folder, entry->d_name, onlyOwn);
    ::closedir(entries);
}

}  // namespace platform
