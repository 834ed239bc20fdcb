// Replacing a file in a folder that other users share: no one can keep a save from working by making names
// beforehand, nor lead it elsewhere by a link they planted; the replaced file's rights pass to no one who
// did not have them, and its ACL stays; and the clean-up removes what a save of any file left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/descriptor.h"
#include "platform/file_replace.h"
#include "tests/files/file_fixture.h"
#include "tests/files/writer_process.h"

namespace game::testing {
namespace {

constexpr mode_t kSharedFolder = 01777;        // as /tmp: anyone may add, and remove only their own
constexpr mode_t kStickyGroupFolder = 01775;   // sticky, but only its group may add
constexpr mode_t kWorldWritableFolder = 0777;  // anyone may add, rename and remove files
constexpr int kPlantedNames = 2000;            // far more names than a writer would ever try in turn
constexpr mode_t kWriteOnly = 0200;            // a file its owner may write but not read
constexpr const char* kAccessAcl = "system.posix_acl_access";

std::string newFileName(pid_t pid, int count) { return ".hamlet-new-" + std::to_string(pid) + "-" + std::to_string(count); }

// Another user, who may write in the folder, made every name a writer numbering its new files in turn would
// take, as links to nothing; a save still works, and makes nothing at what the links name.
TEST(SharedFolder, NoOneCanTakeTheNamesOfASavesNewFilesBeforehand) {
    const ScratchFolder folder("planted_names");
    for (int count = 0; count < kPlantedNames; ++count)
        fs::create_symlink("planted-" + std::to_string(count), folder.file(newFileName(::getpid(), count)));
    const auto before = nodesIn(folder.string());

    const platform::WriteResult result = platform::replaceFile(folder.file("town.sav"), kText);
    EXPECT_TRUE(result) << result.error.message();
    EXPECT_EQ(fileText(folder.file("town.sav")), kText);
    auto after = nodesIn(folder.string());
    EXPECT_EQ(after.erase("town.sav"), 1u);
    EXPECT_EQ(after, before);
}

// Whether the system itself guards against links planted in shared folders (fs.protected_symlinks).
bool systemGuardsLinks() {
    std::ifstream setting("/proc/sys/fs/protected_symlinks");
    int value = 0;
    return setting >> value && value != 0;
}

// In a folder anyone may write in that has the sticky bit, as /tmp, a link that ends a name is followed only
// by its owner, or where the folder's owner owns it: anyone could have planted it to lead root's save onto
// any file. Root follows nobody's link nowhere else, nor one that only leads through. Where the system has
// the same guard, opening the name agrees.
TEST(SharedFolder, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
    if (!runsAsRoot()) GTEST_SKIP() << "needs root, to make links of another user's";
    struct Case {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        std::string path;  // in the scratch folder, written through shared/town.sav or shared/saves
        bool followed;
    };
    const Case cases[] = {
        {"another user's link in a shared folder", kSharedFolder, 0, kNobody, "shared/town.sav", false},
        {"the writer's own link", kSharedFolder, 0, 0, "shared/town.sav", true},
        {"a link of the folder's owner", kSharedFolder, kNobody, kNobody, "shared/town.sav", true},
        {"a folder with no sticky bit", kWorldWritableFolder, 0, kNobody, "shared/town.sav", true},
        {"a sticky folder only its group may add to", kStickyGroupFolder, 0, kNobody, "shared/town.sav", true},
        {"another user's link that leads through to a folder", kSharedFolder, 0, kNobody, "shared/saves/town.sav",
         true},
        {"the writer's link to another user's link", kSharedFolder, 0, kNobody, "shared/mine.sav", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("planted_link");
        const std::string shared = folder.file("shared"), real = folder.file("real");
        fs::create_directory(shared);
        fs::create_directory(real);
        putFile(real + "/town.sav", "old");
        fs::create_symlink("../real/town.sav", shared + "/town.sav");
        fs::create_symlink("../real", shared + "/saves");
        fs::create_symlink("town.sav", shared + "/mine.sav");
        for (const char* link : {"town.sav", "saves"})
            ASSERT_EQ(::lchown((shared + "/" + link).c_str(), c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
        const std::string path = folder.file(c.path);
        const auto sharedBefore = nodesIn(shared), realBefore = nodesIn(real);

        if (systemGuardsLinks()) {
            const platform::Descriptor opened(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
            EXPECT_EQ(static_cast<bool>(opened), c.followed);
        }
        const platform::WriteResult result = platform::replaceFile(path, kText);
        if (c.followed) {
            EXPECT_TRUE(result) << result.error.message();
        } else {
            EXPECT_EQ(result.error, std::errc::permission_denied) << result.error.message();
            EXPECT_EQ(nodesIn(real), realBefore);
        }
        EXPECT_EQ(fileText(real + "/town.sav"), c.followed ? kText : "old");
        EXPECT_EQ(nodesIn(shared), sharedBefore);
        EXPECT_EQ(namesIn(real), std::set<std::string>{"town.sav"});
    }
}

// An access ACL in the form the system keeps it: the owner, further users, the file's group, the mask and
// everyone else, each with its rights (4 read, 2 write).
struct AclEntry {
    std::uint16_t tag;
    std::uint16_t rights;
    std::uint32_t id;
};
constexpr std::uint16_t kOwnerTag = 0x01, kUserTag = 0x02, kGroupTag = 0x04, kMaskTag = 0x10, kOthersTag = 0x20;
constexpr std::uint32_t kNoId = 0xFFFFFFFF;
constexpr std::uint16_t kRead = 4, kReadWrite = 6;

std::string aclBytes(const std::vector<AclEntry>& entries) {
    std::string bytes{2, 0, 0, 0};  // the form's version
    const auto put = [&](std::uint64_t value, int size) {
        for (int n = 0; n < size; ++n) bytes.push_back(static_cast<char>(value >> (8 * n) & 0xFF));
    };
    for (const AclEntry& entry : entries) {
        put(entry.tag, 2);
        put(entry.rights, 2);
        put(entry.id, 4);
    }
    return bytes;
}

// A file of 0664 shared with a user of its own: nobody may read and write it too.
std::vector<AclEntry> sharedWithNobody(std::uint16_t groupRights) {
    return {{kOwnerTag, kReadWrite, kNoId},
            {kUserTag, kReadWrite, kNobody},
            {kGroupTag, groupRights, kNoId},
            {kMaskTag, kReadWrite, kNoId},
            {kOthersTag, kRead, kNoId}};
}

// Gives the file at `path` the access ACL `acl`; false where the file system keeps no ACLs.
bool giveAcl(const std::string& path, const std::string& acl) {
    if (::setxattr(path.c_str(), kAccessAcl, acl.data(), acl.size(), 0) == 0) return true;
    EXPECT_EQ(errno, EOPNOTSUPP) << std::strerror(errno);
    return false;
}

std::optional<std::string> aclOf(const std::string& path) {
    std::string acl(1024, '\0');
    const ssize_t size = ::getxattr(path.c_str(), kAccessAcl, acl.data(), acl.size());
    if (size < 0) return std::nullopt;
    acl.resize(static_cast<std::size_t>(size));
    return acl;
}

// The users the player shared a save with through its ACL keep their access to it.
TEST(SharedFolder, TheReplacedFilesAccessAclStays) {
    const ScratchFolder folder("acl");
    const std::string path = folder.file("town.sav");
    putFile(path, "old");
    const std::string acl = aclBytes(sharedWithNobody(kRead));
    if (!giveAcl(path, acl)) GTEST_SKIP() << "the file system here keeps no ACLs";
    const mode_t mode = statusOf(path).st_mode & kPermissionBits;

    const platform::WriteResult result = platform::replaceFile(path, kText);
    EXPECT_TRUE(result) << result.error.message();
    EXPECT_EQ(fileText(path), kText);
    EXPECT_EQ(aclOf(path), acl);
    EXPECT_EQ(statusOf(path).st_mode & kPermissionBits, mode);
}

// A file's owner saves it, but cannot keep its group, which they are not in: the group it is left in, the
// owner's own, must not gain what the file's group had, so it gets what everyone else has, in the mode and in
// an ACL alike. A member of the group keeps the group and its rights.
TEST(SharedFolder, AGroupThatCannotBeKeptHandsItsRightsToNoOne) {
    if (!runsAsRoot()) GTEST_SKIP() << "needs root, to give a file to a group its owner is not in";
    struct Case {
        const char* what;
        mode_t mode;
        std::vector<gid_t> writersGroups;
        mode_t after;
        gid_t groupAfter;
        std::optional<std::vector<AclEntry>> acl = std::nullopt;
        std::optional<std::vector<AclEntry>> aclAfter = std::nullopt;
    };
    const Case cases[] = {
        {"the group may write", 0664, {}, 0644, kNoGroup},
        {"only the group may read", 0640, {}, 0600, kNoGroup},
        {"everyone may write", 0666, {}, 0666, kNoGroup},
        {"the writer is in the group", 0664, {kSharedGroup}, 0664, kSharedGroup},
        {"an ACL gives the group write access", 0664, {}, 0664, kNoGroup, sharedWithNobody(kReadWrite),
         sharedWithNobody(kRead)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("group_not_kept");
        ASSERT_EQ(::chown(folder.string().c_str(), kNobody, kNoGroup), 0);
        const std::string path = folder.file("town.sav");
        putFile(path, "old");
        ASSERT_EQ(::chown(path.c_str(), kNobody, kSharedGroup), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        if (c.acl && !giveAcl(path, aclBytes(*c.acl))) continue;  // no ACLs here: the other cases still say it

        const int exitCode = exitCodeAs({kNobody, kNoGroup, c.writersGroups},
                                        [&] { return exitCodeOf(platform::replaceFile(path, kText)); });
        EXPECT_EQ(exitCode, EXIT_SUCCESS) << reasonOf(exitCode);
        const struct stat after = statusOf(path);
        EXPECT_EQ(fileText(path), kText);
        EXPECT_EQ(after.st_uid, kNobody);
        EXPECT_EQ(after.st_gid, c.groupAfter);
        EXPECT_EQ(after.st_mode & kPermissionBits, c.after);
        if (c.aclAfter) {
            EXPECT_EQ(aclOf(path), aclBytes(*c.aclAfter));
        }
    }
}

// A save of a file its owner may write but not read, cut short, leaves a new file of that mode; the clean-up,
// run by that owner, removes it all the same.
TEST(SharedFolder, TheCleanUpRemovesALeftoverItsOwnerMayNotRead) {
    const ScratchFolder folder("write_only_leftover");
    const std::string leftover = folder.file(newFileName(::getpid(), 0));
    putFile(leftover, "x");
    ASSERT_EQ(::chmod(leftover.c_str(), kWriteOnly), 0);
    if (runsAsRoot()) {
        ASSERT_EQ(::chown(folder.string().c_str(), kNobody, kNoGroup), 0);
        ASSERT_EQ(::chown(leftover.c_str(), kNobody, kNoGroup), 0);
    }

    const int exitCode = exitCodeAs(kOrdinaryUser, [&] {
        platform::removeStaleReplacements(folder.string());
        return EXIT_SUCCESS;
    });
    EXPECT_EQ(exitCode, EXIT_SUCCESS);
    EXPECT_TRUE(namesIn(folder.string()).empty());
}

}  // namespace
}  // namespace game::testing
