#pragma once
// A folder of the test's own under the system's temporary folder.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace test_support {

namespace fs = std::filesystem;

// A fresh empty folder that is removed again at the end of the test.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : path_(fs::temp_directory_path() / ("hamlet_" + name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string string() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

}  // namespace test_support
