#pragma once
// A lowered file-size limit (ulimit -f) for the life of the guard: a write past it fails with "File too
// large", as the game arranges at its start, instead of the signal killing the test.

#include <sys/resource.h>

#include "platform/file_replace.h"

namespace test_support {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        platform::failWritesPastFileSizeLimit();
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

}  // namespace test_support
