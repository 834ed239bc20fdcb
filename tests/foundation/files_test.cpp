// The program's folder and the listing of saved games.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "simulation/progress_file.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

using test_support::ScratchFolder;

// "*.sav" matches regardless of case. It rejects "sav", "x.sav.bak" and the folder "folder.sav",
// and it sorts without regard to case, so "A.SAV" comes before "b.sav". A missing folder gives an
// empty list, not a failure.
TEST(Files, ListsMatchesCaseInsensitivelySorted) {
    const ScratchFolder folder("list");
    const fs::path dir = folder.string();
    for (const char* name : {"b.sav", "A.SAV", "notes.txt", "c.Sav", "sav", "x.sav.bak"}) std::ofstream(dir / name) << "x";
    fs::create_directory(dir / "folder.sav");
    EXPECT_EQ(platform::listMatching(dir.string(), "*.sav"), (std::vector<std::string>{"A.SAV", "b.sav", "c.Sav"}));
    EXPECT_TRUE(platform::listMatching((dir / "missing").string(), "*.sav").empty());
}

TEST(Files, JoinsWithSlash) {
    // A slash is added only where the folder does not already end with one, so both calls give a
    // single separator.
    EXPECT_EQ(platform::joinPath("/opt/game", "theme1.Mid"), "/opt/game/theme1.Mid");
    EXPECT_EQ(platform::joinPath("/opt/game/", "config.dat"), "/opt/game/config.dat");
}

TEST(Files, ExecutableFolderHoldsThisTest) {
    // The folder is that of the running test program, so the program's own file is found in it.
    EXPECT_TRUE(fs::exists(fs::path(platform::executableFolder()) / "foundation_tests"));
}

// A missing file is written as twelve comma-separated zeros and a CRLF. An existing file is left
// byte for byte. Binary streams keep the CRLF from being translated on either side.
TEST(ProgressFile, MissingFileIsCreatedAsTwelveZerosAndAnExistingOneIsKept) {
    const ScratchFolder folder("progress");
    const fs::path dir = folder.string();
    ASSERT_TRUE(game::ensureProgressFile(dir.string()));
    std::ifstream in(dir / "config.dat", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "0,0,0,0,0,0,0,0,0,0,0,0\r\n");

    std::ofstream(dir / "config.dat", std::ios::binary) << "4,0,1,0,1,0,0,0,0,0,0,0\r\n";
    ASSERT_TRUE(game::ensureProgressFile(dir.string()));
    std::ifstream again(dir / "config.dat", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), "4,0,1,0,1,0,0,0,0,0,0,0\r\n");
}
