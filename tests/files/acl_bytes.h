#pragma once
// ACLs in the form the system keeps them, for the file tests: made from their entries, given to a file or a
// folder, and read back.

#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "tests/files/writer_process.h"

namespace game::testing {

constexpr const char* kAccessAcl = "system.posix_acl_access";    // who may do what with a file
constexpr const char* kDefaultAcl = "system.posix_acl_default";  // what a folder's new files take

// One entry: the owner, a further user, the file's group, the mask and everyone else, each with its rights
// (4 read, 2 write, 1 search).
struct AclEntry {
    std::uint16_t tag;
    std::uint16_t rights;
    std::uint32_t id;
};
constexpr std::uint16_t kOwnerTag = 0x01, kUserTag = 0x02, kGroupTag = 0x04, kMaskTag = 0x10, kOthersTag = 0x20;
constexpr std::uint32_t kNoId = 0xFFFFFFFF;
constexpr std::uint16_t kNone = 0, kRead = 4, kReadWrite = 6, kAll = 7;

inline std::string aclBytes(const std::vector<AclEntry>& entries) {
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
inline std::vector<AclEntry> sharedWithNobody(std::uint16_t groupRights) {
    return {{kOwnerTag, kReadWrite, kNoId},
            {kUserTag, kReadWrite, kNobody},
            {kGroupTag, groupRights, kNoId},
            {kMaskTag, kReadWrite, kNoId},
            {kOthersTag, kRead, kNoId}};
}

// Gives the file or folder at `path` the ACL `acl` of the kind `kind`; false where the file system keeps no
// ACLs.
inline bool giveAcl(const std::string& path, const std::string& acl, const char* kind = kAccessAcl) {
    if (::setxattr(path.c_str(), kind, acl.data(), acl.size(), 0) == 0) return true;
    EXPECT_EQ(errno, EOPNOTSUPP) << std::strerror(errno);
    return false;
}

inline std::optional<std::string> aclOf(const std::string& path) {
    std::string acl(1024, '\0');
    const ssize_t size = ::getxattr(path.c_str(), kAccessAcl, acl.data(), acl.size());
    if (size < 0) return std::nullopt;
    acl.resize(static_cast<std::size_t>(size));
    return acl;
}

}  // namespace game::testing
