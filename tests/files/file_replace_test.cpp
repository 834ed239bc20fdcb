// Replacing one of the game's files: the whole text or nothing, with the system's reason on a failure, no
// new file left behind, only regular files the writer may write, the old file's permissions, owner, group
// and links kept, and the clean-up of the new files that a killed write leaves.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/descriptor.h"
#include "platform/file_replace.h"
#include "tests/files/file_fixture.h"
#include "tests/files/writer_process.h"
#include "tests/support/file_size_limit.h"

namespace game::testing {
namespace {

constexpr std::size_t kNameMax = 255;  // the longest file name the file system takes
constexpr rlim_t kSmallLimit = 16;     // bytes a write may reach under the lowered file-size limit
constexpr mode_t kTestUmask = 022;
constexpr mode_t kReadOnly = 0444;
constexpr mode_t kWriteAndSearchOnly = 0300;  // a folder its owner may add to but not list
constexpr mode_t kWorldWritableFolder = 0777;  // anyone may add, rename and remove files: no sticky bit
constexpr int kSystemLinks = 40;               // links the system follows for one name
constexpr std::size_t kLongFolderName = 200;   // folders whose names make a chain of links long to spell out
constexpr int kLongChainLinks = 30;
constexpr std::string_view kScratchRoot = "<root>";  // in a link's text: the scratch folder, for an absolute link

// A socket bound to `path`, left there when the socket is closed.
void makeSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    ::close(fd);
}

// The id of a process that has ended and been reaped, so that none runs under it.
pid_t pidThatDoesNotRun() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(EXIT_SUCCESS);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::string newFileNameOf(pid_t pid) { return ".hamlet-new-" + std::to_string(pid) + "-3"; }

TEST(FileReplace, TheFileHoldsTheWholeTextAndNothingElseIsLeft) {
    struct Case {
        const char* what;
        std::string name;
        std::optional<std::string> before;
    };
    // A saved game's name may be as long as the file system allows: the new file's name must not add to it.
    const std::string longest = std::string(kNameMax - 4, 'a') + ".sav";
    for (const Case& c : {Case{"new file", "town.sav", std::nullopt},
                          Case{"longer file before", "town.sav", std::string(200000, 'x')},
                          Case{"shorter file before", "config.dat", std::string("0,0\r\n")},
                          Case{"longest name", longest, std::nullopt}}) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("replace");
        const std::string path = folder.file(c.name);
        if (c.before) putFile(path, *c.before);
        const platform::WriteResult result = platform::replaceFile(path, kText);
        EXPECT_TRUE(result) << result.error.message();
        EXPECT_EQ(fileText(path), kText);
        EXPECT_EQ(namesIn(folder.string()), std::set<std::string>{c.name});
    }
}

// A write that is refused or fails: what it is tried on, the reason it must give, and the file-size limit
// it runs under.
struct Refusal {
    const char* what;
    std::function<std::string(const ScratchFolder&)> prepare;  // gives the path to write
    std::errc reason;
    rlim_t sizeLimit = RLIM_INFINITY;
};

// The write fails with the case's reason and leaves every name in the folder as it was.
void expectRefusedAndKept(const Refusal& c) {
    SCOPED_TRACE(c.what);
    const ScratchFolder folder("replace_fails");
    const std::string path = c.prepare(folder);
    const auto before = nodesIn(folder.string());
    std::error_code unknown;  // a name too long cannot even be looked at
    const bool fileBefore = fs::is_regular_file(path, unknown);
    const std::string textBefore = fileBefore ? fileText(path) : "";
    platform::WriteResult result;
    {
        const test_support::FileSizeLimit limit(c.sizeLimit);
        result = platform::replaceFile(path, kText);
    }
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, std::make_error_code(c.reason)) << result.error.message();
    EXPECT_EQ(nodesIn(folder.string()), before);
    if (fileBefore) {
        EXPECT_EQ(fileText(path), textBefore);
    }
}

