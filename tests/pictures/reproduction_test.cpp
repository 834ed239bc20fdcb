// The committed board, panel and menu pictures are exactly what the generator in tools/pictures draws.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Gathers the path, relative to the folder, of every .png at any depth, so the generator's tree
// and the assets tree compare by name wherever each sits; a folder that does not exist makes the
// iterator throw.
std::set<std::string> picturesUnder(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PictureFiles, TheGeneratorDrawsTheCommittedFilesByteForByte) {
    const fs::path assets = fs::path(HAMLET_SOURCE_DIR) / "assets";
    // The process id keeps test runs going at the same time from drawing into one temporary
    // folder, and the removal before drawing clears what an earlier run with the same id left.
    const fs::path drawn = fs::temp_directory_path() / ("hamlet_pictures_" + std::to_string(getpid()));
    fs::remove_all(drawn);
    // Both the generator's path and the target folder are quoted so that spaces in either survive
    // the shell.
    const std::string command = std::string("\"") + BOARD_PICTURES_GENERATOR + "\" \"" + drawn.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    for (const char* folder : {"board", "panel", "menu"}) {
        SCOPED_TRACE(folder);
        const std::set<std::string> names = picturesUnder(drawn / folder);
        EXPECT_FALSE(names.empty());
        // The names must match first; a file only one side holds is reported here, while the byte
        // loop only walks the generator's names.
        EXPECT_EQ(names, picturesUnder(assets / folder)) << "the generator and assets/" << folder
                                                         << " hold different files";
        for (const std::string& name : names)
            EXPECT_TRUE(bytesOf(drawn / folder / name) == bytesOf(assets / folder / name))
                << folder << "/" << name << " differs from what the generator draws; run board_pictures assets";
    }
    // Failed comparisons are EXPECTs, so the folder is still removed; only a failed generator run
    // at the ASSERT leaves it behind.
    fs::remove_all(drawn);
}

}  // namespace
