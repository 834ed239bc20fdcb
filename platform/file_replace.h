#pragma once
// Writing one of the game's files (a saved game, a mission file, config.dat) as a whole or not at all.

#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// How a write went: `error` is empty when the file holds the new text, else it carries the system's reason
// (error.message() gives its words, such as "No space left on device").
struct WriteResult {
    std::error_code error;
    explicit operator bool() const { return !error; }
};

// Replaces the file at `path` with `text` as a whole, even across a crash or a power cut: the text goes to a
// new file of the game's own in the same folder and is flushed to the disk, the new file then takes the name
// and the folder is flushed too. The new file is locked from its making until it has the name, and before
// it is made the new files that crashed writes left in that folder are removed. On a failure the new file is
// removed and an existing file of the name stays as it was; only when the last step, flushing the folder,
// fails does the name already hold the new text. A folder that cannot be flushed, or may not be read to
// flush it, is no failure.
// Only a regular file is replaced, and only where the game could write it in place, with its own effective
// user and groups; a file whose owner may not write it is not replaced even when the game runs as root
// ("Permission denied"), nor is a file in a shared folder such as /tmp that neither the game's user nor the
// folder's owner owns, whatever the system's setting for such files. A folder, a device, a named pipe or a
// socket at the name is refused and left as it is: "Is a directory" for a folder, "No such device or
// address" for a socket, "Operation not supported" for a device or a pipe. Nothing is opened on the way
// that could make the write wait.
// The new file keeps the replaced file's permissions (not its set-id and sticky bits), its access ACL, and its
// owner and group, each where the game may give it; until it has them it is the writer's alone. Where the
// group cannot be given, the group the file is left in gets the others' rights (0664 becomes 0644), so no
// group gains rights over the file. A file without an ACL leaves one without, whatever the folder's default
// ACL. A file that was not there is made as any new file: 0666 less the umask, or as the folder's default ACL
// has it.
// A link at `path` (say into a synced folder) stays a link: its links are followed as the system follows
// them (see followLinks), and the file they end in is replaced, in that file's folder; a link to nothing
// makes the file it names. A link that another user planted in a shared folder such as /tmp is refused
// ("Permission denied"), whatever the system's setting for such links.
WriteResult replaceFile(const std::string& path, std::string_view text);

// Removes from `folder` the new files that writes cut short by a crash or a power cut left behind: only the
// game's own, by their name, and only those that no writer holds locked, so that a second copy of the game
// started in the same folder leaves alone the file the first is writing. Called at start, before anything
// is written.
void removeStaleReplacements(const std::string& folder);

// Without this a file-size limit (ulimit -f) kills the program in the middle of a write. With it such a write
// fails with "File too large" and is reported like a full disk. Called once at start.
void failWritesPastFileSizeLimit();

}  // namespace platform