TEST(FileReplace, AFailureGivesTheSystemsReasonAndKeepsWhatWasThere) {
    const Refusal cases[] = {
        {"folder missing", [](const ScratchFolder& f) { return f.file("gone/town.sav"); },
         std::errc::no_such_file_or_directory},
        {"a folder holds the name",
         [](const ScratchFolder& f) {
             fs::create_directory(f.file("town.sav"));
             return f.file("town.sav");
         },
         std::errc::is_a_directory},
        {"name too long", [](const ScratchFolder& f) { return f.file(std::string(kNameMax + 1, 'a')); },
         std::errc::filename_too_long},
        {"file-size limit",
         [](const ScratchFolder& f) {
             putFile(f.file("town.sav"), "kept");
             return f.file("town.sav");
         },
         std::errc::file_too_large, kSmallLimit},
        // Refused also when the game runs as root, which the file's mode would not stop.
        {"a file its owner may not write",
         [](const ScratchFolder& f) {
             putFile(f.file("town.sav"), "kept");
             fs::permissions(f.file("town.sav"), static_cast<fs::perms>(kReadOnly));
             return f.file("town.sav");
         },
         std::errc::permission_denied},
        {"a link to a file its owner may not write",
         [](const ScratchFolder& f) {
             putFile(f.file("kept.sav"), "kept");
             fs::permissions(f.file("kept.sav"), static_cast<fs::perms>(kReadOnly));
             fs::create_symlink("kept.sav", f.file("town.sav"));
             return f.file("town.sav");
         },
         std::errc::permission_denied},
        {"links in a ring",
         [](const ScratchFolder& f) {
             fs::create_symlink("b.sav", f.file("town.sav"));
             fs::create_symlink("town.sav", f.file("b.sav"));
             return f.file("town.sav");
         },
         std::errc::too_many_symbolic_link_levels},
        // Only a regular file is replaced: what else a name ends in stays, and nothing waits on a pipe.
        {"a named pipe",
         [](const ScratchFolder& f) {
             EXPECT_EQ(::mkfifo(f.file("town.sav").c_str(), 0666), 0);
             return f.file("town.sav");
         },
         std::errc::not_supported},
        {"a link to a named pipe",
         [](const ScratchFolder& f) {
             EXPECT_EQ(::mkfifo(f.file("pipe").c_str(), 0666), 0);
             fs::create_symlink("pipe", f.file("town.sav"));
             return f.file("town.sav");
         },
         std::errc::not_supported},
        {"a socket",
         [](const ScratchFolder& f) {
             makeSocket(f.file("town.sav"));
             return f.file("town.sav");
         },
         std::errc::no_such_device_or_address},
        {"a link to a folder",
         [](const ScratchFolder& f) {
             fs::create_directory(f.file("saves"));
             fs::create_symlink("saves", f.file("town.sav"));
             return f.file("town.sav");
         },
         std::errc::is_a_directory},
    };
    for (const Refusal& c : cases) expectRefusedAndKept(c);
}

// A device at the name, or at the end of its links, stays, as any other thing that is no regular file.
TEST(FileReplace, ADeviceIsRefusedAndLeftAsItIs) {
    if (!runsAsRoot()) GTEST_SKIP() << "needs root, to make a device";
    // The device that discards what is written to it, as /dev/null is.
    const auto makeNull = [](const std::string& path) {
        EXPECT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0) << std::strerror(errno);
    };
    const Refusal cases[] = {
        {"a device",
         [&](const ScratchFolder& f) {
             makeNull(f.file("config.dat"));
             return f.file("config.dat");
         },
         std::errc::not_supported},
        {"a link to a device",
         [&](const ScratchFolder& f) {
             makeNull(f.file("null"));
             fs::create_symlink("null", f.file("config.dat"));
             return f.file("config.dat");
         },
         std::errc::not_supported},
    };
    for (const Refusal& c : cases) expectRefusedAndKept(c);
}

