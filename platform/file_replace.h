#pragma once
#include <string>
#include <string_view>

namespace platform {

// Replaces the file at `path` with `text` as a whole: the text goes to a new file beside it, which then
// takes the name. False when that fails; an existing file of the name is then left as it was.
bool replaceFile(const std::string& path, std::string_view text);

}  // namespace platform
