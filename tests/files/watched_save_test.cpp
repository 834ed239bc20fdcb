// A save watched call by call: no one the replaced file shuts out may open the new file at any moment, a new
// file someone else locked first is not left behind, a save gives up when every name it tries is taken, and
// in a sticky folder the clean-up looks only at the writer's own leftovers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "platform/descriptor.h"
#include "platform/file_replace.h"
#include "tests/files/acl_bytes.h"
#include "tests/files/file_fixture.h"
#include "tests/files/watched_calls.h"
#include "tests/files/writer_process.h"

namespace game::testing {
namespace {

constexpr uid_t kMember = 4321;            // a user in the shared group
constexpr uid_t kNamed = 4322;             // a user an ACL names
constexpr int kOpened = 42;                // a child's exit code: it could open the file
constexpr int kRefusedAtMost = 100000;     // far more names than a save would ever try for one file
constexpr std::string_view kNewFilePrefix = ".hamlet-new-";

// The path a descriptor of this process was opened by.
std::string pathOf(int fd) {
    char path[PATH_MAX];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    return length < 0 ? std::string() : std::string(path, static_cast<std::size_t>(length));
}

bool isNewFile(const std::string& path) { return path.find(kNewFilePrefix) != std::string::npos; }

// Whether `who` may open the file at `path` to read it.
bool mayOpen(const Writer& who, const std::string& path) {
    return exitCodeAs(who, [&] {
               return platform::Descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) ? kOpened : EXIT_SUCCESS;
           }) == kOpened;
}

// Root saves nobody's file, shared with a group; someone the file shuts out tries to open the new file after
// every call that makes it or changes its rights, and may never: not while it still has the writer's mode
// and the ACL the replaced file shuts the group out with is yet to come, nor while it holds what the
// folder's default ACL gave it and its mode opens that ACL's mask. After the save the file still shuts them
// out, and a file that had no ACL has none.
TEST(WatchedSave, NoOneTheFileShutsOutMayOpenTheNewFileAtAnyMoment) {
    if (!runsAsRoot()) GTEST_SKIP() << "needs root, to give files to others and open them as others";
    struct Case {
        const char* what;
        std::vector<AclEntry> folderDefault;  // none where empty
        std::vector<AclEntry> fileAcl;        // none where empty
        Writer shutOut;
    };
    const Case cases[] = {
        {"the file's ACL shuts its group out",
         {},
         {{kOwnerTag, kReadWrite, kNoId},
          {kUserTag, kRead, kNamed},
          {kGroupTag, kNone, kNoId},
          {kMaskTag, kRead, kNoId},
          {kOthersTag, kNone, kNoId}},
         {kMember, kMember, {kSharedGroup}}},
        {"the folder's default ACL names another user",
         {{kOwnerTag, kAll, kNoId},
          {kUserTag, kReadWrite, kNamed},
          {kGroupTag, kAll, kNoId},
          {kMaskTag, kAll, kNoId},
          {kOthersTag, kNone, kNoId}},
         {},
         {kNamed, kNamed, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("watched_rights");
        if (!c.folderDefault.empty() && !giveAcl(folder.string(), aclBytes(c.folderDefault), kDefaultAcl))
            GTEST_SKIP() << "the file system here keeps no ACLs";
        const std::string path = folder.file("town.sav");
        putFile(path, "old");
        ASSERT_EQ(::chown(path.c_str(), kNobody, kSharedGroup), 0);
        ::removexattr(path.c_str(), kAccessAcl);  // what the folder's default gave it
        ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
        if (!c.fileAcl.empty() && !giveAcl(path, aclBytes(c.fileAcl)))
            GTEST_SKIP() << "the file system here keeps no ACLs";
        ASSERT_FALSE(mayOpen(c.shutOut, path));

        int moments = 0;
        std::vector<int> openedAt;
        {
            const WatchedCalls watch({.after = [&](int fd) {
                const std::string newFile = pathOf(fd);
                if (!isNewFile(newFile)) return;
                ++moments;
                if (mayOpen(c.shutOut, newFile)) openedAt.push_back(moments);
            }});
            const platform::WriteResult result = platform::replaceFile(path, kText);
            EXPECT_TRUE(result) << result.error.message();
        }
        EXPECT_GE(moments, 3);  // made, given its owner and group, given its rights
        EXPECT_EQ(openedAt, std::vector<int>{}) << "the moments, counted from its making, they could open it";
        EXPECT_EQ(fileText(path), kText);
        EXPECT_FALSE(mayOpen(c.shutOut, path));
        EXPECT_EQ(aclOf(path), c.fileAcl.empty() ? std::nullopt : std::optional(aclBytes(c.fileAcl)));
    }
}

// Someone who may open the new file locks it between its making and the writer's lock (a file made as any
// new file, 0666 less the umask, anyone may open): the writer takes another name, and the file it gave up
// is no longer in the folder.
TEST(WatchedSave, ANewFileSomeoneElseLockedFirstIsNotLeftBehind) {
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "replacing a file" : "making a file");
        const ScratchFolder folder("locked_first");
        const std::string path = folder.file("town.sav");
        if (replacing) putFile(path, "old");
        std::optional<platform::Descriptor> other;
        {
            const WatchedCalls watch({.beforeLock = [&](int fd) {
                if (other || !isNewFile(pathOf(fd))) return;
                other.emplace(::open(pathOf(fd).c_str(), O_RDONLY | O_CLOEXEC));
                EXPECT_EQ(::flock(other->get(), LOCK_EX | LOCK_NB), 0);
            }});
            const platform::WriteResult result = platform::replaceFile(path, kText);
            EXPECT_TRUE(result) << result.error.message();
        }
        ASSERT_TRUE(other && *other);
        EXPECT_EQ(fileText(path), kText);
        EXPECT_EQ(namesIn(folder.string()), std::set<std::string>{"town.sav"});
        struct stat givenUp {};
        ASSERT_EQ(::fstat(other->get(), &givenUp), 0);
        EXPECT_EQ(givenUp.st_nlink, 0u) << "the file given up still has a name";
    }
}

// On a file system that answers "File exists" to every exclusive make, a save gives up after a limited
// number of names, with that reason, and leaves the file as it was.
TEST(WatchedSave, ASaveGivesUpWhenEveryNameItTriesIsTaken) {
    const ScratchFolder folder("every_name_taken");
    const std::string path = folder.file("town.sav");
    putFile(path, "old");
    int refused = 0;
    platform::WriteResult result;
    {
        const WatchedCalls watch({.beforeOpen = [&](const char*, int flags) {
            if ((flags & O_EXCL) == 0 || refused == kRefusedAtMost) return false;
            ++refused;
            return true;
        }});
        result = platform::replaceFile(path, kText);
    }
    EXPECT_EQ(result.error, std::errc::file_exists) << result.error.message();
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, kRefusedAtMost);
    EXPECT_EQ(fileText(path), "old");
    EXPECT_EQ(namesIn(folder.string()), std::set<std::string>{"town.sav"});
}