// A file the player made private stays private; a new file is made as any other (0666 less the umask).
// Root, who may, gives the file back to its owner. Set-id bits are not handed on: a saved game is no program.
TEST(FileReplace, TheFileKeepsItsPermissionsAndOwner) {
    struct Case {
        const char* what;
        std::optional<mode_t> before;
        mode_t after;
    };
    const UmaskGuard umask(kTestUmask);
    for (const Case& c : {Case{"private file", 0600, 0600}, Case{"group may read", 0640, 0640},
                          Case{"all may write", 0666, 0666}, Case{"new file", std::nullopt, 0644},
                          Case{"set-user-id", 04755, 0755}, Case{"set-group-id", 02775, 0775},
                          Case{"every set-id bit and sticky", 07775, 0775}}) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("permissions");
        const std::string path = folder.file("town.sav");
        if (c.before) {
            putFile(path, "old");
            // Given away first: a change of owner drops set-id bits.
            if (runsAsRoot()) {
                EXPECT_EQ(::chown(path.c_str(), kNobody, kNoGroup), 0);
            }
            EXPECT_EQ(::chmod(path.c_str(), *c.before), 0);
            EXPECT_EQ(statusOf(path).st_mode & kPermissionBits, *c.before);
        }
        const uid_t owner = c.before ? statusOf(path).st_uid : ::geteuid();
        const gid_t group = c.before ? statusOf(path).st_gid : ::getegid();
        const platform::WriteResult result = platform::replaceFile(path, kText);
        EXPECT_TRUE(result) << result.error.message();
        EXPECT_EQ(fileText(path), kText);
        const struct stat after = statusOf(path);
        EXPECT_EQ(after.st_mode & kPermissionBits, c.after);
        EXPECT_EQ(after.st_uid, owner);
        EXPECT_EQ(after.st_gid, group);
    }
}

using Links = std::vector<std::pair<std::string, std::string>>;  // each link's name, then what it names

// Links from game/town.sav that go to and fro between two folders of long names before they reach
// synced/town.sav. Each is read from the folder it is in; spelt out from game/ instead, the way to the end
// is longer than any path the system takes.
Links toAndFroBetweenLongNames() {
    const std::string folders[] = {std::string(kLongFolderName, 'a'), std::string(kLongFolderName, 'b')};
    const auto hop = [&](int n) { return "../" + folders[n % 2] + "/" + std::to_string(n); };
    Links links{{"game/town.sav", hop(0)}};
    for (int n = 0; n < kLongChainLinks; ++n)
        links.emplace_back(folders[n % 2] + "/" + std::to_string(n),
                           n + 1 < kLongChainLinks ? hop(n + 1) : "../synced/town.sav");
    return links;
}

