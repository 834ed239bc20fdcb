#pragma once
// Following a file's name to where it ends, link by link, as the system follows it when it opens the name.

#include <sys/stat.h>

#include <optional>
#include <string>
#include <system_error>

#include "platform/descriptor.h"

namespace platform {

// Where a name ends once its links are followed: the folder (a descriptor that only names it, O_PATH), the
// last part of the name in it, and the status of what has that name there, if anything does.
// Through /proc's own links a name can end in something no folder names, such as a pipe or a terminal: then
// only `status` is set.
struct Destination {
    Descriptor folder;
    std::string name;
    std::optional<struct stat> status;
};

// Follows `path` part by part, as the system does:
// - a link's text continues the name from the folder the link is really in (so "../" in it leaves that
//   folder, whatever way led to it), and at most 40 links are followed in all ("Too many levels of symbolic
//   links");
// - a link that ends the name, in a folder anyone may write in that has the sticky bit (as /tmp), is followed
//   only by its owner or when the folder's owner owns it ("Permission denied"): anyone could have planted it
//   there, to lead the writer wherever they chose. This holds whatever the system's own setting for it;
// - /proc's own links, such as /proc/self/fd/3 (and /dev/stdout, which leads to one), are resolved by the
//   system, as their text only describes what they lead to. One that leads to a file that has been removed
//   ends nowhere ("No such file or directory").
// The last part need not be there: a link to nothing names the file to make, as writing through the link
// would make it. Only folders are opened on the way, and only to name them, so nothing is waited on.
std::error_code followLinks(const std::string& path, Destination& to);

}  // namespace platform