// In a folder with the sticky bit each user removes only their own files, and anyone may fill it with names:
// root's clean-up there neither removes nor opens another user's leftover. Elsewhere it removes any.
TEST(WatchedSave, TheCleanUpInAStickyFolderLooksOnlyAtTheWritersOwnLeftovers) {
    if (!runsAsRoot()) GTEST_SKIP() << "needs root, to make leftovers of another user's";
    struct Case {
        const char* what;
        mode_t folderMode;
        bool othersKept;
    };
    const std::string own = ".hamlet-new-12-1", others = ".hamlet-new-12-2";
    for (const Case& c : {Case{"a sticky folder", 01777, true}, Case{"a folder with no sticky bit", 0777, false}}) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("sticky_clean_up");
        ASSERT_EQ(::chmod(folder.string().c_str(), c.folderMode), 0);
        putFile(folder.file(own), "x");
        putFile(folder.file(others), "x");
        ASSERT_EQ(::chown(folder.file(others).c_str(), kNobody, kNoGroup), 0);

        std::set<std::string> opened;
        {
            const WatchedCalls watch({.beforeOpen = [&](const char* name, int) {
                opened.insert(name);
                return false;
            }});
            platform::removeStaleReplacements(folder.string());
        }
        EXPECT_EQ(namesIn(folder.string()), c.othersKept ? std::set<std::string>{others} : std::set<std::string>{});
        EXPECT_TRUE(opened.contains(own));
        if (c.othersKept) {
            EXPECT_FALSE(opened.contains(others));
        }
    }
}

}  // namespace
}  // namespace game::testing