// A saved game that is a link (say into a synced folder) stays a link, and the file it names takes the text;
// the new file is made beside that file and leaves nothing behind in either folder.
TEST(FileReplace, ALinkStaysALinkAndTheFileItNamesTakesTheText) {
    struct Case {
        const char* what;
        Links links;
        std::string named;  // the file that takes the text
        bool namedBefore = true;
    };
    const Case cases[] = {
        {"relative link into another folder", {{"game/town.sav", "../synced/town.sav"}}, "synced/town.sav"},
        {"absolute link", {{"game/town.sav", std::string(kScratchRoot) + "/synced/town.sav"}}, "synced/town.sav"},
        {"chain of links",
         {{"game/town.sav", "../synced/link.sav"}, {"synced/link.sav", "deep/town.sav"}},
         "synced/deep/town.sav"},
        {"link to a file not there yet", {{"game/town.sav", "../synced/town.sav"}}, "synced/town.sav", false},
        // "../" leaves the folder the link is really in, not the linked folder the way went through.
        {"link in a folder reached through a linked folder",
         {{"game/town.sav", "../linked/town.sav"}, {"linked", "synced/deep"}, {"synced/deep/town.sav", "../town.sav"}},
         "synced/town.sav"},
        {"links to and fro between folders of long names", toAndFroBetweenLongNames(), "synced/town.sav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("links");
        for (const char* sub : {"game", "synced", "synced/deep"}) fs::create_directory(folder.file(sub));
        for (const auto& [link, named] : c.links) {
            std::string to = named;
            if (to.starts_with(kScratchRoot)) to.replace(0, kScratchRoot.size(), folder.string());
            fs::create_directories(fs::path(folder.file(link)).parent_path());
            fs::create_symlink(to, folder.file(link));
        }
        if (c.namedBefore) putFile(folder.file(c.named), "old");
        const auto namesBefore = [&](const char* sub) {
            std::set<std::string> names = namesIn(folder.file(sub));
            if (!c.namedBefore && fs::path(c.named).parent_path() == sub)
                names.insert(fs::path(c.named).filename().string());
            return names;
        };
        const auto game = namesBefore("game"), synced = namesBefore("synced"), deep = namesBefore("synced/deep");

        const platform::WriteResult result = platform::replaceFile(folder.file("game/town.sav"), kText);
        EXPECT_TRUE(result) << result.error.message();
        EXPECT_EQ(fileText(folder.file(c.named)), kText);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file(c.named))));
        for (const auto& [link, named] : c.links) EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.file(link))));
        EXPECT_EQ(namesIn(folder.file("game")), game);
        EXPECT_EQ(namesIn(folder.file("synced")), synced);
        EXPECT_EQ(namesIn(folder.file("synced/deep")), deep);
    }
}

// The system follows 40 links for one name and no more: a chain of 40 is written through, one of 41 is
// refused as the system refuses to open it.
TEST(FileReplace, AChainOfLinksIsFollowedAsFarAsTheSystemFollowsIt) {
    for (const int length : {kSystemLinks, kSystemLinks + 1}) {
        SCOPED_TRACE(length);
        const ScratchFolder folder("link_chain");
        putFile(folder.file("town.sav"), "old");
        for (int n = 0; n < length; ++n)
            fs::create_symlink(n + 1 < length ? std::to_string(n + 1) : "town.sav", folder.file(std::to_string(n)));
        const std::string path = folder.file("0");
        const bool followed = length <= kSystemLinks;
        const int systemOpened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(systemOpened >= 0, followed);
        if (systemOpened >= 0) ::close(systemOpened);

        const platform::WriteResult result = platform::replaceFile(path, kText);
        if (followed) {
            EXPECT_TRUE(result) << result.error.message();
        } else {
            EXPECT_EQ(result.error, std::errc::too_many_symbolic_link_levels) << result.error.message();
        }
        EXPECT_EQ(fileText(folder.file("town.sav")), followed ? kText : "old");
        EXPECT_EQ(namesIn(folder.string()).size(), static_cast<std::size_t>(length) + 1);
    }
}

