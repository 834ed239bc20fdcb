// The new files a replace writes into: locked from their making, and the writer's alone when they are to take
// another file's place, until they have that file's permissions.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>
#include <system_error>

#include "platform/descriptor.h"
#include "platform/new_file.h"
#include "tests/files/file_fixture.h"

namespace game::testing {
namespace {

constexpr mode_t kPermissionBits = 07777;

// With no umask, the mode a new file is made with shows as it is.
TEST(NewFile, IsLockedAndIsTheWritersAloneWhenItIsToReplaceAFile) {
    struct Case {
        const char* what;
        bool replacing;
        mode_t mode;
    };
    const UmaskGuard noUmask(0);
    for (const Case& c : {Case{"to replace a file", true, 0600}, Case{"to be a new file", false, 0666}}) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("new_file");
        const platform::Descriptor named(::open(folder.string().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(named);
        std::error_code error;
        {
            const platform::NewFile file = platform::makeNewFile(named.get(), c.replacing, error);
            ASSERT_FALSE(error) << error.message();
            struct stat status {};
            ASSERT_EQ(::fstat(file.fd.get(), &status), 0);
            EXPECT_EQ(status.st_mode & kPermissionBits, c.mode);
            EXPECT_EQ(namesIn(folder.string()), std::set<std::string>{file.name});

            const platform::Descriptor other(::openat(named.get(), file.name.c_str(), O_RDONLY | O_CLOEXEC));
            EXPECT_NE(::flock(other.get(), LOCK_EX | LOCK_NB), 0);
            EXPECT_EQ(errno, EWOULDBLOCK);
            platform::removeUnlockedNewFiles(named.get());
            EXPECT_EQ(namesIn(folder.string()), std::set<std::string>{file.name});
        }
        platform::removeUnlockedNewFiles(named.get());
        EXPECT_TRUE(namesIn(folder.string()).empty());
    }
}

}  // namespace
}  // namespace game::testing
