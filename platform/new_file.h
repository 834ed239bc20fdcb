#pragma once
// The game's new files: a replace writes its text into one before it takes the file's name. How one is made,
// locked for as long as its writer may still use it, and the clean-up of those that a write cut short by a
// crash or a power cut left behind.

#include <string>
#include <system_error>

#include "platform/descriptor.h"

namespace platform {

// A new file of the game's own: its name in the folder it was made in, and a descriptor of it open for
// writing that holds an exclusive flock on it until it is closed. No clean-up removes a file so held.
struct NewFile {
    std::string name;
    Descriptor fd;
};

// Makes a new, empty file of the game's own in `folder` (a descriptor of the folder), and locks it; one that
// another program locked or a clean-up took between its making and the lock is given up for another name,
// and removed while it still has its name. One that is to take the place of a file (`replacing`) is made for
// its writer alone, so that no one may open it before it has that file's owner and permissions; any other is
// made as any new file, 0666 less the umask. On a failure (also when a thousand names in turn were taken)
// `error` carries the system's reason and no file is made.
NewFile makeNewFile(int folder, bool replacing, std::error_code& error);

// Removes from `folder` (a descriptor of the folder) the game's new files, known by their names, that no
// writer holds locked: only a crash or a power cut leaves them so. Only regular files are opened; no link is
// followed, and nothing is waited for. In a folder with the sticky bit only the writer's own are looked at,
// as there each user may remove only their own. A folder that may not be listed is left as it is.
void removeUnlockedNewFiles(int folder);

}  // namespace platform
