// Replacing a file in a folder that other users share: no one can keep a save from working by making names
// beforehand, nor lead it elsewhere by a link they planted; the replaced file's rights pass to no one who
// did not have them, and its ACL stays; and the clean-up removes what a save of any file left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/descriptor.h"
#include "platform/file_replace.h"
#include "tests/files/acl_bytes.h"
#include "tests/files/file_fixture.h"
#include "tests/files/writer_process.h"

namespace game::testing {
namespace {

constexpr mode_t kSharedFolder = 01777;        // as /tmp: anyone may add, and remove only their own
constexpr mode_t kStickyGroupFolder = 01775;   // sticky, but only its group may add
constexpr mode_t kWorldWritableFolder = 0777;  // anyone may add, rename and remove files
constexpr int kPlantedNames = 2000;            // far more names than a writer would ever try in turn
constexpr mode_t kWriteOnly = 0200;            // a file its owner may write but not read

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

// How the system itself guards against what others planted in shared folders: 0 not at all.
int systemGuard(const char* setting) {
    std::ifstream value(std::string("/proc/sys/fs/") + setting);
    int guard = 0;
    return value >> guard ? guard : 0;
}
// Links (fs.protected_symlinks).
bool systemGuardsLinks() { return systemGuard("protected_symlinks") != 0; }
// Regular files (fs.protected_regular), in the same folders as the game: at 2 the system guards folders that
// only their group may add to as well.
bool systemGuardsFilesAsTheGameDoes() { return systemGuard("protected_regular") == 1; }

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

// Nobody's file in a folder of theirs, given to a group nobody is not in, with the mode `mode`.
std::string nobodysFileOfAnotherGroup(const ScratchFolder& folder, mode_t mode) {
    EXPECT_EQ(::chown(folder.string().c_str(), kNobody, kNoGroup), 0);
    const std::string path = folder.file("town.sav");
    putFile(path, "old");
    EXPECT_EQ(::chown(path.c_str(), kNobody, kSharedGroup), 0);
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    return path;
}

// Saves `path` as nobody, in the groups `groups`, and checks that nobody still owns it, in the group `group`,
// with the mode `mode`.
void expectSavedByNobody(const std::string& path, const std::vector<gid_t>& groups, gid_t group, mode_t mode) {
    const int exitCode =
        exitCodeAs({kNobody, kNoGroup, groups}, [&] { return exitCodeOf(platform::replaceFile(path, kText)); });
    EXPECT_EQ(exitCode, EXIT_SUCCESS) << reasonOf(exitCode);
    const struct stat after = statusOf(path);
    EXPECT_EQ(fileText(path), kText);
    EXPECT_EQ(after.st_uid, kNobody);
    EXPECT_EQ(after.st_gid, group);
    EXPECT_EQ(after.st_mode & kPermissionBits, mode);
}

// A file's owner saves it, but cannot keep its group, which they are not in: the group it is left in, the
// owner's own, must not gain what the file's group had, so it gets what everyone else has. A member of the
// group keeps the group and its rights.
TEST(SharedFolder, AGroupThatCannotBeKeptHandsItsRightsToNoOne) {
    if (!runsAsRoot()) GTEST_SKIP() << "needs root, to give a file to a group its owner is not in";
    struct Case {
        const char* what;
        mode_t mode;
        std::vector<gid_t> writersGroups;
        mode_t after;
        gid_t groupAfter;
    };
    const Case cases[] = {
        {"the group may write", 0664, {}, 0644, kNoGroup},
        {"only the group may read", 0640, {}, 0600, kNoGroup},
        {"everyone may write", 0666, {}, 0666, kNoGroup},
        {"the writer is in the group", 0664, {kSharedGroup}, 0664, kSharedGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("group_not_kept");
        const std::string path = nobodysFileOfAnotherGroup(folder, c.mode);
        expectSavedByNobody(path, c.writersGroups, c.groupAfter, c.after);
    }
}

// So too in an ACL: only the file's own group entry takes the others' rights; the further users and the mask
// keep theirs, and so the mode stays.
TEST(SharedFolder, AGroupThatCannotBeKeptHandsItsAclRightsToNoOne) {
    if (!runsAsRoot()) GTEST_SKIP() << "needs root, to give a file to a group its owner is not in";
    const ScratchFolder folder("group_not_kept_acl");
    const std::string path = nobodysFileOfAnotherGroup(folder, 0664);
    if (!giveAcl(path, aclBytes(sharedWithNobody(kReadWrite)))) GTEST_SKIP() << "the file system here keeps no ACLs";

    expectSavedByNobody(path, {}, kNoGroup, 0664);
    EXPECT_EQ(aclOf(path), aclBytes(sharedWithNobody(kRead)));
}

// A folder's default ACL that lets a further user read and write what is made in it.
std::vector<AclEntry> defaultSharingWithNobody() {
    return {{kOwnerTag, kAll, kNoId},
            {kUserTag, kReadWrite, kNobody},
            {kGroupTag, kAll, kNoId},
            {kMaskTag, kAll, kNoId},
            {kOthersTag, kAll, kNoId}};
}

// A save takes no rights from the folder's default ACL: a file that had no ACL has none after, with its mode,
// so the user the default ACL names gains nothing. A file that was not there is made as the system makes any
// new file in that folder.
TEST(SharedFolder, TheFoldersDefaultAclGivesNoRightsToAReplacedFile) {
    const ScratchFolder folder("default_acl");
    if (!giveAcl(folder.string(), aclBytes(defaultSharingWithNobody()), kDefaultAcl))
        GTEST_SKIP() << "the file system here keeps no ACLs";
    const std::string replaced = folder.file("town.sav"), made = folder.file("new.sav");
    const platform::Descriptor before(::open(replaced.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_EQ(::fremovexattr(before.get(), kAccessAcl), 0);
    ASSERT_EQ(::fchmod(before.get(), 0640), 0);
    putFile(folder.file("reference"), "");  // made as the system makes any new file there
    ASSERT_TRUE(aclOf(folder.file("reference")));

    for (const std::string& path : {replaced, made}) {
        const platform::WriteResult result = platform::replaceFile(path, kText);
        EXPECT_TRUE(result) << path << ": " << result.error.message();
        EXPECT_EQ(fileText(path), kText);
    }
    EXPECT_EQ(aclOf(replaced), std::nullopt);
    EXPECT_EQ(statusOf(replaced).st_mode & kPermissionBits, 0640u);
    EXPECT_EQ(aclOf(made), aclOf(folder.file("reference")));
    EXPECT_EQ(statusOf(made).st_mode & kPermissionBits, statusOf(folder.file("reference")).st_mode & kPermissionBits);
}

// In a folder anyone may write in that has the sticky bit, as /tmp, root replaces only a file of its own or of
// the folder's owner: another user could have planted it there, to keep its owner and its permissions and
// read root's save. Elsewhere root replaces another user's file as ever. Where the system has the same guard,
// opening the name to make it agrees.
TEST(SharedFolder, AFileAnotherUserPlantedInASharedFolderIsNotReplaced) {
    if (!runsAsRoot()) GTEST_SKIP() << "needs root, to make files of another user's";
    struct Case {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t fileOwner;
        bool replaced;
    };
    const Case cases[] = {
        {"another user's file in a shared folder", kSharedFolder, 0, kNobody, false},
        {"the writer's own file", kSharedFolder, 0, 0, true},
        {"a file of the folder's owner", kSharedFolder, kNobody, kNobody, true},
        {"a folder with no sticky bit", kWorldWritableFolder, 0, kNobody, true},
        {"a sticky folder only its group may add to", kStickyGroupFolder, 0, kNobody, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("planted_file");
        const std::string path = folder.file("town.sav");
        putFile(path, "old");
        ASSERT_EQ(::chown(path.c_str(), c.fileOwner, c.fileOwner), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
        ASSERT_EQ(::chown(folder.string().c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod(folder.string().c_str(), c.folderMode), 0);
        const auto before = nodesIn(folder.string());

        if (systemGuardsFilesAsTheGameDoes()) {
            const platform::Descriptor opened(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
            EXPECT_EQ(static_cast<bool>(opened), c.replaced);
        }
        const platform::WriteResult result = platform::replaceFile(path, kText);
        if (c.replaced) {
            EXPECT_TRUE(result) << result.error.message();
            EXPECT_EQ(namesIn(folder.string()), std::set<std::string>{"town.sav"});
        } else {
            EXPECT_EQ(result.error, std::errc::permission_denied) << result.error.message();
            EXPECT_EQ(nodesIn(folder.string()), before);
        }
        EXPECT_EQ(fileText(path), c.replaced ? kText : "old");
        EXPECT_EQ(statusOf(path).st_uid, c.fileOwner);
    }
}

// A file its owner may write but not read (0200) is saved by that owner, a plain user: its rights are read
// through a descriptor open for writing, and it keeps its mode.
TEST(SharedFolder, AFileItsOwnerMayWriteButNotReadIsSaved) {
    const ScratchFolder folder("write_only");
    const std::string path = folder.file("town.sav");
    putFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), kWriteOnly), 0);
    if (runsAsRoot()) {
        ASSERT_EQ(::chown(folder.string().c_str(), kNobody, kNoGroup), 0);
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNoGroup), 0);
    }

    const int exitCode = exitCodeAs(kOrdinaryUser, [&] { return exitCodeOf(platform::replaceFile(path, kText)); });
    EXPECT_EQ(exitCode, EXIT_SUCCESS) << reasonOf(exitCode);
    EXPECT_EQ(statusOf(path).st_mode & kPermissionBits, kWriteOnly);
    ASSERT_EQ(::chmod(path.c_str(), kWriteOnly | S_IRUSR), 0);
    EXPECT_EQ(fileText(path), kText);
    EXPECT_EQ(namesIn(folder.string()), std::set<std::string>{"town.sav"});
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
