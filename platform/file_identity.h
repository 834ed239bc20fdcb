#pragma once
// What the file code asks of a file it has found by name: whether two statuses are one file, whether the
// writer may take it where other users share the folder, and opening it without following a link or waiting
// on it.

#include <sys/stat.h>

#include "platform/descriptor.h"

namespace platform {

inline bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the writer may take as its own what a name in `folder` (a descriptor of the folder) holds, owned by
// `owner`: a link to follow, or a file to replace. In a folder anyone may add to that has the sticky bit (as
// /tmp), anyone could have planted it there, to lead the writer's text wherever they chose or to read it; so
// there only what the writer (its effective user) or the folder's owner owns is taken. Anywhere else all is.
bool mayTakeInFolder(int folder, uid_t owner);

// Opens `name` in `folder` (a descriptor of the folder), a regular file when it was looked at, to read what
// the system keeps of it (its status, its ACL) or to lock it. It is opened for reading, or for writing
// where reading is refused: a file of mode 0200 may be written but not read, and either serves. No link is
// followed, nothing is waited on (O_NONBLOCK) and no terminal is taken (O_NOCTTY), in case the name was
// given to something else since; the caller checks what it opened. On a failure errno says why.
Descriptor openFoundFile(int folder, const char* name);

}  // namespace platform