// /proc's own links, to the files a process has open (/dev/fd and /dev/stdout lead there), are resolved as the
// system resolves them. Their text only describes what they lead to, such as "pipe:[4026]" or
// "/home/ann/gone.txt (deleted)", and no file is ever made by that text.
TEST(FileReplace, LinksOfProcsOwnAreResolvedAsTheSystemResolvesThem) {
    using Opened = std::vector<platform::Descriptor>;  // what the case holds open while it is written through
    const auto open = [](Opened& opened, const std::string& path, int flags) {
        opened.emplace_back(::open(path.c_str(), flags | O_CLOEXEC, 0644));
        EXPECT_TRUE(opened.back()) << path << ": " << std::strerror(errno);
        return std::to_string(opened.back().get());
    };
    struct Case {
        const char* what;
        std::function<std::string(const ScratchFolder&, Opened&)> prepare;  // gives the path to write
        std::optional<std::errc> reason;  // none: the write works
        std::string written = "";         // where the write works: the file that takes the text
    };
    const Case cases[] = {
        {"a file that a folder names",
         [&](const ScratchFolder& f, Opened& opened) {
             putFile(f.file("town.sav"), "old");
             return "/proc/self/fd/" + open(opened, f.file("town.sav"), O_RDONLY);
         },
         std::nullopt, "town.sav"},
        {"a folder, and a file in it",
         [&](const ScratchFolder& f, Opened& opened) {
             fs::create_directory(f.file("saves"));
             return "/dev/fd/" + open(opened, f.file("saves"), O_RDONLY | O_DIRECTORY) + "/town.sav";
         },
         std::nullopt, "saves/town.sav"},
        {"a file that has been removed",
         [&](const ScratchFolder& f, Opened& opened) {
             const std::string fd = open(opened, f.file("gone.txt"), O_RDWR | O_CREAT);
             fs::remove(f.file("gone.txt"));
             return "/proc/self/fd/" + fd;
         },
         std::errc::no_such_file_or_directory},
        {"a pipe",
         [](const ScratchFolder&, Opened& opened) {
             int ends[2];
             EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
             opened.emplace_back(ends[0]);
             opened.emplace_back(ends[1]);
             return "/dev/fd/" + std::to_string(ends[1]);
         },
         std::errc::not_supported},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("proc_links");
        Opened opened;
        const std::string path = c.prepare(folder, opened);
        const auto before = nodesIn(folder.string());
        const platform::WriteResult result = platform::replaceFile(path, kText);
        if (c.reason) {
            EXPECT_EQ(result.error, std::make_error_code(*c.reason)) << result.error.message();
            EXPECT_EQ(nodesIn(folder.string()), before);
        } else {
            EXPECT_TRUE(result) << result.error.message();
            const fs::path written = folder.file(c.written);
            EXPECT_EQ(fileText(written), kText);
            EXPECT_EQ(namesIn(written.parent_path()), std::set<std::string>{written.filename()});
        }
    }

    // The game's output sent down a pipe: /dev/stdout leads to the pipe, as a named pipe is refused.
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const platform::Descriptor reading(ends[0]), writing(ends[1]);
    const int exitCode = exitCodeOfChild([&] {
        if (::dup2(writing.get(), STDOUT_FILENO) < 0) return EXIT_FAILURE;
        return exitCodeOf(platform::replaceFile("/dev/stdout", kText));
    });
    EXPECT_EQ(exitCode, EOPNOTSUPP) << reasonOf(exitCode);
}

