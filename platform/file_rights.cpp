#include "platform/file_rights.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <tuple>

#include "platform/descriptor.h"
#include "platform/file_identity.h"
#include "platform/system_error.h"

namespace platform {

namespace {

constexpr mode_t kPermissionBits = 0777;  // what a replaced file hands on; never set-id or sticky bits
constexpr uid_t kSameOwner = static_cast<uid_t>(-1);  // for fchown: leave the owner as it is
constexpr gid_t kSameGroup = static_cast<gid_t>(-1);  // for fchown: leave the group as it is
constexpr const char* kAccessAcl = "system.posix_acl_access";

// How the system keeps an ACL: a header of 4 bytes, then entries of 8 bytes, each a tag, the rights and a
// user or group id, in that order, little-endian, of 2, 2 and 4 bytes.
constexpr std::size_t kAclHeaderSize = 4;
constexpr std::size_t kAclEntrySize = 8;
constexpr std::size_t kAclRightsOffset = 2;
constexpr std::size_t kAclRightsSize = 2;
constexpr std::uint16_t kAclGroupTag = 0x04;   // the file's group
constexpr std::uint16_t kAclOthersTag = 0x20;  // everyone else

// Where a file has no ACL, or its file system keeps none.
bool noAcl(int code) { return code == ENODATA || code == EOPNOTSUPP; }

std::error_code readAccessAcl(int fd, std::string& acl) {
    for (;;) {
        acl.clear();
        const ssize_t size = ::fgetxattr(fd, kAccessAcl, nullptr, 0);
        if (size < 0) return noAcl(errno) ? std::error_code{} : lastError();
        acl.resize(static_cast<std::size_t>(size));
        const ssize_t read = ::fgetxattr(fd, kAccessAcl, acl.data(), acl.size());
        if (read >= 0) {
            acl.resize(static_cast<std::size_t>(read));
            return {};
        }
        if (errno != ERANGE) return noAcl(errno) ? std::error_code{} : lastError();  // ERANGE: it grew meanwhile
    }
}

std::uint16_t readLittle16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// The ACL with the file's group given the others' rights.
std::string withOthersRightsForGroup(std::string acl) {
    std::size_t group = 0, others = 0;
    for (std::size_t at = kAclHeaderSize; at + kAclEntrySize <= acl.size(); at += kAclEntrySize) {
        const std::uint16_t tag = readLittle16(acl, at);
        if (tag == kAclGroupTag) group = at;
        if (tag == kAclOthersTag) others = at;
    }
    if (group != 0 && others != 0)
        acl.replace(group + kAclRightsOffset, kAclRightsSize, acl, others + kAclRightsOffset, kAclRightsSize);
    return acl;
}

mode_t withOthersRightsForGroup(mode_t mode) { return (mode & ~S_IRWXG) | (mode & S_IRWXO) << 3; }

// Root gives both owner and group; a member of the file's group gives the group, which keeps the file shared
// with the group's other members. One not given is no failure: the writer may not give a file away, nor to
// a group it is not in, and some file systems keep no owners. Gives whether the group was given.
bool takeOwner(int fd, const struct stat& replaced) {
    std::ignore = ::fchown(fd, replaced.st_uid, kSameGroup);
    std::ignore = ::fchown(fd, kSameOwner, replaced.st_gid);
    struct stat made {};
    return ::fstat(fd, &made) == 0 && made.st_gid == replaced.st_gid;
}

}  // namespace

std::error_code readRights(int folder, const std::string& name, Rights& rights) {
    const Descriptor fd = openFoundFile(folder, name.c_str());
    if (!fd || ::fstat(fd.get(), &rights.status) != 0) return lastError();
    return readAccessAcl(fd.get(), rights.accessAcl);
}

// The file is the writer's alone until its rights are given in one step: an ACL sets the permissions with it,
// so the mode is never set on its own beside one (a mode of 0640 would let the whole group in before an ACL
// that shuts it out). A file that is to have no ACL first loses any it took from its folder's default ACL.
std::error_code giveRights(int fd, const Rights& rights) {
    const bool groupKept = takeOwner(fd, rights.status);
    if (!rights.accessAcl.empty()) {
        const std::string acl = groupKept ? rights.accessAcl : withOthersRightsForGroup(rights.accessAcl);
        if (::fsetxattr(fd, kAccessAcl, acl.data(), acl.size(), 0) == 0) return {};
        if (errno != EOPNOTSUPP) return lastError();
    } else if (::fremovexattr(fd, kAccessAcl) != 0 && !noAcl(errno)) {
        return lastError();
    }
    const mode_t mode = rights.status.st_mode & kPermissionBits;
    if (::fchmod(fd, groupKept ? mode : withOthersRightsForGroup(mode)) != 0) return lastError();
    return {};
}

}  // namespace platform
