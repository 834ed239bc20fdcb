#pragma once
// For the tests of replacing files: what a folder's names are, and writes made in a child process, as another
// user where the tests run as root, whose result comes back as the child's exit code.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "platform/file_replace.h"
#include "tests/files/file_fixture.h"

namespace game::testing {

constexpr uid_t kNobody = 65534;   // the unprivileged user, for what root would be let through
constexpr gid_t kNoGroup = 65534;  // and their group
constexpr gid_t kSharedGroup = 100;  // a group that files are given to share them
constexpr mode_t kPermissionBits = 07777;
const std::string kText = "1,2,3\r\n" + std::string(1000, '7') + "\r\n";  // what the tests save

inline bool runsAsRoot() { return ::geteuid() == 0; }

inline struct stat statusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// What each name in a folder is: the file's identity, kind and permissions, its owner, and the device it
// stands for; so a test sees whether anything was replaced, even a device by another device.
inline std::map<std::string, std::tuple<ino_t, mode_t, uid_t, dev_t>> nodesIn(const std::string& folder) {
    std::map<std::string, std::tuple<ino_t, mode_t, uid_t, dev_t>> nodes;
    for (const std::string& name : namesIn(folder)) {
        const struct stat status = statusOf(folder + "/" + name);
        nodes[name] = {status.st_ino, status.st_mode, status.st_uid, status.st_rdev};
    }
    return nodes;
}

// Runs `run` in a child process and gives its exit code; a child that did not exit gives EXIT_FAILURE.
inline int exitCodeOfChild(const std::function<int()>& run) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(run());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

// Who a child process writes as: its effective user and group, and its other groups.
struct Writer {
    uid_t user;
    gid_t group;
    std::vector<gid_t> groups;
};
const Writer kOrdinaryUser{kNobody, kNoGroup, {}};

// Runs `write` in a child process as `writer`, whose effective ids it takes (root, who stays root in the
// test, may open any folder and write any file); gives the child's exit code.
inline int exitCodeAs(const Writer& writer, const std::function<int()>& write) {
    return exitCodeOfChild([&] {
        if (runsAsRoot() && (::setgroups(writer.groups.size(), writer.groups.data()) != 0 ||
                             ::setegid(writer.group) != 0 || ::seteuid(writer.user) != 0))
            return EXIT_FAILURE;
        return write();
    });
}

// The child's exit code for a write: 0 when it worked, else the system's reason.
inline int exitCodeOf(const platform::WriteResult& result) { return result ? EXIT_SUCCESS : result.error.value(); }

inline std::string reasonOf(int exitCode) { return std::error_code(exitCode, std::generic_category()).message(); }

}  // namespace game::testing
