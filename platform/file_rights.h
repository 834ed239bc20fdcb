#pragma once
// What a replaced file hands on to the file that takes its place: its owner and group, its permissions and
// its access ACL.

#include <sys/stat.h>

#include <string>
#include <system_error>

namespace platform {

struct Rights {
    struct stat status {};
    std::string accessAcl;  // as the system keeps it; empty where the file has no ACL beyond its mode
};

// Reads the rights of the file `name` in `folder` (a descriptor of the folder), opening the file to read them.
// A file system that keeps no ACLs is no failure.
std::error_code readRights(int folder, const std::string& name, Rights& rights);

// Gives a new file `fd`, the writer's alone so far, the rights: the owner and the group, each where the writer
// may give it; then the permissions (not set-id or sticky bits) and the access ACL together, where the file
// system keeps one, so that at no moment may anyone open the file whom those rights shut out. Where the
// rights hold no ACL, the file keeps none, not even one its folder's default ACL gave it. Where the group
// cannot be given, the group the file is left in takes the others' rights: it never had the group's. A file
// system that keeps no owners or no ACLs is no failure.
std::error_code giveRights(int fd, const Rights& rights);

}  // namespace platform
