#include "platform/file_identity.h"

#include <fcntl.h>

#include <cerrno>

namespace platform {

Descriptor openFoundFile(int folder, const char* name) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Descriptor fd(::openat(folder, name, O_RDONLY | kFlags));
    if (!fd && errno == EACCES) fd = Descriptor(::openat(folder, name, O_WRONLY | kFlags));
    return fd;
}

}  // namespace platform
