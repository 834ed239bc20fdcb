// Replacing one of the game's files: the whole text or nothing, with the system's reason on a failure, no
// new file left behind, and the start-up clean-up of the new files that a killed write leaves.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <system_error>

#include "platform/file_replace.h"
#include "tests/files/file_fixture.h"
#include "tests/support/file_size_limit.h"

namespace game::testing {
namespace {

constexpr std::size_t kNameMax = 255;  // the longest file name the file system takes
constexpr rlim_t kSmallLimit = 16;     // bytes a write may reach under the lowered file-size limit
const std::string kText = "1,2,3\r\n" + std::string(1000, '7') + "\r\n";

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

TEST(FileReplace, TheFileHoldsTheWholeTextAndNothingElseIsLeft) {
    struct Case {
        const char* what;
        std::string name;
        std::optional<std::string> before;
    };
    // A saved game's name may be as long as the file system allows: the new file's name must not add to it.
    const std::string longest = std::string(kNameMax - 4, 'a') + ".sav";
    for (const Case& c : {Case{"new file", "town.sav", std::nullopt},
                          Case{"longer file before", "town.sav", std::string(200000, 'x')},
                          Case{"shorter file before", "config.dat", std::string("0,0\r\n")},
                          Case{"longest name", longest, std::nullopt}}) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("replace");
        const std::string path = folder.file(c.name);
        if (c.before) putFile(path, *c.before);
        const platform::WriteResult result = platform::replaceFile(path, kText);
        EXPECT_TRUE(result) << result.error.message();
        EXPECT_EQ(fileText(path), kText);
        EXPECT_EQ(namesIn(folder.string()), std::set<std::string>{c.name});
    }
}

TEST(FileReplace, AFailureGivesTheSystemsReasonAndKeepsWhatWasThere) {
    struct Case {
        const char* what;
        std::function<std::string(const ScratchFolder&)> prepare;  // gives the path to write
        std::errc reason;
        rlim_t sizeLimit = RLIM_INFINITY;
    };
    const Case cases[] = {
        {"folder missing", [](const ScratchFolder& f) { return f.file("gone/town.sav"); },
         std::errc::no_such_file_or_directory},
        {"a folder holds the name",
         [](const ScratchFolder& f) {
             fs::create_directory(f.file("town.sav"));
             return f.file("town.sav");
         },
         std::errc::is_a_directory},
        {"name too long", [](const ScratchFolder& f) { return f.file(std::string(kNameMax + 1, 'a')); },
         std::errc::filename_too_long},
        {"file-size limit",
         [](const ScratchFolder& f) {
             putFile(f.file("town.sav"), "kept");
             return f.file("town.sav");
         },
         std::errc::file_too_large, kSmallLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("replace_fails");
        const std::string path = c.prepare(folder);
        const std::set<std::string> before = namesIn(folder.string());
        std::error_code unknown;  // a name too long cannot even be looked at
        const bool fileBefore = fs::is_regular_file(path, unknown);
        const std::string textBefore = fileBefore ? fileText(path) : "";
        platform::WriteResult result;
        {
            const test_support::FileSizeLimit limit(c.sizeLimit);
            result = platform::replaceFile(path, kText);
        }
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, std::make_error_code(c.reason)) << result.error.message();
        EXPECT_EQ(namesIn(folder.string()), before);
        if (fileBefore) {
            EXPECT_EQ(fileText(path), textBefore);
        }
    }
}

// Runs `write` in a child process under a small file-size limit, with the limit's signal as a fresh
// program has it; gives the child's wait status.
int statusOfLimitedChild(const std::function<int()>& write) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{kSmallLimit, kSmallLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(write());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// Without the start's precaution the limit's signal kills the program in the middle of the write.
TEST(FileReplace, TheFileSizeLimitFailsAWriteInsteadOfKillingTheProgram) {
    const ScratchFolder folder("size_limit");
    const std::string path = folder.file("town.sav");
    putFile(path, "kept");
    const int status = statusOfLimitedChild([&] {
        platform::failWritesPastFileSizeLimit();
        const platform::WriteResult result = platform::replaceFile(path, kText);
        return result.error == std::errc::file_too_large ? EXIT_SUCCESS : EXIT_FAILURE;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS);
    EXPECT_EQ(fileText(path), "kept");
    EXPECT_EQ(namesIn(folder.string()), std::set<std::string>{"town.sav"});
}

// A write killed half-way (here by the file-size limit's signal) leaves the old file whole and a new file
// beside it, which the clean-up at the next start removes.
TEST(FileReplace, TheCleanUpRemovesWhatAKilledWriteLeft) {
    const ScratchFolder folder("killed");
    const std::string path = folder.file("town.sav");
    putFile(path, "kept");
    const int status = statusOfLimitedChild([&] {
        platform::replaceFile(path, kText);
        return EXIT_SUCCESS;
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(fileText(path), "kept");
    ASSERT_EQ(namesIn(folder.string()).size(), 2u);

    platform::removeStaleReplacements(folder.string());
    EXPECT_EQ(namesIn(folder.string()), std::set<std::string>{"town.sav"});
}

TEST(FileReplace, TheCleanUpRemovesOnlyTheGamesOwnNewFiles) {
    const ScratchFolder folder("clean_up");
    const std::set<std::string> kept = {"town.sav",          "config.dat",          ".hamlet-new-12-3.sav",
                                        ".hamlet-new-12-x",  ".hamlet-new-12",      "x.hamlet-new-12-3",
                                        ".hamlet-new-",      ".hamlet-new--"};
    for (const std::string& name : kept) putFile(folder.file(name), "x");
    fs::create_directory(folder.file(".hamlet-new-5-6"));  // a folder, never one of the game's new files
    for (const char* stale : {".hamlet-new-12-3", ".hamlet-new-4194304-0"}) putFile(folder.file(stale), "x");

    platform::removeStaleReplacements(folder.string());
    std::set<std::string> expected = kept;
    expected.insert(".hamlet-new-5-6");
    EXPECT_EQ(namesIn(folder.string()), expected);
}

}  // namespace
}  // namespace game::testing