// In a folder anyone may write in, root's save is replaced only by a writer whom the file's permissions let
// write it in place. The new file, which that writer may not give back to root, keeps the file's group when
// the writer is a member of it, and the file's permissions.
TEST(FileReplace, TheWritersOwnAccessToTheFileDecides) {
    if (!runsAsRoot()) GTEST_SKIP() << "needs root, to make root's files and write as another user";
    struct Case {
        const char* what;
        mode_t mode;
        gid_t group;
        std::vector<gid_t> writersGroups;
        int reason;       // 0: the file is replaced
        gid_t groupAfter;  // when it is replaced
    };
    const Case cases[] = {
        {"only the owner may write", 0644, 0, {}, EACCES, 0},
        {"the group may write, the writer is in it", 0664, kSharedGroup, {kSharedGroup}, 0, kSharedGroup},
        {"the group may write, the writer is not in it", 0664, kSharedGroup, {}, EACCES, 0},
        {"all may write, the writer is not in the group", 0666, kSharedGroup, {}, 0, kNoGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("access");
        fs::permissions(folder.string(), static_cast<fs::perms>(kWorldWritableFolder));
        const std::string path = folder.file("town.sav");
        putFile(path, "old");
        ASSERT_EQ(::chown(path.c_str(), 0, c.group), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);

        const int exitCode = exitCodeAs({kNobody, kNoGroup, c.writersGroups},
                                        [&] { return exitCodeOf(platform::replaceFile(path, kText)); });
        EXPECT_EQ(exitCode, c.reason) << reasonOf(exitCode);
        const struct stat after = statusOf(path);
        EXPECT_EQ(fileText(path), c.reason == 0 ? kText : "old");
        EXPECT_EQ(after.st_uid, c.reason == 0 ? kNobody : 0);
        EXPECT_EQ(after.st_gid, c.reason == 0 ? c.groupAfter : c.group);
        EXPECT_EQ(after.st_mode & kPermissionBits, c.mode);
        EXPECT_EQ(namesIn(folder.string()), std::set<std::string>{"town.sav"});
    }
}

// A folder the player may write in but not list cannot be opened to flush it once the file has its new text;
// the save has worked all the same, as on a file system that cannot flush a folder.
TEST(FileReplace, AFolderThatCannotBeOpenedForItsFlushDoesNotFailTheSave) {
    const ScratchFolder scratch("unlisted");
    const std::string folder = scratch.file("saves");
    fs::create_directory(folder);
    const std::string path = folder + "/town.sav";
    if (runsAsRoot()) {
        ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
    }
    fs::permissions(folder, static_cast<fs::perms>(kWriteAndSearchOnly));
    const int exitCode = exitCodeAs(kOrdinaryUser, [&] { return exitCodeOf(platform::replaceFile(path, kText)); });
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(exitCode, EXIT_SUCCESS) << reasonOf(exitCode);
    EXPECT_EQ(fileText(path), kText);
    EXPECT_EQ(namesIn(folder), std::set<std::string>{"town.sav"});
}

// Runs `write` in a child process under a small file-size limit, with the limit's signal as a fresh
// program has it; gives the child's wait status.
int statusOfLimitedChild(const std::function<int()>& write) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{kSmallLimit, kSmallLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(write());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// Without the start's precaution the limit's signal kills the program in the middle of the write.
TEST(FileReplace, TheFileSizeLimitFailsAWriteInsteadOfKillingTheProgram) {
    const ScratchFolder folder("size_limit");
    const std::string path = folder.file("town.sav");
    putFile(path, "kept");
    const int status = statusOfLimitedChild([&] {
        platform::failWritesPastFileSizeLimit();
        const platform::WriteResult result = platform::replaceFile(path, kText);
        return result.error == std::errc::file_too_large ? EXIT_SUCCESS : EXIT_FAILURE;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS);
    EXPECT_EQ(fileText(path), "kept");
    EXPECT_EQ(namesIn(folder.string()), std::set<std::string>{"town.sav"});
}

// A write killed half-way (here by the file-size limit's signal) leaves the old file whole and a new file
// beside it, which the clean-up at the next start removes.
TEST(FileReplace, TheCleanUpRemovesWhatAKilledWriteLeft) {
    const ScratchFolder folder("killed");
    const std::string path = folder.file("town.sav");
    putFile(path, "kept");
    const int status = statusOfLimitedChild([&] {
        platform::replaceFile(path, kText);
        return EXIT_SUCCESS;
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(fileText(path), "kept");
    ASSERT_EQ(namesIn(folder.string()).size(), 2u);

    platform::removeStaleReplacements(folder.string());
    EXPECT_EQ(namesIn(folder.string()), std::set<std::string>{"town.sav"});
}

// Whatever number a new file's name carries (process ids start again after a restart, so the one of the
// program that wrote it may now be another's, or this one's), the clean-up removes it when no writer holds
// it. Only regular files are the game's new files: a folder, a pipe (not waited on) and a link (not
// followed) stay.
TEST(FileReplace, TheCleanUpRemovesOnlyTheGamesOwnNewFiles) {
    const ScratchFolder folder("clean_up");
    std::set<std::string> kept = {"town.sav",         "config.dat",     ".hamlet-new-12-3.sav",
                                  ".hamlet-new-12-x", ".hamlet-new-12", "x.hamlet-new-12-3",
                                  ".hamlet-new-",     ".hamlet-new--"};
    for (const std::string& name : kept) putFile(folder.file(name), "x");
    const std::string folderName = ".hamlet-new-5-6", pipeName = ".hamlet-new-7-0", linkName = ".hamlet-new-8-0";
    fs::create_directory(folder.file(folderName));
    ASSERT_EQ(::mkfifo(folder.file(pipeName).c_str(), 0666), 0);
    fs::create_symlink("town.sav", folder.file(linkName));
    kept.insert({folderName, pipeName, linkName});
    for (const std::string& stale : {newFileNameOf(pidThatDoesNotRun()), newFileNameOf(1), newFileNameOf(::getpid()),
                                     std::string(".hamlet-new-4194304-0")})
        putFile(folder.file(stale), "x");

    platform::removeStaleReplacements(folder.string());
    EXPECT_EQ(namesIn(folder.string()), kept);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.file(linkName))));
}

// Holds an exclusive flock on a file until it goes, as a writer holds its new file: through another open
// file description of this process, or from a child process.
class LockHolder {
public:
    LockHolder(const std::string& path, bool fromChild) {
        if (!fromChild) {
            fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
            return;
        }
        int ready[2], release[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(release), 0);
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(path.c_str(), O_RDONLY);
            const char locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            char released = 0;
            if (::write(ready[1], &locked, 1) != 1) ::_exit(EXIT_FAILURE);
            ::_exit(::read(release[0], &released, 1) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);  // 0: the test let go
        }
        ::close(ready[1]);
        ::close(release[0]);
        char locked = 0;
        EXPECT_EQ(::read(ready[0], &locked, 1), 1);
        EXPECT_TRUE(locked);
        ::close(ready[0]);
        fd_ = release[1];
    }
    ~LockHolder() {
        ::close(fd_);
        if (child_ > 0) ::waitpid(child_, nullptr, 0);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    int fd_ = -1;  // the locked file, or the pipe whose closing lets the child go
    pid_t child_ = 0;
};

// A new file that a writer holds stays, whatever number its name carries: a second copy of the game started
// in the same folder, or saving into it, leaves alone the file the first is writing. Once let go it goes.
TEST(FileReplace, TheCleanUpLeavesANewFileThatAWriterHolds) {
    for (const bool fromChild : {false, true}) {
        SCOPED_TRACE(fromChild ? "held by another process" : "held through another open file description");
        const ScratchFolder folder("clean_up_held");
        const std::string held = newFileNameOf(pidThatDoesNotRun());
        putFile(folder.file(held), "x");
        {
            const LockHolder holder(folder.file(held), fromChild);
            platform::removeStaleReplacements(folder.string());
            const platform::WriteResult result = platform::replaceFile(folder.file("town.sav"), kText);
            EXPECT_TRUE(result) << result.error.message();
            EXPECT_EQ(namesIn(folder.string()), (std::set<std::string>{held, "town.sav"}));
        }
        platform::removeStaleReplacements(folder.string());
        EXPECT_EQ(namesIn(folder.string()), std::set<std::string>{"town.sav"});
    }
}

// What a killed save left in the folder it wrote into goes with the next save there, also when that folder
// is one a link leads to, where the start's clean-up never looks.
TEST(FileReplace, ASaveRemovesTheLeftoversInTheFolderItWritesInto) {
    struct Case {
        const char* what;
        Links links;
        std::string written;  // the folder the file is in
    };
    const Case cases[] = {
        {"a plain save", {}, "game"},
        {"a save through a link", {{"game/town.sav", "../synced/town.sav"}}, "synced"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("clean_up_on_save");
        for (const char* sub : {"game", "synced"}) fs::create_directory(folder.file(sub));
        for (const auto& [link, named] : c.links) fs::create_symlink(named, folder.file(link));
        putFile(folder.file(c.written + "/" + newFileNameOf(pidThatDoesNotRun())), "x");

        const platform::WriteResult result = platform::replaceFile(folder.file("game/town.sav"), kText);
        EXPECT_TRUE(result) << result.error.message();
        EXPECT_EQ(namesIn(folder.file(c.written)), std::set<std::string>{"town.sav"});
    }
}

}  // namespace
}  // namespace game::testing
